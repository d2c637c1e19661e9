#include <zemmath/foundation/plane/grid_clipping.h>
#include <zemmath/foundation/scalar/saturating_cast.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>
#include <utility>

namespace zem_math {
namespace {

TGridPoint swapped(TGridPoint point) {
    swap(point);
    return point;
}

double first(const TGridPoint& point) {
    return point.at(0);
}

double second(const TGridPoint& point) {
    return point.at(1);
}

/// The segment p0-p1 after replacing the end beyond the bound `k` by the crossing with it.
/// `replacesFirstEnd` says which end lies beyond.
void clipAtBound(const TGridPoint& from, const TGridPoint& to, int k, bool replacesFirstEnd,
                 TGridPoint& out0, TGridPoint& out1) {
    TGridPoint crossing;
    if (rasterClipX(from, first(to), second(to), k, crossing, nullptr)) {
        (replacesFirstEnd ? out0 : out1) = crossing;
    }
}

/// The end of a ray, beyond `from` towards the real point `target`, where it leaves the band
/// through `hi`; it replaces whichever of `out0` and `out1` lies on the far side of `hi`.
bool clipRayAtUpperBound(const TGridPoint& from, double targetFirst, double targetSecond, int hi,
                         TGridPoint& out0, TGridPoint& out1) {
    TGridPoint exit;
    double t = 0.0;
    if (!rasterClipX(from, targetFirst, targetSecond, hi, exit, &t)) {
        return false;
    }
    (second(out0) > hi ? out0 : out1) = exit;
    return true;
}

/// The early decisions of `gridWalkCells` on the coordinate that the band clip left alone.
enum class BandOverlap {
    Inside,
    Outside,
    Crossing
};

BandOverlap overlapOf(int a, int b, int lo, int hi) {
    if (lo <= a && a <= hi && lo <= b && b <= hi) {
        return BandOverlap::Inside;
    }
    if ((a < lo && b < lo) || (a > hi && b > hi)) {
        return BandOverlap::Outside;
    }
    return BandOverlap::Crossing;
}

/// `rasterClipY` or `rasterClipYInt`.
using BandClip = bool (*)(const TGridPoint&, const TGridPoint&, TGridPoint&, TGridPoint&, int, int);

/// Narrows the segment out0-out1, already clipped to the band of one axis, to lo..hi on `axis`:
/// `clip` cuts it only where it crosses a bound. False when it lies wholly outside.
bool narrowToBand(TGridPoint& out0, TGridPoint& out1, int axis, int lo, int hi, BandClip clip) {
    switch (overlapOf(out0.at(axis), out1.at(axis), lo, hi)) {
    case BandOverlap::Inside:
        return true;
    case BandOverlap::Outside:
        return false;
    case BandOverlap::Crossing:
        break;
    }
    const TGridPoint band0 = out0;
    const TGridPoint band1 = out1;
    return clip(band0, band1, out0, out1, lo, hi);
}

} // namespace

void swap(TGridPoint& point) {
    std::swap(point.at(0), point.at(1));
}

bool gridInterpolate(double x1, double y1, double x2, double y2, double y, double& x, double* t) {
    const double rise = y2 - y1;
    if (isZero(rise)) {
        if (t != nullptr) {
            *t = 0.0;
        }
        return false;
    }
    const double fraction = (y - y1) / rise;
    if (t != nullptr) {
        *t = fraction;
    }
    // Also false for NaN, so that an unset target never yields a crossing.
    const double crossing = (x2 - x1) * fraction + x1;
    if (!(fraction >= 0.0) || std::isnan(crossing)) {
        return false;
    }
    x = crossing;
    return true;
}

bool gridInterpolateX(double x1, double y1, double x2, double y2, double x, double& y, double* t) {
    return gridInterpolate(y1, x1, y2, x2, x, y, t);
}

bool rasterClipX(const TGridPoint& p, double targetFirst, double targetSecond, int k,
                 TGridPoint& out, double* t) {
    double crossingFirst = 0.0;
    double fraction = 0.0;
    if (!gridInterpolate(first(p), second(p), targetFirst, targetSecond, k, crossingFirst,
                         &fraction)) {
        if (t != nullptr) {
            *t = fraction;
        }
        return false;
    }
    if (t != nullptr) {
        *t = fraction;
    } else if (fraction > 1.0) {
        return false;
    }
    out = TGridPoint(saturatingCast(crossingFirst), k);
    return true;
}

bool rasterClipXInt(const TGridPoint& p, double targetFirst, double targetSecond, int k,
                    TGridPoint& out, double* t) {
    TGridPoint crossing;
    if (!rasterClipX(swapped(p), targetSecond, targetFirst, k, crossing, t)) {
        return false;
    }
    out = swapped(crossing);
    return true;
}

bool rasterClipY(const TGridPoint& p0, const TGridPoint& p1, TGridPoint& out0, TGridPoint& out1,
                 int lo, int hi) {
    const int second0 = p0.at(1);
    const int second1 = p1.at(1);
    if ((second0 < lo && second1 < lo) || (second0 > hi && second1 > hi)) {
        return false;
    }
    TGridPoint clipped0 = p0;
    TGridPoint clipped1 = p1;
    // The end to replace is chosen by the direction of the segment, so that an end lying exactly
    // on a bound is never taken for the one beyond it.
    clipAtBound(p0, p1, lo, second0 < second1, clipped0, clipped1);
    const TGridPoint lowerClipped0 = clipped0;
    const TGridPoint lowerClipped1 = clipped1;
    clipAtBound(lowerClipped0, lowerClipped1, hi, lowerClipped0.at(1) > lowerClipped1.at(1),
                clipped0, clipped1);
    out0 = clipped0;
    out1 = clipped1;
    return true;
}

bool rasterClipYInt(const TGridPoint& p0, const TGridPoint& p1, TGridPoint& out0, TGridPoint& out1,
                    int lo, int hi) {
    TGridPoint clipped0;
    TGridPoint clipped1;
    if (!rasterClipY(swapped(p0), swapped(p1), clipped0, clipped1, lo, hi)) {
        return false;
    }
    out0 = swapped(clipped0);
    out1 = swapped(clipped1);
    return true;
}

bool rasterClip(TGridPoint& p0, TGridPoint& p1, const TGridRectangle& rectangle) {
    TGridPoint inBand0;
    TGridPoint inBand1;
    TGridPoint inside0;
    TGridPoint inside1;
    if (!rasterClipYInt(p0, p1, inBand0, inBand1, rectangle.minFirst, rectangle.maxFirst) ||
        !rasterClipY(inBand0, inBand1, inside0, inside1, rectangle.minSecond,
                     rectangle.maxSecond)) {
        return false;
    }
    p0 = inside0;
    p1 = inside1;
    return true;
}

bool gridClipAxis(const TGridPoint& p, double targetFirst, double targetSecond, TGridPoint& out0,
                  TGridPoint& out1, int lo, int hi) {
    const double deltaFirst = targetFirst - first(p);
    const double deltaSecond = targetSecond - second(p);
    if (isZero(deltaSecond)) {
        return lo <= p.at(1) && p.at(1) <= hi;
    }
    out0 = p;
    TGridPoint atLow;
    double t = 0.0;
    if (!rasterClipX(p, targetFirst, targetSecond, lo, atLow, &t)) {
        // The ray runs away from the lower bound, so it meets the band only from inside or above.
        return p.at(1) >= lo && clipRayAtUpperBound(p, targetFirst, targetSecond, hi, out0, out1);
    }
    if (p.at(1) <= lo) {
        // The ray enters the band at the lower bound.
        const double beyondFirst = first(atLow) + deltaFirst;
        const double beyondSecond = second(atLow) + deltaSecond;
        out0 = atLow;
        out1 = TGridPoint(saturatingCast(beyondFirst), saturatingCast(beyondSecond));
        return clipRayAtUpperBound(out0, beyondFirst, beyondSecond, hi, out0, out1);
    }
    // The ray leaves the band at the lower bound.
    out1 = atLow;
    TGridPoint atHigh;
    if (rasterClipX(p, first(atLow), second(atLow), hi, atHigh, nullptr)) {
        (p.at(1) >= hi ? out0 : out1) = atHigh;
        return true;
    }
    return p.at(1) <= hi;
}

bool gridClipAxisInt(const TGridPoint& p, double targetFirst, double targetSecond, TGridPoint& out0,
                     TGridPoint& out1, int lo, int hi) {
    // The outputs go through the exchange both ways, so that unwritten ones come back unchanged.
    TGridPoint clipped0 = swapped(out0);
    TGridPoint clipped1 = swapped(out1);
    const bool found =
        gridClipAxis(swapped(p), targetSecond, targetFirst, clipped0, clipped1, lo, hi);
    out0 = swapped(clipped0);
    out1 = swapped(clipped1);
    return found;
}

bool gridWalkCells(const TGridPoint& p, double targetFirst, double targetSecond, TGridPoint& out0,
                   TGridPoint& out1, const TGridRectangle& rectangle) {
    const double spanFirst = std::abs(targetFirst - first(p));
    const double spanSecond = std::abs(targetSecond - second(p));
    if (isZero(spanFirst) && isZero(spanSecond)) {
        return false;
    }
    if (spanFirst <= spanSecond) {
        return gridClipAxis(p, targetFirst, targetSecond, out0, out1, rectangle.minSecond,
                            rectangle.maxSecond) &&
               narrowToBand(out0, out1, 0, rectangle.minFirst, rectangle.maxFirst, rasterClipYInt);
    }
    return gridClipAxisInt(p, targetFirst, targetSecond, out0, out1, rectangle.minFirst,
                           rectangle.maxFirst) &&
           narrowToBand(out0, out1, 1, rectangle.minSecond, rectangle.maxSecond, rasterClipY);
}

bool gridEntryFromPointAngle(const TGridPoint& p, double angle, TGridPoint& out0, TGridPoint& out1,
                             const TGridRectangle& rectangle) {
    return gridWalkCells(p, first(p) + std::sin(angle), second(p) + std::cos(angle), out0, out1,
                         rectangle);
}

} // namespace zem_math
