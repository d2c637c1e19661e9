#pragma once

#include <cstdint>
#include <vector>

namespace zem_math::detail {

/// What a search of a sorted list reports: whether an equal entry was found, and its index, or
/// else the index at which the key would be inserted.
struct SearchResult {
    bool found = false;
    std::int32_t index = 0;
};

/// Finds any entry equal to the key among `count` sorted entries. `compare(i)` answers -1, 0 or +1
/// as entry i lies before, at or after the key.
template <class Compare>
SearchResult searchAnyEqual(std::int32_t count, const Compare& compare) {
    if (count == 0) {
        return {};
    }
    std::int32_t low = 0;
    std::int32_t high = count;
    std::int32_t i = count / 2;
    for (;;) {
        const int order = compare(i);
        if (order == 0) {
            return {true, i};
        }
        if (order < 0) {
            low = low < i ? i : high;
        } else {
            high = i;
        }
        i = (low + high) / 2;
        if (low >= high) {
            return {false, i};
        }
    }
}

/// Finds the last entry equal to the key, as `searchAnyEqual` does.
template <class Compare>
SearchResult searchLastEqual(std::int32_t count, const Compare& compare) {
    if (count == 0) {
        return {};
    }
    std::int32_t low = 0;
    std::int32_t high = count;
    std::int32_t i = count / 2;
    while (low < high) {
        const int order = compare(i);
        if (order > 0) {
            high = i;
        } else if (low < i) {
            low = i;
        } else if (order == 0) {
            high = low;
        } else {
            low = high;
        }
        i = (low + high) / 2;
    }
    if (low == count) {
        return {false, i};
    }
    return {compare(i) == 0, i};
}

/// Inserts `item` into the sorted `list`. Under the unique rule an item equal to one already there
/// is refused, reporting that one's index; otherwise it goes after every equal item. `compare(a,
/// b)` answers -1, 0 or +1.
template <class Item, class Compare>
SearchResult insertSorted(std::vector<Item>& list, const Item& item, bool unique,
                          const Compare& compare) {
    const auto count = static_cast<std::int32_t>(list.size());
    std::int32_t position = count;
    if (count > 0 && compare(list.back(), item) >= 0) {
        const auto against = [&](std::int32_t i) { return compare(list[i], item); };
        const SearchResult result =
            unique ? searchAnyEqual(count, against) : searchLastEqual(count, against);
        if (unique && result.found) {
            return {false, result.index};
        }
        position = result.found ? result.index + 1 : result.index;
    }
    list.insert(list.begin() + position, item);
    return {true, position};
}

} // namespace zem_math::detail
