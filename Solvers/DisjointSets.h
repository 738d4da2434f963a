#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// Union-find over the elements 0 to count - 1, with path splitting and union by
// size: any sequence of m operations costs O(m alpha(count)).
class TDisjointSets {
public:
    explicit TDisjointSets(int count) : link_(static_cast<std::size_t>(count), -1) {}

    // The representative of v's set.
    int Find(int v) {
        while (link_[Slot(v)] >= 0) {
            const int parent = link_[Slot(v)];
            const int grand = link_[Slot(parent)];
            if (grand >= 0)
                link_[Slot(v)] = grand;
            v = parent;
        }
        return v;
    }

    // Joins the sets of a and b; false when they were one set already.
    bool Join(int a, int b) {
        a = Find(a);
        b = Find(b);
        if (a == b)
            return false;
        // A root holds minus its set's size.
        if (link_[Slot(a)] > link_[Slot(b)])
            std::swap(a, b);
        link_[Slot(a)] += link_[Slot(b)];
        link_[Slot(b)] = a;
        return true;
    }

private:
    static std::size_t Slot(int v) { return static_cast<std::size_t>(v); }

    // A root holds minus its set's size, any other element its parent.
    std::vector<std::int32_t> link_;
};
