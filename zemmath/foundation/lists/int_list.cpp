/*
 * Gives the inherited `split` the signed integer order by which it sorts and searches, and gathers
 * second words from a pair list, keeping their order and duplicates.
 */
#include <zemmath/foundation/lists/int_list.h>
#include <zemmath/foundation/lists/pair_list.h>

namespace zem_math {

void TIntList::getSplit(const TIntList& other, TIntList* inOther, TIntList* notInOther) const {
    split(other, inOther, notInOther, [](std::int32_t a, std::int32_t b) { return a < b; });
}

void TIntList::appendSeconds(const TPairList& pairs) {
    for (const TWordPair& pair : pairs) {
        items.push_back(pair.second);
    }
}

} // namespace zem_math
