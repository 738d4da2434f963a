/*
 * Turns GraphML text into a TForeignGraph and a TGraphList back into GraphML text. Reading is one
 * forward pass: each start tag adds a node, an edge or a key to the reader's state, or fills a
 * value of the innermost open element, and each end tag closes what its start opened. What cannot
 * be settled during the pass, such as edges met before their nodes and the keys' defaults, waits
 * for a last step after the final token. Writing first checks every name, then declares the keys
 * and writes all nodes before the edges. Both directions report bad input by throwing
 * EGraphFormatError.
 */
#include "GraphFormats/GraphMLFormat.h"

#include "GraphFormats/FormatError.h"
#include "GraphFormats/FormatText.h"
#include "GraphStore/UTGraphSearch.h"
#include "Platform/MessageText.h"
#include "Platform/TJob.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <unordered_set>

namespace {

// Written as the default namespace. The reader compares local names and does not look at the
// namespace.
constexpr const char* Namespace = "http://graphml.graphdrawing.org/xmlns";

// The meanings a key can have here; the data of a None key is skipped.
enum class Role { None, X, Y, Weight, Distance, Positions };

// A declared key, held under its ID. An absent fallback differs from an empty one: an empty
// <default> still counts as a default.
struct Key {
    Role role = Role::None;
    std::optional<std::string> fallback; // the key's <default>
};

// An edge with at least one end not declared when the edge was read. Both names are kept, even if
// one was already known, and the edge is held by index because the edge list may still grow and
// move.
struct PendingEnd {
    std::size_t edge;
    QString source;
    QString target;
};

// The line is where the reader stands now, so an error found after the pass takes its line from
// the edge instead.
[[noreturn]] void Fail(const std::string& message, const QXmlStreamReader& xml) {
    throw EGraphFormatError(message, static_cast<int>(xml.lineNumber()));
}

// A key for "all" counts as a node, edge and graph key at once, so the name alone picks its role.
// Names match exactly: "Weight" gives None.
Role RoleOf(QStringView forKind, QStringView name) {
    const bool node = forKind == u"node" || forKind == u"all";
    const bool edge = forKind == u"edge" || forKind == u"all";
    const bool graph = forKind == u"graph" || forKind == u"all";
    if (node && name == u"x")
        return Role::X;
    if (node && name == u"y")
        return Role::Y;
    if (edge && name == u"weight")
        return Role::Weight;
    if (edge && name == u"distance")
        return Role::Distance;
    if (graph && name == u"positions")
        return Role::Positions;
    return Role::None;
}

// Reads one document, once: the result is moved out of it at the end.
class Reader {
public:
    // fromRawData does not copy, so the bytes must outlive the reader.
    explicit Reader(std::string_view bytes)
        : xml_(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()))),
          size_(bytes.size()) {}

    TForeignGraph Read() {
        bool rooted = false;
        // atEnd is also true after an error, so the loop ends on malformed XML too and the error
        // is looked at afterwards.
        for (std::uint32_t tokens = 1; !xml_.atEnd(); ++tokens) {
            // Gives the job a chance to report progress or stop every 4096 tokens. The offset
            // counts characters and the size counts bytes, so the ratio is approximate for text
            // beyond ASCII.
            if (tokens % 4096 == 0)
                JobStep(static_cast<std::uint64_t>(xml_.characterOffset()), size_);
            const QXmlStreamReader::TokenType token = xml_.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (!rooted) {
                    if (xml_.name() != u"graphml")
                        Fail(Tell(QT_TRANSLATE_NOOP("Messages", "This is XML but not GraphML: its "
                                                                "root element is <%1>"),
                                  {Utf8(xml_.name())}),
                             xml_);
                    // The root opens no scope, which is why its end tag finds the scope stack
                    // empty.
                    rooted = true;
                    continue;
                }
                Start();
            } else if (token == QXmlStreamReader::EndElement) {
                End();
            }
        }
        if (xml_.hasError())
            Fail(Tell(QT_TRANSLATE_NOOP("Messages", "The XML is not well formed: %1"),
                      {Utf8(xml_.errorString())}),
                 xml_);
        if (!rooted)
            Fail(Tell(QT_TRANSLATE_NOOP("Messages", "The file holds no GraphML document")), xml_);
        return Finish();
    }

private:
    // What an open element is, so that its end tag undoes the right stack and its data finds its
    // owner.
    enum class Scope { Other, Graph, Node, Edge };

    // Keeps one rule: an element either pushes one scope, popped by End, or is read here through
    // its own end tag, as <key> and <data> are. A branch that did neither, or both, would shift
    // the owner of all later data.
    void Start() {
        const QStringView name = xml_.name();
        const QXmlStreamAttributes attributes = xml_.attributes();
        if (name == u"key") {
            Key key;
            key.role = RoleOf(attributes.value(QLatin1String("for")),
                              attributes.value(QLatin1String("attr.name")));
            // Copied now, because reading the key's content moves the reader on.
            const QString id = attributes.value(QLatin1String("id")).toString();
            const QStringView forKind = attributes.value(QLatin1String("for"));
            // Gathered for the message that explains defaulted weights; a key without attr.name is
            // listed by its ID.
            if (forKind == u"edge" || forKind == u"all") {
                const QStringView named = attributes.value(QLatin1String("attr.name"));
                edgeKeys_.push_back(Utf8(named.isEmpty() ? QStringView(id) : named));
            }
            // The key's content: at most a <default>.
            while (xml_.readNextStartElement()) {
                // IncludeChildElements joins the text of nested elements instead of raising an
                // error on them.
                if (xml_.name() == u"default")
                    key.fallback =
                        Utf8(xml_.readElementText(QXmlStreamReader::IncludeChildElements));
                else
                    xml_.skipCurrentElement();
            }
            // The loop above also stops on malformed XML, which would otherwise pass for the end
            // of the key.
            CheckXml();
            // A later key with the same ID replaces the earlier one.
            keys_.insert(id, key);
            return;
        }
        if (name == u"graph") {
            const QStringView edgeDefault = attributes.value(QLatin1String("edgedefault"));
            // One entry per open graph, so edges in a nested graph follow their own edgedefault.
            // Any value but "directed", or none, means undirected.
            directedDefault_.push_back(edgeDefault == u"directed");
            scopes_.push_back(Scope::Graph);
            return;
        }
        if (name == u"node") {
            if (!attributes.hasAttribute(QLatin1String("id")))
                Fail(Tell(QT_TRANSLATE_NOOP("Messages", "A node has no ID")), xml_);
            const QString id = attributes.value(QLatin1String("id")).toString();
            if (id.isEmpty())
                Fail(Tell(QT_TRANSLATE_NOOP("Messages", "A vertex name is empty")), xml_);
            const auto index = static_cast<std::int32_t>(graph_.nodes.size());
            // IDs are unique across the whole file, nested graphs included, because all nodes
            // share one index.
            if (nodeIndex_.contains(id))
                Fail(Tell(QT_TRANSLATE_NOOP("Messages", "The node ID \"%1\" is given twice"),
                          {Utf8(id)}),
                     xml_);
            nodeIndex_.insert(id, index);
            TForeignNode node;
            node.id = Utf8(id);
            node.line = static_cast<int>(xml_.lineNumber());
            graph_.nodes.push_back(std::move(node));
            nodes_.push_back(static_cast<std::size_t>(index));
            scopes_.push_back(Scope::Node);
            return;
        }
        if (name == u"edge") {
            if (!attributes.hasAttribute(QLatin1String("source")) ||
                !attributes.hasAttribute(QLatin1String("target")))
                Fail(Tell(QT_TRANSLATE_NOOP("Messages", "An edge lacks its source or its target")),
                     xml_);
            const std::size_t e = graph_.edges.size();
            TForeignEdge edge;
            edge.line = static_cast<int>(xml_.lineNumber());
            graph_.edges.push_back(std::move(edge));
            // Grows in step with the edge list, so that one index serves both.
            weightGiven_.push_back(false);
            // The edge's own attribute wins over the graph's default. A single directed edge makes
            // the whole graph directed, but a graph with edgedefault "directed" whose edges all
            // say directed="false" stays undirected.
            const QStringView directed = attributes.value(QLatin1String("directed"));
            if (directed == u"true" ||
                (directed.isEmpty() && !directedDefault_.empty() && directedDefault_.back()))
                graph_.directed = true;
            Resolve(e, attributes.value(QLatin1String("source")),
                    attributes.value(QLatin1String("target")));
            edges_.push_back(e);
            scopes_.push_back(Scope::Edge);
            return;
        }
        if (name == u"hyperedge")
            Fail(Tell(QT_TRANSLATE_NOOP(
                     "Messages", "Hyperedges (edges of more than two ends) cannot be imported")),
                 xml_);
        if (name == u"data") {
            Data(attributes.value(QLatin1String("key")).toString());
            return;
        }
        // Unknown elements are entered, not skipped, so nodes, edges and data inside them are
        // still read.
        scopes_.push_back(Scope::Other);
    }

    void End() {
        // Reached at the end of the root element.
        if (scopes_.empty())
            return;
        switch (scopes_.back()) {
        case Scope::Graph:
            directedDefault_.pop_back();
            break;
        case Scope::Node:
            nodes_.pop_back();
            break;
        case Scope::Edge:
            edges_.pop_back();
            break;
        case Scope::Other:
            break;
        }
        scopes_.pop_back();
    }

    // A <data> element: read when its key means something here, else skipped.
    void Data(const QString& keyId) {
        // Keys are looked up as they stand now: data that precedes its key's declaration has no
        // role and is skipped.
        const auto found = keys_.constFind(keyId);
        const Role role = found == keys_.constEnd() ? Role::None : found->role;
        Scope owner = Scope::Other;
        // Elements of no interest are looked through: data in an unknown element inside a node
        // belongs to that node.
        for (auto it = scopes_.rbegin(); it != scopes_.rend(); ++it)
            if (*it != Scope::Other) {
                owner = *it;
                break;
            }
        // The role must suit the owner. A key for "all" named "x", for example, is ignored on an
        // edge.
        const bool wanted =
            (owner == Scope::Node && (role == Role::X || role == Role::Y)) ||
            (owner == Scope::Edge && (role == Role::Weight || role == Role::Distance)) ||
            (owner == Scope::Graph && role == Role::Positions);
        if (!wanted) {
            // Leaves the reader on the end tag of <data>, so End does not see it.
            xml_.skipCurrentElement();
            CheckXml();
            return;
        }
        const std::string text = Utf8(xml_.readElementText(QXmlStreamReader::IncludeChildElements));
        CheckXml();
        if (owner == Scope::Node) {
            // The owner is an open node, so the stack is not empty and its top is the innermost
            // one.
            TForeignNode& node = graph_.nodes[nodes_.back()];
            const std::optional<double> value = ParseReal(text);
            if (!value)
                Fail(Tell(QT_TRANSLATE_NOOP("Messages",
                                            "The position \"%1\" of node \"%2\" is not a number"),
                          {text, node.id}),
                     xml_);
            (role == Role::X ? node.x : node.y) = value;
        } else if (owner == Scope::Edge) {
            // Edge values stay text here, unchecked; if a value is repeated, the last one stands.
            TForeignEdge& edge = graph_.edges[edges_.back()];
            (role == Role::Weight ? edge.weight : edge.distance) = text;
            // Tells an empty weight that was given from one left out: the first must not take the
            // key's default.
            if (role == Role::Weight)
                weightGiven_[edges_.back()] = true;
        } else {
            // Exact match: text with spaces around "pixels" gives false.
            graph_.pixelPositions = text == "pixels";
        }
    }

    // GraphML may name a node in an edge before declaring it, so an unknown end is no error yet;
    // the edge waits in pending_.
    void Resolve(std::size_t e, QStringView source, QStringView target) {
        const auto s = nodeIndex_.constFind(source.toString());
        const auto t = nodeIndex_.constFind(target.toString());
        if (s != nodeIndex_.constEnd() && t != nodeIndex_.constEnd()) {
            graph_.edges[e].source = *s;
            graph_.edges[e].target = *t;
            return;
        }
        pending_.push_back({e, source.toString(), target.toString()});
    }

    // The reader's skipping and text calls return normally on malformed XML and just set its error
    // state, so this follows each of them before their result is used.
    void CheckXml() {
        if (xml_.hasError())
            Fail(Tell(QT_TRANSLATE_NOOP("Messages", "The XML is not well formed: %1"),
                      {Utf8(xml_.errorString())}),
                 xml_);
    }

    // The order matters: defaults are filled in before half positions are dropped, so a node with
    // x 10 and a default y of 0 ends at (10, 0) instead of losing its position.
    TForeignGraph Finish() {
        // By now every node is known, so an end still not found is an error.
        for (const PendingEnd& p : pending_) {
            TForeignEdge& edge = graph_.edges[p.edge];
            for (const QString* end : {&p.source, &p.target}) {
                const auto found = nodeIndex_.constFind(*end);
                if (found == nodeIndex_.constEnd())
                    throw EGraphFormatError(
                        Tell(QT_TRANSLATE_NOOP("Messages",
                                               "An edge leads to the node \"%1\", which is not in "
                                               "the file"),
                             {Utf8(*end)}),
                        edge.line);
                (end == &p.source ? edge.source : edge.target) = *found;
            }
        }
        // Defaults for what the elements left out.
        std::optional<std::string> weight, distance, x, y;
        // Whether a weight key exists at all, with or without a default; it picks the explanation
        // below.
        bool weightKey = false;
        for (const Key& key : keys_) {
            weightKey = weightKey || key.role == Role::Weight;
            if (!key.fallback)
                continue;
            switch (key.role) {
            case Role::Weight:
                weight = key.fallback;
                break;
            case Role::Distance:
                distance = key.fallback;
                break;
            case Role::X:
                x = key.fallback;
                break;
            case Role::Y:
                y = key.fallback;
                break;
            default:
                break;
            }
        }
        for (std::size_t e = 0; e < graph_.edges.size(); ++e) {
            TForeignEdge& edge = graph_.edges[e];
            // A weight from the key's default is not marked as defaulted; the mark means that the
            // file gives none at all.
            if (!weightGiven_[e] && weight)
                edge.weight = *weight;
            else if (!weightGiven_[e])
                edge.weightDefaulted = true;
            // Unlike a weight, a distance given as empty text takes the default too.
            if (edge.distance.empty() && distance)
                edge.distance = *distance;
        }
        // The same steps for x and y, through a pointer to the member. A default that is not a
        // number is an error even if every node has its own value.
        for (const auto& [fallback, member] :
             {std::pair{&x, &TForeignNode::x}, std::pair{&y, &TForeignNode::y}}) {
            if (!*fallback)
                continue;
            const std::optional<double> value = ParseReal(**fallback);
            if (!value)
                throw EGraphFormatError(Tell(
                    QT_TRANSLATE_NOOP("Messages", "The default position \"%1\" is not a number"),
                    {**fallback}));
            for (TForeignNode& node : graph_.nodes)
                if (!(node.*member))
                    node.*member = value;
        }
        // Set whether or not an edge needs it. If the weight key has a default, no edge is marked
        // as defaulted.
        if (weightKey) {
            graph_.defaultWeightWhy = Tell(QT_TRANSLATE_NOOP(
                "Messages", "no <data> for the weight key, which has no default"));
        } else {
            // Builds a quoted list: keys a and b give "a", "b".
            std::string seen;
            for (const std::string& name : edgeKeys_)
                seen += (seen.empty() ? "\"" : ", \"") + name + "\"";
            graph_.defaultWeightWhy =
                seen.empty()
                    ? Tell(QT_TRANSLATE_NOOP("Messages",
                                             "the file has no edge key whose attr.name "
                                             "is \"weight\" (it declares no edge keys)"))
                    : Tell(QT_TRANSLATE_NOOP("Messages", "the file has no edge key whose attr.name "
                                                         "is \"weight\" (its edge keys: %1)"),
                           {seen});
        }
        // A node with one coordinate has no position.
        for (TForeignNode& node : graph_.nodes)
            if (!node.x || !node.y)
                node.x = node.y = std::nullopt;
        // A member is not moved on return by itself; without the move the whole graph would be
        // copied.
        return std::move(graph_);
    }

    QXmlStreamReader xml_;
    // The input's length in bytes, the total for progress.
    std::size_t size_;
    TForeignGraph graph_;
    QHash<QString, Key> keys_;
    // From a node's ID to its place in graph_.nodes.
    QHash<QString, std::int32_t> nodeIndex_;
    std::vector<PendingEnd> pending_;
    // The open elements, innermost last, without the root, <key> and <data>.
    std::vector<Scope> scopes_;
    // Whether edges are directed by default, one entry per open <graph>.
    std::vector<bool> directedDefault_;
    std::vector<bool> weightGiven_;     // by the edge's own <data>
    std::vector<std::string> edgeKeys_; // the names of the keys for edges, in file order
    std::vector<std::size_t> nodes_;    // the open <node> elements
    std::vector<std::size_t> edges_;    // the open <edge> elements
};

// Whether XML 1.0 can carry the text: no control characters but tab, line
// feed and carriage return.
bool XmlCanCarry(const std::string& latin1) {
    for (const char c : latin1) {
        // Where char is signed, bytes from 0x80 up are negative and would count as control
        // characters without the cast.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r')
            return false;
    }
    return true;
}

} // namespace

TForeignGraph ReadGraphML(std::string_view bytes) {
    return Reader(bytes).Read();
}

// Names are Latin-1 and become node IDs, so each must be non-empty, unique and fit for XML. All
// are checked before the first byte is written.
std::string WriteGraphML(const TGraphList& graph) {
    std::unordered_set<std::string> seen;
    for (int i = 0; i < graph.Count(); ++i) {
        const std::string& name = graph.Get(i);
        if (name.empty())
            throw EGraphFormatError(Tell(QT_TRANSLATE_NOOP(
                "Messages",
                "A vertex has an empty name, which a GraphML node ID of this program cannot be")));
        // The message gives the vertex's number, counted from 1, because the name itself holds the
        // unprintable character.
        if (!XmlCanCarry(name))
            throw EGraphFormatError(Tell(
                QT_TRANSLATE_NOOP("Messages", "The name of vertex %1 holds a control character, "
                                              "which GraphML cannot carry"),
                {std::to_string(i + 1)}));
        if (!seen.insert(name).second)
            throw EGraphFormatError(
                Tell(QT_TRANSLATE_NOOP(
                         "Messages",
                         "Two vertices are named \"%1\"; GraphML needs a different ID for each"),
                     {QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))
                          .toUtf8()
                          .toStdString()}));
    }

    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    // Called before the root's start tag, so that the declaration lands on the root.
    xml.writeDefaultNamespace(QString::fromLatin1(Namespace));
    xml.writeStartElement(QStringLiteral("graphml"));
    // The ID doubles as attr.name, the name by which RoleOf recognises the key on reading.
    const auto key = [&](const char* id, const char* forKind, const char* type) {
        xml.writeEmptyElement(QStringLiteral("key"));
        xml.writeAttribute(QStringLiteral("id"), QString::fromLatin1(id));
        xml.writeAttribute(QStringLiteral("for"), QString::fromLatin1(forKind));
        xml.writeAttribute(QStringLiteral("attr.name"), QString::fromLatin1(id));
        xml.writeAttribute(QStringLiteral("attr.type"), QString::fromLatin1(type));
    };
    // The keys come before the graph because the reader must know a key when it meets its data.
    key("positions", "graph", "string");
    key("x", "node", "int");
    key("y", "node", "int");
    key("weight", "edge", "int");
    key("distance", "edge", "int");
    xml.writeStartElement(QStringLiteral("graph"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("G"));
    xml.writeAttribute(QStringLiteral("edgedefault"), QStringLiteral("undirected"));
    const auto text = [&](const char* keyId, const QString& value) {
        xml.writeStartElement(QStringLiteral("data"));
        xml.writeAttribute(QStringLiteral("key"), QString::fromLatin1(keyId));
        xml.writeCharacters(value);
        xml.writeEndElement();
    };
    // QString::number ignores the locale, so no digit grouping gets into the file.
    const auto data = [&](const char* keyId, std::int32_t value) {
        text(keyId, QString::number(value));
    };
    // Makes the reader set pixelPositions when the file is read back.
    text("positions", QStringLiteral("pixels"));
    // Filled by the node loop and used by the edge loop, where an edge may lead to any vertex.
    std::vector<QString> ids(static_cast<std::size_t>(graph.Count()));
    for (int i = 0; i < graph.Count(); ++i) {
        const std::string& name = graph.Get(i);
        ids[static_cast<std::size_t>(i)] =
            QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        const TNode* node = graph.Node(i);
        xml.writeStartElement(QStringLiteral("node"));
        xml.writeAttribute(QStringLiteral("id"), ids[static_cast<std::size_t>(i)]);
        data("x", node->X);
        data("y", node->Y);
        xml.writeEndElement();
    }
    // A second loop, so that all nodes precede the edges and the reader resolves both ends at
    // once.
    for (int i = 0; i < graph.Count(); ++i) {
        for (const TEdge& e : graph.Node(i)->Edges) {
            xml.writeStartElement(QStringLiteral("edge"));
            xml.writeAttribute(QStringLiteral("source"), ids[static_cast<std::size_t>(i)]);
            xml.writeAttribute(QStringLiteral("target"), ids[static_cast<std::size_t>(e.ToIndex)]);
            data("weight", e.Weight);
            data("distance", e.Distance);
            xml.writeEndElement();
        }
    }
    xml.writeEndElement(); // graph
    xml.writeEndElement(); // graphml
    xml.writeEndDocument();
    return {out.constData(), static_cast<std::size_t>(out.size())};
}
