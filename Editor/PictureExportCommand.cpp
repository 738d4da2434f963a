// File > "Export picture..." and "Export run as PDF...": what the drawing area
// shows, and a run step by step, written by the picture writers through the
// window's own drawing.

#include "Picture/GraphPicture.h"
#include "Editor/U_Quillet.h"
#include "Picture/PictureExport.h"
#include "Picture/RunSlides.h"
#include "Solvers/RunReasoning.h"

#include <QFileInfo>

namespace {

QString SuggestedName(const QString& graphFile) {
    return graphFile.isEmpty() ? QStringLiteral("graph") : QFileInfo(graphFile).completeBaseName();
}

} // namespace

void TForm1::ExportRun1Click() {
    const TRunPlayer* player = run_.Player();
    if (player == nullptr)
        return;
    const std::optional<QString> file = dialogs_.ExportRunFile(
        this, DialogFolder(), SuggestedName(GraphFileName) + QStringLiteral("-run"));
    if (!file)
        return;
    // With the reasoning view on, the player holds the reasoning's recording,
    // and each page carries what the view adds at its step.
    WriteWholeFileAtomically(*file, ShowReasoning1->isChecked() && reasoning_
                                        ? RunSlidesWithReasoning(*Graph, *reasoning_, NodeRadius)
                                        : RunSlides(*Graph, player->Recording(), NodeRadius));
}

void TForm1::ExportPicture1Click() {
    const QString suggested = SuggestedName(GraphFileName);
    const std::optional<TPictureExportChoice> choice =
        dialogs_.ExportPictureFile(this, DialogFolder(), suggested);
    if (!choice)
        return;
    const std::optional<TPictureFormat> format = PictureFormatOf(choice->FileName);
    if (!format)
        throw Exception("Cannot export to " + choice->FileName.toStdString() +
                        ": the name must end in .png, .svg, .pdf or .tex");
    TPictureOptions options;
    options.Scale = choice->Scale;
    options.Standalone = choice->Standalone;
    ExportPicture(choice->FileName, *format, options, *Graph, NodeRadius,
                  [this](TCanvas& canvas) { DrawGraphOn(canvas); });
}
