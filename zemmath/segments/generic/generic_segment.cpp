/*
 * Provides the behaviour that segments share: point overloads that forward to the coordinate
 * versions, with x as North and y as East, and heights interpolated between the two ends. Segments
 * carry no height by default, so height queries by distance answer false until a derived class
 * overrides both end getters.
 */
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/generic/generic_segment.h>

#include <utility>

namespace zem_math {

ZEMMATH_DEFINE_TYPED_OBJECT(CGenericSegment);

CGenericSegment::~CGenericSegment() = default;

C2DPoint CGenericSegment::getStartPoint() const {
    return {getStartNorth(), getStartEast()};
}

C2DPoint CGenericSegment::getEndPoint() const {
    return {getEndNorth(), getEndEast()};
}

double CGenericSegment::getNextPoint(double distance, double tolerance, C2DPoint& point) const {
    // The coordinates go by reference, so the derived class writes straight into the caller's
    // point.
    return getNextPoint(distance, tolerance, point.x, point.y);
}

bool CGenericSegment::getPointAt(double distance, C2DPoint& point) const {
    return getPointAt(distance, point.x, point.y);
}

bool CGenericSegment::getPointAtOffset(double distance, double offset, C2DPoint& point) const {
    return getPointAtOffset(distance, offset, point.x, point.y);
}

bool CGenericSegment::getStationOffset(const C2DPoint& point, double& distance,
                                       double& offset) const {
    return getStationOffset(point.x, point.y, distance, offset);
}

bool CGenericSegment::getDistanceTo(const C2DPoint& point, double& distance) const {
    return getDistanceTo(point.x, point.y, distance);
}

bool CGenericSegment::getStartHeight(double& /*height*/) const {
    return false;
}

bool CGenericSegment::getEndHeight(double& /*height*/) const {
    return false;
}

bool CGenericSegment::getHeightAt(double distance, double& height) const {
    double startHeight = 0.0;
    double endHeight = 0.0;
    if (!getEndHeight(endHeight) || !getStartHeight(startHeight)) {
        return false;
    }
    const double length = getTotalLength();
    // Weights each end by the distance to the other, after ruling out a division by zero. With
    // length 10 and heights 100 and 104, distance 2.5 gives (7.5 * 100 + 2.5 * 104) / 10 = 101.
    height = isZero(length) ? endHeight
                            : ((length - distance) * startHeight + distance * endHeight) / length;
    return true;
}

bool CGenericSegment::getHeightAt(const C2DPoint& point, double& height) const {
    return getHeightAt(point.x, point.y, height);
}

bool CGenericSegment::getHeightAt(double north, double east, double& height) const {
    double distance = 0.0;
    double offset = 0.0;
    // The offset is dropped, so points beside the same station share one height.
    return getStationOffset(north, east, distance, offset) && getHeightAt(distance, height);
}

bool CGenericSegment::Accept(CGenericSegmentVisitor& visitor) {
    // The cast selects the const overload; without it this function would call itself endlessly.
    return std::as_const(*this).Accept(visitor);
}

} // namespace zem_math
