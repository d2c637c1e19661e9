#pragma once

#include <zemmath/foundation/class_allocation.h>
#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

class CRoadCrossSection;
class CRoadCrossSectPoint;

/// One side of a cross section beyond its outermost point: the cut and fill slopes that meet the
/// terrain, and the hinge at which they start.
///
/// A ratio is the horizontal run per unit rise going outward: the library's builders make a cut
/// ratio positive and a fill ratio negative, and 0 (within 1e-12) stands for a vertical slope. A
/// gradient is the reciprocal, the rise per metre going outward; it is 0 for a vertical or missing
/// slope, so nothing divides by zero. The hinge is the explicit override when one is set, else the
/// section's outermost point on this side. Offsets and elevations are in metres, offsets signed as
/// the section's. Queries answer false, leaving their outputs alone, without the hinge or ratio
/// they need.
class ZEMMATH_API CRoadCrossSectionSide {
public:
    ZEMMATH_CLASS_ALLOCATION;

    /// A side of `owner` without ratios; `isRight` picks the right side.
    CRoadCrossSectionSide(CRoadCrossSection* owner, bool isRight);
    /// The same with a cut and a fill ratio; NaN for a ratio that is missing.
    CRoadCrossSectionSide(CRoadCrossSection* owner, bool isRight, double cut, double fill);
    CRoadCrossSectionSide(const CRoadCrossSectionSide&) = default;
    CRoadCrossSectionSide& operator=(const CRoadCrossSectionSide&) = default;
    virtual ~CRoadCrossSectionSide();

    [[nodiscard]] virtual bool isRightSide() const;
    /// Whether the ratio is set (not NaN).
    ///@{
    [[nodiscard]] virtual bool hasCutRatio() const;
    [[nodiscard]] virtual bool hasFillRatio() const;
    ///@}
    /// Whether the ratio is set and 0 within 1e-12.
    ///@{
    [[nodiscard]] virtual bool isCutVertical() const;
    [[nodiscard]] virtual bool isFillVertical() const;
    ///@}
    /// The ratio; 0 when missing.
    ///@{
    [[nodiscard]] virtual double getCutRatio() const;
    [[nodiscard]] virtual double getFillRatio() const;
    ///@}
    /// The gradient; 0 when missing or vertical.
    ///@{
    [[nodiscard]] virtual double getCutGradient() const;
    [[nodiscard]] virtual double getFillGradient() const;
    ///@}

    /// Stores the ratio as it is; NaN makes it missing.
    ///@{
    void setCutRatio(double ratio) { cutRatio = ratio; }
    void setFillRatio(double ratio) { fillRatio = ratio; }
    ///@}
    /// Stores the reciprocal; a gradient within 1e-12 of 0 gives a vertical slope.
    ///@{
    void setCutGradient(double gradient);
    void setFillGradient(double gradient);
    ///@}
    /// Makes the ratio missing.
    ///@{
    void clearCutRatio();
    void clearFillRatio();
    ///@}
    /// Sets the hinge to this elevation and offset, in metres, whatever the points say.
    void setOverrideValues(double elevation, double offset);
    /// The hinge becomes `point`; null clears the override.
    void setOverrideFromPoint(const CRoadCrossSectPoint* point);
    void clearOverrideValues() { overrideSet = 0; }

    /// The outermost point of this side; null for an empty section.
    [[nodiscard]] CRoadCrossSectPoint* getHingePoint() const;
    /// The hinge's elevation and offset, or one of them; false without an override or a point.
    ///@{
    bool getHinge(double& elevation, double& offset) const;
    bool getHingeElevation(double& elevation) const;
    bool getHingeOffset(double& offset) const;
    ///@}
    /// The distance from the hinge going outward; from offset 0 without a hinge.
    [[nodiscard]] double toOutwardDistance(double offset) const;
    /// The offset at `distance` outward from the hinge.
    [[nodiscard]] double fromOutwardDistance(double distance) const;
    /// Whether `offset` lies at or beyond the hinge going outward, or within 0.001 m of it; false
    /// without a hinge or without any ratio.
    [[nodiscard]] bool isOnSlope(double offset) const;
    /// Whether a side slope from the hinge can reach `elevation`.
    [[nodiscard]] bool isElevationReachable(double elevation) const;
    /// The offset at which the side slope, starting at the hinge raised by `dz`, reaches
    /// `elevation`, and the gradient used. False for a vertical slope and when the slope that is
    /// needed is missing.
    bool getCatchOffset(double elevation, double& offset, double* gradient, double dz) const;
    /// The side-slope elevation at `offset` when the slope from the hinge raised by `dz` heads for
    /// terrain at `terrainElevation`, and the gradient used.
    bool getHeightToTerrain(double offset, double terrainElevation, double& elevation,
                            double* gradient, double dz) const;
    /// The elevation at `offset` on the cut or the fill slope from the hinge (the hinge's own for
    /// a vertical slope); false without that ratio or a hinge.
    ///@{
    bool getHeightOnCutSlope(double offset, double& elevation) const;
    bool getHeightOnFillSlope(double offset, double& elevation) const;
    ///@}

private:
    CRoadCrossSection* section;
    std::uint8_t side;
    double cutRatio;
    double fillRatio;
    std::uint8_t overrideSet = 0;
    double overrideElevation = 0.0;
    double overrideOffset = 0.0;
};

} // namespace zem_math
