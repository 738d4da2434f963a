// TQtDialogs, the boxes and file dialogs that the window asks through: the
// real QMessageBox, QInputDialog and QFileDialog, shown offscreen and
// answered by a timer once they are up. The window tests answer the same
// interface from a script, so these are the only tests of what a user meets.

#include "Platform/TDialogs.h"
#include "support/QtTestMain.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <optional>
#include <ostream>
#include <QStringList>

namespace {

// Answers the first modal dialog that comes up with `answer`. Whatever is
// still modal a while after that (a question the dialog should not have
// asked) is noted and closed, so that no test waits for ever.
class DialogAnswerer {
public:
    // The timer fires only while an event loop runs, so the object must exist before the call that
    // opens the dialog. That call blocks in the dialog's own loop, and the ticks reach Tick from
    // there.
    explicit DialogAnswerer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start();
    }

    QStringList leftOpen; // class names of what had to be closed

private:
    // Works in two phases. Until the answer is given, a tick waits for a modal widget that is
    // visible. After that, each tick only checks whether something modal is still up, be it the
    // answered dialog itself or a new one.
    void Tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!answered_) {
            if (modal != nullptr && modal->isVisible()) {
                // Set before the call, so that the answer runs at most once whatever it does, also
                // when it runs the event loop itself, as the progress test's answer does.
                answered_ = true;
                answer_(modal);
            }
            return;
        }
        // A tick that finds nothing modal starts the count again, so only an unbroken run of ticks
        // leads to a forced close.
        if (modal == nullptr) {
            idle_ = 0;
            return;
        }
        // The 31st tick in a row closes the widget, at 10 ms a tick after about 0.3 seconds. This
        // also frees a test whose answer gave up early: a failed ASSERT returns from the answer
        // alone and leaves the dialog waiting.
        if (++idle_ > 30) {
            leftOpen.push_back(QString::fromLatin1(modal->metaObject()->className()));
            // Rejecting ends a dialog as a cancel would. A modal widget that is no QDialog has no
            // reject, only close.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            // A further modal widget gets the full wait of its own before it is closed and noted
            // too.
            idle_ = 0;
        }
    }

    std::function<void(QWidget*)> answer_;
    QTimer timer_;
    bool answered_ = false;
    // Ticks in a row, since the answer, that found a modal widget.
    int idle_ = 0;
};

// --- Whether a browser can show a page ------------------------------------

// A program in `dir` that prints `output` and exits with `status`.
QString WriteScript(const QString& dir, const QString& name, const QString& output, int status) {
    const QString path = dir + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The output becomes the quoted format string of the shell's printf, so the two characters \n
    // in it come out as a line break: x.desktop\n prints one line. A quote or a percent sign in
    // the output would change the script's meaning.
    file.write(
        QStringLiteral("#!/bin/sh\nprintf '%1'\nexit %2\n").arg(output).arg(status).toUtf8());
    // Closed before anyone runs it: the text must be on disk, and Linux refuses to execute a file
    // that is still open for writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Each case replaces all that the answer could depend on: the query program by a script, $BROWSER
// by a string and the search path by one folder. What is installed on the machine running the test
// should therefore not matter.
TEST(BrowserRegistered, AHandlerBrowserOrFallbackCountsAndAnEmptyAnswerDoesNot) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString handler =
        WriteScript(dir.path(), QStringLiteral("has"), QStringLiteral("firefox-esr.desktop\\n"), 0);
    const QString none = WriteScript(dir.path(), QStringLiteral("none"), QString(), 0);
    const QString blank =
        WriteScript(dir.path(), QStringLiteral("blank"), QStringLiteral("  \\n"), 0);
    // Prints a handler's name but exits with 1, which shows that the output counts for nothing
    // when the query fails.
    const QString fails =
        WriteScript(dir.path(), QStringLiteral("fails"), QStringLiteral("x.desktop\\n"), 1);
    // A folder with a browser that xdg-open falls back to, and one without.
    const QString withBrowser = dir.path() + QStringLiteral("/bin");
    ASSERT_TRUE(QDir().mkpath(withBrowser));
    WriteScript(withBrowser, QStringLiteral("x-www-browser"), QString(), 0);
    const QString empty = dir.path() + QStringLiteral("/empty");
    ASSERT_TRUE(QDir().mkpath(empty));
    // Never created, so the query cannot even start. That differs from a query that runs and finds
    // no handler.
    const QString missing = dir.path() + QStringLiteral("/no-such-program");

    struct Case {
        const char* label;
        QString query;
        QString browserVariable;
        QString searchPath;
        // Three outcomes: true for a browser, false for a query that brought none, and nullopt
        // when no query could be made and no fallback was found either.
        std::optional<bool> expected;
    };
    const Case cases[] = {
        {"a default handler", handler, {}, empty, true},
        {"no handler", none, {}, empty, false},
        {"a blank answer", blank, {}, empty, false},
        {"a failed query", fails, {}, empty, false},
        {"no handler, $BROWSER set", none, QStringLiteral("lynx"), empty, true},
        {"no handler, a blank $BROWSER", none, QStringLiteral(" "), empty, false},
        {"no handler, x-www-browser on the path", none, {}, withBrowser, true},
        {"no query program", missing, {}, empty, std::nullopt},
        {"no query program, x-www-browser", missing, {}, withBrowser, true},
    };
    // The page itself is never written; only its address is needed here.
    const QUrl page = QUrl::fromLocalFile(dir.path() + QStringLiteral("/about.html"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The braces make one-element lists: a command that is just the program, and a search path
        // of a single folder.
        EXPECT_EQ(BrowserRegistered(page, {c.query}, c.browserVariable, {c.searchPath}),
                  c.expected);
    }
}

// The handler is asked for the type of the address: a web page for a local
// file, the scheme's handler for other addresses.
TEST(BrowserRegistered, AsksForTheTypeOfTheAddress) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Answers only for text/html.
    const QString query = dir.path() + QStringLiteral("/query");
    {
        QFile file(query);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The type arrives as the script's first argument. The script exits with 0 in either case,
        // so for another type it is the empty output, not a failure, that says there is no
        // handler.
        file.write("#!/bin/sh\n[ \"$1\" = text/html ] && echo browser.desktop\nexit 0\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EXPECT_EQ(BrowserRegistered(QUrl::fromLocalFile(QStringLiteral("/x/about.html")), {query}, {},
                                {dir.path()}),
              true);
    // The folder searched holds nothing but the query script, so no fallback browser can turn this
    // answer into true. Nor would nullopt pass, since an empty optional does not equal false.
    EXPECT_EQ(
        BrowserRegistered(QUrl(QStringLiteral("https://example.org/")), {query}, {}, {dir.path()}),
        false);
}

// The page window shows the page itself, with its title, and Close closes it.
TEST(QtDialogs, ShowPageShowsTheLocalPageAndCloses) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + QStringLiteral("/about.html");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><head><title>About the trees</title></head>"
               "<body><h1>Quillet</h1><p>Kruskal's algorithm</p></body></html>");
    file.close();

    QString title;
    QString text;
    bool closed = false;
    // ShowPage returns only once the window is closed, so whatever is to be checked is copied out
    // here, before the click. Without a matching button, `closed` stays false and the answerer
    // ends the wait.
    DialogAnswerer answerer([&](QWidget* modal) {
        title = modal->windowTitle();
        if (auto* browser = modal->findChild<QTextBrowser*>())
            text = browser->toPlainText();
        // Looks for the word within the text, because a button's text may also hold an ampersand
        // that marks its shortcut key.
        for (QPushButton* button : modal->findChildren<QPushButton*>())
            if (button->text().contains(QStringLiteral("Close"))) {
                closed = true;
                button->click();
            }
    });
    TQtDialogs dialogs;
    dialogs.ShowPage(nullptr, QUrl::fromLocalFile(path));

    EXPECT_TRUE(closed);
    EXPECT_EQ(title, QStringLiteral("About the trees"));
    EXPECT_TRUE(text.contains(QStringLiteral("Kruskal's algorithm"))) << text.toStdString();
    EXPECT_TRUE(answerer.leftOpen.isEmpty());
}

// --- The question box -------------------------------------------------------

struct ConfirmCase {
    const char* label;
    // Runs while the box is open and has to end it; both tests of the question boxes use this
    // type.
    std::function<void(QMessageBox*)> answer;
    TDialogs::TAnswer expected;
};

TEST(QtDialogs, ConfirmAsksYesNoCancelAndClosingIsCancel) {
    // Escape and the window's close button act as the box's escape button, which in QMessageBox is
    // Cancel when there is one.
    const ConfirmCase cases[] = {
        {"Yes", [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); },
         TDialogs::TAnswer::Yes},
        {"No", [](QMessageBox* box) { box->button(QMessageBox::No)->click(); },
         TDialogs::TAnswer::No},
        {"Cancel", [](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); },
         TDialogs::TAnswer::Cancel},
        {"Escape", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); },
         TDialogs::TAnswer::Cancel},
        {"closed", [](QMessageBox* box) { box->close(); }, TDialogs::TAnswer::Cancel},
    };
    for (const ConfirmCase& c : cases) {
        SCOPED_TRACE(c.label);
        QString title, text;
        QMessageBox::StandardButtons buttons;
        DialogAnswerer answerer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // A failure here leaves only the lambda. The call under test goes on waiting until the
            // answerer rejects the dialog, and then the test continues with the values still
            // unset.
            ASSERT_NE(box, nullptr) << modal->metaObject()->className();
            title = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            c.answer(box);
        });
        TQtDialogs dialogs;
        EXPECT_EQ(dialogs.Confirm(nullptr, QStringLiteral("Confirm"),
                                  QStringLiteral("Save current graph first?")),
                  c.expected);
        EXPECT_EQ(title, QStringLiteral("Confirm"));
        EXPECT_EQ(text, QStringLiteral("Save current graph first?"));
        EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_TRUE(answerer.leftOpen.empty());
    }
}

TEST(QtDialogs, AskYesNoHasYesForDefaultAndClosingIsNo) {
    // With no Cancel button, QMessageBox takes the only button of the No role as its escape
    // button, so Escape and closing both give No. Return presses the default button, hence Yes.
    const ConfirmCase cases[] = {
        {"Yes", [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); },
         TDialogs::TAnswer::Yes},
        {"Return", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); },
         TDialogs::TAnswer::Yes},
        {"No", [](QMessageBox* box) { box->button(QMessageBox::No)->click(); },
         TDialogs::TAnswer::No},
        {"Escape", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); },
         TDialogs::TAnswer::No},
        {"closed", [](QMessageBox* box) { box->close(); }, TDialogs::TAnswer::No},
    };
    for (const ConfirmCase& c : cases) {
        SCOPED_TRACE(c.label);
        QMessageBox::StandardButtons buttons;
        // These two pointers are compared after the box has ended, when it may be destroyed, so
        // they must not be dereferenced there.
        QPushButton* defaultButton = nullptr;
        QAbstractButton* yes = nullptr;
        DialogAnswerer answerer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr) << modal->metaObject()->className();
            buttons = box->standardButtons();
            defaultButton = box->defaultButton();
            yes = box->button(QMessageBox::Yes);
            c.answer(box);
        });
        TQtDialogs dialogs;
        EXPECT_EQ(dialogs.AskYesNo(nullptr, QStringLiteral("Recover"), QStringLiteral("Recover?")),
                  c.expected);
        EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(defaultButton, yes);
        EXPECT_TRUE(answerer.leftOpen.empty());
    }
}

// --- The progress dialog ----------------------------------------------------

TEST(QtDialogs, TheProgressDialogIsModalShowsTheFractionAndCancels) {
    struct Case {
        const char* label;
        std::function<void(QProgressDialog*)> cancel;
    };
    const Case cases[] = {
        {"Cancel button",
         [](QProgressDialog* d) {
             // Clicks whatever buttons the dialog has, so the test does not depend on the wording
             // of the button.
             for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
                 b->click();
         }},
        {"Escape", [](QProgressDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QWidget owner;
        owner.show();
        // The gate between the answer and the job: the job reports no fraction while it is 0.
        // Atomic, so that the two may run on different threads.
        std::atomic<int> step = 0;
        QString text;
        bool modal = false;
        // Starts at a value the dialog is not expected to have, so an answer that never got to
        // read it cannot pass the checks below.
        int maximum = -1;
        int value = -1;
        DialogAnswerer answerer([&](QWidget* widget) {
            auto* dialog = qobject_cast<QProgressDialog*>(widget);
            ASSERT_NE(dialog, nullptr) << widget->metaObject()->className();
            // Until the job reports, the bar only shows that work goes on.
            EXPECT_EQ(dialog->maximum(), 0);
            step = 1; // the job reports half, and then waits for the cancel
            // Runs the event loop until the report has reached the bar: 1 of 2 on a scale of 1000
            // is 500. A plain comparison could come before the job has made its report.
            QTRY_COMPARE(dialog->value(), 500);
            // All of this is read before the cancel, as the dialog is gone once the job has ended.
            text = dialog->labelText();
            modal = dialog->windowModality() == Qt::WindowModal && dialog->parentWidget() == &owner;
            maximum = dialog->maximum();
            value = dialog->value();
            c.cancel(dialog);
        });
        TQtProgress view(&owner);
        // False means that the job was cancelled. The job has no way to end by itself, so a cancel
        // that is not passed on would keep this call from returning.
        const bool finished =
            RunJob(view, QStringLiteral("Importing big.csv"),
                   [&] {
                       // A step without numbers reports no fraction, which keeps the maximum at 0
                       // for the answer's first check.
                       while (step == 0)
                           JobStep();
                       // Nothing in the loop breaks out of it, so only an exception thrown from
                       // JobStep can end it. The half is reported over and over, to keep giving
                       // the cancel a chance to be noticed.
                       for (;;) {
                           JobStep(1, 2);
                           // Keeps the loop from taking up a whole processor while it waits.
                           std::this_thread::sleep_for(std::chrono::milliseconds(1));
                       }
                   },
                   {0, 10});
        EXPECT_FALSE(finished);
        EXPECT_EQ(text, QStringLiteral("Importing big.csv"));
        EXPECT_TRUE(modal);
        EXPECT_EQ(maximum, 1000);
        EXPECT_EQ(value, 500);
        EXPECT_EQ(view.Dialog(), nullptr) << "the dialog stays after the job";
        EXPECT_TRUE(answerer.leftOpen.empty());
    }
}

// --- The input box ----------------------------------------------------------

TEST(QtDialogs, InputBoxGivesTheTextOnOkAndTheDefaultOnCancel) {
    // An empty text confirmed with OK must come back empty and not as the default 14, while a
    // cancel gives 14 even though 42 was typed.
    struct Case {
        const char* label;
        bool ok;
        QString typed;
        QString expected;
    } const cases[] = {
        {"OK with a new text", true, QStringLiteral("42"), QStringLiteral("42")},
        {"OK with nothing", true, QString(), QString()},
        {"Cancel after typing", false, QStringLiteral("42"), QStringLiteral("14")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QString title, label, offered;
        DialogAnswerer answerer([&](QWidget* modal) {
            auto* input = qobject_cast<QInputDialog*>(modal);
            ASSERT_NE(input, nullptr) << modal->metaObject()->className();
            title = input->windowTitle();
            label = input->labelText();
            offered = input->textValue();
            auto* edit = input->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            // Selects the offered 14 so that the typing replaces it; otherwise the digits of 42
            // would be added to it.
            edit->selectAll();
            // Typing an empty string presses no key and would leave the 14 in place, so the field
            // is cleared instead.
            if (c.typed.isEmpty())
                edit->clear();
            else
                QTest::keyClicks(edit, c.typed);
            if (c.ok)
                QTest::keyClick(edit, Qt::Key_Return);
            else
                QTest::keyClick(edit, Qt::Key_Escape);
        });
        TQtDialogs dialogs;
        EXPECT_EQ(dialogs.InputBox(nullptr, QStringLiteral("Edge weight"),
                                   QStringLiteral("enter new weight for edge from A to B"),
                                   QStringLiteral("14")),
                  c.expected);
        EXPECT_EQ(title, QStringLiteral("Edge weight"));
        EXPECT_EQ(label, QStringLiteral("enter new weight for edge from A to B"));
        EXPECT_EQ(offered, QStringLiteral("14"));
        EXPECT_TRUE(answerer.leftOpen.empty());
    }
}

// --- The graph file dialogs -------------------------------------------------

enum class Kind { Open, Save };

struct FileCase {
    const char* label;
    Kind kind;
    QString typed;                 // empty: Cancel
    // The path expected back, or nullopt for a cancelled dialog.
    std::optional<QString> chosen; // relative to the folder
};

// GoogleTest finds this by its name and uses it to print the parameter in messages, instead of the
// bytes of the struct.
void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.label;
}

// Every case gets a fixture of its own and with it a new folder, so no case sees files that
// another one left.
class GraphFileDialog : public ::testing::TestWithParam<FileCase> {
protected:
    QTemporaryDir folder;
    QString Path(const QString& name) const { return QDir(folder.path()).filePath(name); }
};

TEST_P(GraphFileDialog, OffersGraphFilesAddsTheSuffixAndAsksNothingMore) {
    const FileCase& c = GetParam();
    ASSERT_TRUE(folder.isValid());
    {
        // Serves as the file to open and as the one to save over. Its content is compared again at
        // the end.
        QFile existing(Path(QStringLiteral("old.gra")));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("old");
    }
    QStringList filters;
    QString selectedFilter, suffix, directory;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    DialogAnswerer answerer([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
        filters = dialog->nameFilters();
        selectedFilter = dialog->selectedNameFilter();
        suffix = dialog->defaultSuffix();
        directory = dialog->directory().absolutePath();
        mode = dialog->acceptMode();
        if (c.typed.isEmpty()) {
            dialog->reject();
            return;
        }
        // The name that Qt's own widget file dialog gives its input field. A native dialog of the
        // platform would have no such child, and the assertion would fail.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setText(c.typed);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    TQtDialogs dialogs;
    // The slash at the end makes the start a folder with no file name proposed.
    const QString start = folder.path() + QLatin1Char('/');
    const std::optional<QString> result = c.kind == Kind::Open
                                              ? dialogs.OpenGraphFile(nullptr, start)
                                              : dialogs.SaveGraphFile(nullptr, start);
    // The dialog completes the name: "mine" comes back as mine.gra in the folder. "new" comes back
    // as new.gra though there is no such file, so opening must not insist that the file exists.
    EXPECT_EQ(result, c.chosen ? std::optional<QString>(Path(*c.chosen)) : std::nullopt);
    EXPECT_EQ(filters, (QStringList{QStringLiteral("Graph files (*.gra)"),
                                    QStringLiteral("All files (*)")}));
    EXPECT_EQ(selectedFilter, QStringLiteral("Graph files (*.gra)"));
    EXPECT_EQ(suffix, QStringLiteral("gra"));
    EXPECT_EQ(directory, QDir(folder.path()).absolutePath());
    EXPECT_EQ(mode, c.kind == Kind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Typing "old" for a save names the existing old.gra. A question about overwriting it would be
    // a second modal dialog, which the answerer would close and list here by its class name.
    EXPECT_TRUE(answerer.leftOpen.empty())
        << "asked more: " << answerer.leftOpen.join(QLatin1Char(' ')).toStdString();
    QFile old(Path(QStringLiteral("old.gra")));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old")) << "a dialog never writes";
}

// The labels become part of the test names, so they must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(
    , GraphFileDialog,
    ::testing::Values(FileCase{"SaveAddsTheSuffix", Kind::Save, QStringLiteral("mine"),
                               QStringLiteral("mine.gra")},
                      FileCase{"SaveKeepsAGivenSuffix", Kind::Save, QStringLiteral("mine.gra"),
                               QStringLiteral("mine.gra")},
                      FileCase{"SaveOverAnExistingFileAsksNothing", Kind::Save,
                               QStringLiteral("old"), QStringLiteral("old.gra")},
                      FileCase{"SaveCancelled", Kind::Save, QString(), std::nullopt},
                      FileCase{"OpenAnExistingFile", Kind::Open, QStringLiteral("old.gra"),
                               QStringLiteral("old.gra")},
                      FileCase{"OpenANameThatIsNotThere", Kind::Open, QStringLiteral("new"),
                               QStringLiteral("new.gra")},
                      FileCase{"OpenCancelled", Kind::Open, QString(), std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace

// Widgets need a QApplication before the first one is created, so these tests cannot run under
// GoogleTest's plain main.
QUILLET_GTEST_QT_MAIN()
