#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/lists/word_list.h>
#include <zemmath/foundation/lists/word_pair.h>

#include <cstdint>

namespace zem_math {

class TIntList;

/// An ordered list of pairs of 32-bit words (`TKindAndId` or `TIndexPair` as `TWordPair`), with the
/// operations of `TWordList` and lookups by either word.
class ZEMMATH_API TPairList : public TWordList<TWordPair> {
public:
    /// Appends (first, second).
    void add(std::int32_t first, std::int32_t second);
    /// The index of the first pair whose first, or second, word is w; -1 when none.
    ///@{
    [[nodiscard]] std::int32_t findFirst(std::int32_t w) const;
    [[nodiscard]] std::int32_t findSecond(std::int32_t w) const;
    ///@}
    /// The second word of the first pair whose first word is w, and the reverse. **0 when none**,
    /// which cannot be told from a stored 0.
    ///@{
    [[nodiscard]] std::int32_t secondOf(std::int32_t w) const;
    [[nodiscard]] std::int32_t firstOf(std::int32_t w) const;
    ///@}
    /// Each pair in order goes to `inOther` when `other` holds it (both words), else to
    /// `notInOther`; a null output is skipped.
    void getSplit(const TPairList& other, TPairList* inOther, TPairList* notInOther) const;
    /// Appends (first, x) for every x of `integers`.
    void appendWithFirst(const TIntList& integers, std::int32_t first);
};

} // namespace zem_math
