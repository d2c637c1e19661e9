/*
 * Fits k to a wanted length and end radius, then answers queries from k. The fit works on y = x^3,
 * because multiplying lengths by sqrt(|k|) turns y = k x^3 into that curve or its mirror image.
 * One search finds the normalised length t that has the wanted proportions, and comparing t with
 * the real size gives k. Queries by distance first convert it to an abscissa through a cached pair
 * that belongs to one k, so a set-up resets the law before it stores a new k.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/primitives/distance_snapping.h>
#include <zemmath/segments/spirals/cubic_parabola_law.h>

#include <cmath>

namespace zem_math {
namespace {

/// The smallest ratio R/L of a cubic parabola, reached at the normalised length kLongestLength.
constexpr double kSmallestRatio = 1.4416123478778036;
// Beyond this length the ratio R/L rises again, so staying at or below it leaves one t for a given
// ratio.
constexpr double kLongestLength = 0.3936182748692745;
/// Where the searches start, the ratio there, and their first steps.
constexpr double kSearchStart = 0.19680913743463724;
// Must stay in step with kSearchStart, since `setDefinition` compares against it to choose the
// first direction. The start is half of kLongestLength and the first step a quarter.
constexpr double kRatioAtSearchStart = 4.395730752900214;
constexpr double kFirstStep = 0.09840456871731862;
// This bounds the step at which a search stops; kAcceptedError bounds the mismatch of ratios that
// may remain then. A search can therefore run to its end and still be refused.
constexpr double kSearchAccuracy = 1e-12;
constexpr double kAcceptedError = 1e-6;

/// Minimises `error` over the normalised length in (0, kLongestLength] from `t` with `step`: a
/// refused trial first reverses the step and next halves it, alternately. Gives the error at `t`.
template <class Error>
double searchNormalisedLength(double& t, double step, const Error& error) {
    double best = error(t);
    bool reverseNext = true;
    while (std::abs(step) > kSearchAccuracy) {
        const double trial = t + step;
        // A trial outside the interval is given the current best error, so it counts as refused
        // and `error` is not evaluated there.
        const double trialError = trial <= 0.0 || trial > kLongestLength ? best : error(trial);
        if (trialError < best) {
            t = trial;
            best = trialError;
        } else {
            // Successive refusals turn a step of 0.1 into -0.1, -0.05, 0.05 and 0.025. Every
            // second refusal halves the step, which is what ends the loop.
            step *= reverseNext ? -1.0 : 0.5;
            reverseNext = !reverseNext;
        }
    }
    return best;
}

} // namespace

double CubicParabolaXFromLength(double k, double s) {
    // The reversed series of `CubicParabolaLengthFromX`, in Horner form. k enters squared, so both
    // turns share it. For k = 1e-6 and s = 100, w is 1e-4 and x about 99.991.
    const double w = k * k * s * s * s * s;
    return s * (1.0 + w * (-0.9 + w * (5.175 + w * (-43.19480769230769 + 426.056586821267 * w))));
}

double CubicParabolaLengthFromX(double k, double x) {
    // The arc length integrand sqrt(1 + 9 k^2 x^4), expanded in w and integrated term by term: 4.5
    // w becomes 4.5 w / 5 = 0.9 w.
    const double w = k * k * x * x * x * x;
    return x * (1.0 + w * (0.9 + w * (-1.125 + w * (3.5048076923076925 - 15.075827205882353 * w))));
}

double CubicParabolaRadiusAtLength(double k, double s) {
    const double x = CubicParabolaXFromLength(k, s);
    // The curve is straight here and has no finite radius, so 0 is a marker that also avoids
    // dividing by zero.
    if (isZero(x) || isZero(k)) {
        return 0.0;
    }
    return std::pow(1.0 + 9.0 * k * k * x * x * x * x, 1.5) / (6.0 * k * x);
}

void CCubicParabolaLaw::reset() {
    CSpiralLaw::reset();
    k = lastLength = lastAbscissa = 0.0;
}

int CCubicParabolaLaw::getType() const {
    return 2;
}

double CCubicParabolaLaw::GetDirectionDegAt(double distance) const {
    if (!isValid()) {
        return 0.0;
    }
    const double x = getXAtLength(distance);
    return std::atan(3.0 * k * x * x) * kDegreesPerRadian;
}

double CCubicParabolaLaw::getDistanceAtAzimuth(const CPlaneAngle& direction) const {
    if (!isValid() || k == 0.0) {
        return 0.0;
    }
    const double t = std::tan(direction.getRadians());
    // The slope 3 k x^2 has the sign of k, so an angle of the other sign is never reached; letting
    // it through would take the root of a negative number.
    if ((k >= 0.0 && t < 0.0) || (k < 0.0 && t >= 0.0)) {
        return 0.0;
    }
    // For k = 1e-6 and a tangent of 0.03, x = sqrt(0.03 / 3e-6) = 100 and the length is about
    // 100.009. The result is not limited to the length of the law.
    return getLengthAtX(std::sqrt(t / (3.0 * k)));
}

double CCubicParabolaLaw::getCurvatureAt(double distance) const {
    if (!isValid() || isZero(k)) {
        return 0.0;
    }
    const double x = getXAtLength(distance);
    if (isZero(x)) {
        return 0.0;
    }
    return 6.0 * k * x / std::pow(1.0 + 9.0 * k * k * x * x * x * x, 1.5);
}

double CCubicParabolaLaw::getEndNorth() const {
    return endX;
}

double CCubicParabolaLaw::getEndEast() const {
    return endY;
}

bool CCubicParabolaLaw::getPointAt(double distance, double& x, double& y) const {
    if (!isValid() || !IsInRangeMM(distance, 0.0, length)) {
        return false;
    }
    if (isDegenerate()) {
        x = y = 0.0;
        return true;
    }
    x = getXAtLength(distance);
    y = k * x * x * x;
    return true;
}

bool CCubicParabolaLaw::setDefinition(double newLength, double newRadius, bool positive) {
    reset();
    const double magnitude = std::abs(newRadius);
    // No search is possible without a length, so k stays 0 from `reset`. The angle must still be
    // set, because `isValid` asks for it as well as for the length.
    if (newLength == 0.0) {
        length = 0.0;
        radius = positive ? magnitude : -magnitude;
        endX = endY = 0.0;
        totalAngle.setRadians(0.0);
        return true;
    }
    // Written as negated comparisons so that NaN is refused along with lengths and radii that are
    // too small.
    if (!(newLength > 0.0) || !(magnitude >= kSmallestRatio * newLength)) {
        return false;
    }
    const double ratio = magnitude / newLength;
    const auto error = [ratio](double t) {
        return std::abs(ratio - CubicParabolaRadiusAtLength(1.0, t) / t);
    };
    double t = kSearchStart;
    // The ratio falls as t grows, so a flatter curve than the one at the start lies at a smaller
    // t.
    const double step = ratio > kRatioAtSearchStart ? -kFirstStep : kFirstStep;
    if (searchNormalisedLength(t, step, error) > kAcceptedError) {
        return false;
    }
    // t equals sqrt(|k|) L. For R = 10000 and L = 100 the ratio is 100, t about 0.0408 and k about
    // 1.67e-7, close to 1 / (6 R L) as for any flat curve.
    k = (t / newLength) * (t / newLength);
    if (!positive) {
        k = -k;
    }
    radius = positive ? magnitude : -magnitude;
    length = newLength;
    endX = CubicParabolaXFromLength(k, length);
    endY = k * endX * endX * endX;
    totalAngle.setRadians(std::atan(3.0 * k * endX * endX));
    return true;
}

bool CCubicParabolaLaw::setDefinitionByParameter(double newLength, double parameterSquared) {
    if (isZero(newLength)) {
        return setDefinition(newLength, 0.0, true);
    }
    const double newRadius = parameterSquared / newLength;
    // A^2 = -30000 with L = 100 gives R = -300 and thus a negative turn.
    return setDefinition(newLength, newRadius, newRadius >= 0.0);
}

bool CCubicParabolaLaw::setDefinitionPartial(double partLength, double radius1, double radius2,
                                             bool positive) {
    const double r1 = std::abs(radius1);
    const double r2 = std::abs(radius2);
    const double largest = std::fmax(r1, r2);
    const double smallest = std::fmin(r1, r2);
    reset();
    // The strict limit on the smaller radius also keeps tStart above 0 at kLongestLength, so the
    // search begins from a usable error.
    if (!(partLength > 0.0) || isZero(largest - smallest) ||
        !(smallest > kSmallestRatio * partLength)) {
        return false;
    }
    // Only proportions enter the search: a piece of 50 between radii 600 and 300 gives u = 1/6 and
    // v = 2. The order of the two radii does not matter.
    const double u = partLength / smallest;
    const double v = largest / smallest;
    const auto error = [u, v](double tEnd) {
        const double endRadius = CubicParabolaRadiusAtLength(1.0, tEnd);
        // endRadius stands for `smallest` at normalised scale, so endRadius * u is the normalised
        // length of the piece. A start at or before the tangent point gets a huge error, which
        // makes the search back away.
        const double tStart = tEnd - endRadius * u;
        if (tStart <= 0.0) {
            return kLargestDouble;
        }
        return std::abs(v - CubicParabolaRadiusAtLength(1.0, tStart) / endRadius);
    };
    double tEnd = kLongestLength;
    if (searchNormalisedLength(tEnd, -kSearchStart, error) > kAcceptedError) {
        return false;
    }
    // The normalised radius over the real one is the scale sqrt(|k|); dividing tEnd by it gives
    // the whole length from the tangent point, not just the piece.
    const double s = CubicParabolaRadiusAtLength(1.0, tEnd) / smallest;
    k = positive ? s * s : -s * s;
    radius = positive ? smallest : -smallest;
    length = tEnd / s;
    endX = CubicParabolaXFromLength(k, length);
    endY = k * endX * endX * endX;
    totalAngle.setRadians(std::atan(3.0 * k * endX * endX));
    return true;
}

void CCubicParabolaLaw::assign(const CSpiralLaw& other) {
    CSpiralLaw::assign(other);
    // The type number is what makes the cast valid. The cache travels with k because it holds only
    // for that k.
    if (other.getType() == getType()) {
        const auto& parabola = static_cast<const CCubicParabolaLaw&>(other);
        k = parabola.k;
        lastLength = parabola.lastLength;
        lastAbscissa = parabola.lastAbscissa;
    } else {
        k = lastLength = lastAbscissa = 0.0;
    }
}

double CCubicParabolaLaw::getXAtLength(double s) const {
    // Both conversions share one pair, so a length just obtained from `getLengthAtX` gives back
    // its abscissa without the series. The pair (0, 0) left by `reset` is right for every k.
    if (std::abs(s - lastLength) > kZeroTolerance) {
        lastLength = s;
        lastAbscissa = CubicParabolaXFromLength(k, s);
    }
    return lastAbscissa;
}

double CCubicParabolaLaw::getLengthAtX(double x) const {
    if (std::abs(x - lastAbscissa) > kZeroTolerance) {
        lastAbscissa = x;
        lastLength = CubicParabolaLengthFromX(k, x);
    }
    return lastLength;
}

} // namespace zem_math
