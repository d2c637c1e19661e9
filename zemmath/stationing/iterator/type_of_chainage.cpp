/*
 * Answers membership questions on a set of kinds by masking its word, with two codes handled as
 * queries before a bit is looked up.
 */
#include <zemmath/stationing/iterator/type_of_chainage.h>

#include <initializer_list>

namespace zem_math {

// NOLINTBEGIN(readability-redundant-declaration): the exported definitions a host binds to
constexpr std::uint32_t CTypeOfChainage::kHorzMask;
constexpr std::uint32_t CTypeOfChainage::kVertMask;
// NOLINTEND(readability-redundant-declaration)

namespace {

/// Kinds 0 to 8.
constexpr std::uint32_t kAllKindsMask = 0x1FFU;
/// Kinds 1, 5, 6, 7 and 8.
constexpr std::uint32_t kSettledMask = 0x1E2U;

} // namespace

bool CTypeOfChainage::Includes(std::uint8_t kind) const {
    // Must come before the bit test: 11 is below 32, so it would otherwise test a plain bit.
    if (kind == kChainageNoKind) {
        return word == 0;
    }
    if (kind == kChainageAllKinds) {
        return (word & kAllKindsMask) == kAllKindsMask;
    }
    return (word & bit(kind)) != 0;
}

// As `k1`, code 11 asks whether the set is empty; in the other places it is a filler and is
// skipped.
bool CTypeOfChainage::HasOneOfTypes(std::uint8_t k1, std::uint8_t k2, std::uint8_t k3,
                                    std::uint8_t k4, std::uint8_t k5) const {
    if (Includes(k1)) {
        return true;
    }
    for (const std::uint8_t kind : {k2, k3, k4, k5}) {
        if (kind != kChainageNoKind && Includes(kind)) {
            return true;
        }
    }
    return false;
}

// Kinds 3 and 4 do not count: {1, 5, 6, 7, 8} gives false, {1, 3, 4, 6, 7, 8} gives true.
bool CTypeOfChainage::HasUnsetTypes() const {
    return (word & kSettledMask) != kSettledMask;
}

} // namespace zem_math
