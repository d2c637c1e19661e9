#include <zemmath/foundation/points/vector.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace zem_math {

namespace {

/// The floating-point exceptions, as FE_ flags, that the host has made trap on this thread.
int enabledTraps() {
#if defined(_WIN32)
    // A cleared mask bit of the control word is an enabled trap.
    const unsigned int control = _controlfp(0, 0);
    return ((control & _EM_ZERODIVIDE) == 0 ? FE_DIVBYZERO : 0) |
           ((control & _EM_INVALID) == 0 ? FE_INVALID : 0) |
           ((control & _EM_OVERFLOW) == 0 ? FE_OVERFLOW : 0);
#elif defined(__GLIBC__)
    const int traps = fegetexcept();
    return traps < 0 ? 0 : traps;
#else
    return 0;
#endif
}

enum class NaNKind {
    None,
    Quiet,
    Signalling
};

/// Whether `value` is a NaN and of which kind, read from its bits: a comparison of a signalling
/// NaN raises the invalid operation itself, so it cannot be told by one.
NaNKind nanKind(double value) {
    constexpr std::uint64_t kExponent = 0x7FF0000000000000u;
    constexpr std::uint64_t kFraction = 0x000FFFFFFFFFFFFFu;
    constexpr std::uint64_t kQuietBit = 0x0008000000000000u;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    if ((bits & kExponent) != kExponent || (bits & kFraction) == 0) {
        return NaNKind::None;
    }
    return (bits & kQuietBit) != 0 ? NaNKind::Quiet : NaNKind::Signalling;
}

/// The exception that `dividend / divisor` raises: division by zero, invalid (also for a
/// signalling NaN) or overflow; 0 for none of these (underflow and inexact results are not looked
/// at).
int raisedBy(double dividend, double divisor) {
    const NaNKind first = nanKind(dividend);
    const NaNKind second = nanKind(divisor);
    if (first == NaNKind::Signalling || second == NaNKind::Signalling) {
        return FE_INVALID;
    }
    if (first == NaNKind::Quiet || second == NaNKind::Quiet) {
        return 0;
    }
    if (divisor == 0.0) {
        if (dividend == 0.0) {
            return FE_INVALID;
        }
        return std::isinf(dividend) ? 0 : FE_DIVBYZERO;
    }
    if (std::isinf(divisor)) {
        return std::isinf(dividend) ? FE_INVALID : 0;
    }
    if (std::isinf(dividend)) {
        return 0;
    }
    // |divisor| < 1 keeps the product below DBL_MAX.
    const bool overflows =
        std::abs(divisor) < 1.0 && std::abs(dividend) > std::abs(divisor) * DBL_MAX;
    return overflows ? FE_OVERFLOW : 0;
}

} // namespace

double componentQuotient(double dividend, double divisor) {
    const int raised = raisedBy(dividend, divisor);
    if (raised != 0 && (enabledTraps() & raised) != 0) {
        return 0.0;
    }
    return dividend / divisor;
}

} // namespace zem_math
