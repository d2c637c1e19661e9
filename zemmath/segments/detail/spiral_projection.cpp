// The nearest point of a curve of monotone curvature to a point.
//
// With g(s) = (P - C(s)) . T(s) and h(s) = (P - C(s)) . N(s) (N the tangent turned towards a
// growing direction, k the signed curvature), the distance has d(|P - C|^2)/ds = -2 g and
// g' = k h - 1, h' = -k g (per unit of arc length). A piece of the curve on which k h < 1 holds
// has one nearest point (the distance is convex there); one on which k h > 1 holds or g keeps its
// sign has its nearest point at an end. Bounds of k, h and g over a piece tell which case holds,
// and bound the distance from below; pieces that none tells apart are halved.

#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/detail/spiral_projection.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zem_math::detail {
namespace {

/// The foot is found to within this along the curve, in metres.
constexpr double kFootTolerance = 1e-10;
/// A piece whose distance from the point cannot fall more than this below the nearest found so
/// far is passed over, in metres.
constexpr double kDistanceSlack = 1e-10;
/// Curvature bounds from the ends of a piece are widened by this share, for rounding and for the
/// flat top of the cubic parabola's curvature just before its longest length.
constexpr double kCurvatureMargin = 1e-6;
/// A step turns the tangent by at most this, in radians, for its error to follow its leading
/// terms.
constexpr double kSmallTurn = 0.01;
/// The largest rate d^2, twice the turn that a steady change of curvature adds over a step of d,
/// for which the step is corrected for that change, in radians.
constexpr double kSmallChange = 1.0;
/// A piece is halved at most this many times; a piece that small gives its middle.
constexpr int kDeepestSplit = 48;
/// The share of the whole curve that a piece halved that often holds, a power of two.
constexpr double kDeepestShare = 1.0 / static_cast<double>(std::uint64_t{1} << kDeepestSplit);
/// The most points one search computes before it gives up.
constexpr int kMostSamples = 1000;
/// The most Newton or bisection steps on one convex piece.
constexpr int kMostStepsOnAPiece = 200;
/// The largest tangent of a step's turn on the osculating circle that its series gives.
constexpr double kSmallTangent = 0.01;
/// The largest turn, in radians, of a clothoid whose first sample is guessed from its series.
constexpr double kSeriesTurn = 0.3;
/// The Newton steps of that guess.
constexpr int kGuessSteps = 1;
/// A guess whose step would divide by less than this (a point near a centre of curvature)
/// gives way to the middle.
constexpr double kGuessSlope = 0.5;

/// The curve at one distance, seen from the point. Plain, so that a stack of pieces costs nothing
/// until it is used.
struct Sample {
    double s;
    double along;
    double across;
    double fromCurve;
    double curvature;
};

/// A piece [low, high] of the curve, with its middle sample and the least distance it may have.
struct Piece {
    double low;
    double high;
    int depth;
    Sample middle;
    double lowerBound;
};

/// What the bounds of a piece tell.
enum class PieceKind {
    kConvex,
    kConcave,
    kMonotone,
    kUndecided
};

/// The step from a sample to the foot of the point on the osculating circle there (the tangent
/// where the curve is straight), and the signed distance of the point from that circle at its
/// foot. Where the curvature changes at the steady rate `rate` (0 where it is not known), the step
/// goes on by the Newton step that the change gives at the circle's foot: over a step d the
/// tangent turns by rate d^2 / 2 more than the circle's, and the curve leaves the circle by
/// rate d^3 / 6.
struct CircleStep {
    double step;
    double across;
};

/// The cosine and sine of `radians`: for a turn of at most `kSeriesTurn`, as on a clothoid that
/// turns little, by their series to the 12th and 13th powers (the next terms are below 6e-19
/// there) in the square of the turn, grouped by powers 1, 2 and 4 of that square so that few
/// steps wait on each other; good to a unit or two in the last place. By the library's
/// functions beyond.
void cosineAndSine(double radians, double& cosine, double& sine) {
    if (!(std::abs(radians) <= kSeriesTurn)) {
        cosine = std::cos(radians);
        sine = std::sin(radians);
        return;
    }
    const double x = radians * radians;
    const double x2 = x * x;
    const double x4 = x2 * x2;
    cosine = (1.0 - 0.5 * x) + x2 * (1.0 / 24.0 - x * (1.0 / 720.0)) +
             x4 * ((1.0 / 40320.0 - x * (1.0 / 3628800.0)) + x2 * (1.0 / 479001600.0));
    sine = radians * ((1.0 - x * (1.0 / 6.0)) + x2 * (1.0 / 120.0 - x * (1.0 / 5040.0)) +
                      x4 * ((1.0 / 362880.0 - x * (1.0 / 39916800.0)) + x2 * (1.0 / 6227020800.0)));
}

/// The arc atan2(size g, q) / size on a circle of curvature `size` (positive), by the series of
/// the arc tangent where size g / q is small and q positive, as on a step near the foot: good to
/// 1e-22 of it there, with one division.
double arcOnCircle(double g, double q, double size) {
    const double y = size * g;
    if (q > 0.0 && std::abs(y) <= kSmallTangent * q) {
        const double arc = g / q;
        const double t = size * arc;
        const double t2 = t * t;
        const double t4 = t2 * t2;
        return arc * ((1.0 - t2 * (1.0 / 3.0)) +
                      t4 * ((1.0 / 5.0 - t2 * (1.0 / 7.0)) + t4 * (1.0 / 9.0)));
    }
    return std::atan2(y, q) / size;
}

CircleStep circleStepFrom(const Sample& at, double rate) {
    const double k = at.curvature;
    const double g = at.along;
    const double h = at.across;
    CircleStep result;
    // The distance from the circle is excess / scale.
    double excess = h;
    double scale = 1.0;
    if (k == 0.0) {
        result.step = g;
    } else {
        // The centre lies at (0, 1/k) in the frame (along, across) of the sample; k |P - centre|
        // and the distance from the circle are formed without 1/k, which is large where k is
        // small.
        const double q = 1.0 - k * h;
        const double scaledFromCentre = std::sqrt(k * g * k * g + q * q);
        result.step = arcOnCircle(g, q, std::abs(k));
        excess = 2.0 * h - k * (g * g + h * h);
        scale = 1.0 + scaledFromCentre;
    }
    result.across = excess / scale;
    const double d = result.step;
    // The change is a correction only while it turns the tangent little. Its step is formed
    // from the excess and the scale, so that its division does not wait on the distance's.
    if (rate != 0.0 && std::abs(rate * d * d) <= kSmallChange) {
        const double alongThere = excess * rate * d * d / 2.0;
        const double slopeThere = scale - (k + rate * d) * excess;
        if (slopeThere > 0.0) {
            result.step += alongThere / slopeThere;
        }
        result.across -= rate * d * d * d * (1.0 / 6.0);
    }
    return result;
}

class NearestFootSearch {
public:
    NearestFootSearch(const SpiralShape& curve, const C2DPoint& from)
        : shape(curve), point(from), outline(curve.outline()), length(outline.length),
          speed(outline.speed), rate(outline.curvatureRate) {}

    bool run(SpiralFoot& foot) {
        if (!std::isfinite(length)) {
            return false;
        }
        if (length <= kZeroTolerance) {
            foot = {0.0, point.x, point.y, point.getLength()};
            return true;
        }
        const double startCurvature = outline.startCurvature;
        const double endCurvature = outline.endCurvature;
        turn = std::abs(endCurvature) >= std::abs(startCurvature) ? endCurvature : startCurvature;
        turn = turn < 0.0 ? -1.0 : 1.0;
        if (outline.steadyRate) {
            steadyRate = outline.change;
        }
        startCurvatureSize = std::abs(startCurvature);
        endCurvatureSize = std::abs(endCurvature);
        resolution = std::max(kFootTolerance, length * kDeepestShare);

        Piece whole;
        whole.low = 0.0;
        whole.high = length;
        whole.depth = 0;
        whole.lowerBound = 0.0;
        if (!sampleAt(firstGuess(), whole.middle)) {
            return false;
        }
        Piece halves[2];
        bool split = false;
        if (!settle(whole, halves, split) || (split && !settleHalves(halves))) {
            return false;
        }
        if (!found || !std::isfinite(best.fromCurve)) {
            return false;
        }
        foot = best;
        return true;
    }

private:
    /// Settles the pieces of a curve that one piece did not settle, depth first, the nearer half
    /// first.
    bool settleHalves(const Piece (&first)[2]) {
        Piece stack[2 * kDeepestSplit + 4];
        std::size_t size = 0;
        const auto push = [&](const Piece(&halves)[2]) {
            const bool lowNearer = halves[0].lowerBound <= halves[1].lowerBound;
            stack[size++] = halves[lowNearer ? 1 : 0];
            stack[size++] = halves[lowNearer ? 0 : 1];
        };
        push(first);
        while (size > 0) {
            const Piece piece = stack[--size];
            Piece halves[2];
            bool split = false;
            if (!settle(piece, halves, split)) {
                return false;
            }
            if (split) {
                push(halves);
            }
        }
        return true;
    }

    /// Where the whole curve is first sampled: on a clothoid that turns little, near the foot,
    /// found by Newton steps on its series (the curve's point from a two-point Gauss rule over
    /// the series of the cosine and sine of its direction), so that the steps from there settle
    /// at once; elsewhere the middle. The search holds its bounds from any sample of the piece.
    double firstGuess() const {
        const double middle = 0.5 * length;
        const double k0 = outline.startCurvature;
        const double change = steadyRate;
        if (!outline.steadyRate ||
            !(std::abs(k0) * length + 0.5 * std::abs(change) * length * length <= kSeriesTurn)) {
            return middle;
        }
        double s = std::clamp(point.x, 0.0, length);
        for (int step = 0; step < kGuessSteps; ++step) {
            const SeriesFrame frame = seriesFrameAt(s, k0, change);
            const C2DPoint arm = point - frame.point;
            const double along = frame.cosine * arm.x + frame.sine * arm.y;
            const double across = frame.cosine * arm.y - frame.sine * arm.x;
            const double slope = 1.0 - (k0 + change * s) * across;
            if (!(slope > kGuessSlope)) {
                return middle;
            }
            s = std::clamp(s + along / slope, 0.0, length);
        }
        return std::isfinite(s) ? s : middle;
    }

    /// The point and the cosine and sine of the direction at s of the clothoid of start
    /// curvature `k0` and curvature rate `change`, from their series, for a turn of at most
    /// `kSeriesTurn`: good to about 1e-3 m over a reference clothoid.
    struct SeriesFrame {
        C2DPoint point;
        double cosine;
        double sine;
    };

    static SeriesFrame seriesFrameAt(double s, double k0, double change) {
        const auto turnAt = [k0, change](double t) { return t * (k0 + 0.5 * change * t); };
        // Good to 2e-6 and 5e-8 for a turn of 0.3, beside the rule's millimetres.
        const auto cosineOf = [](double a) {
            const double a2 = a * a;
            return 1.0 - a2 * 0.5 * (1.0 - a2 * (1.0 / 12.0));
        };
        const auto sineOf = [](double a) {
            const double a2 = a * a;
            return a * (1.0 - a2 * (1.0 / 6.0) * (1.0 - a2 * (1.0 / 20.0)));
        };
        // The two-point Gauss rule on [0, s].
        constexpr double kGaussNode = 0.21132486540518713; // (1 - 1 / sqrt 3) / 2
        const double first = turnAt(kGaussNode * s);
        const double second = turnAt((1.0 - kGaussNode) * s);
        SeriesFrame frame;
        frame.point = C2DPoint(0.5 * s * (cosineOf(first) + cosineOf(second)),
                               0.5 * s * (sineOf(first) + sineOf(second)));
        const double turn = turnAt(s);
        frame.cosine = cosineOf(turn);
        frame.sine = sineOf(turn);
        return frame;
    }

    /// Where the curvature changes steadily, the direction and the curvature follow from it.
    bool frameAt(double s, C2DPoint& on, double& radians, double& curvature) const {
        if (!outline.steadyRate) {
            return shape.frameAt(s, on, radians, curvature);
        }
        curvature = outline.startCurvature + steadyRate * s;
        radians = s * (outline.startCurvature + 0.5 * steadyRate * s);
        return shape.pointAt(s, on);
    }

    double curvatureAt(double s) const {
        return outline.steadyRate ? outline.startCurvature + steadyRate * s : shape.curvatureAt(s);
    }

    /// Inlined, as `boundsOf` is, so that the values of the search stay in registers about it.
    [[gnu::always_inline]] bool sampleAt(double s, Sample& sample) {
        if (++samples > kMostSamples) {
            return false;
        }
        C2DPoint on;
        double radians = 0.0;
        double curvature = 0.0;
        if (!frameAt(s, on, radians, curvature)) {
            return false;
        }
        double cosine = 0.0;
        double sine = 0.0;
        cosineAndSine(radians, cosine, sine);
        const C2DPoint arm = point - on;
        sample.s = s;
        sample.along = cosine * arm.x + sine * arm.y;
        sample.across = cosine * arm.y - sine * arm.x;
        sample.fromCurve = std::sqrt(arm.x * arm.x + arm.y * arm.y);
        sample.curvature = curvature;
        return std::isfinite(sample.fromCurve);
    }

    /// The sample at an end of the whole curve, computed once.
    bool endSample(bool atEnd, Sample& sample) {
        Sample& cached = atEnd ? endCache : startCache;
        bool& known = atEnd ? endKnown : startKnown;
        if (!known) {
            if (!sampleAt(atEnd ? length : 0.0, cached)) {
                return false;
            }
            known = true;
        }
        sample = cached;
        return true;
    }

    void offer(const SpiralFoot& candidate) {
        if (!found || candidate.fromCurve < best.fromCurve ||
            (candidate.fromCurve == best.fromCurve && candidate.distance > best.distance)) {
            best = candidate;
            found = true;
        }
    }

    void offer(const Sample& sample) {
        offer(SpiralFoot{sample.s, sample.along, sample.across, sample.fromCurve});
    }

    bool offerEnd(bool atEnd) {
        Sample sample;
        if (!endSample(atEnd, sample)) {
            return false;
        }
        offer(sample);
        return true;
    }

    /// The bounds of a piece over its middle sample: the range of k h over it, and bounds of |g|
    /// and |k h - 1|; `lowerBoundOf` gives the least distance it may have from them.
    struct Bounds {
        double halfWidth = 0.0;    ///< how far a point of the piece lies from the sample
        double leastTurning = 0.0; ///< least k h
        double mostTurning = 0.0;  ///< largest k h
        double slope = 0.0;        ///< largest |k h - 1|
        double largestAlong = 0.0; ///< largest |g|
        double largestAcross = 0.0;
        double largestCurvature = 0.0;
    };

    /// How far along the curve, at most, a point of [low, high] lies from its sample `middle`,
    /// which is the piece's middle but for the whole curve's first sample.
    static double reachOf(double low, double high, const Sample& middle) {
        return std::max(middle.s - low, high - middle.s);
    }

    [[gnu::always_inline]] Bounds boundsOf(double low, double high, const Sample& middle) const {
        const double halfWidth = reachOf(low, high, middle) * speed;
        const double lowCurvature = low == 0.0 ? startCurvatureSize : std::abs(curvatureAt(low));
        const double highCurvature =
            high == length ? endCurvatureSize : std::abs(curvatureAt(high));
        const double least = std::min(lowCurvature, highCurvature) * (1.0 - kCurvatureMargin);
        const double most = std::max(lowCurvature, highCurvature) * (1.0 + kCurvatureMargin);
        const double h = turn * middle.across;
        const double g = std::abs(middle.along);
        const double rho = middle.fromCurve;

        // Over the piece |g| <= |g(m)| + w D and |k h - 1| <= A + k (w k |g|) hold together,
        // D being the largest |k h - 1| and A its largest value with h(m); solved for D while
        // k w < 1, and otherwise from |h| <= |P - C|.
        double largestAlong = rho + halfWidth;
        double slope = 1.0 + most * largestAlong;
        const double q = most * halfWidth;
        if (q < 1.0) {
            const double atMiddle = std::max(std::abs(least * h - 1.0), std::abs(most * h - 1.0));
            slope = std::min(slope, (atMiddle + most * q * g) / (1.0 - q * q));
            largestAlong = std::min(largestAlong, g + halfWidth * slope);
        }
        const double acrossChange = halfWidth * most * largestAlong;
        const double lowH = h - acrossChange;
        const double highH = h + acrossChange;

        Bounds bounds;
        bounds.halfWidth = halfWidth;
        bounds.leastTurning = std::min(least * lowH, most * lowH);
        bounds.mostTurning = std::max(least * highH, most * highH);
        bounds.slope = slope;
        bounds.largestAlong = largestAlong;
        bounds.largestAcross = std::max(std::abs(lowH), std::abs(highH));
        bounds.largestCurvature = most;
        return bounds;
    }

    /// The least distance that a piece of these bounds about its sample `middle` may have.
    static double lowerBoundOf(const Bounds& bounds, const Sample& middle) {
        const double halfWidth = bounds.halfWidth;
        const double rho = middle.fromCurve;
        const double swept =
            halfWidth * std::abs(middle.along) + 0.5 * bounds.slope * halfWidth * halfWidth;
        return std::max(rho - halfWidth, std::sqrt(std::max(0.0, rho * rho - 2.0 * swept)));
    }

    static PieceKind kindOf(const Bounds& bounds, double halfWidth, const Sample& middle) {
        if (bounds.mostTurning < 1.0) {
            return PieceKind::kConvex;
        }
        if (bounds.leastTurning > 1.0) {
            return PieceKind::kConcave;
        }
        if (std::abs(middle.along) > halfWidth * bounds.slope) {
            return PieceKind::kMonotone;
        }
        return PieceKind::kUndecided;
    }

    /// Offers the nearest point of a piece, or gives its two halves.
    bool settle(const Piece& piece, Piece (&halves)[2], bool& split) {
        if (found && piece.lowerBound >= best.fromCurve - kDistanceSlack) {
            return true;
        }
        const Bounds bounds = boundsOf(piece.low, piece.high, piece.middle);
        if (found && lowerBoundOf(bounds, piece.middle) >= best.fromCurve - kDistanceSlack) {
            return true;
        }
        const double halfWidth = bounds.halfWidth;
        const bool atStart = piece.low == 0.0;
        const bool atEnd = piece.high == length;
        switch (kindOf(bounds, halfWidth, piece.middle)) {
        case PieceKind::kConvex:
            return converge(piece, bounds);
        case PieceKind::kConcave:
            return (!atStart || offerEnd(false)) && (!atEnd || offerEnd(true));
        case PieceKind::kMonotone:
            // The distance falls towards the end that g points to; an inner end belongs to the
            // neighbouring piece as well.
            if (piece.middle.along > 0.0) {
                return !atEnd || offerEnd(true);
            }
            return !atStart || offerEnd(false);
        case PieceKind::kUndecided:
            break;
        }
        // A piece whose distance cannot fall more than the slack below its middle's gives its
        // middle: about a point on the evolute the distance is flat to its third order, and
        // the rounding of the samples there would leave it undecided down to the resolution.
        if (halfWidth <= resolution || piece.depth >= kDeepestSplit ||
            piece.middle.fromCurve - lowerBoundOf(bounds, piece.middle) <= kDistanceSlack) {
            offer(piece.middle);
            return true;
        }
        const double middle = piece.middle.s;
        halves[0].low = piece.low;
        halves[0].high = middle;
        halves[1].low = middle;
        halves[1].high = piece.high;
        for (Piece& half : halves) {
            half.depth = piece.depth + 1;
            if (!sampleAt(0.5 * (half.low + half.high), half.middle)) {
                return false;
            }
            half.lowerBound = lowerBoundOf(boundsOf(half.low, half.high, half.middle), half.middle);
        }
        split = true;
        return true;
    }

    /// The nearest point of a piece on which the distance is convex: steps along the osculating
    /// circle from the middle, inside a bracket that each sample narrows, bisecting where a step
    /// leaves it. A foot at an end of the whole curve is that end's sample; a foot beyond an end
    /// that the piece shares with its neighbour is left to the neighbour.
    bool converge(const Piece& piece, const Bounds& bounds) {
        // A step of d along the osculating circle leaves the foot about c d^2 off, with
        // c = |k' h| / (2 |g'|): the circle holds the curvature at its base, not its change. Where
        // that change is steady, the step corrected for it leaves terms of d^4, and a step small
        // beside the radius is taken without a further point.
        const double flattest = (1.0 - bounds.mostTurning) / speed;
        const double curl = rate * bounds.largestAcross * speed * speed;
        const double c = curl / (2.0 * flattest);
        const double fourthOrder = 2.0 * (rate * bounds.largestCurvature / flattest + c * c * c);
        double low = piece.low;
        double high = piece.high;
        bool lowKnown = false;  // g > 0 at low: the foot lies beyond
        bool highKnown = false; // g < 0 at high: the foot lies before
        Sample current = piece.middle;
        for (int step = 0; step < kMostStepsOnAPiece; ++step) {
            if (current.along == 0.0) {
                offer(current);
                return true;
            }
            if (current.along > 0.0) {
                low = current.s;
                lowKnown = true;
            } else {
                high = current.s;
                highKnown = true;
            }
            const CircleStep circle = circleStepFrom(current, steadyRate);
            const double next = current.s + circle.step;
            const double squared = circle.step * circle.step;
            const bool settled =
                steadyRate != 0.0 ? std::abs(circle.step) * bounds.largestCurvature <= kSmallTurn &&
                                        fourthOrder * squared * squared <= kFootTolerance
                                  : (curl + bounds.largestCurvature * bounds.largestCurvature *
                                                std::abs(current.along)) /
                                                (2.0 * flattest) * squared <=
                                            kFootTolerance &&
                                        // The step runs along the curve, its distance at a
                                        // speed that may differ from 1 by that much.
                                        (speed - 1.0) * std::abs(circle.step) <= kFootTolerance;
            const bool tiny = std::abs(circle.step) <= kFootTolerance;
            if (tiny || (next > low && next < high && settled)) {
                offer(SpiralFoot{std::clamp(next, piece.low, piece.high), 0.0, circle.across,
                                 std::abs(circle.across)});
                return true;
            }
            if (next > low && next < high) {
                if (!sampleAt(next, current)) {
                    return false;
                }
                continue;
            }
            const bool below = next <= low;
            if (below ? !lowKnown : !highKnown) {
                // The step leaves the piece: its end decides whether the foot lies there.
                Sample end;
                const double s = below ? piece.low : piece.high;
                const bool wholeEnd = below ? s == 0.0 : s == length;
                if (!(wholeEnd ? endSample(!below, end) : sampleAt(s, end))) {
                    return false;
                }
                if (below ? end.along <= 0.0 : end.along >= 0.0) {
                    // Where the distance still falls beyond an end that the piece shares with
                    // its neighbour, the neighbour holds a nearer point and its own foot: that
                    // end, no foot, could otherwise win by a rounding of its distance over a
                    // foot found there, since the distance is flat to the second order about it.
                    // An end within the foot's tolerance of it (g over the least slope of g) is a
                    // foot all the same, offered so as not to rest on a rounding's sign there.
                    if (wholeEnd || std::abs(end.along) <= kFootTolerance * flattest) {
                        offer(end);
                    }
                    return true;
                }
                current = end;
                continue;
            }
            if (high - low <= kFootTolerance) {
                offer(current);
                return true;
            }
            if (!sampleAt(0.5 * (low + high), current)) {
                return false;
            }
        }
        offer(current);
        return true;
    }

    const SpiralShape& shape;
    C2DPoint point;
    SpiralShape::Outline outline;
    double length;
    double speed;
    double rate;
    double turn = 1.0;
    double steadyRate = 0.0;
    double startCurvatureSize = 0.0;
    double endCurvatureSize = 0.0;
    double resolution = kFootTolerance;
    int samples = 0;
    bool found = false;
    SpiralFoot best;
    bool startKnown = false;
    bool endKnown = false;
    Sample startCache;
    Sample endCache;
};

} // namespace

bool findNearestFoot(const SpiralShape& shape, const C2DPoint& point, SpiralFoot& foot) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
        return false;
    }
    return NearestFootSearch(shape, point).run(foot);
}

} // namespace zem_math::detail
