#include "GraphFormats/SfdpLayout.h"

#include <graphviz/gvc.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>

namespace {

std::mutex& GraphvizLock() {
    static std::mutex lock;
    return lock;
}

// One context for the life of the process, made at the first layout and
// never freed: Graphviz's text layout keeps the last font it measured in a
// static, so a later context would compare names with the freed font list
// of the one before (a use after free under the address sanitizer).
GVC_t* Context() {
    static GVC_t* const context = gvContext();
    return context;
}
struct GraphDeleter {
    void operator()(Agraph_t* graph) const { agclose(graph); }
};

} // namespace

std::vector<std::pair<double, double>>
SfdpLayout(std::int32_t k, const std::vector<std::pair<std::int32_t, std::int32_t>>& edges) {
    const std::lock_guard<std::mutex> hold(GraphvizLock());
    // The context loads the layout plugins that the graphviz package installs.
    GVC_t* const context = Context();
    if (!context)
        return {};
    char name[] = "component";
    const std::unique_ptr<Agraph_t, GraphDeleter> graph(agopen(name, Agundirected, nullptr));
    if (!graph)
        return {};
    std::vector<Agnode_t*> nodes(static_cast<std::size_t>(k));
    std::string id;
    for (std::int32_t v = 0; v < k; ++v) {
        id = std::to_string(v);
        nodes[static_cast<std::size_t>(v)] = agnode(graph.get(), id.data(), 1);
    }
    for (const auto& [a, b] : edges)
        agedge(graph.get(), nodes[static_cast<std::size_t>(a)], nodes[static_cast<std::size_t>(b)],
               nullptr, 1);
    // sfdp draws from rand and drand48 and seeds neither: the states that a
    // new process starts with make the command's layout, every time.
    std::srand(1);
    srand48(0x1234ABCD);
    char engine[] = "sfdp";
    if (gvLayout(context, graph.get(), engine) != 0)
        return {};
    std::vector<std::pair<double, double>> out;
    out.reserve(nodes.size());
    for (Agnode_t* node : nodes)
        out.emplace_back(ND_coord(node).x, ND_coord(node).y);
    gvFreeLayout(context, graph.get());
    return out;
}
