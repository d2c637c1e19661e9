/*
 * Decides whether a stop offered to a search becomes its best, joins it or is dropped. The shared
 * step asks the direction's class for the bounds test, then moves the far bound to the accepted
 * value, so later offers face a narrower window.
 */
#include <zemmath/stationing/iterator/flagged_chainage.h>

#include <cmath>

namespace zem_math {

// NOLINTBEGIN(readability-redundant-declaration): the exported definitions a host binds to
constexpr double CFlaggedChainage::kMergeTolerance;
// NOLINTEND(readability-redundant-declaration)

CFlaggedChainage::~CFlaggedChainage() = default;

bool CFlaggedChainage::IsCandidate(double x, std::uint8_t kind) {
    if (!IsInWindow(x, a, b)) {
        return false;
    }
    // With the best at 120, an offer of 119.9996 is 0.0004 away and joins it; `b` stays 120, so
    // repeated joins cannot make it drift.
    if (std::fabs(x - b) > kMergeTolerance) {
        kinds = CTypeOfChainage();
        b = x;
    }
    if (kind != kChainageNoKind) {
        kinds.AddType(kind);
    }
    return true;
}

CFlaggedChainage& CFlaggedChainage::operator+=(double d) {
    a += d;
    b += d;
    return *this;
}

CFlaggedChainage& CFlaggedChainage::operator-=(double d) {
    return *this += -d;
}

CFlaggedChainageForward::~CFlaggedChainageForward() = default;

bool CFlaggedChainageForward::IsInWindow(double x, double nearBound, double farBound) const {
    // The near bound is kept out so that the current stop is not found again: from 100, 100.0004
    // is refused and 100.001 passes.
    return nearBound + kMergeTolerance < x && x <= farBound + kMergeTolerance;
}

CFlaggedChainageBackward::~CFlaggedChainageBackward() = default;

bool CFlaggedChainageBackward::IsInWindow(double x, double nearBound, double farBound) const {
    return farBound - kMergeTolerance <= x && x < nearBound - kMergeTolerance;
}

} // namespace zem_math
