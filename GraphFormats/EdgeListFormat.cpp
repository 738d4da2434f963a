#include "GraphFormats/EdgeListFormat.h"

#include "GraphFormats/FormatError.h"
#include "GraphFormats/FormatText.h"
#include "GraphStore/UTGraphSearch.h"
#include "Platform/MessageText.h"
#include "Platform/SysUtils.h"
#include "Platform/TJob.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cctype>
#include <array>
#include <cstring>
#include <functional>

namespace {

bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The blanks around a field, as Blank says.
constexpr std::string_view Blanks = " \t\r\v\f";

// One field as the line gives it, and whether it was in double quotes.
struct Field {
    std::string text;
    bool quoted = false;
};

// Whether the double quote at `i` opens a quoted field: it begins the line or
// follows a blank, a comma or a tab. A quote inside a plain field (it"s) is
// a character like any other.
bool OpensQuote(std::string_view text, std::size_t i, std::size_t lineStart) {
    return i == lineStart || Blank(text[i - 1]) || text[i - 1] == ',';
}

// The position just after the quote that closes the field opened before
// `i` ("" inside stands for one quote); npos when none does.
std::size_t PastClosingQuote(std::string_view text, std::size_t i) {
    for (; i < text.size(); ++i)
        if (text[i] == '"') {
            if (i + 1 < text.size() && text[i + 1] == '"')
                ++i;
            else
                return i + 1;
        }
    return std::string_view::npos;
}

// The separator of a line: a tab when it has one outside quoted fields (when
// quotes count), else a comma, else runs of blanks.
char SeparatorOf(std::string_view record, bool quotes) {
    bool comma = false;
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (quotes && record[i] == '"' && OpensQuote(record, i, 0)) {
            i = PastClosingQuote(record, i + 1);
            if (i == std::string_view::npos)
                break;
            --i;
        } else if (record[i] == '\t') {
            return '\t';
        } else if (record[i] == ',') {
            comma = true;
        }
    }
    return comma ? ',' : ' ';
}

// A record's fields, kept from one record to the next so that their texts
// keep their storage; a record of more than MaxFields is not an edge, so
// only how many more it has is kept.
class RecordFields {
public:
    static constexpr std::size_t MaxFields = 4;
    void Clear() { count_ = 0; }
    // A new field at the end, empty.
    Field& Add() {
        Field& field = count_ < MaxFields ? fields_[count_] : spare_;
        ++count_;
        field.text.clear();
        field.quoted = false;
        return field;
    }
    std::size_t size() const { return count_; }
    const Field& operator[](std::size_t i) const { return fields_[i]; }

private:
    std::array<Field, MaxFields> fields_;
    Field spare_; // what fields past MaxFields are read into
    std::size_t count_ = 0;
};

// Splits a record at its separator outside double quotes. With quotes, a
// field whose first non-blank character is '"' is quoted as RFC 4180 says
// ("" inside for one quote; separators and line breaks kept), and only
// blanks may follow its closing quote; other fields are taken as they
// stand, blanks around them trimmed.
void Fields(std::string_view record, bool quotes, int line, RecordFields& fields) {
    const char separator = SeparatorOf(record, quotes);
    fields.Clear();
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < record.size() && Blank(record[i]) &&
               (separator == ' ' || record[i] != separator))
            ++i;
    };
    for (;;) {
        skipBlanks();
        if (separator == ' ' && i == record.size())
            return;
        Field& field = fields.Add();
        if (quotes && i < record.size() && record[i] == '"') {
            field.quoted = true;
            for (++i;; ++i) {
                if (i == record.size())
                    throw EGraphFormatError(
                        Tell(QT_TRANSLATE_NOOP("Messages", "A quoted field has no closing quote")),
                        line);
                if (record[i] == '"') {
                    if (i + 1 < record.size() && record[i + 1] == '"') {
                        field.text += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                field.text += record[i];
            }
            if (separator != ' ')
                skipBlanks();
            if (i < record.size() &&
                (separator == ' ' ? !Blank(record[i]) : record[i] != separator))
                throw EGraphFormatError(
                    Tell(
                        QT_TRANSLATE_NOOP("Messages", "Text follows the closing quote of a field")),
                    line);
        } else {
            const std::size_t start = i;
            while (i < record.size() && record[i] != separator &&
                   !(separator == ' ' && Blank(record[i])))
                ++i;
            field.text.assign(Trim(record.substr(start, i - start), Blanks));
        }
        if (i == record.size())
            return;
        ++i; // the separator
    }
}

// The position of each name met so far: open addressing with linear probing
// over the names' hashes, since a large file looks a name up twice per line.
// A place holds a name's first eight bytes, so that short names (the usual
// numbers) are told apart without reading them from elsewhere.
class NameIndex {
public:
    explicit NameIndex(const std::vector<TForeignNode>& nodes) : nodes_(nodes) {}
    // Asks the memory for the name's place ahead of Find, since the table
    // of a large file is far larger than the cache.
    void Prefetch(std::string_view name) const {
        if (!places_.empty())
            __builtin_prefetch(&places_[Hash(name) & (places_.size() - 1)]);
    }
    // The name's position, or `next` (which it then gets) when it is new.
    std::int32_t Find(std::string_view name, std::int32_t next) {
        if (2 * (count_ + 1) > places_.size())
            Grow();
        const std::uint64_t head = Head(name);
        const auto length = static_cast<std::uint32_t>(std::min<std::size_t>(name.size(), ~0u));
        const std::size_t mask = places_.size() - 1;
        for (std::size_t i = Hash(name) & mask;; i = (i + 1) & mask) {
            Place& p = places_[i];
            if (p.position < 0) {
                p = {head, length, next};
                ++count_;
                return next;
            }
            if (p.head == head && p.length == length &&
                (length <= 8 || nodes_[static_cast<std::size_t>(p.position)].id == name))
                return p.position;
        }
    }

private:
    struct Place {
        std::uint64_t head = 0;
        std::uint32_t length = 0;
        std::int32_t position = -1;
    };
    static std::uint64_t Head(std::string_view name) {
        std::uint64_t head = 0;
        std::memcpy(&head, name.data(), std::min<std::size_t>(name.size(), 8));
        return head;
    }
    // A short name is its head and its length, mixed by MurmurHash3's final
    // step so that every bit of the place depends on every byte (names
    // often differ only in their last few): cheaper than hashing the bytes.
    static std::size_t Hash(std::string_view name) {
        if (name.size() > 8)
            return std::hash<std::string_view>{}(name);
        std::uint64_t h = Head(name) ^ name.size() * 0x9E3779B97F4A7C15u;
        h = (h ^ h >> 33) * 0xFF51AFD7ED558CCDu;
        h = (h ^ h >> 33) * 0xC4CEB9FE1A85EC53u;
        return static_cast<std::size_t>(h ^ h >> 33);
    }
    void Grow() {
        std::vector<Place> old(std::max<std::size_t>(64, 2 * places_.size()));
        old.swap(places_);
        const std::size_t mask = places_.size() - 1;
        for (const Place& p : old) {
            if (p.position < 0)
                continue;
            const std::string& name = nodes_[static_cast<std::size_t>(p.position)].id;
            std::size_t i = Hash(name) & mask;
            while (places_[i].position >= 0)
                i = (i + 1) & mask;
            places_[i] = p;
        }
    }
    const std::vector<TForeignNode>& nodes_;
    std::vector<Place> places_;
    std::size_t count_ = 0;
};

bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A name that a blank-separated line gives back as it stands.
bool PlainBlankField(const std::string& name) {
    return name.front() != '#' &&
           name.find_first_of(std::string_view(", \t\r\v\f\n", 8)) == std::string::npos;
}

// A name as a comma-separated field: in double quotes, as RFC 4180 writes
// them, when the reader would otherwise read it differently.
std::string CsvField(const std::string& name) {
    const bool plain = name.front() != '#' && !Blank(name.front()) && !Blank(name.back()) &&
                       name.find_first_of(",\"\t\n\r") == std::string::npos;
    if (plain)
        return name;
    std::string field = "\"";
    for (const char c : name) {
        if (c == '"')
            field += '"';
        field += c;
    }
    return field + '"';
}

} // namespace

TForeignGraph ReadEdgeList(std::string_view bytes, TEdgeListSeparator separator) {
    RefuseNulBytes(bytes, QT_TRANSLATE_NOOP(
                              "Messages", "The file holds a NUL byte, so it is not an edge list"));
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    const bool quotes = separator == TEdgeListSeparator::Comma;

    TForeignGraph graph;
    graph.defaultWeightWhy = Tell(QT_TRANSLATE_NOOP("Messages", "the lines give no third field"));
    NameIndex index(graph.nodes);
    const auto node = [&](const std::string& id, int line) {
        const auto next = static_cast<std::int32_t>(graph.nodes.size());
        const std::int32_t at = index.Find(id, next);
        if (at == next) {
            TForeignNode n;
            n.id = id;
            n.line = line;
            graph.nodes.push_back(std::move(n));
        }
        return at;
    };
    // One edge a line at most: the edges are not moved as they come.
    graph.edges.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    // Names wait a few lines before they are looked up, in the order they
    // came, so that the memory of each one's place is asked for ahead of
    // time: a large file's table is far larger than the cache, and looking
    // up at once would wait for it every line. A source that repeats the
    // last one takes its position without a look.
    struct Pending {
        std::string name;
        int line = 0;
        std::size_t edge = 0;
        bool target = false;
        bool sameSource = false;
    };
    constexpr std::size_t Ahead = 16;
    std::array<Pending, Ahead> pending;
    std::size_t firstPending = 0, pendingCount = 0;
    std::int32_t lastSourceAt = -1;
    const auto resolve = [&] {
        const Pending& p = pending[firstPending];
        firstPending = (firstPending + 1) % Ahead;
        --pendingCount;
        TForeignEdge& edge = graph.edges[p.edge];
        if (p.target) {
            edge.target = node(p.name, p.line);
        } else {
            if (!p.sameSource)
                lastSourceAt = node(p.name, p.line);
            edge.source = lastSourceAt;
        }
    };
    // The name of the next edge's source or target.
    const auto wait = [&](const std::string& name, int line, bool target, bool sameSource) {
        if (pendingCount == Ahead)
            resolve();
        Pending& p = pending[(firstPending + pendingCount++) % Ahead];
        if (!sameSource) {
            p.name.assign(name);
            index.Prefetch(name);
        }
        p.line = line;
        p.edge = graph.edges.size();
        p.target = target;
        p.sameSource = sameSource;
    };
    RecordFields fields;
    std::string lastSource; // the source's name on the last edge

    bool first = true;
    int line = 0; // the line on which the record starts
    int nextLine = 1;
    std::uint32_t records = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        line = nextLine;
        // A record ends at the first line break outside double quotes; a
        // comment or an empty line is one line whatever it holds.
        const std::size_t lineEnd = std::min(bytes.find('\n', start), bytes.size());
        const std::string_view rest = Trim(bytes.substr(start, lineEnd - start), Blanks);
        const bool skipped = rest.empty() || rest.front() == '#';
        // Only a quote can carry the record past the line's end.
        const bool plain =
            !quotes || skipped || bytes.substr(start, lineEnd - start).find('"') == bytes.npos;
        std::size_t end = plain ? lineEnd : start;
        while (end < bytes.size() && bytes[end] != '\n') {
            if (quotes && !skipped && bytes[end] == '"' && OpensQuote(bytes, end, start)) {
                const std::size_t past = PastClosingQuote(bytes, end + 1);
                const std::size_t stop = past == std::string_view::npos ? bytes.size() : past;
                nextLine += static_cast<int>(
                    std::count(bytes.begin() + static_cast<std::ptrdiff_t>(end),
                               bytes.begin() + static_cast<std::ptrdiff_t>(stop), '\n'));
                end = stop;
                continue;
            }
            ++end;
        }
        ++nextLine;
        const std::string_view text = Trim(bytes.substr(start, end - start), Blanks);
        start = end + 1;
        if (++records % 4096 == 0)
            JobStep(start, bytes.size());
        if (skipped)
            continue;
        Fields(text, quotes, line, fields);
        const auto third = [&] { return std::string_view(fields[2].text); };
        const bool header = first && ((fields.size() >= 3 && !ParseReal(third())) ||
                                      (fields.size() >= 2 && SameWord(fields[0].text, "source") &&
                                       SameWord(fields[1].text, "target")));
        first = false;
        if (header)
            continue;
        if (fields.size() < 2 || fields.size() > 3)
            throw EGraphFormatError(
                TellCounted(QT_TRANSLATE_N_NOOP("Messages", "Expected a source, a target and "
                                                            "perhaps a weight, but the line has %n "
                                                            "field(s)"),
                            static_cast<long long>(fields.size()),
                            "Expected a source, a target and perhaps a weight, but the line has " +
                                std::to_string(fields.size()) +
                                (fields.size() == 1 ? " field" : " fields")),
                line);
        if (fields[0].text.empty() || fields[1].text.empty())
            throw EGraphFormatError(Tell(QT_TRANSLATE_NOOP("Messages", "A vertex name is empty")),
                                    line);
        TForeignEdge edge;
        // Files often give a vertex's edges one after another.
        const bool sameSource = !graph.edges.empty() && fields[0].text == lastSource;
        wait(fields[0].text, line, false, sameSource);
        if (!sameSource)
            lastSource = fields[0].text;
        wait(fields[1].text, line, true, false);
        if (fields.size() == 3)
            edge.weight = fields[2].text;
        else
            edge.weightDefaulted = true;
        edge.line = line;
        graph.edges.push_back(std::move(edge));
    }
    while (pendingCount > 0)
        resolve();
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
        if (name.empty())
            throw EGraphFormatError(Tell(QT_TRANSLATE_NOOP(
                "Messages",
                "A vertex has an empty name, which cannot be written in an edge list")));
        if (separator == TEdgeListSeparator::Blank && !PlainBlankField(name))
            throw EGraphFormatError(
                Tell(QT_TRANSLATE_NOOP("Messages", "The name of vertex \"%1\" cannot be written in "
                                                   "this edge list: it holds a blank, a comma or a "
                                                   "line break, or starts with '#'"),
                     {Latin1ToUtf8(name)}));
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
    const auto field = [&](const std::string& name) {
        return separator == TEdgeListSeparator::Comma ? CsvField(Latin1ToUtf8(name))
                                                      : Latin1ToUtf8(name);
    };
    for (int i = 0; i < graph.Count(); ++i)
        for (const TEdge& e : graph.Node(i)->Edges)
            out += field(graph.Get(i)) + sep + field(graph.Get(e.ToIndex)) + sep +
                   std::to_string(e.Weight) + "\n";

    std::string isolated;
    int count = 0;
    for (int i = 0; i < graph.Count(); ++i)
        if (!touched[static_cast<std::size_t>(i)]) {
            if (count < 10)
                isolated += (isolated.empty() ? "\"" : ", \"") + Latin1ToUtf8(graph.Get(i)) + "\"";
            ++count;
        }
    if (count > 10)
        isolated = Tell(QT_TRANSLATE_NOOP("Messages", "%1 and %2 more"),
                        {isolated, std::to_string(count - 10)});
    if (count > 0)
        left.push_back(Tell(QT_TRANSLATE_NOOP("Messages", "An edge list holds only edges; these "
                                                          "vertices without edges are not in the "
                                                          "file: %1."),
                            {isolated}));
    return out;
}
