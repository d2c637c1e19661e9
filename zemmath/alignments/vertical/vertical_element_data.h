#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math {

/// How far two vertical curves may overlap or miss each other, in metres, and still count as
/// meeting end to start: a profile whose PVI chainages and curve lengths are kept to the
/// millimetre rounds back-to-back curves into each other by up to about that much. A curve that
/// meets its predecessor within it starts at the predecessor's end; an overlap any larger would
/// shorten or drop a curve, so a profile refuses it.
inline constexpr double kCurveJoinTolerance = 0.001;

/// Whether `gap`, from the end of a curve to the start of the next one in metres, lies within
/// `kCurveJoinTolerance` of 0, either way round. A gap is worked out from stored chainages and
/// lengths up to `scale` in size, so the allowance also takes their rounding: values that meet
/// within exactly a millimetre still meet. False when the gap is not finite.
[[nodiscard]] inline bool curvesMeet(double gap, double scale) {
    return std::isfinite(gap) &&
           std::abs(gap) <= kCurveJoinTolerance + 8.0 * kDoubleEpsilon * std::abs(scale);
}

/// One vertical element in intersection-point form, the record in which elements and containers
/// hand definitions to each other.
///
/// Chainages, heights and lengths are metres. A record of zero length (within 1e-12) is one point
/// of the profile, at its PVI chainage and height. The radius is that of a circular vertical arc,
/// signed: positive for a sag (the centre above), negative for a crest; it is 0 for a parabola and
/// for a point. A default record is all zeros.
class ZEMMATH_API CVerticalElementData {
public:
    double pviChainage = 0.0;   ///< Chainage of the intersection of the two grades.
    double height = 0.0;        ///< Height at the PVI.
    double length = 0.0;        ///< Horizontal length of the curve.
    double startChainage = 0.0; ///< Where the curve begins: the PVI less half the length.
    double radius = 0.0;        ///< Signed radius of an arc.

    CVerticalElementData() = default;
    /// As `setCurve`.
    CVerticalElementData(double chainage, double pviHeight, double curveLength);

    void copyFrom(const CVerticalElementData& other) { *this = other; }

    /// A point: length and radius 0, the start at the point.
    void setPoint(double chainage, double pointHeight);
    /// A curve centred on its PVI, radius 0.
    void setCurve(double chainage, double pviHeight, double curveLength);
    void setAll(double chainage, double pviHeight, double curveLength, double curveStart,
                double signedRadius);
    /// Moves the whole record so that its PVI lies at `chainage`.
    void setPviChainage(double chainage);
    void setHeight(double pviHeight) { height = pviHeight; }
    /// Sets the length and centres the curve on its PVI again; the radius stays.
    void setLength(double curveLength);

    /// Tests within 1e-12.
    ///@{
    [[nodiscard]] bool isPoint() const;
    [[nodiscard]] bool isArc() const;
    [[nodiscard]] bool hasZeroRadius() const;
    ///@}
    /// All five fields are finite.
    [[nodiscard]] bool isFinite() const;

    [[nodiscard]] double getEndChainage() const { return startChainage + length; }
    [[nodiscard]] double getRadius() const { return radius; }
    [[nodiscard]] double getArcRadius() const;
    /// The gap from this record's end to the start of `next`; negative where they overlap.
    [[nodiscard]] double getGapTo(const CVerticalElementData& next) const;

    /// All five fields agree within 1e-12.
    ///@{
    [[nodiscard]] bool isEqual(const CVerticalElementData& other) const;
    [[nodiscard]] bool operator==(const CVerticalElementData& other) const {
        return isEqual(other);
    }
    [[nodiscard]] bool operator!=(const CVerticalElementData& other) const {
        return !isEqual(other);
    }
    ///@}

    /// Whether `next` may follow this record in a profile: it overlaps this one by no more than
    /// `kCurveJoinTolerance` (`curvesMeet`), and its PVI lies more than 0.001 m further on, unless
    /// `next` is a point. False when either record is not finite.
    [[nodiscard]] bool isFollowedBy(const CVerticalElementData& next) const;
};

} // namespace zem_math
