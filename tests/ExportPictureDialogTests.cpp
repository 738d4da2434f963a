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
    EXPECT_FALSE(dialogs.ExportPictureFile(nullptr, folder.path(), QStringLiteral("graph"), false));
    EXPECT_TRUE(answered);
}

// The choice of Classic is in the picture and run export dialogs only when
// it is offered (a theme other than Classic is on show), unchecked at first,
// and the answer carries it.
TEST(ExportPictureDialog, OffersClassicOnlyWhenAskedAndCarriesTheChoice) {
    QTemporaryDir folder;
    TQtDialogs dialogs;
    const QString file = folder.filePath(QStringLiteral("out"));
    for (const bool run : {false, true})
        for (const bool offer : {false, true})
            for (const bool check : {false, true}) {
                if (check && !offer)
                    continue;
                SCOPED_TRACE(std::string(run ? "run" : "picture") + (offer ? ", offered" : "") +
                             (check ? ", checked" : ""));
                bool answered = false;
                QTimer::singleShot(0, [&] {
                    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                    ASSERT_NE(dialog, nullptr) << "no dialog open";
                    auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("classicChoice"));
                    EXPECT_EQ(box != nullptr, offer);
                    if (box) {
                        EXPECT_FALSE(box->isChecked());
                        box->setChecked(check);
                    }
                    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                        edit->setText(file +
                                      (run ? QStringLiteral(".pdf") : QStringLiteral(".png")));
                    answered = true;
                    QMetaObject::invokeMethod(dialog, "accept");
                });
                bool classic = false;
                if (run) {
                    const auto choice = dialogs.ExportRunFile(nullptr, folder.path(), {}, offer);
                    ASSERT_TRUE(choice.has_value());
                    classic = choice->Classic;
                } else {
                    const auto choice =
                        dialogs.ExportPictureFile(nullptr, folder.path(), {}, offer);
                    ASSERT_TRUE(choice.has_value());
                    classic = choice->Classic;
                }
                EXPECT_TRUE(answered);
                EXPECT_EQ(classic, check);
            }
}

} // namespace

QUILLET_GTEST_QT_MAIN()
