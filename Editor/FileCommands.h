#pragma once

// The File menu's commands and a file dropped on the window: Load, Save,
// Save As, Import, the graph, picture and run exports, the save prompt and
// where the file dialogs start. The graph changes only through the document.

#include "Platform/TJob.h"
#include "Solvers/SpanningTree.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;
class TCanvas;
class TDialogs;
class TEditorDocument;
class TPointerEditor;
struct TPictureTheme;
struct TReasoningFrame;
class TReasoningView;
class TRunController;

class TFileCommands {
public:
    // All must outlive the commands. programFolder ends with a separator;
    // empty means the folder of the executable.
    TFileCommands(TEditorDocument& document, TRunController& runs, TPointerEditor& pointer,
                  TReasoningView& reasoning, TDialogs& dialogs, QWidget& window,
                  QString programFolder);

    // The window's picture over what the canvas holds, set once by the window:
    // in the theme on show, or with `classic` in Classic.
    std::function<void(TCanvas&, bool classic)> PaintPicture;
    // The theme on show; null for Classic.
    std::function<const TPictureTheme*()> PictureTheme;
    // The overlay that PaintPicture draws over the graph, or null.
    std::function<const TReasoningFrame*()> PictureFrame;
    // The marked entries that PaintPicture draws dashed (for TikZ).
    std::function<std::vector<TEntryRef>()> PictureDashed;
    // What PaintPicture paints besides the graph, given `classic`: its
    // overlay, the tree's entries drawn dashed and the theme (null: none,
    // Classic). Copied with the graph to paint a large picture off the
    // window's thread, so it must say what PaintPicture does.
    struct TPictureParts {
        const TReasoningFrame* Frame = nullptr;
        std::vector<TEntryRef> Dashed;
        const TPictureTheme* Theme = nullptr;
    };
    std::function<TPictureParts(bool classic)> PictureParts;
    // Reading or writing a graph of at least this many bytes (or a file of
    // unknown size, such as a pipe) runs off the window's thread, with a
    // progress dialog if it outlasts the timing's moment.
    std::uint64_t LongWorkBytes = 1 << 20;
    // The same for a run's slides whose pages times the graph's vertices and
    // entries come to at least this.
    std::uint64_t LongWorkPaintedItems = 200000;
    // The same for a picture of a graph whose vertices and entries come to
    // at least this.
    std::uint64_t LongWorkPictureItems = 20000;
    TJobTiming LongWorkTiming;

    // True when the caller may go on and discard or replace the graph.
    bool QuerySave();
    void Load();
    // A file dropped on the window: the save prompt, then the file opens as
    // Load opens the file chosen in its dialog.
    void Dropped(const QString& file);
    // A file from outside the program (Load, the command line, a drop), read
    // by its extension as quillet-mst reads it: a graph file is opened, a
    // foreign format imported, and an extension of no format refused with
    // the graph on show unchanged.
    void OpenAnyGraphFile(const QString& file);
    // The file that start-up opens. A sample that a save could not replace
    // (the shared one of an installed program) opens as an unsaved copy:
    // no current file, so that Save asks for a name.
    void OpenStartFile(const QString& file, bool sample);
    void Save();
    // True when the graph was saved.
    bool SaveAs();
    void Import();
    void ExportGraph();
    void ExportPicture();
    void ExportRun();
    QString ProgramFolder() const;
    // Where the file dialogs start: the current graph file's folder, or the
    // program's folder when there is no current file.
    QString DialogFolder() const;

private:
    // Import, without its dialog.
    void ImportGraphFile(const QString& file);
    // Load, without its dialog.
    void OpenGraphFile(const QString& file);
    // The graph written to `file`; false when the user cancelled it.
    bool WriteGraph(const QString& file);
    bool IsLong(const QString& file) const;
    // Runs `job` off the window's thread behind a progress dialog that shows
    // `label`; false when cancelled.
    bool LongWork(const QString& label, const std::function<void()>& job);
    // Where Save As starts without a current file: the program's folder, or
    // the user's home when no file could be saved there.
    QString SaveFolder() const;

    TEditorDocument& document_;
    TRunController& runs_;
    TPointerEditor& pointer_;
    TReasoningView& reasoning_;
    TDialogs& dialogs_;
    QWidget& window_;
    QString programFolder_;
};
