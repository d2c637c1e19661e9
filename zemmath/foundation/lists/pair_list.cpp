/*
 * Finds pairs by scanning from the front, so among duplicates the lowest index wins, and builds or
 * splits pair lists. `secondOf` and `firstOf` rest on the two find methods and turn their -1 into
 * 0.
 */
#include <zemmath/foundation/lists/int_list.h>
#include <zemmath/foundation/lists/pair_list.h>

namespace zem_math {
namespace {

// `split` sorts and searches with this order, so it must compare both words: with the first alone,
// (1, 2) would count as found where only (1, 3) is held.
bool pairLess(const TWordPair& a, const TWordPair& b) {
    return a.first < b.first || (a.first == b.first && a.second < b.second);
}

} // namespace

void TPairList::add(std::int32_t first, std::int32_t second) {
    items.emplace_back(first, second);
}

std::int32_t TPairList::findFirst(std::int32_t w) const {
    for (std::int32_t i = 0; i < GetSize(); ++i) {
        if (GetAt(i).first == w) {
            return i;
        }
    }
    return -1;
}

std::int32_t TPairList::findSecond(std::int32_t w) const {
    for (std::int32_t i = 0; i < GetSize(); ++i) {
        if (GetAt(i).second == w) {
            return i;
        }
    }
    return -1;
}

// With the pairs (5, 7) and (5, 9), w = 5 gives 7 and w = 6 gives 0.
std::int32_t TPairList::secondOf(std::int32_t w) const {
    const std::int32_t i = findFirst(w);
    return i < 0 ? 0 : GetAt(i).second;
}

std::int32_t TPairList::firstOf(std::int32_t w) const {
    const std::int32_t i = findSecond(w);
    return i < 0 ? 0 : GetAt(i).first;
}

void TPairList::getSplit(const TPairList& other, TPairList* inOther, TPairList* notInOther) const {
    split(other, inOther, notInOther, pairLess);
}

void TPairList::appendWithFirst(const TIntList& integers, std::int32_t first) {
    for (const std::int32_t x : integers) {
        add(first, x);
    }
}
} // namespace zem_math
