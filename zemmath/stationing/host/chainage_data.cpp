/*
 * Compares and orders chainage records field by field and gives access to the ends of their lists.
 * The operators go from the most significant field to the least, and a later field counts only
 * when the earlier ones agree. Optional fields and point pointers pass through small helpers, so
 * that an unset or null one is settled before its content is read. A group's equality builds on
 * that of its chainages, which builds on that of their points.
 */
#include <zemmath/stationing/detail/list_ends.h>
#include <zemmath/stationing/host/chainage_data.h>

namespace zem_math {
namespace {

/// Both unset, or both set with equal values.
template <typename T>
bool optionalsEqual(const TOptional<T>& a, const TOptional<T>& b) {
    if (a.isSet() != b.isSet()) {
        return false;
    }
    // Both sides have the same state here, so testing `a` alone is enough before reading the two
    // values.
    return !a.isSet() || a.get() == b.get();
}

/// -1, 0 or 1 as `a` orders before, with or after `b`: an unset value comes first, and 0 leaves
/// the decision to the next field.
template <typename T>
int compareOptionals(const TOptional<T>& a, const TOptional<T>& b) {
    // With a side unset, the difference of the flags is the answer: unset against set gives 0 - 1
    // = -1, set against unset 1, and two unset values 0.
    if (!a.isSet() || !b.isSet()) {
        return static_cast<int>(a.isSet()) - static_cast<int>(b.isSet());
    }
    if (a.get() < b.get()) {
        return -1;
    }
    // Uses only operator<, so T needs no other comparison for ordering.
    return b.get() < a.get() ? 1 : 0;
}

bool pointsEqual(const ChainagePoint* a, const ChainagePoint* b) {
    // Two null pointers are equal and a null one differs from any point; past this test both can
    // be dereferenced.
    if (a == nullptr || b == nullptr) {
        return a == b;
    }
    return *a == *b;
}

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(ChainagePoint);
ZEMMATH_DEFINE_TYPED_OBJECT(Chainage);
ZEMMATH_DEFINE_TYPED_OBJECT(ChainageGroup);
ZEMMATH_DEFINE_TYPED_OBJECT(CChainageCrossSectionTemplSet);

ChainagePoint::~ChainagePoint() = default;
Chainage::~Chainage() = default;
ChainageGroup::~ChainageGroup() = default;
CChainageCrossSectionTemplSet::~CChainageCrossSectionTemplSet() = default;

bool ChainagePoint::operator<(const ChainagePoint& other) const {
    if (getNumber() != other.getNumber()) {
        return getNumber() < other.getNumber();
    }
    // A nonzero order enters the branch and decides, so sub-numbers 2 and 5 settle it without a
    // look at the values. Two unset sub-numbers give 0 and pass on to the value.
    if (const int order = compareOptionals(getSubNumber(), other.getSubNumber())) {
        return order < 0;
    }
    const TOptional<double>& value = getValue();
    const TOptional<double>& otherValue = other.getValue();
    if (!value.isSet()) {
        return true;
    }
    return otherValue.isSet() && value.get() <= otherValue.get();
}

bool ChainagePoint::operator==(const ChainagePoint& other) const {
    // Values are compared exactly, without a tolerance: 100.0 and 100.0000001 make two different
    // points.
    return getNumber() == other.getNumber() &&
           optionalsEqual(getSubNumber(), other.getSubNumber()) &&
           optionalsEqual(getValue(), other.getValue());
}

// An empty list gives null, so callers must test the result before using it; the same holds for
// the other end accessors here.
CTypedObject* Chainage::getFirst() const {
    return detail::firstOf(*this);
}

CTypedObject* Chainage::getLast() const {
    return detail::lastOf(*this);
}

bool Chainage::operator<(const Chainage& other) const {
    if (getChainage() != other.getChainage()) {
        return getChainage() < other.getChainage();
    }
    if (const int order = compareOptionals(getFlag(), other.getFlag())) {
        return order < 0;
    }
    const ChainagePoint* point = getChainagePoint();
    const ChainagePoint* otherPoint = other.getChainagePoint();
    if (point == nullptr) {
        return true;
    }
    if (otherPoint == nullptr) {
        return false;
    }
    return *point < *otherPoint || *point == *otherPoint;
}

bool Chainage::operator==(const Chainage& other) const {
    return getChainage() == other.getChainage() && optionalsEqual(getFlag(), other.getFlag()) &&
           pointsEqual(getChainagePoint(), other.getChainagePoint());
}

Chainage* ChainageGroup::getFirst() const {
    return detail::firstOf(*this);
}

Chainage* ChainageGroup::getLast() const {
    return detail::lastOf(*this);
}

bool ChainageGroup::isEqual(const ChainageGroup& a, const ChainageGroup& b) {
    if (!optionalsEqual(a.getName(), b.getName()) || a.getKind() != b.getKind()) {
        return false;
    }
    const std::uint32_t count = a.getNumberOfElements();
    // Must come before the loop, which uses the count of `a` to index `b` as well.
    if (count != b.getNumberOfElements()) {
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        // Elements are compared by position, so two groups with the same chainages in a different
        // order are not equal.
        if (!(*a.getElement(i) == *b.getElement(i))) {
            return false;
        }
    }
    // Reached only when name, kind and every chainage agree, so the form control sets have the
    // last word.
    return FormControlSet::isEqual(*a.getFormControlSet(), *b.getFormControlSet());
}

CTypedObject* CChainageCrossSectionTemplSet::getFirst() const {
    return detail::firstOf(*this);
}

CTypedObject* CChainageCrossSectionTemplSet::getLast() const {
    return detail::lastOf(*this);
}

} // namespace zem_math
