/*
 * Builds one graph from a BenchGraph's vertices and edges in the form of Boost.Graph, LEMON or
 * igraph, runs that library's minimum spanning tree algorithm on it and adds up the tree's
 * weights. The constructors do the conversion, and the run methods leave their result in the
 * hidden Data struct, where the totals read it. A total therefore describes the latest run of its
 * own algorithm, so the run has to come first. Results take different shapes: edge descriptors, a
 * parent per vertex, or edge ids.
 */
#include "ReferenceTrees.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/kruskal_min_spanning_tree.hpp>
#include <boost/graph/prim_minimum_spanning_tree.hpp>
#include <igraph.h>
#include <lemon/kruskal.h>
#include <lemon/smart_graph.h>

#include <iterator>
#include <vector>

// Boost.Graph

using BoostGraph =
    boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                          boost::property<boost::edge_weight_t, int>>;

struct BoostReference::Data {
    BoostGraph graph;
    std::vector<boost::graph_traits<BoostGraph>::edge_descriptor> kruskalTree;
    // Indexed by vertex; a vertex that is its own parent has no tree edge of its own.
    std::vector<std::size_t> primParent;
};

BoostReference::BoostReference(const BenchGraph& graph) : data_(std::make_unique<Data>()) {
    data_->graph = BoostGraph(static_cast<std::size_t>(graph.vertices));
    for (const BenchEdge& e : graph.edges)
        boost::add_edge(static_cast<std::size_t>(e.from), static_cast<std::size_t>(e.to), e.weight,
                        data_->graph);
    // Prim's run writes through a bare pointer and cannot grow the vector, so it needs one slot
    // per vertex beforehand.
    data_->primParent.resize(static_cast<std::size_t>(graph.vertices));
}

// Defined here, where Data is complete, because unique_ptr must see the whole type to delete it.
BoostReference::~BoostReference() = default;

void BoostReference::RunKruskal() {
    // The back inserter only appends, so without this a second run would double the total.
    data_->kruskalTree.clear();
    boost::kruskal_minimum_spanning_tree(data_->graph, std::back_inserter(data_->kruskalTree));
}

long long BoostReference::KruskalTotal() const {
    long long total = 0;
    for (const auto& e : data_->kruskalTree)
        total += boost::get(boost::edge_weight, data_->graph, e);
    return total;
}

void BoostReference::RunPrim() {
    boost::prim_minimum_spanning_tree(data_->graph, data_->primParent.data());
}

long long BoostReference::PrimTotal() const {
    // The benchmark graphs join no pair twice, so the edge to the parent is
    // the tree's.
    long long total = 0;
    const std::vector<std::size_t>& parent = data_->primParent;
    for (std::size_t v = 0; v < parent.size(); ++v) {
        // Skips the root and any vertex the run did not reach. With parents {0, 0, 1}, vertex 0 is
        // passed over and the edges 0-1 and 1-2 are added.
        if (parent[v] != v)
            total += boost::get(boost::edge_weight, data_->graph,
                                boost::edge(parent[v], v, data_->graph).first);
    }
    return total;
}

// LEMON

struct LemonReference::Data {
    lemon::SmartGraph graph;
    // Attached to the graph, so it must be declared after it: it is then built later and destroyed
    // first.
    lemon::SmartGraph::EdgeMap<int> weight{graph};
    std::vector<lemon::SmartGraph::Edge> tree;
};

LemonReference::LemonReference(const BenchGraph& graph) : data_(std::make_unique<Data>()) {
    lemon::SmartGraph& g = data_->graph;
    g.reserveNode(graph.vertices);
    g.reserveEdge(static_cast<int>(graph.edges.size()));
    std::vector<lemon::SmartGraph::Node> nodes;
    nodes.reserve(static_cast<std::size_t>(graph.vertices));
    for (int v = 0; v < graph.vertices; ++v)
        nodes.push_back(g.addNode());
    for (const BenchEdge& e : graph.edges) {
        const lemon::SmartGraph::Edge edge = g.addEdge(nodes[static_cast<std::size_t>(e.from)],
                                                       nodes[static_cast<std::size_t>(e.to)]);
        data_->weight[edge] = e.weight;
    }
    // A spanning tree has fewer edges than vertices and clear() keeps the capacity, so timed runs
    // don't reallocate here.
    data_->tree.reserve(static_cast<std::size_t>(graph.vertices));
}

LemonReference::~LemonReference() = default;

void LemonReference::RunKruskal() {
    data_->tree.clear();
    lemon::kruskal(data_->graph, data_->weight, std::back_inserter(data_->tree));
}

long long LemonReference::KruskalTotal() const {
    long long total = 0;
    for (const lemon::SmartGraph::Edge& e : data_->tree)
        total += data_->weight[e];
    return total;
}

// igraph. Its default error handler ends the program with the message, so the
// calls below need no checks of their own.

struct IgraphReference::Data {
    igraph_t graph;
    igraph_vector_t weights;
    igraph_vector_int_t tree;
};

IgraphReference::IgraphReference(const BenchGraph& graph) : data_(std::make_unique<Data>()) {
    const auto edges = static_cast<igraph_integer_t>(graph.edges.size());
    igraph_vector_int_t ends;
    igraph_vector_int_init(&ends, 2 * edges);
    igraph_vector_init(&data_->weights, edges);
    for (igraph_integer_t i = 0; i < edges; ++i) {
        const BenchEdge& e = graph.edges[static_cast<std::size_t>(i)];
        // Edge i takes slots 2i and 2i + 1, so edge 3 has its ends at 6 and 7. igraph numbers
        // edges in this order, which makes i the index of its weight too.
        VECTOR(ends)[2 * i] = e.from;
        VECTOR(ends)[2 * i + 1] = e.to;
        VECTOR(data_->weights)[i] = e.weight;
    }
    igraph_create(&data_->graph, &ends, graph.vertices, IGRAPH_UNDIRECTED);
    // igraph_create has built its own edge lists by now, so the ends are no longer needed.
    igraph_vector_int_destroy(&ends);
    igraph_vector_int_init(&data_->tree, 0);
}

IgraphReference::~IgraphReference() {
    igraph_vector_int_destroy(&data_->tree);
    igraph_vector_destroy(&data_->weights);
    igraph_destroy(&data_->graph);
}

void IgraphReference::RunPrim() {
    igraph_minimum_spanning_tree(&data_->graph, &data_->tree, &data_->weights);
}

long long IgraphReference::PrimTotal() const {
    long long total = 0;
    // The tree holds edge ids, which index the weights. Those are stored as floating point but
    // came from integers, so the cast loses nothing.
    for (igraph_integer_t i = 0; i < igraph_vector_int_size(&data_->tree); ++i)
        total += static_cast<long long>(VECTOR(data_->weights)[VECTOR(data_->tree)[i]]);
    return total;
}
