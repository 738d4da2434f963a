/*
 * Reads an answer as text, grades it step by step and writes it back as text. ParseAnswer splits
 * the text into named steps without looking at a graph; GradeAnswer then turns names into
 * vertices, vertices into a stored entry, and hands the entries in order to one TGrader, whose
 * grades GradeLine puts into words. AttemptText goes the other way: it writes graded entries in
 * the form ParseAnswer accepts, with grades and times in comments that parsing skips.
 * GraphFingerprint ties such a text to the graph it was made on.
 */
#include "Solvers/Attempt.h"

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/Reasoning.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <charconv>
#include <cstdio>

namespace {

// The fields are views into the line, so they last only as long as the text behind it. Runs of
// blanks give no empty field: " A  B " yields "A" and "B".
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t k = 0;
    while (k < line.size()) {
        const std::size_t begin = line.find_first_not_of(" \t", k);
        if (begin == std::string_view::npos)
            break;
        // The last field has no blank after it; the npos is cut to the line's size, which also
        // ends the loop.
        const std::size_t end = std::min(line.find_first_of(" \t", begin), line.size());
        fields.push_back(line.substr(begin, end - begin));
        k = end;
    }
    return fields;
}

// The whole text must be one number that fits 32 bits: "-7" is -7, while "5x", "+", the empty text
// and "2147483648" give nothing.
std::optional<std::int32_t> Integer(std::string_view text) {
    std::int32_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // "+5" is 5; from_chars alone takes a minus, so "+-5" must not reach it.
    if (first != last && *first == '+' && ++first != last && *first == '-')
        return std::nullopt;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || first == last)
        return std::nullopt;
    return value;
}

// The graph's bytes are read as Latin-1 and an answer's as UTF-8, so names are compared as
// QString, never byte by byte.
QString Latin1Name(const TGraphList& graph, int v) {
    const std::string& name = graph.Get(v);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

std::string Weight(const TGraphList& graph, TEntryRef ref) {
    return std::to_string(
        graph.Node(ref.Vertex)->Edges[static_cast<std::size_t>(ref.Entry)].Weight);
}

} // namespace

TAnswer ParseAnswer(std::string_view text, TRunKind kind) {
    TAnswer answer;
    // A byte order mark left in place would stick to the first field and hide a leading "#" or
    // "start".
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    int number = 0;
    bool first = true;
    while (!text.empty()) {
        // Blank and comment lines count too, so the number in an error matches the line in the
        // text.
        ++number;
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // Without a final line break, end + 1 lies past the text, and remove_prefix must not be
        // given more than its size.
        text.remove_prefix(std::min(end + 1, text.size()));
        // Fields does not split at a carriage return, so "A B 5\r" would otherwise fail as a
        // weight.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::vector<std::string_view> fields = Fields(line);
        if (fields.empty())
            continue;
        if (fields[0].starts_with('#')) {
            // The first fingerprint found wins, and 12 is the length of the searched words with
            // their blank.
            const std::size_t at = line.find("fingerprint ");
            if (!answer.Fingerprint && at != std::string_view::npos) {
                const std::vector<std::string_view> rest = Fields(line.substr(at + 12));
                if (!rest.empty())
                    answer.Fingerprint = std::string(rest[0]);
            }
            continue;
        }
        // Only the first line that is neither blank nor a comment can name the start. Later, or in
        // a Kruskal run, "start B" is a step between vertices called "start" and "B".
        if (first && kind == TRunKind::Prim && fields.size() == 2 && fields[0] == "start") {
            answer.Start = std::string(fields[1]);
            first = false;
            continue;
        }
        first = false;
        std::optional<std::int32_t> weight;
        if (fields.size() == 3 && !(weight = Integer(fields[2])))
            throw EAnswerError("line " + std::to_string(number) + ": the weight \"" +
                               std::string(fields[2]) + "\" is no whole number");
        if (fields.size() != 2 && fields.size() != 3)
            throw EAnswerError("line " + std::to_string(number) +
                               ": a step is \"U V\" or \"U V W\", found \"" + std::string(line) +
                               "\"");
        // The names are copied, so the answer may outlive the text it was parsed from.
        answer.Steps.push_back({number, std::string(fields[0]), std::string(fields[1]), weight});
    }
    return answer;
}

// Two passes let an exact match anywhere beat an earlier one that differs in case: with vertices
// "a" and "A", "A" finds position 1. Among equal names the lowest position wins.
int VertexNamed(const TGraphList& graph, std::string_view name) {
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    for (int v = 0; v < graph.Count(); ++v)
        if (Latin1Name(graph, v) == wanted)
            return v;
    for (int v = 0; v < graph.Count(); ++v)
        if (Latin1Name(graph, v).compare(wanted, Qt::CaseInsensitive) == 0)
            return v;
    return -1;
}

// Both ends' lists are searched, the lower position's first, since either may store the entry.
// Both arguments must be valid positions.
std::optional<TEntryRef> EntryBetween(const TGraphList& graph, int a, int b,
                                      std::optional<std::int32_t> weight) {
    std::optional<TEntryRef> found;
    std::int32_t least = 0;
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    for (const int owner : {low, high}) {
        const TEdgeArray& edges = graph.Node(owner)->Edges;
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const TEdge& e = edges[i];
            if (e.ToIndex != (owner == low ? high : low) || (weight && e.Weight != *weight))
                continue;
            // The strict comparison keeps the first of equals: weights 7, 4, 4 in scan order give
            // the second entry.
            if (!found || e.Weight < least) {
                found = TEntryRef{owner, static_cast<int>(i)};
                least = e.Weight;
            }
        }
        if (low == high)
            break;
    }
    return found;
}

// An unknown grade returns before its entry is used as an index. For other verdicts, first must be
// one of the entry's two ends.
std::string GradeLine(const TGraphList& graph, const TGrade& grade, int first,
                      std::string_view firstText, std::string_view secondText) {
    if (grade.Verdict == TVerdict::Unknown)
        return "unknown " + std::string(firstText) + " " + std::string(secondText);
    const TEdge& e =
        graph.Node(grade.Entry.Vertex)->Edges[static_cast<std::size_t>(grade.Entry.Entry)];
    // The entry may be stored at either end: owned by 2 and leading to 5, with first 5, it is
    // written as 5 then 2.
    const int second = first == e.ToIndex ? grade.Entry.Vertex : e.ToIndex;
    const char* verdict = "ok";
    switch (grade.Verdict) {
    case TVerdict::Unknown:
    case TVerdict::Ok:
        break;
    case TVerdict::Done:
        verdict = "done";
        break;
    case TVerdict::Detached:
        verdict = "detached";
        break;
    case TVerdict::Cycle:
        verdict = "cycle";
        break;
    case TVerdict::Lighter:
        verdict = "lighter";
        break;
    }
    std::string line = verdict;
    for (const std::string& part :
         {VertexText(graph, first), VertexText(graph, second), std::to_string(e.Weight)}) {
        line += ' ';
        line += part;
    }
    if (grade.Verdict == TVerdict::Cycle) {
        line += " via";
        std::vector<std::int32_t> path = grade.Path;
        // The path is turned to begin at the end written first: 3 1 7 with first 7 reads 7 1 3.
        if (!path.empty() && path.front() != first)
            std::reverse(path.begin(), path.end());
        for (const std::int32_t v : path) {
            line += ' ';
            line += VertexText(graph, v);
        }
    } else if (grade.Verdict == TVerdict::Lighter) {
        const TEdge& l = graph.Node(grade.Lightest.Vertex)
                             ->Edges[static_cast<std::size_t>(grade.Lightest.Entry)];
        line += ':';
        // The lighter entry was not written by the learner, so its ends go in order of position,
        // whichever of them owns it.
        for (const std::string& part :
             {VertexText(graph, std::min(grade.Lightest.Vertex, l.ToIndex)),
              VertexText(graph, std::max(grade.Lightest.Vertex, l.ToIndex)),
              std::to_string(l.Weight)}) {
            line += ' ';
            line += part;
        }
    }
    if (grade.Misconception != TMisconception::None) {
        line += " [";
        line += MisconceptionTag(grade.Misconception);
        line += ']';
    }
    return line;
}

std::string ClosingGradeLine(const TGrader& grader, std::size_t mistakes) {
    const std::string tail = ", " + std::to_string(mistakes) + " mistakes";
    if (grader.Done())
        return "complete" + tail;
    return "incomplete after " + std::to_string(grader.Steps().size()) + " of " +
           std::to_string(grader.StepsNeeded()) + " steps" + tail;
}

// The result has one line for each step and a closing line, with an extra line in front when
// Prim's start is not found. That counts as a mistake, and the run goes on from position 0.
std::vector<std::string> GradeAnswer(const TGraphList& graph, TRunKind kind,
                                     const TAnswer& answer) {
    std::vector<std::string> lines;
    std::size_t mistakes = 0;
    int start = 0;
    if (kind == TRunKind::Prim && answer.Start) {
        const int named = VertexNamed(graph, *answer.Start);
        if (named < 0) {
            lines.push_back("unknown " + *answer.Start);
            ++mistakes;
        } else {
            start = named;
        }
    }
    TGrader grader(graph, kind, start);
    for (const TAnswerStep& step : answer.Steps) {
        const int a = VertexNamed(graph, step.First);
        const int b = VertexNamed(graph, step.Second);
        std::optional<TEntryRef> entry;
        if (a >= 0 && b >= 0)
            entry = EntryBetween(graph, a, b, step.Weight);
        TGrade grade;
        // A step without a matching entry never reaches the grader, so it leaves the run as it
        // was.
        if (entry)
            grade = grader.Take(*entry);
        if (grade.Mistake())
            ++mistakes;
        lines.push_back(GradeLine(graph, grade, a, a >= 0 ? VertexText(graph, a) : step.First,
                                  b >= 0 ? VertexText(graph, b) : step.Second));
    }
    lines.push_back(ClosingGradeLine(grader, mistakes));
    return lines;
}

// Each name and edge list is preceded by its length, so names "AB", "C" and "A", "BC" feed
// different bytes. Changing the order or width of anything hashed changes the fingerprints of
// attempts already saved.
std::string GraphFingerprint(const TGraphList& graph) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const auto number = [&](std::int32_t value) {
        const auto u = static_cast<std::uint32_t>(value);
        // The bytes go in lowest first on every machine, so the digest does not depend on byte
        // order: 258 is fed as 2, 1, 0, 0.
        const char bytes[4] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8 & 0xFF),
                               static_cast<char>(u >> 16 & 0xFF), static_cast<char>(u >> 24)};
        hash.addData(QByteArrayView(bytes, 4));
    };
    number(graph.Count());
    for (int v = 0; v < graph.Count(); ++v) {
        const std::string& name = graph.Get(v);
        number(static_cast<std::int32_t>(name.size()));
        hash.addData(QByteArrayView(name.data(), static_cast<qsizetype>(name.size())));
        const TEdgeArray& edges = graph.Node(v)->Edges;
        number(static_cast<std::int32_t>(edges.size()));
        for (const TEdge& e : edges) {
            number(e.ToIndex);
            number(e.Weight);
        }
    }
    return hash.result().toHex().left(16).toStdString();
}

std::string AttemptText(const TGraphList& graph, TRunKind kind, int start,
                        std::string_view graphFileName, const std::vector<TAttemptStep>& steps) {
    const bool prim = kind == TRunKind::Prim;
    // ParseAnswer searches for "fingerprint " and takes the field after it, so that wording and
    // the blank must stay.
    std::string text = std::string("# Quillet attempt, ") + (prim ? "Prim's" : "Kruskal's") +
                       " run: graph " + std::string(graphFileName) + ", fingerprint " +
                       GraphFingerprint(graph) + "\n";
    if (prim && graph.Count() > 0)
        text += "start " + VertexText(graph, start) + "\n";
    for (const TAttemptStep& step : steps) {
        const TEntryRef ref = step.Entry;
        const int owner = ref.Vertex;
        const int far = graph.Node(owner)->Edges[static_cast<std::size_t>(ref.Entry)].ToIndex;
        // The weight keeps the choice among parallel entries: a click on 7 beside a 4 is read back
        // as 7, not as the lightest.
        text += VertexText(graph, owner) + " " + VertexText(graph, far) + " " + Weight(graph, ref) +
                "\n";
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, ", %.1f s", step.Seconds);
        text +=
            "# " +
            GradeLine(graph, step.Grade, owner, VertexText(graph, owner), VertexText(graph, far)) +
            seconds + "\n";
    }
    return text;
}
