#include <zemmath/areas/boundary/boundary_area.h>
#include <zemmath/areas/boundary/boundary_construction.h>
#include <zemmath/areas/boundary/boundary_cut.h>
#include <zemmath/areas/boundary/boundary_intersection.h>
#include <zemmath/areas/division/chord_division.h>
#include <zemmath/areas/division/detail/chord_swing.h>
#include <zemmath/areas/division/detail/part_check.h>
#include <zemmath/cogo/plane/circular_area.h>
#include <zemmath/cogo/plane/polar.h>
#include <zemmath/cogo/plane/triangle.h>
#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/values/value_interval.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace zem_math {
namespace {

constexpr double kPointTolerance = 1e-6;
constexpr double kParallelAzimuths = 1e-4;
constexpr double kSegmentExact = 1e-10;

bool near(const TCoord3& a, const TCoord3& b) {
    return a.isEqualXY(b, kPointTolerance);
}

bool segmentArea(const TAreaSegment& arc, double& area) {
    const double r = arc.radiusOrDirection;
    if (!(r > 0.0)) {
        return false;
    }
    (void)AreaOfCircularSegment(r, arc.length / r, area);
    return std::isfinite(area);
}

bool reversedCopy(const TAreaSegment& s, TAreaSegment& out) {
    return s.createReversed(out);
}

/// The parts on either side of the chord from P to Q of B, which begins at P.
int partsFromFarEnd(const TBoundary& b, const TCoord3& p, const TCoord3& q, TBoundary& part,
                    TBoundary& rest, TCoord3& farEnd) {
    if (!calcBoundaryList(part, b, p, q, true) || !calcBoundaryList(rest, b, p, q, false)) {
        return kCutFailed;
    }
    farEnd = q;
    return kCutSuccess;
}

bool parallelAzimuths(double a, double b) {
    const double difference = std::abs(NormalizeAngleSigned(a - b));
    return difference <= kParallelAzimuths || std::abs(difference - kPi) <= kParallelAzimuths;
}

int enlarge(const TBoundary& b, const TCoord3& p, double whole, double target, TBoundary& part,
            TBoundary& rest, TCoord3& farEnd) {
    const TAreaSegment& f = b.front();
    if (f.isArc()) {
        return kChordEnlargeArc;
    }
    if (b.size() < 2) {
        return kCutFailed;
    }
    const TAreaSegment& g = *std::next(b.begin());
    if (g.isArc()) {
        return kChordEnlargeArc;
    }
    if (parallelAzimuths(f.radiusOrDirection, g.radiusOrDirection)) {
        return kChordEnlargeStraight;
    }
    TBoundary cornerless;
    if (!calcBoundaryList(cornerless, b, p, g.end, false)) {
        return kCutFailed;
    }
    double cornerlessArea = 0.0;
    const int code = determineArea(cornerless, cornerlessArea);
    // A triangle without its corner is two straights on one line, which hold nothing.
    if (code == kAreaCodeCannotCompute && cornerless.size() == 2 &&
        !containsArcSegment(cornerless)) {
        cornerlessArea = 0.0;
    } else if (code != kAreaCodeSuccess) {
        return code;
    }
    const double ray = cornerlessArea < whole ? g.radiusOrDirection + kPi : g.radiusOrDirection;
    TCoord3 x = f.end;
    if (!calcArcSegmentHeight(x, f.end, p, NormalizeAngle2PiOpen(ray), target - whole)) {
        return kCutFailed;
    }
    TBoundary enlarged(std::next(b.begin()), b.end());
    enlarged.push_front(TAreaSegment(x, f.end));
    enlarged.push_front(TAreaSegment(p, x));
    TAreaSegment back;
    if (!reversedCopy(f, back)) {
        return kCutFailed;
    }
    part = enlarged;
    rest = TBoundary{TAreaSegment(p, x), TAreaSegment(x, f.end), back};
    // At a reflex corner the new sides can cross the old ones.
    if (diagnoseSelfIntersections(part, false) != kAreaCodeNone) {
        return kCutFailed;
    }
    farEnd = x;
    return kCutSuccess;
}

/// The walk's state: the working list, the candidate fan vertex and the last piece walked.
struct Walk {
    TBoundary w;
    TBoundary::const_iterator u;
    bool haveU = false;
    double mU = 0.0;
    TBoundary::const_iterator z;
    double m = 0.0;
};

/// Whether an arc bulges into the region: it turns against the boundary.
bool isInward(const TAreaSegment& s, bool clockwise) {
    return s.isArc() &&
           s.turn == (clockwise ? TAreaSegment::kCounterClockwise : TAreaSegment::kClockwise);
}

int divide(const TBoundary& b, const TCoord3& p, double whole, double target, TBoundary& part,
           TBoundary& rest, TCoord3& farEnd) {
    const bool clockwise = boundaryOrientation(b);
    const TAreaSegment& f = b.front();
    const TAreaSegment& l = b.back();
    Walk walk;
    walk.w.push_back(f);
    bool fixed = false;
    if (isInward(f, clockwise)) {
        fixed = true;
    } else if (f.isArc()) {
        double a = 0.0;
        if (!segmentArea(f, a)) {
            return kCutFailed;
        }
        if (a > target) {
            TCoord3 q = f.end;
            if (!pointOnArcForSegmentArea(f, target, q)) {
                return kCutFailed;
            }
            return partsFromFarEnd(b, p, q, part, rest, farEnd);
        }
        if (std::abs(a - target) <= kSegmentExact) {
            return partsFromFarEnd(b, p, f.end, part, rest, farEnd);
        }
        walk.u = b.begin();
        walk.haveU = true;
        walk.mU = a;
    }
    auto it = b.begin();
    bool closingArc = false;
    while (walk.m < target) {
        ++it;
        if (it == b.end()) {
            return kCutFailed;
        }
        const TAreaSegment& z = *it;
        walk.z = it;
        if (isInward(z, clockwise)) {
            fixed = true;
        }
        if (near(z.end, p)) {
            if (!z.isArc()) {
                return kCutFailed;
            }
            walk.w.push_back(z);
            closingArc = true;
            break;
        }
        walk.w.push_back(z);
        TAreaSegment k;
        if (l.isLine() && near(l.start, z.end)) {
            k = l;
        } else {
            k = TAreaSegment(z.end, p);
            const TCoord3 middle((z.end.x + p.x) / 2.0, (z.end.y + p.y) / 2.0, 0.0);
            if (k.length <= 0.0 || checkSegmentCrossesBoundary(k, b, false) ||
                !checkPointInsideBoundary(middle, b, true)) {
                continue;
            }
        }
        walk.w.push_back(k);
        double m = 0.0;
        const int code = determineArea(walk.w, m);
        if (code == kAreaCodeNoVertexArea) {
            walk.w.pop_back();
            continue;
        }
        if (code != kAreaCodeSuccess) {
            return code;
        }
        walk.m = std::max(0.0, m);
        if (walk.m < target) {
            if (!fixed) {
                walk.u = it;
                walk.haveU = true;
                walk.mU = walk.m;
            }
            walk.w.pop_back();
        }
    }
    if (!closingArc && std::abs(walk.m - target) <= detail::kAreaTargetTolerance) {
        return partsFromFarEnd(b, p, walk.z->end, part, rest, farEnd);
    }
    if (walk.haveU) {
        TBoundary rebuilt;
        rebuilt.push_back(TAreaSegment(p, walk.u->end));
        for (auto piece = std::next(walk.u); piece != std::next(walk.z); ++piece) {
            rebuilt.push_back(*piece);
        }
        if (!near(walk.z->end, p)) {
            rebuilt.push_back(TAreaSegment(walk.z->end, p));
        }
        walk.w = rebuilt;
    }
    const double wanted = target - walk.mU;
    TCoord3 q = p;
    if (walk.w.size() == 2) {
        const bool arcFirst = walk.w.front().isArc();
        TAreaSegment arc = walk.w.front();
        double d = wanted;
        if (!arcFirst) {
            if (!reversedCopy(walk.w.back(), arc)) {
                return kCutFailed;
            }
            d = whole - target;
        }
        if (!arc.isArc() || !pointOnArcForSegmentArea(arc, d, q)) {
            return kCutFailed;
        }
    } else if (walk.w.size() == 3 && !containsArcSegment(walk.w)) {
        const TAreaSegment& z = *walk.z;
        if (!calcArcSegmentHeight(q, z.start, p, z.radiusOrDirection, wanted)) {
            return kCutFailed;
        }
    } else {
        const int code = detail::swingChord(walk.w, p, wanted, q);
        if (code != kCutSuccess) {
            return code;
        }
    }
    return partsFromFarEnd(b, p, q, part, rest, farEnd);
}

} // namespace

int divideAreaIteratively(const TCoord3& p, const TCoord3& v, const double* targetArea,
                          const TBoundary& boundary, TBoundary& part, TBoundary& rest,
                          TCoord3& farEnd) {
    part.clear();
    rest.clear();
    if (targetArea == nullptr || !detail::isUsableArea(*targetArea) || !(*targetArea > 0.0)) {
        return kCutFailed;
    }
    const double target = *targetArea;
    const auto s = std::find_if(boundary.begin(), boundary.end(),
                                [&v](const TAreaSegment& piece) { return near(piece.start, v); });
    if (s == boundary.end()) {
        return kCutFailed;
    }
    bool withSense = false;
    if (s->containsPoint(p)) {
        if (near(p, v)) {
            return kCutFailed;
        }
    } else {
        const auto before = s == boundary.begin() ? std::prev(boundary.end()) : std::prev(s);
        if (!before->containsPoint(p)) {
            return kCutFailed;
        }
        withSense = true;
    }
    TBoundary b;
    if (!connectBoundary(boundary, p, withSense, b) || b.size() < 2) {
        return kCutFailed;
    }
    double whole = 0.0;
    if (determineArea(boundary, whole) != kAreaCodeSuccess) {
        return kCutFailed;
    }
    TCoord3 end = farEnd;
    const int code = whole < target ? enlarge(b, p, whole, target, part, rest, end)
                                    : divide(b, p, whole, target, part, rest, end);
    if (code != kCutSuccess) {
        return code;
    }
    if (!detail::reachesTarget(part, target, whole)) {
        return kCutFailed;
    }
    // A chord that leaves the parcel, such as that of a circular segment with a corner of the
    // boundary inside it, gives a part of the right size that is no piece of the parcel.
    if (diagnoseSelfIntersections(part, true) != kAreaCodeNone ||
        diagnoseSelfIntersections(rest, true) != kAreaCodeNone) {
        return kCutFailed;
    }
    farEnd = end;
    return kCutSuccess;
}

} // namespace zem_math
