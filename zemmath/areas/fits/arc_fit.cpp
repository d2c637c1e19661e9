/*
 * Fits a circle to plan points and trims it to the arc they occupy. The algebraic circle gives the
 * centre and radius; the azimuths of the points about that centre are then sorted, and the widest
 * gap between neighbours, counting the one across north, is left out. The version for points with
 * heights runs the same fit on their plan positions, then gives all four results one height.
 * Outputs are assigned only once the fit has succeeded.
 */
#include <zemmath/areas/fits/arc_fit.h>
#include <zemmath/areas/fits/detail/algebraic_circle.h>
#include <zemmath/foundation/angles/plane_angle.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zem_math {

namespace {

/// The direction from the centre to a point, in degrees [0, 360], and the point's index.
struct AngleRecord {
    double degrees;
    int index;
};

// std::sort does not keep equal elements in order, so the index breaks ties and the bounding index
// is repeatable when points share an azimuth.
bool compareAngleThenIndex(const AngleRecord& a, const AngleRecord& b) {
    return a.degrees < b.degrees || (a.degrees == b.degrees && a.index < b.index);
}

C2DPoint polarPoint(const C2DPoint& centre, double degrees, double distance) {
    return CPlaneAngle(degrees).getPolarPoint(distance, centre);
}

} // namespace

bool fitArcPoints(const std::vector<C2DPoint>& points, C2DPoint& centre, C2DPoint& start,
                  C2DPoint& middle, C2DPoint& end, int* startIndex, int* endIndex) {
    detail::FitCircle circle;
    if (!detail::algebraicCircle(points, circle)) {
        return false;
    }
    const C2DPoint fittedCentre(circle.centreX, circle.centreY);
    std::vector<AngleRecord> angles;
    angles.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const C2DPoint d = points[i] - fittedCentre;
        // With x as North and y as East, atan2(y, x) is an azimuth that grows clockwise.
        double degrees = std::atan2(d.y, d.x) * kDegreesPerRadian;
        if (degrees < 0.0) {
            degrees += kFullTurnDegrees;
        }
        angles.push_back({degrees, static_cast<int>(i)});
    }
    std::sort(angles.begin(), angles.end(), compareAngleThenIndex);

    // The largest empty sector, first across north, then between neighbours.
    double largestGap = angles.front().degrees + kFullTurnDegrees - angles.back().degrees;
    std::size_t first = 0;
    std::size_t last = angles.size() - 1;
    for (std::size_t i = 1; i < angles.size(); ++i) {
        const double gap = angles[i].degrees - angles[i - 1].degrees;
        // A gap between i - 1 and i makes the arc start at i and end at i - 1. Azimuths 10, 30 and
        // 350 have gaps of 20 across north, 20 and 320, so the arc runs from 350 to 30. On a tie
        // the sector found first stays.
        if (gap > largestGap) {
            largestGap = gap;
            first = i;
            last = i - 1;
        }
    }
    const AngleRecord& from = angles[first];
    const AngleRecord& to = angles[last];
    if (points.size() > 3) {
        start = polarPoint(fittedCentre, from.degrees, circle.radius);
        end = polarPoint(fittedCentre, to.degrees, circle.radius);
    } else {
        start = points[static_cast<std::size_t>(from.index)];
        end = points[static_cast<std::size_t>(to.index)];
    }
    // The sum may pass a full turn: from 350 with a gap of 320 it is 350 + 40 / 2 = 370, which is
    // azimuth 10.
    middle = polarPoint(fittedCentre, from.degrees + (kFullTurnDegrees - largestGap) / 2.0,
                        circle.radius);
    centre = fittedCentre;
    if (startIndex != nullptr) {
        *startIndex = from.index;
    }
    if (endIndex != nullptr) {
        *endIndex = to.index;
    }
    return true;
}

bool fitArc(const std::vector<TCoord3>& points, TCoord3& centre, TCoord3& start, TCoord3& middle,
            TCoord3& end) {
    std::vector<C2DPoint> plan;
    plan.reserve(points.size());
    for (const TCoord3& p : points) {
        plan.push_back(p.get2D());
    }
    C2DPoint c, s, m, e;
    int first = -1;
    int last = -1;
    if (!fitArcPoints(plan, c, s, m, e, &first, &last)) {
        return false;
    }
    centre = c;
    start = s;
    middle = m;
    end = e;
    const double height =
        (points[static_cast<std::size_t>(first)].z + points[static_cast<std::size_t>(last)].z) /
        2.0;
    // Pointers, because a list of the points themselves would hold copies and leave the caller's
    // results without a height.
    for (TCoord3* p : {&centre, &start, &middle, &end}) {
        p->z = height;
        p->setValid(TCoord3::kMaskZ);
    }
    return true;
}

} // namespace zem_math
