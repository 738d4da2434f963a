#pragma once

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/RunPlayer.h"

#include <QByteArray>

#include <cstdint>

class TRunReasoning;
struct TPictureTheme;

// A run as slides: a PDF with one page per position of the recording, from
// the opening step (the header, nothing taken) to the end, each page the
// picture with the tree marks as they stand after that step (drawn by the
// window's drawing code) and, to its right, the algorithm's name as a title,
// "Step k of N" and the report as it stands then.
// Every page has the size that the longest report needs. `graph` must be the
// graph the recording was made from; it is not changed (the marks are set on
// a copy). The pictures are drawn in `theme` (none: Classic); the text beside
// them stays black on white. Raises EWriteError when the PDF writer fails.
QByteArray RunSlides(const TGraphList& graph, const TRunRecording& recording,
                     std::int32_t nodeRadius, const TPictureTheme* theme = nullptr);

// The slides of the run as the reasoning view shows it: one page per
// position of the reasoning's recording, the opening one first, each page as above with the view's
// overlays for that step drawn over the picture and the step's sentence under it, wrapped to the
// picture's width. The pages are as high as the longest report or the picture with the longest
// sentence needs. `graph` must be the graph the reasoning was made from.
QByteArray RunSlidesWithReasoning(const TGraphList& graph, const TRunReasoning& reasoning,
                                  std::int32_t nodeRadius, const TPictureTheme* theme = nullptr);
