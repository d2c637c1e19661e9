/*
 * Intersects a cut and a fill slope, both starting at one hinge, with ground lines, and picks a
 * catch point. Slopes and ground are held as lines relative to the hinge, crossed pairwise into
 * candidates, and filtered by side and, for one of the two entry points, by height. `choose` then
 * settles between cut and fill by nearness to a reference height. The same path serves level,
 * vertical and two-point ground, which differ only in the points and the reference height handed
 * in.
 */
#include <zemmath/cogo/detail/line_crossing.h>
#include <zemmath/cogo/lines/slope_lines.h>
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math {

namespace {

/// A catch point this close to the hinge still lies on the right side of it.
constexpr double kHingeRounding = 1e-9;

/// A line relative to the hinge, or none.
struct SlopeLine {
    bool used = false;
    detail::FigureLine line;
};

// The origin of the local coordinates. Both slopes pass through (0, 0) and the ground is shifted
// to match, so heights and offsets near the hinge stay small numbers.
struct Hinge {
    double x;
    double y;
    bool rightward;
};

SlopeLine slopeFromHinge(const Hinge& hinge, double ratio, bool rising, bool used) {
    SlopeLine slope;
    // An unused slope keeps `used` false and its line is not read, since `crossing` tests the flag
    // first.
    if (used) {
        double dx = 0.0;
        double dy = 0.0;
        DefineLineBySlope(ratio, rising, hinge.rightward, dx, dy);
        slope.line = detail::lineAlong(C2DPoint(0.0, 0.0), C2DPoint(dx, dy));
        slope.used = true;
    }
    return slope;
}

struct Candidate {
    bool found = false;
    double x = 0.0;
    double y = 0.0;
};

// The slopes are crossed as unbounded lines, which also run on behind the hinge. This test drops
// crossings on that side.
bool isOutward(const Hinge& hinge, double x) {
    return hinge.rightward ? x >= hinge.x - kHingeRounding : x <= hinge.x + kHingeRounding;
}

/// Where `slope` meets `ground`, unless they are one line or cross too finely to tell where.
Candidate crossing(const SlopeLine& slope, const SlopeLine& ground, const Hinge& hinge) {
    Candidate candidate;
    C2DPoint point;
    if (slope.used && ground.used && detail::crossFigureLines(slope.line, ground.line, point)) {
        // Back from hinge coordinates to those of the caller, which the side and height tests
        // expect.
        candidate.x = hinge.x + point.x;
        candidate.y = hinge.y + point.y;
        candidate.found = isOutward(hinge, candidate.x);
    }
    return candidate;
}

int choose(const Candidate& cut, const Candidate& fill, double referenceHeight, double& x,
           double& y) {
    // With the hinge at (0, 0), both ratios 2 and ground from (4, 2) to (6, -3), the cut is caught
    // at (4, 2) and the fill at (6, -3). Against a reference height of -3 the differences are 5
    // and 0, so the fill wins; with the ground points swapped the reference is 2 and the cut wins.
    const bool takeCut = cut.found && (!fill.found || std::abs(cut.y - referenceHeight) <=
                                                          std::abs(fill.y - referenceHeight));
    // Reached only when neither candidate was found, because a found cut without a fill is taken
    // above. `x` and `y` stay as they were.
    if (!takeCut && !fill.found) {
        return kNoCatchPoint;
    }
    const Candidate& taken = takeCut ? cut : fill;
    x = taken.x;
    y = taken.y;
    return takeCut ? kCatchOnCut : kCatchOnFill;
}

/// The catch point of the slopes with `ground`, by side of the hinge alone.
int crossCoeffsWithSegment(const Hinge& hinge, const SlopeLine& cut, const SlopeLine& fill,
                           const SlopeLine& ground, double referenceHeight, double& x, double& y) {
    return choose(crossing(cut, ground, hinge), crossing(fill, ground, hinge), referenceHeight, x,
                  y);
}

/// The same, where a cut must also lie above the hinge and a fill below it.
int crossCoeffsWithSegment2(const Hinge& hinge, const SlopeLine& cut, const SlopeLine& fill,
                            const SlopeLine& ground, double referenceHeight, double& x, double& y) {
    Candidate cutCandidate = crossing(cut, ground, hinge);
    Candidate fillCandidate = crossing(fill, ground, hinge);
    cutCandidate.found = cutCandidate.found && cutCandidate.y >= hinge.y - kHingeRounding;
    fillCandidate.found = fillCandidate.found && fillCandidate.y <= hinge.y + kHingeRounding;
    return choose(cutCandidate, fillCandidate, referenceHeight, x, y);
}

/// The ground line through two points, relative to the hinge.
SlopeLine lineThrough(const Hinge& hinge, double x1, double y1, double x2, double y2) {
    SlopeLine ground;
    // When no line can be laid through the points, `used` stays false and every crossing with this
    // ground fails.
    ground.used = detail::lineThrough(C2DPoint(x1 - hinge.x, y1 - hinge.y),
                                      C2DPoint(x2 - hinge.x, y2 - hinge.y), ground.line);
    return ground;
}

} // namespace

void DefineLineBySlope(double ratio, bool rising, bool rightward, double& dx, double& dy) {
    const double horizontalSign = rightward ? 1.0 : -1.0;
    const double verticalSign = rising ? 1.0 : -1.0;
    // A ratio of 0 would make both components 0, which is no direction, so a level unit vector
    // stands in.
    if (isZero(ratio)) {
        dx = horizontalSign;
        dy = 0.0;
        return;
    }
    dx = horizontalSign * ratio;
    // The tangent is 1 / ratio, so the product has size 1: ratio 2, rising to the right, gives (2,
    // 1).
    dy = verticalSign * ratio * std::tan(std::atan2(1.0, ratio));
}

bool CrossSlopeLines(double hingeX, double hingeY, bool rightward, double cutRatio, bool useCut,
                     double fillRatio, bool useFill, double x, double y, double& x1, double& y1,
                     bool& found1, double& x2, double& y2, bool& found2) {
    const Hinge hinge{hingeX, hingeY, rightward};
    SlopeLine cut = slopeFromHinge(hinge, cutRatio, true, useCut);
    SlopeLine fill = slopeFromHinge(hinge, fillRatio, false, useFill);

    // The level line must come first, because its result decides which slopes the vertical line is
    // offered. For a hinge at (0, 0), cut and fill ratios of 2 to the right and the point (10, 3),
    // the cut meets the level line at (6, 3); the fill would meet it at x = -6, behind the hinge.
    // The vertical line then meets the cut at (10, 5).
    const int level =
        crossCoeffsWithSegment2(hinge, cut, fill, lineThrough(hinge, x, y, x + 1.0, y), y, x1, y1);
    if (level != kNoCatchPoint) {
        found1 = true;
        // The ground is cut or filled, not both.
        (level == kCatchOnCut ? fill : cut).used = false;
    }
    if (crossCoeffsWithSegment2(hinge, cut, fill, lineThrough(hinge, x, y, x, y + 1.0), y + 1.0, x2,
                                y2) != kNoCatchPoint) {
        found2 = true;
    }
    return found1 || found2;
}

int CrossSlopeLineWithPoints(double hingeX, double hingeY, bool rightward, double cutRatio,
                             bool useCut, double fillRatio, bool useFill, double groundX1,
                             double groundY1, double groundX2, double groundY2, double& x,
                             double& y, double& bearing) {
    const Hinge hinge{hingeX, hingeY, rightward};
    const SlopeLine cut = slopeFromHinge(hinge, cutRatio, true, useCut);
    const SlopeLine fill = slopeFromHinge(hinge, fillRatio, false, useFill);
    // Two equal points have no direction. Moving the second one unit to the right makes the ground
    // level, and must happen before both the bearing and the ground line are formed.
    if (isZero(groundX2 - groundX1) && isZero(groundY2 - groundY1)) {
        groundX2 = groundX1 + 1.0;
    }
    bearing = AzimuthDegrees(groundX1, groundY1, groundX2, groundY2);
    return crossCoeffsWithSegment(hinge, cut, fill,
                                  lineThrough(hinge, groundX1, groundY1, groundX2, groundY2),
                                  groundY2, x, y);
}

} // namespace zem_math
