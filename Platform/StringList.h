#pragma once

#include "Platform/Exceptions.h"
#include "Platform/SysUtils.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A list of (name, object) pairs kept in the order they were put there. The
// list owns its objects and frees them with Deleter. Names compare with
// CompareText.
template <class T, class Deleter = std::default_delete<T>> class TStringList {
public:
    using ObjectPtr = std::unique_ptr<T, Deleter>;

    TStringList() = default;
    TStringList(const TStringList&) = delete;
    TStringList& operator=(const TStringList&) = delete;
    virtual ~TStringList() = default;

    int Count() const { return static_cast<int>(items_.size()); }

    // Appends the pair, without looking for duplicates; returns its position.
    int AddObject(std::string name, ObjectPtr object) {
        if (!items_.empty() && CompareText(items_.back().name, name) > 0)
            inOrder_ = false;
        items_.push_back({std::move(name), std::move(object)});
        return Count() - 1;
    }

    // Removes and destroys the pair at the position; later pairs move down.
    void Delete(int index) {
        CheckIndex(index);
        items_.erase(items_.begin() + index);
    }

    void Clear() {
        items_.clear();
        inOrder_ = true;
    }

    const std::string& Get(int index) const {
        CheckIndex(index);
        return items_[static_cast<std::size_t>(index)].name;
    }

    T* GetObject(int index) const {
        CheckIndex(index);
        return items_[static_cast<std::size_t>(index)].object.get();
    }

    // Finds a pair whose name compares equal. A binary search while the list is
    // in name order, a scan in list order otherwise, so a name that is there is
    // always found. Of several equal names the first in list order is given.
    bool Find(std::string_view name, int& index) const {
        if (inOrder_) {
            auto it = std::lower_bound(items_.begin(), items_.end(), name,
                                       [](const Item& item, std::string_view key) {
                                           return CompareText(item.name, key) < 0;
                                       });
            if (it == items_.end() || CompareText(it->name, name) != 0)
                return false;
            index = static_cast<int>(it - items_.begin());
            return true;
        }
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (CompareText(items_[i].name, name) == 0) {
                index = static_cast<int>(i);
                return true;
            }
        }
        return false;
    }

    // Puts the pairs in name order. Stable: pairs whose names compare equal
    // keep their relative order.
    void Sort() {
        std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            return CompareText(a.name, b.name) < 0;
        });
        inOrder_ = true;
    }

    // True when the list is known to be in name order, every name comparing
    // less than or equal to the next. AddObject clears it when a name sorts
    // before the one above it, and only Sort, Clear and AssignItems set it, so
    // it stays false after deletions have put the names back in order (Find
    // then scans, and finds the same pair).
    bool InOrder() const { return inOrder_; }

protected:
    struct Item {
        std::string name;
        ObjectPtr object;
    };

    // Replaces every pair at once; `inOrder` says whether the new pairs are in
    // name order, as InOrder() will.
    void AssignItems(std::vector<Item>&& items, bool inOrder) {
        items_ = std::move(items);
        inOrder_ = inOrder;
    }

    void CheckIndex(int index) const {
        if (index < 0 || index >= Count())
            throw EStringListError(index);
    }

    std::vector<Item> items_;
    bool inOrder_ = true;
};
