// File > "Export picture...": what the drawing area shows, written by the
// picture writers through the window's own drawing.

#include "Editor/GraphPicture.h"
#include "Editor/U_Quillet.h"
#include "Picture/PictureExport.h"

#include <QFileInfo>

void TForm1::ExportPicture1Click() {
    const QString suggested = GraphFileName.isEmpty() ? QStringLiteral("graph")
                                                      : QFileInfo(GraphFileName).completeBaseName();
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
