#pragma once

#include "Platform/TJob.h"
#include "Platform/TStepTimer.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>
#include <utility>

class QWidget;

// What the export dialog chose: the file (its extension gives the format),
// the PNG scale, whether TikZ is a whole document and whether the picture is
// drawn in Classic instead of the theme on show.
struct TPictureExportChoice {
    QString FileName;
    int Scale = 1;
    bool Standalone = true;
    bool Classic = false;
};

// What the run export dialog chose: the PDF file, and whether the slides are
// drawn in Classic instead of the theme on show.
struct TRunExportChoice {
    TRunExportChoice(QString fileName = {}, bool classic = false)
        : FileName(std::move(fileName)), Classic(classic) {}
    QString FileName;
    bool Classic = false;
};

// What the export graph dialog chose: the file and the format of the filter.
struct TGraphExportChoice {
    QString FileName;
    QString Filter; // one of the filters offered
};

// Everything the window asks of the user or the desktop, and the clock that
// plays a solver run. The program uses TQtDialogs; tests answer through a script.
class TDialogs {
public:
    enum class TAnswer { Yes, No, Cancel };

    virtual ~TDialogs() = default;

    // A question with Yes, No and Cancel; closing the box is Cancel.
    virtual TAnswer Confirm(QWidget* owner, const QString& title, const QString& text) = 0;
    // A question with Yes (the default, so Return takes it) and No; closing
    // the box is No.
    virtual TAnswer AskYesNo(QWidget* owner, const QString& title, const QString& text) = 0;
    // A box with the text and an OK button.
    virtual void ShowMessage(QWidget* owner, const QString& text) = 0;
    // The program's error box.
    virtual void ShowError(QWidget* owner, const QString& text) = 0;
    // A line of text; Cancel gives back the default text.
    virtual QString InputBox(QWidget* owner, const QString& caption, const QString& prompt,
                             const QString& defaultText) = 0;
    // The full path of a graph file to open or to save, or nothing when
    // cancelled. The dialog starts in `start` when it is a folder (ending with
    // a separator); for a file it starts in the file's folder and offers the
    // file's name.
    virtual std::optional<QString> OpenGraphFile(QWidget* owner, const QString& start) = 0;
    virtual std::optional<QString> SaveGraphFile(QWidget* owner, const QString& start) = 0;
    // The file to export the picture to, with its options, or nothing when
    // cancelled. `suggestedName` is the file name offered first. With
    // `offerClassic` (a theme other than Classic is on show) the dialog also
    // offers the choice of Classic; without it the choice is never Classic.
    virtual std::optional<TPictureExportChoice> ExportPictureFile(QWidget* owner,
                                                                  const QString& folder,
                                                                  const QString& suggestedName,
                                                                  bool offerClassic) = 0;
    // A graph file of another program to import, or nothing when cancelled;
    // `filters` in Qt's form ("A (*.a);;B (*.b)").
    virtual std::optional<QString> ImportGraphFile(QWidget* owner, const QString& folder,
                                                   const QString& filters) = 0;
    // The file to export the graph to and the filter chosen, or nothing.
    virtual std::optional<TGraphExportChoice> ExportGraphFile(QWidget* owner, const QString& folder,
                                                              const QString& suggestedName,
                                                              const QString& filters) = 0;
    // The PDF file to write a run's slides to, or nothing when cancelled;
    // the choice of Classic as in ExportPictureFile.
    virtual std::optional<TRunExportChoice> ExportRunFile(QWidget* owner, const QString& folder,
                                                          const QString& suggestedName,
                                                          bool offerClassic) = 0;
    // The text file to save an exercise's attempt in, or nothing when
    // cancelled.
    virtual std::optional<QString> SaveAttemptFile(QWidget* owner, const QString& folder,
                                                   const QString& suggestedName) = 0;
    // Shows the address in the desktop's browser; false when the desktop
    // could not (no browser is registered, or it would not start).
    virtual bool OpenUrl(const QUrl& url) = 0;
    // Shows a local page in a window of the program's own, for when no
    // browser can; returns when the user closes it.
    virtual void ShowPage(QWidget* owner, const QUrl& page) = 0;
    // A stopped clock for playing a run; the window owns it.
    virtual std::unique_ptr<TStepTimer> CreateStepTimer() = 0;
    // What shows a long job's progress, modal to `owner`; the caller owns it.
    virtual std::unique_ptr<TProgressView> CreateProgress(QWidget* owner) = 0;
};

// The desktop's own boxes and dialogs.
class TQtDialogs : public TDialogs {
public:
    static constexpr const char* GraphFileFilter = "Graph files (*.gra);;All files (*)";
    static constexpr const char* GraphFileSuffix = "gra";

    TAnswer Confirm(QWidget* owner, const QString& title, const QString& text) override;
    TAnswer AskYesNo(QWidget* owner, const QString& title, const QString& text) override;
    void ShowMessage(QWidget* owner, const QString& text) override;
    void ShowError(QWidget* owner, const QString& text) override;
    QString InputBox(QWidget* owner, const QString& caption, const QString& prompt,
                     const QString& defaultText) override;
    std::optional<QString> OpenGraphFile(QWidget* owner, const QString& start) override;
    std::optional<QString> SaveGraphFile(QWidget* owner, const QString& start) override;
    std::optional<TPictureExportChoice> ExportPictureFile(QWidget* owner, const QString& folder,
                                                          const QString& suggestedName,
                                                          bool offerClassic) override;
    std::optional<QString> ImportGraphFile(QWidget* owner, const QString& folder,
                                           const QString& filters) override;
    std::optional<TGraphExportChoice> ExportGraphFile(QWidget* owner, const QString& folder,
                                                      const QString& suggestedName,
                                                      const QString& filters) override;
    std::optional<TRunExportChoice> ExportRunFile(QWidget* owner, const QString& folder,
                                                  const QString& suggestedName,
                                                  bool offerClassic) override;
    std::optional<QString> SaveAttemptFile(QWidget* owner, const QString& folder,
                                           const QString& suggestedName) override;
    bool OpenUrl(const QUrl& url) override;
    void ShowPage(QWidget* owner, const QUrl& page) override;
    std::unique_ptr<TStepTimer> CreateStepTimer() override;
    std::unique_ptr<TProgressView> CreateProgress(QWidget* owner) override;
};

// Whether the desktop has a program that shows `url`: $BROWSER, a default
// handler that `query` names (run with the MIME type as its last argument, as
// `xdg-mime query default text/html`), or a browser on `searchPath` that
// xdg-open falls back to. Nothing when the query cannot run, so that nothing
// can be told. xdg-open itself reports success as soon as it starts.
std::optional<bool> BrowserRegistered(const QUrl& url, const QStringList& query,
                                      const QString& browserVariable,
                                      const QStringList& searchPath);
// The same for this process's environment, through xdg-mime.
std::optional<bool> BrowserRegistered(const QUrl& url);

class QProgressDialog;

// A QProgressDialog modal to its owner: Cancel and Escape cancel, the bar
// counts thousandths or, while the fraction is not known, shows that work
// goes on.
class TQtProgress : public TProgressView {
public:
    explicit TQtProgress(QWidget* owner);
    ~TQtProgress() override;

    void Show(const QString& label) override;
    void SetFraction(std::optional<double> fraction) override;
    void Close() override;
    // The dialog while shown, else null.
    QProgressDialog* Dialog() const { return dialog_.get(); }

private:
    QWidget* owner_;
    std::unique_ptr<QProgressDialog> dialog_;
};
