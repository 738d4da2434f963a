/*
 * Puts the program's questions, file choices, pages and progress on screen with Qt widgets. Most
 * calls run a modal dialog and return once it is answered. The file dialogs hand back a path, with
 * export options where there are some, or nothing when cancelled; reading and writing the file is
 * left to the caller. OpenUrl first asks BrowserRegistered whether a browser can be found.
 * Progress works differently: TQtProgress keeps its dialog from Show to Close and reports
 * cancelling through OnCancel.
 */
#include "Platform/TDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QScreen>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The export dialogs' choice of Classic over the theme on show, unchecked.
QCheckBox* ClassicChoice(QFileDialog& dialog) {
    // The dialog is the parent and deletes the box, so callers may read the pointer after exec()
    // as long as the dialog is in scope.
    auto* box = new QCheckBox(QObject::tr("In Classic, not in the theme on show"), &dialog);
    box->setObjectName(QStringLiteral("classicChoice"));
    return box;
}

} // namespace

TDialogs::TAnswer TQtDialogs::Confirm(QWidget* owner, const QString& title, const QString& text) {
    const auto button = QMessageBox::question(
        owner, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
        QMessageBox::Yes);
    switch (button) {
    case QMessageBox::Yes:
        return TAnswer::Yes;
    case QMessageBox::No:
        return TAnswer::No;
    // Also taken when the box is closed by Escape or its title bar, which Qt reports as the Cancel
    // button.
    default:
        return TAnswer::Cancel;
    }
}

TDialogs::TAnswer TQtDialogs::AskYesNo(QWidget* owner, const QString& title, const QString& text) {
    const auto button = QMessageBox::question(owner, title, text,
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // Whatever is not Yes counts as No, so TAnswer::Cancel does not come from here.
    return button == QMessageBox::Yes ? TAnswer::Yes : TAnswer::No;
}

void TQtDialogs::ShowMessage(QWidget* owner, const QString& text) {
    QMessageBox::information(owner, QApplication::applicationDisplayName(), text);
}

void TQtDialogs::ShowError(QWidget* owner, const QString& text) {
    QMessageBox::critical(owner, QApplication::applicationDisplayName(), text);
}

// Cancelling gives defaultText back, so the caller cannot tell it from accepting the default
// unchanged. Empty text that is accepted comes back empty.
QString TQtDialogs::InputBox(QWidget* owner, const QString& caption, const QString& prompt,
                             const QString& defaultText) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(owner, caption, prompt, QLineEdit::Normal, defaultText, &ok);
    return ok ? answer : defaultText;
}

namespace {

// The common part of OpenGraphFile and SaveGraphFile, which differ in the accept mode alone. The
// path returned promises nothing about the file: opening may name a missing one and saving an
// existing one, and the caller has to deal with both.
std::optional<QString> RunFileDialog(QWidget* owner, const QString& start,
                                     QFileDialog::AcceptMode mode) {
    // Given a file, QFileDialog opens in its folder with its name selected.
    QFileDialog dialog(owner, QString(), start, TQtDialogs::GraphFileFilter);
    dialog.setAcceptMode(mode);
    dialog.setDefaultSuffix(TQtDialogs::GraphFileSuffix);
    // The open dialog takes a typed name of a file that does not exist; the
    // save dialog replaces an existing file without asking.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> TQtDialogs::OpenGraphFile(QWidget* owner, const QString& start) {
    return RunFileDialog(owner, start, QFileDialog::AcceptOpen);
}

std::optional<QString> TQtDialogs::SaveGraphFile(QWidget* owner, const QString& start) {
    return RunFileDialog(owner, start, QFileDialog::AcceptSave);
}

std::optional<TPictureExportChoice> TQtDialogs::ExportPictureFile(QWidget* owner,
                                                                  const QString& folder,
                                                                  const QString& suggestedName,
                                                                  bool offerClassic) {
    struct Kind {
        const char* filter;
        const char* suffix;
    };
    // The order matters: showOptions tests for index 0 (PNG) and 3 (TikZ), and entry 0 gives the
    // first suffix. The filters list is filled in the same order, so an index into one holds for
    // the other.
    static const Kind kinds[] = {{"PNG image (*.png)", "png"},
                                 {"SVG drawing (*.svg)", "svg"},
                                 {"PDF document (*.pdf)", "pdf"},
                                 {"TikZ picture for LaTeX (*.tex)", "tex"}};
    QStringList filters;
    for (const Kind& kind : kinds)
        filters << QString::fromLatin1(kind.filter);

    QFileDialog dialog(owner, QObject::tr("Export picture"), folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The options below live in Qt's own dialog; a native one has no room.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QString::fromLatin1(kinds[0].suffix));
    // The suggested name comes without an extension: "graph" is offered as "graph.png".
    if (!suggestedName.isEmpty())
        dialog.selectFile(suggestedName + QLatin1Char('.') + QString::fromLatin1(kinds[0].suffix));

    auto* scale = new QComboBox(&dialog);
    // The factor travels as the item's data, so the label can be translated without changing the
    // result.
    scale->addItem(QObject::tr("1\u00d7 (385 \u00d7 385 pixels)"), 1);
    scale->addItem(QObject::tr("2\u00d7 (770 \u00d7 770 pixels)"), 2);
    auto* standalone = new QCheckBox(QObject::tr("A whole LaTeX document"), &dialog);
    standalone->setChecked(true);
    QCheckBox* classic = offerClassic ? ClassicChoice(dialog) : nullptr;
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        // Taken once, before addWidget raises rowCount(), so that the three rows follow each other
        // below Qt's own.
        const int row = grid->rowCount();
        grid->addWidget(new QLabel(QObject::tr("PNG scale:"), &dialog), row, 0);
        grid->addWidget(scale, row, 1);
        grid->addWidget(standalone, row + 1, 1);
        if (classic)
            grid->addWidget(classic, row + 2, 1);
    }
    // The format is the name's when its extension names one (the export
    // goes by the name), else the filter's; only its options can be set.
    auto* nameEdit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // Enables the scale for PNG and the document box for TikZ. With "a.TEX" typed while the PNG
    // filter is chosen, the name wins: kind is 3, the scale is disabled and the document box
    // enabled. A plain "a" goes by the filter.
    auto showOptions = [&] {
        int kind = -1;
        const QString name = nameEdit ? nameEdit->text() : QString();
        for (int k = 0; k < static_cast<int>(std::size(kinds)); ++k)
            if (name.endsWith(QLatin1Char('.') + QString::fromLatin1(kinds[k].suffix),
                              Qt::CaseInsensitive))
                kind = k;
        if (kind < 0)
            kind = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
        // A kind still at -1, from a filter not in the list, disables both options.
        scale->setEnabled(kind == 0);
        standalone->setEnabled(kind == 3);
    };
    // The suffix follows the filter, so after SVG is picked a name typed without an extension gets
    // ".svg". The lambdas capture locals by reference, which holds because the connections end
    // with the dialog in this same scope.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        const auto kind = filters.indexOf(filter);
        if (kind >= 0)
            dialog.setDefaultSuffix(QString::fromLatin1(kinds[kind].suffix));
        showOptions();
    });
    if (nameEdit)
        QObject::connect(nameEdit, &QLineEdit::textChanged, &dialog, showOptions);
    // The name and filter set above came before the connections, so the first state has to be
    // worked out by hand.
    showOptions();

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Disabled options still give their values: for "a.svg" the scale is 1 or 2 and the document
    // box keeps its tick, so each means something for its own format only. Without offerClassic
    // the pointer is null and the last member false.
    return TPictureExportChoice{dialog.selectedFiles().constFirst(), scale->currentData().toInt(),
                                standalone->isChecked(), classic && classic->isChecked()};
}

std::optional<QString> TQtDialogs::ImportGraphFile(QWidget* owner, const QString& folder,
                                                   const QString& filters) {
    QFileDialog dialog(owner, QObject::tr("Import graph"), folder, filters);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Unlike RunFileDialog, this one accepts only a file that exists.
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<TRunExportChoice> TQtDialogs::ExportRunFile(QWidget* owner, const QString& folder,
                                                          const QString& suggestedName,
                                                          bool offerClassic) {
    QFileDialog dialog(owner, QObject::tr("Export run as PDF"), folder,
                       QObject::tr("PDF document (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    QCheckBox* classic = nullptr;
    // Without the choice to offer, the platform's native dialog may still be used.
    if (offerClassic) {
        // The choice lives in Qt's own dialog; a native one has no room.
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        classic = ClassicChoice(dialog);
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
            grid->addWidget(classic, grid->rowCount(), 1);
    }
    if (!suggestedName.isEmpty())
        dialog.selectFile(suggestedName + QStringLiteral(".pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return TRunExportChoice(dialog.selectedFiles().constFirst(), classic && classic->isChecked());
}

std::optional<QString> TQtDialogs::SaveAttemptFile(QWidget* owner, const QString& folder,
                                                   const QString& suggestedName) {
    QFileDialog dialog(owner, QObject::tr("Save attempt"), folder,
                       QObject::tr("Attempts (*.txt);;All files (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Fixed for both filters: under "All files" too, a name typed without an extension gets
    // ".txt".
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (!suggestedName.isEmpty())
        dialog.selectFile(suggestedName + QStringLiteral(".txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<TGraphExportChoice> TQtDialogs::ExportGraphFile(QWidget* owner, const QString& folder,
                                                              const QString& suggestedName,
                                                              const QString& filters) {
    QFileDialog dialog(owner, QObject::tr("Export graph"), folder, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The suffix follows the filter: its first pattern's extension.
    const auto suffixOf = [](const QString& filter) {
        // Takes the letters and digits after the first "*.": "Graph (*.dot *.gv)" gives "dot",
        // stopping at the blank. "All files (*)" has no "*." and gives an empty suffix, with which
        // Qt adds none.
        const qsizetype star = filter.indexOf(QLatin1String("*."));
        if (star < 0)
            return QString();
        qsizetype end = star + 2;
        while (end < filter.size() && filter[end].isLetterOrNumber())
            ++end;
        return filter.mid(star + 2, end - star - 2);
    };
    // No filterSelected signal has come yet, so the suffix for the first filter is set here.
    const QString first = filters.section(QStringLiteral(";;"), 0, 0);
    dialog.setDefaultSuffix(suffixOf(first));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    // Used as it stands, with no extension added, unlike in ExportPictureFile.
    if (!suggestedName.isEmpty())
        dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The filter goes back with the path, since an extension alone need not tell which entry was
    // chosen.
    return TGraphExportChoice{dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

// Answers in three ways: true when a handler or a known browser is found, false when the query ran
// without naming one, and nothing when the query could not be run. The cheap test of the variable
// comes first, then the query, then the search for programs.
std::optional<bool> BrowserRegistered(const QUrl& url, const QStringList& query,
                                      const QString& browserVariable,
                                      const QStringList& searchPath) {
    // A variable that is set is believed as it is; whether its program exists is not looked up.
    if (!browserVariable.trimmed().isEmpty())
        return true;
    // An https address asks for "x-scheme-handler/https"; a local file, or a URL without a scheme,
    // asks for the handler of HTML pages.
    const QString type = url.isLocalFile() || url.scheme().isEmpty()
                             ? QStringLiteral("text/html")
                             : QStringLiteral("x-scheme-handler/") + url.scheme();
    std::optional<bool> handler;
    if (!query.isEmpty()) {
        QProcess process;
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(query.constFirst(), query.mid(1) << type, QIODevice::ReadOnly);
        // The waits block the caller, for about five seconds at worst. A tool that does not start
        // leaves handler empty, which means unknown and not "no".
        if (process.waitForStarted(2000)) {
            process.closeWriteChannel();
            const bool finished = process.waitForFinished(3000);
            if (!finished)
                process.kill();
            // A timeout, a crash, a nonzero exit code or blank output each make this false; it
            // takes a printed handler name to make it true.
            handler = finished && process.exitStatus() == QProcess::NormalExit &&
                      process.exitCode() == 0 &&
                      !process.readAllStandardOutput().trimmed().isEmpty();
        }
    }
    if (handler.value_or(false))
        return true;
    // The graphical browsers that xdg-open tries when no handler is set.
    for (const char* name : {"x-www-browser", "firefox", "chromium"})
        if (!QStandardPaths::findExecutable(QString::fromLatin1(name), searchPath).isEmpty())
            return true;
    // Only false or nothing is left here, so the caller can still tell "none" from "unknown".
    return handler;
}

std::optional<bool> BrowserRegistered(const QUrl& url) {
    const QString path = qEnvironmentVariable("PATH");
    return BrowserRegistered(
        url, {QStringLiteral("xdg-mime"), QStringLiteral("query"), QStringLiteral("default")},
        qEnvironmentVariable("BROWSER"), path.split(QDir::listSeparator(), Qt::SkipEmptyParts));
}

bool TQtDialogs::OpenUrl(const QUrl& url) {
    // Only a definite "no" stops here; when the answer is unknown, Qt gets to try.
    if (!BrowserRegistered(url).value_or(true))
        return false;
    return QDesktopServices::openUrl(url);
}

void TQtDialogs::ShowPage(QWidget* owner, const QUrl& page) {
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("PageWindow"));
    auto* browser = new QTextBrowser(&dialog);
    browser->setOpenExternalLinks(true);
    browser->setSource(page);
    // Read after setSource, which has loaded the page by the time it returns; before that there is
    // no title.
    const QString title = browser->documentTitle();
    dialog.setWindowTitle(title.isEmpty() ? page.fileName() : title);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // Close has the reject role in Qt, so the button box emits rejected and not accepted.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(browser);
    layout->addWidget(buttons);
    // A page's width to read, within the screen it opens on.
    QSize size(640, 600);
    // With 800 x 600 available, nine tenths are 720 x 540 and the dialog becomes 640 x 540; on a
    // large screen it stays 640 x 600.
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 9 / 10);
    dialog.resize(size);
    dialog.exec();
}

std::unique_ptr<TStepTimer> TQtDialogs::CreateStepTimer() {
    return std::make_unique<TQtStepTimer>();
}

std::unique_ptr<TProgressView> TQtDialogs::CreateProgress(QWidget* owner) {
    return std::make_unique<TQtProgress>(owner);
}

// Only remembers the owner; the dialog is made in Show, so the widget must still exist then.
TQtProgress::TQtProgress(QWidget* owner) : owner_(owner) {}

TQtProgress::~TQtProgress() = default;

// Starts with the range 0 to 0, which Qt shows as a busy bar, until SetFraction gives a value.
// Calling it again replaces the earlier dialog.
void TQtProgress::Show(const QString& label) {
    dialog_ = std::make_unique<QProgressDialog>(label, QProgressDialog::tr("Cancel"), 0, 0, owner_);
    dialog_->setWindowTitle(QApplication::applicationDisplayName());
    dialog_->setWindowModality(Qt::WindowModal);
    // Without these two, reaching the maximum would reset and hide the dialog while the work may
    // still go on; it is to stay until Close. A minimum duration of 0 drops Qt's usual delay
    // before showing.
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    // The button gives canceled; Escape rejects the dialog without it.
    const auto cancel = [this] {
        if (OnCancel)
            OnCancel();
    };
    // OnCancel is looked up when the signal arrives, so it may also be set after Show. The dialog
    // is the context object, so both connections end with it.
    QObject::connect(dialog_.get(), &QProgressDialog::canceled, dialog_.get(), cancel);
    QObject::connect(dialog_.get(), &QDialog::rejected, dialog_.get(), cancel);
    dialog_->show();
}

// Does nothing before Show or after Close, so late reports do no harm. An empty fraction turns the
// bar back into a busy one.
void TQtProgress::SetFraction(std::optional<double> fraction) {
    if (!dialog_)
        return;
    if (!fraction) {
        dialog_->setRange(0, 0);
        return;
    }
    dialog_->setRange(0, 1000);
    // Counts whole thousandths, cut off: 0.4567 and 0.4569 both give 456, and the second is
    // skipped. That matters because setValue on a modal progress dialog processes pending events,
    // so OnCancel can run from inside this call.
    const int value = static_cast<int>(*fraction * 1000);
    if (dialog_->value() != value)
        dialog_->setValue(value);
}

void TQtProgress::Close() {
    if (!dialog_)
        return;
    dialog_->hide();
    // Leaves dialog_ null, which makes a second Close harmless and lets Show start afresh.
    dialog_.reset();
}
