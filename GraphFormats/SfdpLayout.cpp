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

struct ContextDeleter {
    void operator()(GVC_t* context) const { gvFreeContext(context); }
};
struct GraphDeleter {
    void operator()(Agraph_t* graph) const { agclose(graph); }
};

} // namespace

std::vector<std::pair<double, double>>
SfdpLayout(std::int32_t k, const std::vector<std::pair<std::int32_t, std::int32_t>>& edges) {
    const std::lock_guard<std::mutex> hold(GraphvizLock());
    // The context loads the layout plugins that the graphviz package installs.
    const std::unique_ptr<GVC_t, ContextDeleter> context(gvContext());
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
    if (gvLayout(context.get(), graph.get(), engine) != 0)
        return {};
    std::vector<std::pair<double, double>> out;
    out.reserve(nodes.size());
    for (Agnode_t* node : nodes)
        out.emplace_back(ND_coord(node).x, ND_coord(node).y);
    gvFreeLayout(context.get(), graph.get());
    return out;
}
