#include "Solvers/MinimalTrees.h"

#include "GraphStore/UTGraphSearch.h"
#include "Platform/TJob.h"
#include "Solvers/SpanningReport.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <tuple>
#include <utility>

namespace {

struct TCandidate {
    long long Weight = 0;
    TEntryRef Ref;
    int From = 0;
    int To = 0;
};

// Union-find without path compression, so that joins can be undone in
// reverse order as the search backs up.
class TUndoableParts {
public:
    explicit TUndoableParts(int count)
        : link_(static_cast<std::size_t>(count)), size_(link_.size(), 1) {
        std::iota(link_.begin(), link_.end(), 0);
    }
    int Find(int v) const {
        while (link_[static_cast<std::size_t>(v)] != v)
            v = link_[static_cast<std::size_t>(v)];
        return v;
    }
    // Joins the parts of a and b; false when they are one part already.
    bool Join(int a, int b) {
        a = Find(a);
        b = Find(b);
        if (a == b)
            return false;
        if (size_[static_cast<std::size_t>(a)] < size_[static_cast<std::size_t>(b)])
            std::swap(a, b);
        link_[static_cast<std::size_t>(b)] = a;
        size_[static_cast<std::size_t>(a)] += size_[static_cast<std::size_t>(b)];
        joined_.push_back(b);
        return true;
    }
    void Undo() {
        const int b = joined_.back();
        joined_.pop_back();
        const int a = link_[static_cast<std::size_t>(b)];
        size_[static_cast<std::size_t>(a)] -= size_[static_cast<std::size_t>(b)];
        link_[static_cast<std::size_t>(b)] = b;
    }

private:
    std::vector<int> link_;
    std::vector<int> size_;
    std::vector<int> joined_;
};

class TSearch {
public:
    TSearch(std::vector<TCandidate> edges, int vertices, std::size_t limit)
        : edges_(std::move(edges)), parts_(vertices), limit_(limit) {
        // Where each weight class ends, and how many joins the lighter
        // edges and the class together make in every minimal forest.
        TUndoableParts all(vertices);
        int joins = 0;
        for (std::size_t i = 0; i < edges_.size(); ++i) {
            joins += all.Join(edges_[i].From, edges_[i].To);
            if (i + 1 == edges_.size() || edges_[i + 1].Weight != edges_[i].Weight)
                classEnd_.emplace(i + 1, joins);
        }
    }

    std::vector<std::vector<TEntryRef>> Run() {
        if (limit_ > 0)
            Search();
        return std::move(found_);
    }

private:
    // Depth first over the edges, taking each before leaving it out: a
    // stack of the edges on the way, not calls, since a path is as long as
    // the graph has edges.
    void Search() {
        enum class TStage { Enter, Taken, Done };
        struct TStep {
            std::size_t I;
            TStage Stage = TStage::Enter;
            bool Joined = false;
        };
        std::vector<TStep> path{{0}};
        for (std::uint64_t turns = 0; !path.empty(); ++turns) {
            if (turns % 65536 == 0)
                JobStep();
            TStep& step = path.back();
            const std::size_t i = step.I;
            if (step.Stage == TStage::Enter) {
                if (found_.size() >= limit_ || !ClassMet(i)) {
                    path.pop_back();
                    continue;
                }
                if (i == edges_.size()) {
                    std::vector<TEntryRef> tree;
                    tree.reserve(taken_.size());
                    for (const std::size_t t : taken_)
                        tree.push_back(edges_[t].Ref);
                    found_.push_back(std::move(tree));
                    path.pop_back();
                    continue;
                }
                step.Stage = TStage::Taken;
                if (parts_.Join(edges_[i].From, edges_[i].To)) {
                    step.Joined = true;
                    taken_.push_back(i);
                    path.push_back({i + 1});
                }
                continue;
            }
            if (step.Stage == TStage::Taken) {
                if (step.Joined) {
                    taken_.pop_back();
                    parts_.Undo();
                }
                step.Stage = TStage::Done;
                if (found_.size() < limit_ && CanLeaveOut(i))
                    path.push_back({i + 1});
                continue;
            }
            path.pop_back();
        }
    }

    // Whether the forest so far made every join owed by the end of the
    // class that ends at i, if one does.
    bool ClassMet(std::size_t i) const {
        const auto end = classEnd_.find(i);
        return i == 0 || end == classEnd_.end() || static_cast<int>(taken_.size()) == end->second;
    }

    // Whether the rest of i's class can still make the joins that the class
    // owes once edge i is left out.
    bool CanLeaveOut(std::size_t i) const {
        const auto end = classEnd_.lower_bound(i + 1);
        const int owed = end->second - static_cast<int>(taken_.size());
        return owed <= static_cast<int>(end->first - (i + 1));
    }

    std::vector<TCandidate> edges_;
    TUndoableParts parts_;
    std::size_t limit_;
    std::map<std::size_t, int> classEnd_; // end of a class -> joins owed up to it
    std::vector<std::size_t> taken_;
    std::vector<std::vector<TEntryRef>> found_;
};

} // namespace

std::vector<std::vector<TEntryRef>> MinimalTrees(const TGraphList& graph, std::size_t limit) {
    const int n = graph.Count();
    std::vector<TCandidate> edges;
    for (int v = 0; v < n; ++v) {
        const TEdgeArray& entries = graph.Node(v)->Edges;
        for (std::size_t p = 0; p < entries.size(); ++p) {
            spanning::CheckFarEnd(entries[p], n);
            if (entries[p].ToIndex != v)
                edges.push_back(
                    {entries[p].Weight, {v, static_cast<int>(p)}, v, entries[p].ToIndex});
        }
    }
    std::sort(edges.begin(), edges.end(), [](const TCandidate& a, const TCandidate& b) {
        return std::tie(a.Weight, a.Ref.Vertex, a.Ref.Entry) <
               std::tie(b.Weight, b.Ref.Vertex, b.Ref.Entry);
    });
    return TSearch(std::move(edges), n, limit).Run();
}
