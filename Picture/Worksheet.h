#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

class TGraphList;

// The runs a worksheet can ask the learner to carry out.
enum class TWorksheetRun { Kruskal, Prim, Boruvka, ReverseDelete };

// The name of the run as a worksheet's title gives it ("Kruskal's
// algorithm").
QString WorksheetRunTitle(TWorksheetRun run);

// A worksheet on the graph as a PDF of A4 pages. First the exercise: the
// picture as the drawing area shows it (no tree marks), a table with an
// empty row per tree edge (N - 1 rows; one per edge for reverse-delete,
// which looks at every edge) and lines for the total weight and
// for "Is the tree the only minimal one?"; it carries no part of the answer
// and takes more pages only when the table needs them. Then the answer key:
// every step of the run in words as the reasoning view writes them (a
// skipped edge's sentence names the cycle it would close), the run's report
// lines exactly, and the count line exactly as quillet-mst --count prints
// it, in two columns, its type as large as lets it fit one page (more pages
// for graphs that even the smallest type cannot fit). The graph is not
// changed. Raises EWriteError when the PDF writer fails.
QByteArray WorksheetPdf(const TGraphList& graph, TWorksheetRun run, std::int32_t nodeRadius);

// Writes the worksheet to the file, replacing it only once every byte is
// written; errors as WriteWholeFileAtomically's.
void ExportWorksheet(const QString& fileName, const TGraphList& graph, TWorksheetRun run,
                     std::int32_t nodeRadius);
