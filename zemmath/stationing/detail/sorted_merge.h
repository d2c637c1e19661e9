#pragma once

#include <zemmath/stationing/detail/sorted_search.h>

#include <algorithm>
#include <vector>

namespace zem_math::detail {

/// Inserts `items`, in their order, into the sorted `list` under the insertion rule of
/// `insertSorted`. Items that arrive in order are appended; otherwise the whole list is sorted
/// once, stably, so that a stream in any order costs n log n. The result equals inserting one by
/// one unless two distinct keys lie within the equality tolerance of `compare`.
template <class Item, class Compare, class Less>
void insertAllSorted(std::vector<Item>& list, const std::vector<Item>& items, bool unique,
                     const Compare& compare, const Less& less) {
    std::size_t next = 0;
    for (; next < items.size(); ++next) {
        if (!list.empty() && compare(list.back(), items[next]) >= 0) {
            break;
        }
        list.push_back(items[next]);
    }
    if (next == items.size()) {
        return;
    }
    list.insert(list.end(), items.begin() + static_cast<std::ptrdiff_t>(next), items.end());
    std::stable_sort(list.begin(), list.end(), less);
    if (unique) {
        const auto equal = [&](const Item& a, const Item& b) { return compare(a, b) == 0; };
        list.erase(std::unique(list.begin(), list.end(), equal), list.end());
    }
}

} // namespace zem_math::detail
