#pragma once

#include <zemmath/foundation/export.h>

namespace zem_math {

/// How far two vertical curves may overlap, in metres, and still count as meeting end to start:
/// the rounding of chainages up to 1e6 m and of the half lengths that place the curves on their
/// PVIs. An overlap any larger would shorten or drop a curve, so a profile refuses it.
inline constexpr double kCurveJoinTolerance = 1e-9;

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
    /// `kCurveJoinTolerance`, and its PVI lies more than 0.001 m further on, unless `next` is a
    /// point. False when either record is not finite.
    [[nodiscard]] bool isFollowedBy(const CVerticalElementData& next) const;
};

} // namespace zem_math
