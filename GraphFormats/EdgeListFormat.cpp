#include "GraphFormats/EdgeListFormat.h"

#include "GraphFormats/FormatError.h"
#include "GraphStore/UTGraphSearch.h"
#include "Platform/SysUtils.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace {

bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && Blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && Blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    const char separator = line.find('\t') != std::string_view::npos  ? '\t'
                           : line.find(',') != std::string_view::npos ? ','
                                                                      : ' ';
    if (separator == ' ') {
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && Blank(line[i]))
                ++i;
            const std::size_t start = i;
            while (i < line.size() && !Blank(line[i]))
                ++i;
            if (i > start)
                fields.push_back(line.substr(start, i - start));
        }
        return fields;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(separator, start);
        fields.push_back(
            Trim(line.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Shown(const std::string& latin1) {
    const QByteArray utf8 =
        QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size())).toUtf8();
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

} // namespace

TForeignGraph ReadEdgeList(std::string_view bytes) {
    if (const auto nul = bytes.find('\0'); nul != std::string_view::npos)
        throw EGraphFormatError(
            "The file holds a NUL byte, so it is not an edge list",
            static_cast<int>(
                std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(nul), '\n')) +
                1);
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);

    TForeignGraph graph;
    std::unordered_map<std::string_view, std::int32_t> index;
    const auto node = [&](std::string_view id, int line) {
        const auto [at, added] = index.emplace(id, static_cast<std::int32_t>(graph.nodes.size()));
        if (added) {
            TForeignNode n;
            n.id = std::string(id);
            n.line = line;
            graph.nodes.push_back(std::move(n));
        }
        return at->second;
    };

    bool first = true;
    int line = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view text = Trim(bytes.substr(start, end - start));
        start = end + 1;
        ++line;
        if (text.empty() || text.front() == '#')
            continue;
        const std::vector<std::string_view> fields = Fields(text);
        const bool header = first && ((fields.size() >= 3 && !ParseReal(fields[2])) ||
                                      (fields.size() >= 2 && SameWord(fields[0], "source") &&
                                       SameWord(fields[1], "target")));
        first = false;
        if (header)
            continue;
        if (fields.size() < 2 || fields.size() > 3)
            throw EGraphFormatError(Format("Expected a source, a target and perhaps a weight, but "
                                           "the line has %zu field%s",
                                           fields.size(), fields.size() == 1 ? "" : "s"),
                                    line);
        if (fields[0].empty() || fields[1].empty())
            throw EGraphFormatError("A vertex name is empty", line);
        TForeignEdge edge;
        edge.source = node(fields[0], line);
        edge.target = node(fields[1], line);
        if (fields.size() == 3)
            edge.weight = std::string(fields[2]);
        edge.line = line;
        graph.edges.push_back(std::move(edge));
    }
    return graph;
}

std::string WriteEdgeList(const TGraphList& graph, TEdgeListSeparator separator,
                          std::vector<std::string>& left) {
    const char sep = separator == TEdgeListSeparator::Comma ? ',' : ' ';
    std::vector<bool> touched(static_cast<std::size_t>(graph.Count()), false);
    for (int i = 0; i < graph.Count(); ++i)
        for (const TEdge& e : graph.Node(i)->Edges) {
            touched[static_cast<std::size_t>(i)] = true;
            touched[static_cast<std::size_t>(e.ToIndex)] = true;
        }
    for (int i = 0; i < graph.Count(); ++i) {
        if (!touched[static_cast<std::size_t>(i)])
            continue;
        const std::string& name = graph.Get(i);
        const bool readable =
            !name.empty() && name.front() != '#' && !Blank(name.front()) && !Blank(name.back()) &&
            name.find_first_of(separator == TEdgeListSeparator::Comma
                                   ? std::string_view(",\t\n", 3)
                                   : std::string_view(", \t\r\v\f\n", 8)) == std::string::npos;
        if (!readable)
            throw EGraphFormatError("The name of vertex \"" + Shown(name) +
                                    "\" cannot be written in this edge list: it is empty, holds "
                                    "the separator, a tab or a line break, starts with '#' or has "
                                    "blanks around it");
    }

    std::string out;
    bool header = separator == TEdgeListSeparator::Comma;
    // A first edge from "source" to "target" would be read as a header.
    for (int i = 0; i < graph.Count() && !header; ++i)
        if (!graph.Node(i)->Edges.empty()) {
            const TEdge& e = graph.Node(i)->Edges.front();
            header = SameWord(graph.Get(i), "source") && SameWord(graph.Get(e.ToIndex), "target");
            break;
        }
    if (header)
        out += std::string("source") + sep + "target" + sep + "weight\n";
    for (int i = 0; i < graph.Count(); ++i)
        for (const TEdge& e : graph.Node(i)->Edges)
            out += Shown(graph.Get(i)) + sep + Shown(graph.Get(e.ToIndex)) + sep +
                   std::to_string(e.Weight) + "\n";

    std::string isolated;
    int count = 0;
    for (int i = 0; i < graph.Count(); ++i)
        if (!touched[static_cast<std::size_t>(i)]) {
            if (count < 10)
                isolated += (isolated.empty() ? "\"" : ", \"") + Shown(graph.Get(i)) + "\"";
            ++count;
        }
    if (count > 10)
        isolated += Format(" and %d more", count - 10);
    if (count > 0)
        left.push_back("An edge list holds only edges; these vertices without edges are not in the "
                       "file: " +
                       isolated + ".");
    return out;
}
