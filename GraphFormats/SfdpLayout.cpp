#include "GraphFormats/SfdpLayout.h"

#include "Platform/TJob.h"

#include <graphviz/gvc.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

extern char** environ;

namespace {

using TEdges = std::vector<std::pair<std::int32_t, std::int32_t>>;
using TPoints = std::vector<std::pair<double, double>>;

// The first argument that makes the program its layout's helper; the second
// is the parent's process id.
constexpr std::string_view HelperArgument = "--quillet-sfdp-helper";
std::atomic<bool> helperAvailable = false;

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

TPoints LayOutHere(std::int32_t k, const TEdges& edges) {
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
    TPoints out;
    out.reserve(nodes.size());
    for (Agnode_t* node : nodes)
        out.emplace_back(ND_coord(node).x, ND_coord(node).y);
    gvFreeLayout(context, graph.get());
    return out;
}

// What goes between the two processes, in the machine's own byte order: the
// parent sends k, the edge count and the edges as pairs of int32; the helper
// answers with one byte (1: laid out, 0: Graphviz cannot) and, after a 1, k
// pairs of doubles.
struct THeader {
    std::int64_t Vertices = 0;
    std::int64_t Edges = 0;
};

bool ReadAll(int fd, void* data, std::size_t size) {
    auto* at = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = read(fd, at, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteAll(int fd, const void* data, std::size_t size) {
    const auto* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, at, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The helper's side, on its standard input (a socket both ways).
int ServeLayout() {
    THeader header;
    if (!ReadAll(0, &header, sizeof header) || header.Vertices < 0 ||
        header.Vertices > std::numeric_limits<std::int32_t>::max() || header.Edges < 0 ||
        header.Edges > std::numeric_limits<std::int32_t>::max())
        return 1;
    const auto k = static_cast<std::int32_t>(header.Vertices);
    TEdges edges(static_cast<std::size_t>(header.Edges));
    if (!edges.empty() && !ReadAll(0, edges.data(), edges.size() * sizeof edges[0]))
        return 1;
    for (const auto& [a, b] : edges)
        if (a < 0 || a >= k || b < 0 || b >= k)
            return 1;
    const TPoints points = LayOutHere(k, edges);
    const char laid = points.size() == static_cast<std::size_t>(k) ? 1 : 0;
    if (!WriteAll(0, &laid, 1))
        return 1;
    if (laid && !points.empty() && !WriteAll(0, points.data(), points.size() * sizeof points[0]))
        return 1;
    return 0;
}

// A helper under way: killed and reaped when it is left before its answer,
// a cancel included.
struct TChild {
    pid_t Pid = -1;
    int Socket = -1;
    TChild() = default;
    TChild(const TChild&) = delete;
    TChild& operator=(const TChild&) = delete;
    ~TChild() {
        if (Pid > 0) {
            kill(Pid, SIGKILL);
            Reap();
        }
        if (Socket >= 0)
            close(Socket);
    }
    void Reap() {
        while (waitpid(Pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        Pid = -1;
    }
};

// Waits until the socket is ready for `events`, at most 50 ms at a time, and
// stops the job between (the child goes with the TChild).
void Await(int socket, short events) {
    pollfd ready{socket, events, 0};
    for (;;) {
        JobStep();
        const int n = poll(&ready, 1, 50);
        if (n > 0 || (n < 0 && errno != EINTR))
            return;
    }
}

// The layout by a helper process; nothing when no helper could give it.
std::optional<TPoints> LayOutInHelper(std::int32_t k, const TEdges& edges) {
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return std::nullopt;
    TChild child;
    child.Socket = pair[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pair[1], 0);
    // The child starts with no signal held back and every handler at its
    // default, whatever this thread has set.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::string program = "/proc/self/exe";
    std::string argument(HelperArgument);
    std::string parent = std::to_string(getpid());
    char* arguments[] = {program.data(), argument.data(), parent.data(), nullptr};
    const int started =
        posix_spawn(&child.Pid, program.c_str(), &actions, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(pair[1]);
    if (started != 0) {
        child.Pid = -1;
        return std::nullopt;
    }
    if (fcntl(child.Socket, F_SETFL, O_NONBLOCK) != 0)
        return std::nullopt;

    std::string request(sizeof(THeader) + edges.size() * sizeof edges[0], '\0');
    const THeader header{k, static_cast<std::int64_t>(edges.size())};
    std::memcpy(request.data(), &header, sizeof header);
    if (!edges.empty())
        std::memcpy(request.data() + sizeof header, edges.data(), edges.size() * sizeof edges[0]);
    for (std::size_t sent = 0; sent < request.size();) {
        Await(child.Socket, POLLOUT);
        const ssize_t n =
            send(child.Socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0)
            return std::nullopt;
        sent += static_cast<std::size_t>(n);
    }
    const auto receive = [&](void* data, std::size_t size) {
        auto* at = static_cast<char*>(data);
        while (size > 0) {
            Await(child.Socket, POLLIN);
            const ssize_t n = recv(child.Socket, at, size, 0);
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (n <= 0)
                return false;
            at += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    };
    char laid = 0;
    if (!receive(&laid, 1))
        return std::nullopt;
    TPoints points;
    if (laid == 1) {
        points.resize(static_cast<std::size_t>(k));
        if (!receive(points.data(), points.size() * sizeof points[0]))
            return std::nullopt;
    }
    child.Reap();
    return points;
}

} // namespace

TPoints SfdpLayout(std::int32_t k, const TEdges& edges) {
    if (k >= SfdpHelperVertices && CurrentJob() && helperAvailable.load())
        if (std::optional<TPoints> laid = LayOutInHelper(k, edges))
            return *laid;
    return LayOutHere(k, edges);
}

std::optional<int> SfdpHelper(int argc, char** argv) {
    if (argc == 3 && argv[1] == HelperArgument) {
        // The helper goes with its parent, even one that is killed.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (std::to_string(getppid()) != argv[2])
            return 1;
        return ServeLayout();
    }
    helperAvailable = true;
    return std::nullopt;
}
