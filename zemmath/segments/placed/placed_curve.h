#pragma once

#include <zemmath/segments/placed/curve_placement.h>
#include <zemmath/segments/primitives/curve_geom_arc.h>

#include <type_traits>

namespace zem_math {

/// A segment of the kind `Interface` (`CGenericLine`, `CGenericArc` or `CGenericSpiral`) made of a
/// local `Primitive` placed in the plane (see `TCurvePlacement`). It answers the interface's
/// operations from the primitive: points, directions and the curvature at a distance, steps, the
/// end point and the end direction. Its range mode starts strict; the concrete curve classes
/// choose their own. `getPointAt` fails more than 0.001 m beyond either end whatever the mode.
template <class Interface, class Primitive>
class TPlacedCurve : public Interface, public TCurvePlacement<Primitive> {
    using Placement = TCurvePlacement<Primitive>;

public:
    using Interface::getNextPoint;
    using Interface::getPointAt;
    using Interface::getPointAtOffset;
    using Placement::getOptionalValue;
    using Placement::getProjection;
    using Placement::getRotation;
    using Placement::setOrigin;

    TPlacedCurve() = default;
    TPlacedCurve(const TPlacedCurve&) = default;
    TPlacedCurve& operator=(const TPlacedCurve&) = default;

    /// Copies the range mode, the placement and the primitive.
    void copyFrom(const TPlacedCurve& other) {
        if (this != &other) {
            *this = other;
        }
    }

    bool isValid() const override { return Placement::isValid(); }
    double getStartNorth() const override { return this->originNorth; }
    double getStartEast() const override { return this->originEast; }
    double getEndNorth() const override { return Placement::getEndNorth(); }
    double getEndEast() const override { return Placement::getEndEast(); }
    double getTotalLength() const override { return Placement::getTotalLength(); }
    void getStartAzimuth(CPlaneAngle& direction) const override {
        Placement::getStartAzimuth(direction);
    }
    bool getEndAzimuth(CPlaneAngle& direction) const override {
        return Placement::getEndAzimuth(direction);
    }
    /// False for a curve that is not valid.
    bool getAzimuthAt(double distance, CPlaneAngle& direction) const override {
        if (!isValid()) {
            return false;
        }
        direction.setDegrees(getAzimuthDegAt(distance));
        return true;
    }
    double getAzimuthDegAt(double distance) const override {
        return Placement::getAzimuthDegAt(distance);
    }
    double getCurvatureAt(double distance) const override {
        if constexpr (std::is_base_of_v<CCurveGeomLine, Primitive>) {
            static_cast<void>(distance);
            return 0.0;
        } else if constexpr (std::is_same_v<Primitive, CCurveGeomArc>) {
            static_cast<void>(distance);
            return this->geom.getCurvature();
        } else {
            return this->geom.getCurvatureAt(distance);
        }
    }
    double getStepLength(double distance, double tolerance) const override {
        return Placement::getStepLength(distance, tolerance);
    }
    double getNextPoint(double distance, double tolerance, double& north,
                        double& east) const override {
        return Placement::getNextPoint(distance, tolerance, north, east);
    }
    bool getPointAt(double distance, double& north, double& east) const override {
        return Placement::getPointAt(distance, north, east);
    }
    bool getPointAtOffset(double distance, double offset, double& north,
                          double& east) const override {
        return Placement::getPointAtOffset(distance, offset, north, east);
    }
};

} // namespace zem_math
