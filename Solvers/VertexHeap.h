#pragma once

#include <cstdint>
#include <vector>

// A 4-ary min-heap of the vertices 0 to count - 1 by 64-bit key, with the place
// of each vertex tracked so that its key can be lowered in place. Lower (which
// also inserts) and PopMin cost O(log count); four children per level keep the
// tree shallow and a node's children on one cache line.
class TVertexHeap {
public:
    explicit TVertexHeap(int count) : place_(static_cast<std::size_t>(count), Absent) {
        items_.reserve(place_.size());
    }

    bool Empty() const { return items_.empty(); }

    // Inserts v with the key, or lowers v's key to it. The key must not be
    // above v's current key.
    void Lower(int v, std::uint64_t key) {
        std::int32_t& at = place_[static_cast<std::size_t>(v)];
        if (at == Absent) {
            at = static_cast<std::int32_t>(items_.size());
            items_.push_back({key, v});
        } else {
            items_[static_cast<std::size_t>(at)].Key = key;
        }
        SiftUp(static_cast<std::size_t>(at), {key, v});
    }

    // Removes the vertex of least key and returns it.
    int PopMin() {
        const int top = items_.front().Vertex;
        place_[static_cast<std::size_t>(top)] = Absent;
        const Item last = items_.back();
        items_.pop_back();
        if (!items_.empty())
            SiftDown(0, last);
        return top;
    }

private:
    static constexpr std::int32_t Absent = -1;
    static constexpr std::size_t Arity = 4;

    struct Item {
        std::uint64_t Key;
        std::int32_t Vertex;
    };

    void Put(std::size_t i, const Item& item) {
        items_[i] = item;
        place_[static_cast<std::size_t>(item.Vertex)] = static_cast<std::int32_t>(i);
    }

    // Places `item` at i or above, moving larger parents down.
    void SiftUp(std::size_t i, Item item) {
        while (i > 0) {
            const std::size_t parent = (i - 1) / Arity;
            if (items_[parent].Key <= item.Key)
                break;
            Put(i, items_[parent]);
            i = parent;
        }
        Put(i, item);
    }

    // Places `item` at i or below, moving smaller children up.
    void SiftDown(std::size_t i, Item item) {
        const std::size_t n = items_.size();
        for (;;) {
            const std::size_t first = Arity * i + 1;
            if (first >= n)
                break;
            const std::size_t end = first + Arity < n ? first + Arity : n;
            std::size_t least = first;
            for (std::size_t c = first + 1; c < end; ++c)
                if (items_[c].Key < items_[least].Key)
                    least = c;
            if (item.Key <= items_[least].Key)
                break;
            Put(i, items_[least]);
            i = least;
        }
        Put(i, item);
    }

    std::vector<Item> items_;
    std::vector<std::int32_t> place_; // position in items_, or Absent
};
