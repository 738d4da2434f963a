#pragma once

// What the answer reader of quillet-mst --grade promises for any text
// whatever, for both runs it grades, checked against a second, deliberately
// plain reading of the same bytes: it gives the steps that reading finds or
// refuses the first line that is no step, naming that line; graded on a
// small graph, every step gives one line that starts with its verdict, and
// the closing line counts the mistakes. Shared by the fuzz target and by the
// tests that replay its seeds and every input that once broke the reader.

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/Attempt.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace answer_contract {

// Six vertices in one part with a parallel pair of entries, a loop and ties,
// and "Ä" (Latin-1) with "Z" in a second part.
inline std::unique_ptr<TGraphList> GradedGraph() {
    auto g = std::make_unique<TGraphList>();
    const char* const names[] = {"A", "B", "C", "D", "E", "F", "Z", "\xC4"};
    int x = 20;
    for (const char* name : names) {
        g->AddNode(name, x, x);
        x += 40;
    }
    const struct {
        int a, b, w;
    } edges[] = {{0, 1, 4}, {1, 2, 6}, {0, 3, 7}, {1, 4, 3}, {2, 4, 9},
                 {2, 5, 5}, {3, 4, 4}, {4, 5, 8}, {1, 3, 3}, {7, 6, 1}};
    for (const auto& e : edges)
        g->AddEdge(g->Node(e.a), g->Node(e.b), e.w);
    g->AddEdgePair(g->Node(0), g->Node(5), 2, 2);
    g->AddEdge(g->Node(4), g->Node(4), 1);
    return g;
}

// A line of the plain reading: its number and its fields, split at blanks
// and tabs.
struct PlainLine {
    int number = 0;
    std::vector<std::string> fields;
};

inline std::vector<PlainLine> PlainLines(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<PlainLine> lines;
    int number = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        PlainLine plain{number, {}};
        std::string field;
        for (const char c : line) {
            if (c == ' ' || c == '\t') {
                if (!field.empty())
                    plain.fields.push_back(field);
                field.clear();
            } else {
                field += c;
            }
        }
        if (!field.empty())
            plain.fields.push_back(field);
        if (!plain.fields.empty() && plain.fields[0][0] != '#')
            lines.push_back(plain);
    }
    return lines;
}

// A weight as a learner writes it: an optional sign, then decimal digits,
// within 32 bits.
inline std::optional<std::int32_t> PlainWeight(const std::string& text) {
    std::size_t k = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
    if (k == text.size())
        return std::nullopt;
    long long value = 0;
    for (; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9')
            return std::nullopt;
        value = value * 10 + (text[k] - '0');
        if (value > (1LL << 31))
            return std::nullopt;
    }
    if (text[0] == '-')
        value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

inline bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The first broken promise for the text read for `kind`, or "".
inline std::string CheckKind(std::string_view text, TRunKind kind, const TGraphList& graph) {
    const std::vector<PlainLine> lines = PlainLines(text);
    std::optional<std::string> start;
    std::vector<const PlainLine*> steps;
    const PlainLine* refused = nullptr;
    for (const PlainLine& line : lines) {
        if (kind == TRunKind::Prim && &line == &lines.front() && line.fields.size() == 2 &&
            line.fields[0] == "start") {
            start = line.fields[1];
            continue;
        }
        const bool sized = line.fields.size() == 2 || line.fields.size() == 3;
        if (!sized || (line.fields.size() == 3 && !PlainWeight(line.fields[2]))) {
            refused = &line;
            break;
        }
        steps.push_back(&line);
    }

    TAnswer answer;
    try {
        answer = ParseAnswer(text, kind);
    } catch (const EAnswerError& e) {
        if (!refused)
            return "refused an answer whose steps all read: " + e.Message();
        const std::string expected = "line " + std::to_string(refused->number) + ": ";
        if (!StartsWith(e.Message(), expected))
            return "refusal \"" + e.Message() + "\" names no line " + expected;
        return "";
    } catch (...) {
        return "an exception other than EAnswerError";
    }
    if (refused)
        return "line " + std::to_string(refused->number) + " is no step but was read";
    if (answer.Start != start)
        return "the start line was read otherwise";
    if (answer.Steps.size() != steps.size())
        return std::to_string(answer.Steps.size()) + " steps read, " +
               std::to_string(steps.size()) + " written";
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const TAnswerStep& got = answer.Steps[k];
        const PlainLine& want = *steps[k];
        const std::optional<std::int32_t> weight =
            want.fields.size() == 3 ? PlainWeight(want.fields[2]) : std::nullopt;
        if (got.LineNumber != want.number || got.First != want.fields[0] ||
            got.Second != want.fields[1] || got.Weight != weight)
            return "step " + std::to_string(k + 1) + " (line " + std::to_string(want.number) +
                   ") was read otherwise";
    }

    const std::vector<std::string> graded = GradeAnswer(graph, kind, answer);
    const bool unknownStart = start && VertexNamed(graph, *start) < 0;
    const std::size_t expectedLines = steps.size() + (unknownStart ? 1 : 0) + 1;
    if (graded.size() != expectedLines)
        return std::to_string(graded.size()) + " lines graded, " + std::to_string(expectedLines) +
               " expected";
    std::size_t mistakes = 0;
    for (std::size_t k = 0; k + 1 < graded.size(); ++k) {
        const std::string& line = graded[k];
        if (StartsWith(line, "ok "))
            continue;
        ++mistakes;
        if (!StartsWith(line, "cycle ") && !StartsWith(line, "lighter ") &&
            !StartsWith(line, "detached ") && !StartsWith(line, "unknown ") &&
            !StartsWith(line, "done "))
            return "graded line \"" + line + "\" has no verdict";
    }
    const std::string tail = ", " + std::to_string(mistakes) + " mistakes";
    const std::string& closing = graded.back();
    if (!(closing == "complete" + tail ||
          (StartsWith(closing, "incomplete after ") && closing.size() > tail.size() &&
           closing.compare(closing.size() - tail.size(), tail.size(), tail) == 0)))
        return "closing line \"" + closing + "\" does not count " + std::to_string(mistakes) +
               " mistakes";
    return "";
}

// The first broken promise for the text, read for Kruskal's and for Prim's
// run, or "".
inline std::string Check(std::string_view text) {
    static const std::unique_ptr<TGraphList> graph = GradedGraph();
    for (const TRunKind kind : {TRunKind::Kruskal, TRunKind::Prim}) {
        const std::string problem = CheckKind(text, kind, *graph);
        if (!problem.empty())
            return (kind == TRunKind::Prim ? "prim: " : "kruskal: ") + problem;
    }
    return "";
}

} // namespace answer_contract
