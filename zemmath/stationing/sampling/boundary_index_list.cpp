/*
 * Keeps sample indices in ascending order and finds them through one shared search that settles on
 * the last of equal entries.
 */
#include <zemmath/stationing/detail/sorted_search.h>
#include <zemmath/stationing/sampling/boundary_index_list.h>

namespace zem_math {
namespace {

detail::SearchResult searchIndex(const TBoundaryIndexList& list, std::int32_t index) {
    return detail::searchLastEqual(static_cast<std::int32_t>(list.size()), [&](std::int32_t i) {
        return list[i] < index ? -1 : (list[i] == index ? 0 : 1);
    });
}

} // namespace

std::int32_t insertBoundaryIndex(TBoundaryIndexList& list, std::int32_t index) {
    // Indices arriving in ascending order are appended without a search. Otherwise the entry goes
    // behind its equals: 4 put into {0, 4, 4, 9} lands at position 3.
    if (list.empty() || list.back() < index) {
        list.push_back(index);
        return static_cast<std::int32_t>(list.size()) - 1;
    }
    const detail::SearchResult result = searchIndex(list, index);
    const std::int32_t position = result.found ? result.index + 1 : result.index;
    list.insert(list.begin() + position, index);
    return position;
}

bool isBoundaryIndex(const TBoundaryIndexList& list, std::int32_t index) {
    return searchIndex(list, index).found;
}

std::int32_t pointToBoundaryNumber(const TBoundaryIndexList& list, std::int32_t index) {
    if (index < 0) {
        return -1;
    }
    const detail::SearchResult result = searchIndex(list, index);
    if (result.found) {
        return result.index;
    }
    // Here the search gives the insertion position, so the entry before it begins the stretch: in
    // {0, 4, 9}, index 6 gives 2 - 1 = 1.
    return result.index > 0 ? result.index - 1 : 0;
}

} // namespace zem_math
