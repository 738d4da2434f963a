#pragma once

// What every input of a foreign-format reader must do: read, and then write
// and read back to the same graph; or fail with one clear error. Shared by the
// fuzz targets and by the tests that replay their seeds and regressions.

#include "GraphFormats/FormatError.h"
#include "GraphFormats/GraphFormats.h"
#include "GraphFormats/GraphLayout.h"

#include <string>
#include <string_view>

namespace foreign_contract {

// The graph as names and entries, without positions: what an edge list
// keeps.
inline std::string Shape(const TGraphList& g) {
    std::string text;
    for (int i = 0; i < g.Count(); ++i) {
        text += g.Get(i);
        text += '\n';
        for (const TEdge& e : g.Node(i)->Edges) {
            text += ' ';
            text += std::to_string(e.ToIndex);
            text += ':';
            text += std::to_string(e.Weight);
            text += '\n';
        }
    }
    return text;
}

// The format that the round trip writes for input read as `format`.
inline TGraphFormat WrittenAs(TGraphFormat format) {
    return format == TGraphFormat::BlankEdgeList ? TGraphFormat::CommaEdgeList : format;
}

// Empty when the input keeps the contract; otherwise what went wrong.
inline std::string Check(TGraphFormat format, std::string_view input) {
    TImportResult first;
    try {
        first = ImportGraphBytes(format, input);
    } catch (const EGraphFormatError& e) {
        return e.Detail().empty() ? "an error without a message" : "";
    } catch (const Exception& e) {
        return "an error other than a format error: " + e.Message();
    }
    const TGraphList& g = *first.graph;
    if (format != TGraphFormat::GraphML)
        for (int i = 0; i < g.Count(); ++i)
            if (!DiscInside({g.Node(i)->X, g.Node(i)->Y}))
                return "vertex " + std::to_string(i) + " lies outside the picture";

    const TGraphFormat written = WrittenAs(format);
    std::string bytes;
    std::vector<std::string> notices;
    try {
        bytes = ExportGraphBytes(g, written, notices);
    } catch (const EGraphFormatError& e) {
        // A name that the format cannot spell: refused with a message.
        return e.Detail().empty() ? "a write error without a message" : "";
    }
    TImportResult second;
    try {
        second = ImportGraphBytes(written, bytes);
    } catch (const Exception& e) {
        return "what was written does not read back: " + e.Message() + "\n" + bytes;
    }
    if (written == TGraphFormat::CommaEdgeList) {
        if (Shape(*second.graph) != Shape(g))
            return "the edge list read back is another graph:\n" + bytes;
    } else if (second.graph->SaveToBytes() != g.SaveToBytes()) {
        return "the file read back is another graph:\n" + bytes;
    }
    return "";
}

} // namespace foreign_contract
