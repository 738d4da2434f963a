#pragma once

#include "GraphFormats/StoreMapping.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The file formats that graphs come in and go out in, chosen by the file's
// extension (case ignored):
//   .gra                        the program's own graph file
//   .graphml                    GraphML
//   .dot, .gv                   DOT
//   .csv                        an edge list, comma-separated
//   .txt, .edgelist             an edge list, blank-separated
enum class TGraphFormat { GraphFile, GraphML, Dot, CommaEdgeList, BlankEdgeList };

std::optional<TGraphFormat> FormatOfFile(const QString& fileName);
// The same, raising EGraphFormatError for an extension of no format (the
// message that names the extensions, as an import of such a file gives).
TGraphFormat RequireFormatOfFile(const QString& fileName);

// Whether the formats write the vertices' positions (and so need a layout of
// a graph read without them): the graph file, GraphML and DOT do; edge lists
// do not.
bool KeepsPositions(TGraphFormat format);

// Reads the file into a new graph; nothing else changes. A foreign file's
// failure is an EGraphFormatError whose message names the file and, where
// known, the line; a graph file fails as LoadGraph does; a file that cannot
// be opened raises EFOpenError; an extension of no format, EGraphFormatError.
// With TPositionUse::Unused a foreign file without positions is not laid out
// (see MapToStore): for a graph that is only solved, counted or written
// where positions are not kept.
TImportResult ImportGraph(const QString& fileName, TPositionUse use = TPositionUse::Needed);
// The same for bytes already in memory; the errors carry no file name.
TImportResult ImportGraphBytes(TGraphFormat format, std::string_view bytes,
                               TPositionUse use = TPositionUse::Needed);

// Writes the graph in the format of the file's extension, replacing the
// file only once every byte is written. Gives back what the format could not
// keep, one sentence each. Raises EGraphFormatError for a graph that the
// format cannot spell (the file then stays as it was), and the errors of
// SaveGraph when the file cannot be written.
std::vector<std::string> ExportGraph(const TGraphList& graph, const QString& fileName);
// The same in a format chosen by the caller, whatever the extension.
std::vector<std::string> ExportGraph(const TGraphList& graph, const QString& fileName,
                                     TGraphFormat format);
std::string ExportGraphBytes(const TGraphList& graph, TGraphFormat format,
                             std::vector<std::string>& notices);

// The file dialogs' filters for the foreign formats, in Qt's form.
QString ImportFilter();
QString ExportFilter();
// The format that an export filter names (one of ExportFilter's entries).
std::optional<TGraphFormat> FormatOfFilter(const QString& filter);
// The extension that a file of the format gets when its name has none.
QString DefaultSuffix(TGraphFormat format);
