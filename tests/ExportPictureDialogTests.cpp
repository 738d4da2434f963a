// File > "Export picture...": the real dialog, opened headless and answered
// from a timer. The export goes by the name's extension, so the options that
// can be set are those of the format the name asks for, and the filter's
// when the name asks for none.

#include "Platform/TDialogs.h"
#include "support/QtTestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <string>
#include <vector>

namespace {

struct Options {
    bool Scale = false;
    bool Standalone = false;
    friend bool operator==(const Options&, const Options&) = default;
};

std::string Describe(const Options& o) {
    return std::string("scale ") + (o.Scale ? "on" : "off") + ", whole document " +
           (o.Standalone ? "on" : "off");
}

// The options' states in the open dialog after the name is typed.
Options OptionsFor(QFileDialog& dialog, const QString& name) {
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    EXPECT_NE(edit, nullptr);
    if (edit)
        edit->setText(name);
    Options options;
    for (QComboBox* combo : dialog.findChildren<QComboBox*>())
        if (combo->count() == 2 && combo->itemData(0).toInt() == 1)
            options.Scale = combo->isEnabled();
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
        if (box->text() == QStringLiteral("A whole LaTeX document"))
            options.Standalone = box->isEnabled();
    return options;
}

TEST(ExportPictureDialog, TheOptionsAreThoseOfTheFormatTheNameAsksFor) {
    const struct {
        const char* Name;
        Options Expected;
    } cases[] = {
        {"graph.png", {true, false}},
        {"exam.tex", {false, true}},
        {"EXAM.TEX", {false, true}},
        {"slide.svg", {false, false}},
        {"sheet.pdf", {false, false}},
        {"graph.png.tex", {false, true}},
        // No format in the name: the filter's, PNG at first.
        {"graph", {true, false}},
        {"graph.gif", {true, false}},
    };
    QTemporaryDir folder;
    TQtDialogs dialogs;
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no dialog open";
        for (const auto& c : cases) {
            const Options got = OptionsFor(*dialog, QString::fromLatin1(c.Name));
            EXPECT_EQ(got, c.Expected) << c.Name << ": " << Describe(got);
        }
        answered = true;
        dialog->reject();
    });
    EXPECT_FALSE(dialogs.ExportPictureFile(nullptr, folder.path(), QStringLiteral("graph")));
    EXPECT_TRUE(answered);
}

} // namespace

QUILLET_GTEST_QT_MAIN()
