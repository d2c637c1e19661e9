/*
 * Orders and compares the host's form controls and their points, reading them only through their
 * getters. The `<` operators settle on the first field that differs. Equality runs top down: a set
 * compares its controls with `==`, and each control compares its points the same way.
 */
#include <zemmath/stationing/detail/list_ends.h>
#include <zemmath/stationing/host/form_control.h>

namespace zem_math {
namespace {

/// -1, 0 or 1 as `a` orders before, with or after `b`.
template <typename T>
int compareValues(const T& a, const T& b) {
    // A NaN gives 0 against any number, so the next field decides the order, though `==` still
    // finds it unequal.
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compareTexts(const zem_utils::String& a, const zem_utils::String& b) {
    // Only the sign of the text comparison counts: 7 becomes 1 and -7 becomes -1.
    return compareValues(a.compare(b), 0);
}

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(FormControlPoint);
ZEMMATH_DEFINE_TYPED_OBJECT(FormControl);
ZEMMATH_DEFINE_TYPED_OBJECT(FormControlSet);

FormControlPoint::~FormControlPoint() = default;
FormControl::~FormControl() = default;
FormControlSet::~FormControlSet() = default;

bool FormControlPoint::operator<(const FormControlPoint& other) const {
    // A nonzero order settles it: values 2.0 and 5.0 give -1, hence true; a tie falls through to
    // the texts.
    if (const int order = compareValues(getValue(), other.getValue())) {
        return order < 0;
    }
    if (const int order = compareTexts(getFirstText(), other.getFirstText())) {
        return order < 0;
    }
    return compareTexts(getSecondText(), other.getSecondText()) < 0;
}

bool FormControlPoint::operator==(const FormControlPoint& other) const {
    return getValue() == other.getValue() && getFirstText() == other.getFirstText() &&
           getSecondText() == other.getSecondText();
}

FormControlPoint* FormControl::getFirst() const {
    return detail::firstOf(*this);
}

FormControlPoint* FormControl::getLast() const {
    return detail::lastOf(*this);
}

bool FormControl::operator<(const FormControl& other) const {
    if (const int order = compareValues(getKind(), other.getKind())) {
        return order < 0;
    }
    if (const int order = compareTexts(getFirstText(), other.getFirstText())) {
        return order < 0;
    }
    if (const int order = compareTexts(getSecondText(), other.getSecondText())) {
        return order < 0;
    }
    // Of two controls that differ only in their points neither is less, yet `==` tells them apart.
    return getNumber() < other.getNumber();
}

bool FormControl::operator==(const FormControl& other) const {
    if (getKind() != other.getKind() || getFirstText() != other.getFirstText() ||
        getSecondText() != other.getSecondText() || getNumber() != other.getNumber()) {
        return false;
    }
    const std::uint32_t count = getNumberOfElements();
    // Matching counts keep the shared index valid for both lists in the loop.
    if (count != other.getNumberOfElements()) {
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!(*getElement(i) == *other.getElement(i))) {
            return false;
        }
    }
    return true;
}

FormControl* FormControlSet::getFirst() const {
    return detail::firstOf(*this);
}

FormControl* FormControlSet::getLast() const {
    return detail::lastOf(*this);
}

bool FormControlSet::isEqual(const FormControlSet& a, const FormControlSet& b) {
    const std::uint32_t count = a.getNumberOfElements();
    if (count != b.getNumberOfElements()) {
        return false;
    }
    // Position matters: the same controls in another order are unequal. Two empty sets are equal.
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!(*a.getElement(i) == *b.getElement(i))) {
            return false;
        }
    }
    return true;
}

} // namespace zem_math
