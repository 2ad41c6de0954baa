/*
 * Wraps a vector behind one-based access, where an index outside 1 to Count raises the engine's
 * subscript error.
 */
#pragma once
// One-based, insertion-ordered collection of shared references, without keys.

#include <cstdint>
#include <memory>
#include <vector>

#include "model/EngineError.h"

namespace lagwell {

template <typename T>
class Collection {
public:
    using Ptr = std::shared_ptr<T>;

    const Ptr& Item(int32_t index) const {
        if (index < 1 || index > Count()) RaiseSubscript();
        return mItems[static_cast<size_t>(index - 1)];
    }
    void Add(Ptr item) { mItems.push_back(std::move(item)); }
    // Later items move down one index: with three items, Remove(1) makes the old item 2 the new
    // item 1, so a loop that removes should count downwards.
    void Remove(int32_t index) {
        if (index < 1 || index > Count()) RaiseSubscript();
        mItems.erase(mItems.begin() + (index - 1));
    }
    int32_t Count() const { return static_cast<int32_t>(mItems.size()); }
    void Clear() { mItems.clear(); }

    auto begin() const { return mItems.begin(); }
    auto end() const { return mItems.end(); }

private:
    std::vector<Ptr> mItems;
};

}  // namespace lagwell
