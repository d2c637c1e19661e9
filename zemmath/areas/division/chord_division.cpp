#include <zemmath/areas/boundary/boundary_area.h>
#include <zemmath/areas/boundary/boundary_construction.h>
#include <zemmath/areas/boundary/boundary_cut.h>
#include <zemmath/areas/boundary/boundary_intersection.h>
#include <zemmath/areas/boundary/detail/vertex_tolerance.h>
#include <zemmath/areas/division/chord_division.h>
#include <zemmath/areas/division/detail/chord_swing.h>
#include <zemmath/areas/division/detail/division_tolerances.h>
#include <zemmath/areas/division/detail/part_check.h>
#include <zemmath/areas/division/detail/segment_area.h>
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

constexpr double kParallelAzimuths = 1e-4;
constexpr double kSegmentExact = 1e-10;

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

/// A division by a chord from P: the boundary B that begins at P, its whole area and the target
/// area in square metres, its sense, and where the parts and the far end go.
struct Division {
    const TBoundary& b;
    const TCoord3& p;
    double whole;
    double target;
    bool clockwise;
    TBoundary& part;
    TBoundary& rest;
    TCoord3& farEnd;

    /// The parts on either side of the chord from P to `q`.
    [[nodiscard]] int partsAt(const TCoord3& q) const {
        return partsFromFarEnd(b, p, q, part, rest, farEnd);
    }
};

/// What a step of the walk answers when the walk goes on; no code of a cut or an area.
constexpr int kWalkGoesOn = -1;

/// The walk's state: the working list, the candidate fan vertex, the last piece walked, and
/// whether an inward arc fixes the fan vertex or an arc closes the walk at P.
struct Walk {
    TBoundary w;
    TBoundary::const_iterator u;
    bool haveU = false;
    double mU = 0.0;
    TBoundary::const_iterator z;
    double m = 0.0;
    bool fixed = false;
    bool closingArc = false;
};

/// Whether an arc bulges into the region: it turns against the boundary.
bool isInward(const TAreaSegment& s, bool clockwise) {
    return s.isArc() &&
           s.turn == (clockwise ? TAreaSegment::kCounterClockwise : TAreaSegment::kClockwise);
}

/// Takes B's first piece into the walk. An outward arc that holds the target area by itself
/// gives the division at once; otherwise the walk goes on.
int takeFirstPiece(const Division& d, Walk& walk) {
    const TAreaSegment& f = d.b.front();
    walk.w.push_back(f);
    if (isInward(f, d.clockwise)) {
        walk.fixed = true;
    } else if (f.isArc()) {
        double a = 0.0;
        if (!detail::segmentArea(f, a)) {
            return kCutFailed;
        }
        if (a > d.target) {
            TCoord3 q = f.end;
            if (!pointOnArcForSegmentArea(f, d.target, q)) {
                return kCutFailed;
            }
            return d.partsAt(q);
        }
        if (std::abs(a - d.target) <= kSegmentExact) {
            return d.partsAt(f.end);
        }
        walk.u = d.b.begin();
        walk.haveU = true;
        walk.mU = a;
    }
    return kWalkGoesOn;
}

/// Walks B's pieces, closing each prefix by a chord back to P, until the closed area reaches the
/// target; the last prefix short of it becomes the fan vertex unless an inward arc fixed it.
int walkToTarget(const Division& d, Walk& walk) {
    const TAreaSegment& l = d.b.back();
    auto it = d.b.begin();
    while (walk.m < d.target) {
        ++it;
        if (it == d.b.end()) {
            return kCutFailed;
        }
        const TAreaSegment& z = *it;
        walk.z = it;
        if (isInward(z, d.clockwise)) {
            walk.fixed = true;
        }
        if (detail::isSameVertex(z.end, d.p)) {
            if (!z.isArc()) {
                return kCutFailed;
            }
            walk.w.push_back(z);
            walk.closingArc = true;
            return kWalkGoesOn;
        }
        walk.w.push_back(z);
        TAreaSegment k;
        if (l.isLine() && detail::isSameVertex(l.start, z.end)) {
            k = l;
        } else {
            k = TAreaSegment(z.end, d.p);
            const TCoord3 middle((z.end.x + d.p.x) / 2.0, (z.end.y + d.p.y) / 2.0, 0.0);
            if (k.length <= 0.0 || checkSegmentCrossesBoundary(k, d.b, false) ||
                !checkPointInsideBoundary(middle, d.b, true)) {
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
        if (walk.m < d.target) {
            if (!walk.fixed) {
                walk.u = it;
                walk.haveU = true;
                walk.mU = walk.m;
            }
            walk.w.pop_back();
        }
    }
    return kWalkGoesOn;
}

/// The figure between the fan vertex and the last piece walked: the chord from P to the fan
/// vertex, the pieces after it up to the last one walked, and the chord back to P.
TBoundary fanFigure(const Walk& walk, const TCoord3& p) {
    TBoundary rebuilt;
    rebuilt.push_back(TAreaSegment(p, walk.u->end));
    for (auto piece = std::next(walk.u); piece != std::next(walk.z); ++piece) {
        rebuilt.push_back(*piece);
    }
    if (!detail::isSameVertex(walk.z->end, p)) {
        rebuilt.push_back(TAreaSegment(walk.z->end, p));
    }
    return rebuilt;
}

/// The far end `q` of the chord that cuts the area still wanted from the walk's figure: on its
/// arc for two pieces, by an arc segment's height for a triangle of straights, else by swinging
/// the chord.
int farEndInFigure(const Division& d, const Walk& walk, TCoord3& q) {
    const double wanted = d.target - walk.mU;
    if (walk.w.size() == 2) {
        const bool arcFirst = walk.w.front().isArc();
        TAreaSegment arc = walk.w.front();
        double area = wanted;
        if (!arcFirst) {
            if (!reversedCopy(walk.w.back(), arc)) {
                return kCutFailed;
            }
            area = d.whole - d.target;
        }
        if (!arc.isArc() || !pointOnArcForSegmentArea(arc, area, q)) {
            return kCutFailed;
        }
        return kCutSuccess;
    }
    if (walk.w.size() == 3 && !containsArcSegment(walk.w)) {
        const TAreaSegment& z = *walk.z;
        return calcArcSegmentHeight(q, z.start, d.p, z.radiusOrDirection, wanted) ? kCutSuccess
                                                                                  : kCutFailed;
    }
    return detail::swingChord(walk.w, d.p, wanted, q);
}

int divide(const TBoundary& b, const TCoord3& p, double whole, double target, TBoundary& part,
           TBoundary& rest, TCoord3& farEnd) {
    const Division d{b, p, whole, target, boundaryOrientation(b), part, rest, farEnd};
    Walk walk;
    int code = takeFirstPiece(d, walk);
    if (code == kWalkGoesOn) {
        code = walkToTarget(d, walk);
    }
    if (code != kWalkGoesOn) {
        return code;
    }
    if (!walk.closingArc && std::abs(walk.m - target) <= detail::kAreaTargetTolerance) {
        return d.partsAt(walk.z->end);
    }
    if (walk.haveU) {
        walk.w = fanFigure(walk, p);
    }
    TCoord3 q = p;
    code = farEndInFigure(d, walk, q);
    return code == kCutSuccess ? d.partsAt(q) : code;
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
    const auto s = std::find_if(boundary.begin(), boundary.end(), [&v](const TAreaSegment& piece) {
        return detail::isSameVertex(piece.start, v);
    });
    if (s == boundary.end()) {
        return kCutFailed;
    }
    bool withSense = false;
    if (s->containsPoint(p)) {
        if (detail::isSameVertex(p, v)) {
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
