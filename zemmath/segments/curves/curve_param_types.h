#pragma once

#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

/// The entry form of a radius-like value of a curve.
enum ECurveRadiusType : std::int32_t {
    /// The radius, in metres.
    kRadiusFormRadius = 1,
    /// The degree of curve by the chord definition: the angle, in degrees, of a chord of 100 m.
    kRadiusFormChordDegree = 2,
    /// The degree of curve by the arc definition: the angle, in degrees, of an arc of 100 m.
    kRadiusFormArcDegree = 3,
    /// A radius-like value that the conversions take over unchanged.
    kRadiusFormPlain = 4,
};

/// The entry form of a length-like value of a circular curve, or of a spiral's length.
enum ECurveLengthType : std::int32_t {
    /// The deflection angle (the arc's central angle), in degrees.
    kLengthFormDeflection = 1,
    /// The arc length, in metres.
    kLengthFormArcLength = 2,
    /// The long chord, in metres.
    kLengthFormChord = 3,
    /// The tangent length from the intersection point to a tangent point, in metres.
    kLengthFormTangent = 4,
    /// The middle ordinate, in metres.
    kLengthFormMiddleOrdinate = 5,
    /// The spiral parameter A, in metres (A^2 = R L).
    kLengthFormSpiralParameter = 6,
    /// The external distance, in metres.
    kLengthFormExternal = 7,
};

/// The law of a transition spiral.
enum ESpiralLawType : std::int32_t {
    kSpiralLawClothoid = 1,
    kSpiralLawCubicParabola = 2,
};

/// The entry-form word of a curve: in which form each of its defining values was entered. Five
/// 3-bit fields of one 32-bit word; the other bits belong to no field and only `setAll` and
/// assignment write them. 0 in a field means that no form was given.
///
/// A setter keeps the low three bits of its argument, so 9 is stored as 1, and leaves the other
/// bits of the word alone. Nothing here validates a code: see `IsValidRadiusType` and
/// `IsValidCurveParamType`. The meaning of each field depends on the curve that holds the word.
class ZEMMATH_API CCurveParamTypes {
public:
    CCurveParamTypes() = default;

    /// The form of the first radius-like value (bits 4-6), an `ECurveRadiusType`.
    std::uint32_t getRadiusType() const { return getField(kRadiusShift); }
    void setRadiusType(std::uint32_t code) { setField(kRadiusShift, code); }
    /// The form of the first length-like value (bits 7-9), an `ECurveLengthType`.
    std::uint32_t getLengthType() const { return getField(kLengthShift); }
    void setLengthType(std::uint32_t code) { setField(kLengthShift, code); }
    /// The form of a second length-like value (bits 10-12), an `ECurveLengthType`.
    std::uint32_t getSecondLengthType() const { return getField(kSecondLengthShift); }
    void setSecondLengthType(std::uint32_t code) { setField(kSecondLengthShift, code); }
    /// The form of a second radius-like value (bits 13-15), an `ECurveRadiusType`.
    std::uint32_t getSecondRadiusType() const { return getField(kSecondRadiusShift); }
    void setSecondRadiusType(std::uint32_t code) { setField(kSecondRadiusShift, code); }
    /// The spiral law (bits 16-18), an `ESpiralLawType`.
    std::uint32_t getSpiralType() const { return getField(kSpiralShift); }
    void setSpiralType(std::uint32_t code) { setField(kSpiralShift, code); }

    /// Replaces the whole word, the bits outside the fields included.
    void setAll(std::uint32_t newWord) { word = newWord; }
    std::uint32_t getAll() const { return word; }

private:
    static constexpr std::uint32_t kFieldMask = 7;
    static constexpr int kRadiusShift = 4;
    static constexpr int kLengthShift = 7;
    static constexpr int kSecondLengthShift = 10;
    static constexpr int kSecondRadiusShift = 13;
    static constexpr int kSpiralShift = 16;

    std::uint32_t getField(int shift) const { return (word >> shift) & kFieldMask; }
    void setField(int shift, std::uint32_t code) {
        word = (word & ~(kFieldMask << shift)) | ((code & kFieldMask) << shift);
    }

    std::uint32_t word = 0;
};

} // namespace zem_math
