#include "GraphFormats/DotFormat.h"

#include "GraphFormats/FormatError.h"
#include "GraphFormats/FormatText.h"
#include "GraphFormats/GraphLayout.h"
#include "GraphStore/UTGraphSearch.h"
#include "Platform/MessageText.h"
#include "Platform/TJob.h"

#include <graphviz/cgraph.h>

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

// cgraph keeps its parser and its error handler in globals.
std::mutex& CgraphLock() {
    static std::mutex lock;
    return lock;
}

std::string& Messages() {
    static std::string messages;
    return messages;
}

int CollectMessage(char* text) {
    Messages() += text;
    return 0;
}

// "Error: syntax error in line 3 near ';'" becomes the line and "syntax
// error near ';'".
[[noreturn]] void FailWithMessages(const char* fallback) {
    std::string text = Messages();
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    if (const auto newline = text.find('\n'); newline != std::string::npos)
        text.resize(newline);
    for (const char* prefix : {"Error: ", "Warning: "})
        if (text.rfind(prefix, 0) == 0)
            text.erase(0, std::strlen(prefix));
    int line = 0;
    if (const auto at = text.find(" in line "); at != std::string::npos) {
        std::size_t end = at + 9;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            line = line * 10 + (text[end++] - '0');
        text.erase(at, end - at);
    }
    if (text.empty())
        text = Tell(fallback);
    throw EGraphFormatError(text, line);
}

struct Channel {
    const char* data;
    std::size_t size;
    std::size_t at;
};

int ReadBlock(void* chan, char* buffer, int room) {
    auto& channel = *static_cast<Channel*>(chan);
    // A cancelled job's parse sees the end of its input; ReadDot raises
    // the cancel once the scanner is back at its start.
    if (JobReport(channel.at, channel.size))
        return 0;
    const std::size_t count =
        std::min(channel.size - channel.at, static_cast<std::size_t>(std::max(room, 0)));
    std::memcpy(buffer, channel.data + channel.at, count);
    channel.at += count;
    return static_cast<int>(count);
}

struct CloseGraph {
    void operator()(Agraph_t* g) const { agclose(g); }
};
using GraphPtr = std::unique_ptr<Agraph_t, CloseGraph>;

bool IsLatin1Charset(std::string charset) {
    std::transform(charset.begin(), charset.end(), charset.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return charset == "latin1" || charset == "latin-1" || charset == "iso-8859-1" ||
           charset == "iso_8859-1" || charset == "l1";
}

// One parse on its own channel: true when `text` reads as exactly one graph
// without a message.
bool ReadsCleanly(Agdisc_t& discipline, const std::string& text) {
    Channel channel{text.data(), text.size(), 0};
    Messages().clear();
    GraphPtr g(agread(&channel, &discipline));
    bool clean = g != nullptr;
    while (GraphPtr extra{agread(&channel, &discipline)})
        clean = false;
    return clean && Messages().empty();
}

// cgraph's scanner keeps its state from one parse to the next, and a file that
// ends inside a quoted string, a comment or an HTML string leaves it there
// without a message. True when a small graph reads cleanly; otherwise the
// scanner is brought back to its start (each of those closed, then a syntax
// error, which resets it) and false is the answer.
bool ScannerWasClean(Agdisc_t& discipline, std::size_t htmlDepth) {
    const std::string probe = "graph {}";
    if (ReadsCleanly(discipline, probe))
        return true;
    for (int attempt = 0; attempt < 4; ++attempt) {
        ReadsCleanly(discipline, "\"*/" + std::string(htmlDepth + 1, '>') + "\n;\n");
        if (ReadsCleanly(discipline, probe))
            break;
    }
    return false;
}

const char* Value(void* object, Agsym_t* symbol) {
    return symbol ? agxget(object, symbol) : "";
}

// The line of the first empty ID ("", "" + "", <>) that names a node: one
// that is not an attribute's name or value, a port or a graph's name. cgraph
// keeps no lines for its nodes; 0 when none is found.
int LineOfEmptyNodeId(std::string_view text) {
    enum class Token { Other, Equals, Colon, Plus, String, QuotedString, GraphWord };
    int line = 1;
    bool lineStart = true;
    Token previous = Token::Other;
    int empty = 0; // the line of an empty ID that may name a node
    const auto word = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' ||
               static_cast<unsigned char>(c) >= 0x80;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            ++line, ++i, lineStart = true;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++i;
            continue;
        }
        const bool atLineStart = std::exchange(lineStart, false);
        if ((c == '#' && atLineStart) || text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n')
                ++i;
            continue;
        }
        if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", i + 2);
            const std::size_t stop = end == std::string_view::npos ? text.size() : end + 2;
            line += static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(i),
                                                text.begin() + static_cast<std::ptrdiff_t>(stop),
                                                '\n'));
            i = stop;
            continue;
        }
        if (c == '"' || c == '<') {
            const int start = line;
            bool blank = true;
            if (c == '"') {
                for (++i; i < text.size() && text[i] != '"'; ++i) {
                    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\n') {
                        ++line, ++i; // a continued line adds nothing
                        continue;
                    }
                    if (text[i] == '\\' && i + 1 < text.size())
                        ++i;
                    line += text[i] == '\n';
                    blank = false;
                }
            } else {
                for (int depth = 1; ++i < text.size();) {
                    depth += text[i] == '<' ? 1 : text[i] == '>' ? -1 : 0;
                    if (depth == 0)
                        break;
                    line += text[i] == '\n';
                    blank = false;
                }
            }
            ++i;
            if (c == '"' && previous == Token::Plus) {
                if (!blank)
                    empty = 0; // "" + "x" is not empty
            } else {
                if (empty > 0)
                    return empty;
                if (blank && previous != Token::Equals && previous != Token::Colon &&
                    previous != Token::GraphWord)
                    empty = start;
            }
            previous = c == '"' ? Token::QuotedString : Token::String;
            continue;
        }
        Token token = Token::Other;
        if (word(c)) {
            std::size_t end = i;
            while (end < text.size() && word(text[end]))
                ++end;
            std::string w(text.substr(i, end - i));
            std::transform(w.begin(), w.end(), w.begin(),
                           [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
            if (w == "graph" || w == "digraph" || w == "subgraph" || w == "strict")
                token = Token::GraphWord;
            i = end;
        } else {
            token = c == '=' ? Token::Equals : c == ':' ? Token::Colon : Token::Other;
            if (c == '+' && previous == Token::QuotedString)
                token = Token::Plus;
            ++i;
        }
        if (token == Token::Plus) {
            previous = token;
            continue;
        }
        if (empty > 0 && token != Token::Equals)
            return empty;
        empty = 0;
        previous = token;
    }
    return empty;
}

} // namespace

TForeignGraph ReadDot(std::string_view bytes) {
    RefuseNulBytes(
        bytes, QT_TRANSLATE_NOOP("Messages", "The file holds a NUL byte, so it is not DOT text"));
    const std::string text(bytes);

    std::lock_guard lock(CgraphLock());
    agseterr(AGERR);
    agseterrf(CollectMessage);
    Messages().clear();
    agreseterrors();
    // The parser reads through this channel in blocks; what it has not yet
    // parsed after the first graph is read on the same channel afterwards,
    // so that nothing left in the file goes unseen.
    Channel channel{text.data(), text.size(), 0};
    Agiodisc_t io = AgIoDisc;
    io.afread = ReadBlock;
    Agdisc_t discipline{&AgMemDisc, &AgIdDisc, &io};
    agsetfile(nullptr);
    agreadline(1);
    const auto htmlDepth = static_cast<std::size_t>(std::count(text.begin(), text.end(), '<'));
    GraphPtr g(agread(&channel, &discipline));
    if (!g) {
        const std::string messages = Messages();
        ScannerWasClean(discipline, htmlDepth);
        Messages() = messages;
        JobStep();
        FailWithMessages(QT_TRANSLATE_NOOP("Messages", "The file holds no graph"));
    }
    Messages().clear();
    int more = 0;
    while (GraphPtr extra{agread(&channel, &discipline)})
        ++more;
    const std::string after = Messages();
    const bool clean = ScannerWasClean(discipline, htmlDepth);
    Messages() = after;
    JobStep();
    if (!Messages().empty())
        FailWithMessages(QT_TRANSLATE_NOOP("Messages", "The file goes on after its graph"));
    if (!clean)
        throw EGraphFormatError(Tell(QT_TRANSLATE_NOOP(
            "Messages", "The file ends inside a quoted string, a comment or an HTML string")));
    if (more > 0)
        throw EGraphFormatError(Tell(QT_TRANSLATE_NOOP(
            "Messages", "The file holds more than one graph; import one graph per file")));

    TForeignGraph graph;
    graph.directed = agisdirected(g.get());
    graph.yUp = true;
    const char* charset = agget(g.get(), const_cast<char*>("charset"));
    const bool latin1 = charset && IsLatin1Charset(charset);
    const auto name = [&](void* object) {
        const char* id = agnameof(object);
        return latin1 ? Latin1ToUtf8(id) : std::string(id);
    };

    Agsym_t* pos = agattr(g.get(), AGNODE, const_cast<char*>("pos"), nullptr);
    Agsym_t* weight = agattr(g.get(), AGEDGE, const_cast<char*>("weight"), nullptr);
    Agsym_t* label = agattr(g.get(), AGEDGE, const_cast<char*>("label"), nullptr);

    std::unordered_map<Agnode_t*, std::int32_t> index;
    index.reserve(static_cast<std::size_t>(agnnodes(g.get())));
    graph.nodes.reserve(static_cast<std::size_t>(agnnodes(g.get())));
    for (Agnode_t* n = agfstnode(g.get()); n; n = agnxtnode(g.get(), n)) {
        TForeignNode node;
        node.id = name(n);
        if (node.id.empty())
            throw EGraphFormatError(Tell(QT_TRANSLATE_NOOP("Messages", "A vertex name is empty")),
                                    LineOfEmptyNodeId(text));
        // cgraph keeps IDs that begin with '%' for objects of its own and
        // gives such nodes a name of its making.
        if (node.id.front() == '%')
            throw EGraphFormatError(Tell(QT_TRANSLATE_NOOP(
                "Messages", "A node ID begins with '%', which Graphviz's parser does not keep; "
                            "rename the node to import the file")));
        const std::string_view at = Value(n, pos);
        if (!at.empty()) {
            std::string_view xy = at;
            if (xy.back() == '!')
                xy.remove_suffix(1);
            const auto comma = xy.find(',');
            std::optional<double> x, y;
            if (comma != std::string_view::npos) {
                std::string_view rest = xy.substr(comma + 1);
                if (const auto third = rest.find(','); third != std::string_view::npos)
                    rest = rest.substr(0, third); // a z coordinate is ignored
                x = ParseReal(xy.substr(0, comma));
                y = ParseReal(rest);
            }
            if (!x || !y)
                throw EGraphFormatError(Tell(
                    QT_TRANSLATE_NOOP("Messages",
                                      "The position \"%1\" of node \"%2\" is not of the form x,y"),
                    {at, node.id}));
            node.x = x;
            node.y = y;
        }
        index.emplace(n, static_cast<std::int32_t>(graph.nodes.size()));
        graph.nodes.push_back(std::move(node));
    }

    std::vector<Agedge_t*> edges;
    edges.reserve(static_cast<std::size_t>(agnedges(g.get())));
    for (Agnode_t* n = agfstnode(g.get()); n; n = agnxtnode(g.get(), n))
        for (Agedge_t* e = agfstout(g.get(), n); e; e = agnxtout(g.get(), e))
            edges.push_back(e);
    std::sort(edges.begin(), edges.end(),
              [](Agedge_t* a, Agedge_t* b) { return AGSEQ(a) < AGSEQ(b); });
    graph.edges.reserve(edges.size());
    std::string wordLabel; // the first label that is not a number
    for (Agedge_t* e : edges) {
        TForeignEdge edge;
        edge.source = index.at(agtail(e));
        edge.target = index.at(aghead(e));
        const char* given = Value(e, weight);
        const char* shown = Value(e, label);
        // A label that reads as a number is the weight, and judged as one:
        // "3.5" is an error as weight=3.5 is.
        if (*given) {
            edge.weight = given;
        } else if (*shown && ParseReal(shown)) {
            edge.weight = shown;
        } else {
            edge.weightDefaulted = true;
            if (*shown && wordLabel.empty())
                wordLabel = latin1 ? Latin1ToUtf8(shown) : std::string(shown);
        }
        graph.edges.push_back(std::move(edge));
    }
    graph.defaultWeightWhy =
        wordLabel.empty()
            ? Tell(QT_TRANSLATE_NOOP(
                  "Messages", "the file gives neither a weight nor a label that is a number"))
            : Tell(QT_TRANSLATE_NOOP("Messages",
                                     "the file gives neither a weight nor a label that is "
                                     "a number (such as the label \"%1\")"),
                   {wordLabel});
    return graph;
}

std::string WriteDot(const TGraphList& graph) {
    std::unordered_set<std::string> seen;
    std::vector<std::string> ids(static_cast<std::size_t>(graph.Count()));
    for (int i = 0; i < graph.Count(); ++i) {
        const std::string& latin1 = graph.Get(i);
        const QString utf16 =
            QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
        const QByteArray utf8 = utf16.toUtf8();
        const std::string shown(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        if (latin1.empty())
            throw EGraphFormatError(Tell(QT_TRANSLATE_NOOP(
                "Messages", "A vertex has an empty name, which no DOT ID spells")));
        // Graphviz reads backslash-quote as a quote, backslash-backslash as two
        // backslashes and backslash-newline as nothing: a backslash just before
        // a quote or a line break (or at the end) cannot be written.
        if (latin1.back() == '\\' || latin1.find("\\\n") != std::string::npos ||
            latin1.find("\\\"") != std::string::npos)
            throw EGraphFormatError(Tell(
                QT_TRANSLATE_NOOP("Messages", "The name of vertex \"%1\" has a backslash at the "
                                              "end of a line or before a double quote, which a "
                                              "DOT ID cannot spell"),
                {shown}));
        if (latin1.front() == '%')
            throw EGraphFormatError(Tell(
                QT_TRANSLATE_NOOP("Messages", "The name of vertex \"%1\" begins with '%', which "
                                              "Graphviz's parser does not keep"),
                {shown}));
        if (!seen.insert(latin1).second)
            throw EGraphFormatError(
                Tell(QT_TRANSLATE_NOOP(
                         "Messages", "Two vertices are named \"%1\"; DOT would make them one node"),
                     {shown}));
        std::string& id = ids[static_cast<std::size_t>(i)];
        id = "\"";
        for (const char c : shown) {
            if (c == '"')
                id += '\\';
            id += c;
        }
        id += '"';
    }
    // The weight goes in the label: Graphviz shows it on the drawn edge, and
    // its own "weight" is a layout setting whose values near the 32-bit limit
    // crash dot's ranking.
    std::string out = "graph {\n";
    for (int i = 0; i < graph.Count(); ++i) {
        const TNode* node = graph.Node(i);
        out += "\t" + ids[static_cast<std::size_t>(i)] + " [pos=\"" + std::to_string(node->X) +
               "," + std::to_string(static_cast<std::int64_t>(PictureSide - 1) - node->Y) +
               "!\"];\n";
    }
    for (int i = 0; i < graph.Count(); ++i)
        for (const TEdge& e : graph.Node(i)->Edges)
            out += "\t" + ids[static_cast<std::size_t>(i)] + " -- " +
                   ids[static_cast<std::size_t>(e.ToIndex)] +
                   " [label=" + std::to_string(e.Weight) + "];\n";
    out += "}\n";
    return out;
}
