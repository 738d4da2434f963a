#pragma once

#include <cstdint>
#include <memory>

// A 4-ary min-heap of the vertices 0 to count - 1 by 64-bit key. Each vertex
// has a slot with its least key offered so far, its place in the heap and one
// value the caller keeps with that key (Prim's run: the tree-side end of the
// entry); the three share 16 bytes, so that testing an offer and lowering the
// key touch one cache line. Offer and PopMin cost O(log count); four children
// per level keep the tree shallow and a node's children on one cache line.
class TVertexHeap {
public:
    // The key of a vertex that nothing has been offered to, and of a closed
    // one. Offers must use neither (Prim's keys, in Prim.cpp, never do).
    static constexpr std::uint64_t NoKey = ~std::uint64_t{0};
    static constexpr std::uint64_t ClosedKey = 0;

    explicit TVertexHeap(int count)
        : slots_(std::make_unique_for_overwrite<Slot[]>(static_cast<std::size_t>(count))),
          items_(std::make_unique_for_overwrite<Item[]>(static_cast<std::size_t>(count))) {
        for (int v = 0; v < count; ++v)
            slots_[static_cast<std::size_t>(v)] = {NoKey, Absent, 0};
    }

    bool Empty() const { return size_ == 0; }

    // Gives v the key and the value when the key is below v's key so far,
    // inserting v or moving it up. A closed vertex has ClosedKey, which no key
    // is below, so it never comes back.
    void Offer(int v, std::uint64_t key, std::int32_t value) {
        Slot& slot = slots_[static_cast<std::size_t>(v)];
        if (key >= slot.Key)
            return;
        slot.Key = key;
        slot.Value = value;
        std::size_t at = static_cast<std::size_t>(slot.Place);
        if (slot.Place == Absent)
            at = size_++;
        SiftUp(at, {key, v});
    }

    // Marks v as taken without it passing through the heap: v must not be in
    // the heap.
    void Close(int v) { slots_[static_cast<std::size_t>(v)].Key = ClosedKey; }
    bool IsClosed(int v) const { return slots_[static_cast<std::size_t>(v)].Key == ClosedKey; }

    struct TTop {
        int Vertex;
        std::uint64_t Key;  // the least key offered to it
        std::int32_t Value; // the value given with that key
    };

    // Removes the vertex of least key, closes it and returns it. The heap must
    // not be empty.
    TTop PopMin() {
        const int top = items_[0].Vertex;
        Slot& slot = slots_[static_cast<std::size_t>(top)];
        const TTop result{top, slot.Key, slot.Value};
        slot.Key = ClosedKey;
        slot.Place = Absent;
        if (--size_ > 0)
            SiftDown(items_[size_]);
        return result;
    }

private:
    static constexpr std::int32_t Absent = -1;
    static constexpr std::size_t Arity = 4;

    struct Slot {
        std::uint64_t Key;
        std::int32_t Place; // in items_, or Absent
        std::int32_t Value;
    };

    // The key is copied into the heap so that sifting reads the heap alone.
    struct Item {
        std::uint64_t Key;
        std::int32_t Vertex;
    };

    void Put(std::size_t i, const Item& item) {
        items_[i] = item;
        slots_[static_cast<std::size_t>(item.Vertex)].Place = static_cast<std::int32_t>(i);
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

    // The child of least key among those from `first`. With all four there,
    // a tournament of selects, since each comparison is a coin toss that a
    // branch would often mispredict.
    std::size_t LeastChild(std::size_t first) const {
        static_assert(Arity == 4, "the tournament takes four children");
        if (first + Arity <= size_) {
            const Item* const c = &items_[first];
            const std::size_t a = c[1].Key < c[0].Key ? 1 : 0;
            const std::size_t b = c[3].Key < c[2].Key ? 3 : 2;
            return first + (c[b].Key < c[a].Key ? b : a);
        }
        std::size_t least = first;
        for (std::size_t c = first + 1; c < size_; ++c)
            if (items_[c].Key < items_[least].Key)
                least = c;
        return least;
    }

    // Places `item` at the root or below, moving smaller children up.
    void SiftDown(Item item) {
        std::size_t i = 0;
        for (;;) {
            const std::size_t first = Arity * i + 1;
            if (first >= size_)
                break;
            const std::size_t least = LeastChild(first);
            if (item.Key <= items_[least].Key)
                break;
            Put(i, items_[least]);
            i = least;
        }
        Put(i, item);
    }

    std::unique_ptr<Slot[]> slots_; // by vertex
    std::unique_ptr<Item[]> items_; // the heap, size_ of them in use
    std::size_t size_ = 0;
};
