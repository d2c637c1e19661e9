#pragma once

#include <zemmath/foundation/class_allocation.h>
#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

/// The kinds of stop of a chainage walk. A kind is an 8-bit code; codes 10 and 11 are queries.
enum EChainageKind : std::uint8_t {
    kChainageRegular = 0,      ///< a regular station: a multiple of the station interval
    kChainageElementStart = 1, ///< start of a horizontal element, and the end of the last one
    kChainageAnglePoint = 2,   ///< the direction jumps by more than 1e-7 rad at a joint
    kChainageCurveA = 3,       ///< midpoint of a circular arc (kinds 3, 4 and 5 all mean that)
    kChainageCurveB = 4,
    kChainageCurveC = 5,
    kChainageVertStart = 6, ///< start of a vertical element, and the end of the last one
    kChainageHighPoint = 7, ///< the grade turns from positive to negative
    kChainageLowPoint = 8,  ///< the grade turns from negative to positive
    kChainageAllKinds = 10, ///< query: all of kinds 0 to 8
    kChainageNoKind = 11,   ///< query: the empty set; an argument to skip; nothing to add
};

/// A set of chainage kinds in one unsigned 32-bit word, bit k standing for kind k.
///
/// A kind of 32 or more has no bit: adding or removing it changes nothing and testing it tests
/// the empty mask. Only `Includes` and `HasOneOfTypes` give codes 10 and 11 their query meaning;
/// elsewhere they are plain bits.
class ZEMMATH_API CTypeOfChainage {
public:
    ZEMMATH_CLASS_ALLOCATION;

    /// The horizontal kinds 1, 3, 4 and 5.
    static constexpr std::uint32_t kHorzMask = 0x3AU;
    /// The profile kinds 6, 7 and 8.
    static constexpr std::uint32_t kVertMask = 0x1C0U;

    /// The empty set.
    CTypeOfChainage() = default;
    /// The set of one kind.
    explicit CTypeOfChainage(std::uint8_t kind) { AddType(kind); }

    void AddType(std::uint8_t kind) { word |= bit(kind); }
    void Remove(std::uint8_t kind) { word &= ~bit(kind); }

    /// 11: whether the set is empty; 10: whether kinds 0 to 8 are all set; else whether the
    /// kind's bit is set.
    [[nodiscard]] bool Includes(std::uint8_t kind) const;
    /// `Includes(k1)`, or `Includes` of any of `k2` to `k5` that is not 11.
    [[nodiscard]] bool HasOneOfTypes(std::uint8_t k1, std::uint8_t k2, std::uint8_t k3,
                                     std::uint8_t k4, std::uint8_t k5) const;
    /// Any of kinds 1, 3, 4, 5.
    [[nodiscard]] bool HasHorzTypes() const { return (word & kHorzMask) != 0; }
    /// Any of kinds 6, 7, 8.
    [[nodiscard]] bool HasProfileTypes() const { return (word & kVertMask) != 0; }
    /// Any horizontal or profile kind. Kinds 0 and 2 are not key kinds.
    [[nodiscard]] bool HasKeyTypes() const { return HasHorzTypes() || HasProfileTypes(); }
    /// Not all of kinds 1, 5, 6, 7 and 8 are set.
    [[nodiscard]] bool HasUnsetTypes() const;
    void AddAllHorz() { word |= kHorzMask; }
    void AddAllVert() { word |= kVertMask; }

    /// The word itself.
    [[nodiscard]] std::uint32_t getWord() const { return word; }
    [[nodiscard]] bool operator==(const CTypeOfChainage& other) const { return word == other.word; }
    [[nodiscard]] bool operator!=(const CTypeOfChainage& other) const { return word != other.word; }

private:
    [[nodiscard]] static std::uint32_t bit(std::uint8_t kind) {
        return kind < 32U ? (std::uint32_t{1} << kind) : 0U;
    }

    std::uint32_t word = 0;
};

} // namespace zem_math
