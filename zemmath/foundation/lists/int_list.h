#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/lists/word_list.h>

#include <cstdint>

namespace zem_math {

class TPairList;

/// An ordered list of signed 32-bit integers with the operations of `TWordList`.
class ZEMMATH_API TIntList : public TWordList<std::int32_t> {
public:
    /// Each integer in order goes to `inOther` when `other` holds it, else to `notInOther`; a null
    /// output is skipped.
    void getSplit(const TIntList& other, TIntList* inOther, TIntList* notInOther) const;
    /// Appends the second word of every pair of `pairs`.
    void appendSeconds(const TPairList& pairs);
};

} // namespace zem_math
