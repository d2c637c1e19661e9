/*
 * Keeps an alignment's plan samples together with the indices of those that bound its elements,
 * and answers questions by station and by position. Adding a sample as a boundary also records its
 * index in `boundaries`, which the span and boundary-number queries read, so samples and indices
 * must be filled and cleared together. A point at a station comes from an exact sample if there is
 * one, otherwise from its two neighbours. The inside test treats the samples as a closed polygon
 * and passes its edges in order to a ray counter, whose state carries over from one edge to the
 * next.
 */
#include <zemmath/foundation/plane/segment_2d.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/stationing/detail/sample_boundaries.h>
#include <zemmath/stationing/detail/station_range.h>
#include <zemmath/stationing/sampling/alignment_2d_polyline.h>
#include <zemmath/stationing/sampling/point_transform_provider.h>

#include <algorithm>
#include <cmath>

namespace zem_math {
namespace {

/// Within this distance of the ray's line in North a vertex counts as lying on it.
constexpr double kOnRayTolerance = 0.0005;

const C2DPoint kUnsetPoint(kNaN, kNaN);

/// Counts the crossings of the ray that runs from `p` towards decreasing East with the closed
/// polygon `vertex(0) .. vertex(n - 1)`; true as soon as `p` lies within `tolerance` of an edge.
class RayCrossings {
public:
    RayCrossings(const C2DPoint& p, double tolerance) : point(p), edgeTolerance(tolerance) {}

    /// False when the point lies on the edge from `a` to `b`.
    bool addEdge(const C2DPoint& a, const C2DPoint& b) {
        const double x = point.x;
        // The larger tolerance is needed because the vertex test below has its own. With an edge
        // tolerance of 0, an edge from x + 0.0004 to x + 5 would be skipped although its neighbour
        // treats the shared vertex as lying on the ray, and the arrival and departure there would
        // no longer pair up.
        const double skipTolerance = std::max(edgeTolerance, kOnRayTolerance);
        if ((a.x < x - skipTolerance && b.x < x - skipTolerance) ||
            (a.x > x + skipTolerance && b.x > x + skipTolerance)) {
            return true;
        }
        if (C2DSegment(a, b).getDistance(point) <= edgeTolerance) {
            return false;
        }
        const bool onA = std::abs(a.x - x) <= kOnRayTolerance;
        const bool onB = std::abs(b.x - x) <= kOnRayTolerance;
        if (!onA && !onB) {
            addCrossing(a, b);
        } else {
            addVertexOnRay(a, b, onA, onB);
        }
        return true;
    }

    // Call it once, after the last edge, as it may raise the count. When the walk began at a
    // vertex on the ray, the edge arriving there comes last, so its side is compared here with the
    // side of the first departure.
    [[nodiscard]] bool isInside() {
        if (pending && firstSide == pendingSide) {
            ++count;
        }
        return count % 2 == 1;
    }

private:
    void addCrossing(const C2DPoint& a, const C2DPoint& b) {
        const double x = point.x;
        // Ends on the same side cannot cross the line. This also keeps the division below from a
        // zero divisor, since `a.x` and `b.x` differ once the sides do.
        if ((a.x < x) == (b.x < x)) {
            return;
        }
        // Finds the East at which the edge meets the line. From (0, 2) to (10, 6) with the point
        // at (5, 7) it is 2 + 4 * 5 / 10 = 4, which is below 7, so the ray is hit.
        if (a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) < point.y) {
            ++count;
        }
    }

    void addVertexOnRay(const C2DPoint& a, const C2DPoint& b, bool onA, bool onB) {
        const double x = point.x;
        // A vertex beyond the point is not on the ray, and an edge along the ray decides nothing:
        // a pending arrival waits for the edge that leaves the run.
        if ((onA && a.y > point.y) || (onB && b.y > point.y) || (onA && onB)) {
            return;
        }
        // An arrival is not counted yet, because whether the boundary crosses or turns back
        // depends on the side it leaves to.
        if (onB) {
            pending = true;
            pendingSide = a.x < x;
            return;
        }
        // A departure counts one. Arriving from one side and leaving to the other is thus one
        // crossing, while leaving to the side of arrival makes two and keeps the parity.
        ++count;
        if (!pending) {
            firstSide = b.x < x;
        } else if (pendingSide == (b.x < x)) {
            // The boundary touched the ray at a run of vertices and turned back.
            ++count;
        }
        pending = false;
        pendingSide = false;
    }

    C2DPoint point;
    double edgeTolerance;
    long long count = 0;
    bool pending = false;
    bool pendingSide = false;
    bool firstSide = false;
};

} // namespace

CAlignment2DPolyLine::CAlignment2DPolyLine(bool unique)
    : C2DPolyLine(unique), reference1(kUnsetPoint), reference2(kUnsetPoint),
      reference3(kUnsetPoint) {}

// When the base class does not take the sample, one already held at its station stands in for it,
// so an existing sample can still be made a boundary. False means that neither gave an index.
bool CAlignment2DPolyLine::addSample(const C2DPointAndStation& sample, std::int32_t& index) {
    if (C2DPolyLine::add(sample, index)) {
        return true;
    }
    return searchStation(sample.station, index);
}

// A sample that is not a boundary must really be added to give true; a boundary may also fall on
// one already held.
bool CAlignment2DPolyLine::add(const C2DPointAndStation& sample, bool asBoundary) {
    std::int32_t index = 0;
    if (!asBoundary) {
        return C2DPolyLine::add(sample, index);
    }
    if (!addSample(sample, index)) {
        return false;
    }
    insertBoundaryIndex(boundaries, index);
    return true;
}

// The type of the second argument picks the overload: an integer is an element number, a bool is
// the boundary flag.
bool CAlignment2DPolyLine::add(const C2DPointAndStation& sample, std::int32_t elementNumber) {
    std::int32_t index = 0;
    if (!addSample(sample, index)) {
        return false;
    }
    detail::addBoundariesUpTo(boundaries, elementNumber, index);
    return true;
}

void CAlignment2DPolyLine::setReferencePoints(const C2DPoint& p1, const C2DPoint& p2,
                                              const C2DPoint& p3) {
    reference1 = p1;
    reference2 = p2;
    reference3 = p3;
    // The box then covers the reference points as well as the samples, so it can be larger than
    // the polygon.
    addToBox(p1);
    addToBox(p2);
    addToBox(p3);
}

bool CAlignment2DPolyLine::isAnchored() const {
    return reference1.isValid() && reference2.isValid() && reference3.isValid() &&
           !(reference1 == reference2) && !(reference3 == reference1) &&
           !(reference2 == reference3);
}

std::int32_t CAlignment2DPolyLine::getPointIndex(std::int32_t i) const {
    return detail::boundaryPointIndex(boundaries, i);
}

bool CAlignment2DPolyLine::getBoundarySpan(std::int32_t i, std::int32_t& first,
                                           std::int32_t& last) const {
    return detail::boundarySpan(boundaries, i, count(), first, last);
}

bool CAlignment2DPolyLine::isBoundaryIndex(std::int32_t sampleIndex) const {
    return zem_math::isBoundaryIndex(boundaries, sampleIndex);
}

bool CAlignment2DPolyLine::isBoundaryStation(double station) const {
    std::int32_t index = 0;
    // The index is used only after an exact find; a station between two samples is not a boundary.
    return searchStation(station, index) && isBoundaryIndex(index);
}

std::int32_t CAlignment2DPolyLine::pointToBoundaryNumber(std::int32_t sampleIndex) const {
    return zem_math::pointToBoundaryNumber(boundaries, sampleIndex);
}

std::int32_t CAlignment2DPolyLine::findNearest(const C2DPoint& point, double* distance) const {
    const std::int32_t segment = findNearestSegment(point, distance);
    return segment < 0 ? -1 : pointToBoundaryNumber(segment);
}

bool CAlignment2DPolyLine::getRange(double& first, double& last) const {
    first = 0.0;
    last = 0.0;
    if (count() == 0) {
        return false;
    }
    // Taking the end samples as the range relies on the samples being in station order.
    first = getVertex(0).station;
    last = getVertex(count() - 1).station;
    return true;
}

bool CAlignment2DPolyLine::checkStation(double station) const {
    double first = 0.0;
    double last = 0.0;
    return getRange(first, last) && detail::isStationInRange(station, first, last);
}

bool CAlignment2DPolyLine::getPointAtStation(double station, C2DPoint& point) const {
    std::int32_t index = 0;
    C2DPoint found;
    if (searchStation(station, index)) {
        found = getVertex(index).point;
    } else {
        double t = 0.0;
        // After a miss, `index` is the place where the station would go, so its neighbours are
        // `index - 1` and `index`. With three samples, 0 lies before the first and 3 after the
        // last; both give false, as nothing is extrapolated.
        if (index <= 0 || index >= count() ||
            !detail::spanFraction(station, getVertex(index - 1).station, getVertex(index).station,
                                  t)) {
            return false;
        }
        const C2DPoint before = getVertex(index - 1).point;
        const C2DPoint after = getVertex(index).point;
        // A sample without a plan position (an unset marker, the largest double say) leaves none
        // between it and its neighbours, rather than a point halfway to the marker.
        if (!isValidValue(before.x) || !isValidValue(before.y) || !isValidValue(after.x) ||
            !isValidValue(after.y)) {
            return false;
        }
        found = C2DPoint::getInterpolated(before, after, t);
    }
    // An exact find has skipped the marker test above, so a NaN position is caught here. `point`
    // is written after this check and keeps its value on failure.
    if (!std::isfinite(found.x) || !std::isfinite(found.y)) {
        return false;
    }
    point = found;
    return true;
}

bool CAlignment2DPolyLine::IsPointInside(const C2DPoint& point, double tolerance) const {
    const std::int32_t n = count();
    if (n < 3) {
        return false;
    }
    // A cheap refusal before the walk over the edges. A box widened by reference points just
    // refuses fewer points; the edges still decide.
    if (point.x <= getMinFirst() - tolerance || point.x >= getMaxFirst() + tolerance ||
        point.y <= getMinSecond() - tolerance || point.y >= getMaxSecond() + tolerance) {
        return false;
    }
    RayCrossings crossings(point, tolerance);
    // Starting from the last sample makes the closing edge the first one, so the polygon needs no
    // repeated end point.
    C2DPoint previous = getVertex(n - 1).point;
    for (std::int32_t i = 0; i < n; ++i) {
        const C2DPoint current = getVertex(i).point;
        if (!crossings.addEdge(previous, current)) {
            return true;
        }
        previous = current;
    }
    return crossings.isInside();
}

bool CAlignment2DPolyLine::transform(IPointTransformProvider& provider) {
    bool ok = C2DPolyLine::transform(provider);
    for (TIpKeyPoints& record : ipRecords) {
        for (C2DPoint* p : {&record.intersectionPoint, &record.spiralInStart, &record.arcStart,
                            &record.spiralOutStart}) {
            // The first failure, including one in the base class, ends the work; points converted
            // before it keep their new values.
            if (!ok) {
                return false;
            }
            ok = provider.transform(p->x, p->y);
        }
    }
    return ok;
}

void CAlignment2DPolyLine::reset() {
    C2DPolyLine::reset();
    // The boundaries are indices into the samples, so they would point at nothing once the samples
    // are gone.
    boundaries.clear();
    ipRecords.clear();
    reference1 = reference2 = reference3 = kUnsetPoint;
    edgeFlag = 0;
}

} // namespace zem_math
