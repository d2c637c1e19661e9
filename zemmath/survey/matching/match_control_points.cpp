/*
 * Searches depth first for ordered choices of control points whose closed polygon has the sides
 * and vertex angles of the measured one. `execute` checks and describes the measured points,
 * points the calculator's fields at the caller's data and starts `calcMatches`, which notes the
 * known points and estimates the work. `calcMatchesRecursive` then grows `assignment` by one
 * control index per level, and `evaluateAssignment` judges each complete choice. The stages
 * communicate through these fields, and `input` is set during `execute` alone, so they cannot be
 * called on their own.
 */
#include <zemmath/foundation/units/degree_arithmetic.h>
#include <zemmath/survey/matching/match_control_points.h>
#include <zemmath/survey/matching/match_counting.h>
#include <zemmath/survey/matching/match_geometry.h>
#include <zemutils/trace_log.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace zem_math {

namespace {

using zem_utils::traceDetail;
using zem_utils::traceSummary;

// Fewer points enclose no figure, and `TMatchPointSet` computes no sides or angles for them.
constexpr std::size_t kFewestPoints = 3;
constexpr double kProgressShare = 0.1;

bool describable(const TMatchPointSet& set) {
    return !set.points.empty() && !set.distances.empty() && !set.angles.empty();
}

// Equal sizes let the callers walk both sets with one index without running past the end of either
// list.
bool comparable(const TMatchPointSet& candidate, const TMatchPointSet& reference) {
    return describable(candidate) && describable(reference) &&
           candidate.points.size() == reference.points.size() &&
           candidate.distances.size() == reference.distances.size() &&
           candidate.angles.size() == reference.angles.size();
}

double distanceBetween(bool spatial, const TCoord3& a, const TCoord3& b) {
    return spatial ? PointDistance3D(a, b) : PointDistance2D(a, b);
}

/// The sum of squares of `values` over (count - 1), rooted.
double sampleDeviation(double sumOfSquares, std::size_t count) {
    // Needs a count of at least 2, since 1 divides by zero. A closed figure has three or more
    // sides and as many angles, so sets filled by `TMatchPointSet` satisfy this.
    return std::sqrt(sumOfSquares / static_cast<double>(count - 1));
}

} // namespace

void TMatchStatistics::reset() {
    *this = TMatchStatistics();
}

int MatchControlPointsCalculator::execute(bool isSpatial, const TMatchInput& matchInput,
                                          TMatchResult& matchResult, IProgressCallback* progress) {
    if (matchInput.measured.size() < kFewestPoints) {
        return kMatchTooFewMeasured;
    }
    if (matchInput.control.empty()) {
        return kMatchNoControl;
    }
    if (matchInput.control.size() < kFewestPoints) {
        return kMatchTooFewControl;
    }
    // Clearing comes first because `computeDistances` does nothing while sides are present; a
    // second run would otherwise keep the sides of the previous points.
    measured.clear();
    measured.points = matchInput.measured;
    measured.computeDistances(isSpatial);
    bool degenerate = false;
    for (std::size_t i = 0; i < measured.distances.size(); ++i) {
        traceDetail("measDist(%d)=%f", static_cast<int>(i), measured.distances[i]);
        // The loop goes on after a short side so that the trace lists every side before the
        // rejection. A NaN side compares false and passes here; `checkItems` turns it down later.
        degenerate = degenerate || std::abs(measured.distances[i]) <= kShortestSide;
    }
    if (degenerate) {
        return kMatchDegenerate;
    }
    // The angles come after the side test because `computeAngles` needs the finished sides, and
    // must use the same plan or spatial mode.
    measured.computeAngles(isSpatial);
    for (std::size_t i = 0; i < measured.angles.size(); ++i) {
        traceDetail("measAng(%d)=%f", static_cast<int>(i), measured.angles[i]);
        // Three points in line at 0, 10 and 20 m have the angles 0, 180 and 0 and are rejected. An
        // angle of 180 alone, a point on a straight edge of a larger figure, is allowed.
        degenerate = degenerate || measured.angles[i] == 0.0;
    }
    if (degenerate) {
        return kMatchDegenerate;
    }

    spatial = isSpatial;
    input = &matchInput;
    result = &matchResult;
    callback = progress;
    // The caller's result is first written here, after the last early return, which is what leaves
    // it untouched for the codes 1 to 4.
    matchResult.matches.clear();
    // A copy, not a move: the search still compares every choice with `measured`.
    matchResult.measured = measured;
    matches.clear();
    statistics.clear();
    known.clear();
    assignment.clear();

    calcMatches();

    matchResult.matches = std::move(matches);
    matchResult.statistics = std::move(statistics);
    // A moved-from vector has an unspecified content, so both are cleared explicitly.
    matches.clear();
    statistics.clear();
    // The pointers refer to the caller's objects, which may be gone after the return.
    input = nullptr;
    result = nullptr;
    callback = nullptr;
    if (matchResult.matches.empty()) {
        return kMatchNone;
    }
    return matchResult.matches.size() == 1 ? kMatchOne : kMatchSeveral;
}

void MatchControlPointsCalculator::calcMatches() {
    traceDetail("total all meas distances=%f", measured.totalDistance);
    traceDetail("total all meas angles=%f", measured.totalAngle);

    const std::vector<TMatchPoint>& control = input->control;
    // One entry per measured point: the index of the control point it is known as, or -1.
    known.assign(measured.points.size(), -1);
    std::uint32_t knownCount = 0;
    for (std::size_t i = 0; i < measured.points.size(); ++i) {
        const TMatchPoint& point = measured.points[i];
        // Without this, an unnamed measured point would be taken for an unnamed control point with
        // the same code.
        if (point.name.isEmpty()) {
            continue;
        }
        for (std::size_t j = 0; j < control.size(); ++j) {
            if (point.name.compare(control[j].name) == 0 && point.code == control[j].code) {
                known[i] = static_cast<std::int32_t>(j);
                ++knownCount;
                // The first control point with that name and code wins; later duplicates are
                // ignored for this measured point.
                break;
            }
        }
    }
    const auto measuredCount = static_cast<std::uint32_t>(measured.points.size());
    const auto controlCount = static_cast<std::uint32_t>(control.size());
    // The count serves the early return, the trace and the progress step. It does not bound the
    // search, which generates the choices itself.
    const std::uint32_t combinations = SubsetCount(measuredCount, controlCount, knownCount);
    traceSummary("MatchControlPointsCalculator:: number of meaured points: %u",
                 static_cast<unsigned>(measuredCount));
    traceSummary("MatchControlPointsCalculator:: number of control points: %u",
                 static_cast<unsigned>(controlCount));
    traceSummary("MatchControlPointsCalculator:: number of known points: %u",
                 static_cast<unsigned>(knownCount));
    traceSummary("MatchControlPointsCalculator:: number of combinations to check for matches: %u",
                 static_cast<unsigned>(combinations));
    // The count saturates, so only more measured than control points mean there is no choice.
    if (measuredCount > controlCount || combinations == 0) {
        // Nothing has been added to `matches`, so `execute` reports `kMatchNone`, for example with
        // 4 measured and 3 control points.
        return;
    }
    const double sides = static_cast<double>(measured.distances.size());
    const double angles = static_cast<double>(measured.angles.size());
    traceSummary("MatchControlPointsCalculator:: distance tolerance per point: %f (m)",
                 kDistanceTolerance);
    traceSummary("MatchControlPointsCalculator:: angle tolerance per point: %f (deg)",
                 kAngleTolerance);
    traceSummary("MatchControlPointsCalculator:: total distance tolerance: %f (m)",
                 sides * kDistanceTolerance);
    traceSummary("MatchControlPointsCalculator:: total angle tolerance: %f (deg)",
                 angles * kAngleTolerance);
    progressCounter = 0;
    // A count of 4 or less rounds to 0, which silences `reportProgress`; 6, the count for three
    // measured and three control points, gives 1. Even the saturated count gives about 429
    // million, which fits the signed 32-bit field.
    progressStep = static_cast<std::int32_t>(std::lround(combinations * kProgressShare));
    traceDetail("progressStep=%d", static_cast<int>(progressStep));
    if (callback != nullptr) {
        callback->setRange(kProgressRange);
    }
    calcMatchesRecursive();
}

// Side k - 2 joins the last two of k chosen points, so each side is tested once, when its second
// end is added. The side from the last point back to the first is not tested here but in
// `checkItems`.
bool MatchControlPointsCalculator::newestSideAgrees() const {
    const std::size_t k = assignment.size();
    if (k < 2) {
        return true;
    }
    const std::vector<TMatchPoint>& control = input->control;
    const double side = distanceBetween(spatial, control[assignment[k - 2]].position.point,
                                        control[assignment[k - 1]].position.point);
    // The same test as the one of `checkItems` on the complete choice.
    return !(std::abs(side - measured.distances[k - 2]) > std::abs(kDistanceTolerance));
}

void MatchControlPointsCalculator::reportProgress(std::uint32_t firstIndexesDone) {
    if (callback == nullptr || progressStep == 0) {
        return;
    }
    // Multiplied in 64 bits so that a large index cannot overflow. With 4 control points the
    // finished indexes 1 to 4 give the steps 2, 5, 7 and 10.
    const auto step = static_cast<std::uint32_t>(std::uint64_t{firstIndexesDone} * kProgressRange /
                                                 input->control.size());
    // With more than 10 control points several indexes share a step; with 25, the first two give 0
    // and the third gives 1. Only an increase is passed on.
    if (step > progressCounter) {
        progressCounter = step;
        callback->setProgress(static_cast<int>(step));
    }
}

// Each level tries the control indexes in ascending order, which yields the lexicographic order of
// the matches. The recursion goes as deep as there are measured points.
void MatchControlPointsCalculator::calcMatchesRecursive() {
    if (assignment.size() == measured.points.size()) {
        evaluateAssignment();
        return;
    }
    const auto controlCount = static_cast<std::int32_t>(input->control.size());
    const bool top = assignment.empty();
    for (std::int32_t c = 0; c < controlCount; ++c) {
        // A control point already in the choice is skipped, as it can stand for only one measured
        // point.
        if (std::find(assignment.begin(), assignment.end(), c) == assignment.end()) {
            assignment.push_back(c);
            if (newestSideAgrees()) {
                calcMatchesRecursive();
            }
            // Must run whether or not the branch was followed, so that the next index is tried on
            // the same partial choice.
            assignment.pop_back();
        }
        // Only the outermost level reports, once everything beginning with index c has been
        // searched or abandoned.
        if (top) {
            reportProgress(static_cast<std::uint32_t>(c) + 1);
        }
    }
}

// Runs the cheap tests first: known points, then total side length, then total angle, and last the
// item by item comparison.
void MatchControlPointsCalculator::evaluateAssignment() {
    std::size_t admitted = 0;
    for (const std::int32_t k : known) {
        // With `known` = {-1, 4, -1} the choice {4, 0, 2} passes, though 4 is not in second place,
        // while {0, 1, 2} fails.
        if (k == -1 || std::find(assignment.begin(), assignment.end(), k) != assignment.end()) {
            ++admitted;
        }
    }
    if (admitted != measured.points.size()) {
        return;
    }
    TMatchPointSet candidate;
    candidate.points.reserve(assignment.size());
    for (const std::int32_t c : assignment) {
        // Copied in the order of the choice, so that side and angle i of the candidate belong to
        // side and angle i of the measured set.
        candidate.points.push_back(input->control[static_cast<std::size_t>(c)]);
    }
    candidate.computeDistances(spatial);
    traceDetail("total all control distances=%f", candidate.totalDistance);
    const double sides = static_cast<double>(measured.distances.size());
    // Sides that each agree within the tolerance add up to at most this difference, rounding
    // aside, so the test spares the angle computation without losing a match.
    if (std::abs(measured.totalDistance - candidate.totalDistance) > sides * kDistanceTolerance) {
        return;
    }
    candidate.computeAngles(spatial);
    traceDetail("total all control angles=%f", candidate.totalAngle);
    const double angles = static_cast<double>(measured.angles.size());
    if (std::abs(measured.totalAngle - candidate.totalAngle) > angles * kAngleTolerance) {
        return;
    }
    // Agreeing totals are not enough: angle differences of +3 and -3 degrees cancel in the sum but
    // fail here.
    if (!checkItems(candidate, measured, kDistanceTolerance, kAngleTolerance)) {
        traceDetail("SKIPPED!");
        return;
    }
    traceDetail("ADDED!");
    TMatchStatistics figures;
    figures.reset();
    computeStatistics(figures, candidate, measured);
    // The statistics are computed before the candidate is moved away, and both lists grow together
    // so that their indexes stay paired.
    matches.push_back(std::move(candidate));
    statistics.push_back(std::move(figures));
}

bool MatchControlPointsCalculator::checkItems(const TMatchPointSet& candidate,
                                              const TMatchPointSet& reference,
                                              double distanceTolerance, double angleTolerance) {
    if (!comparable(candidate, reference)) {
        return false;
    }
    for (std::size_t i = 0; i < candidate.distances.size(); ++i) {
        const double difference = candidate.distances[i] - reference.distances[i];
        traceDetail("diff dist(%d)=%lf", static_cast<int>(i), difference);
        // A side that is not a number, as of a point without coordinates, agrees with none.
        if (!(std::abs(difference) <= std::abs(distanceTolerance))) {
            return false;
        }
    }
    for (std::size_t i = 0; i < candidate.angles.size(); ++i) {
        // Both angles lie in [0, 180], so a plain subtraction needs no wrap at the full circle.
        const double difference = candidate.angles[i] - reference.angles[i];
        traceDetail("diff ang(%d)=%lf", static_cast<int>(i), difference);
        if (!(std::abs(difference) <= std::abs(angleTolerance))) {
            return false;
        }
    }
    return true;
}

// The lists in `out` are appended to while the totals restart, so `out` must come in empty. Side
// differences of 0.01, 0.02 and 0.03 m give the total 0.06, the mean 0.02, the residuals 0.01, 0
// and -0.01, and the standard deviation sqrt(0.0002 / 2) = 0.01 m.
void MatchControlPointsCalculator::computeStatistics(TMatchStatistics& out,
                                                     const TMatchPointSet& candidate,
                                                     const TMatchPointSet& reference) {
    if (!comparable(candidate, reference)) {
        return;
    }
    out.totalDistanceDiff = 0.0;
    out.totalAngleDiff = 0.0;
    for (std::size_t i = 0; i < candidate.distances.size(); ++i) {
        const double d = std::abs(candidate.distances[i] - reference.distances[i]);
        traceDetail("diff dist(%d)=%lf", static_cast<int>(i), d);
        out.distanceDiffs.push_back(d);
        out.totalDistanceDiff += d;
    }
    for (std::size_t i = 0; i < candidate.angles.size(); ++i) {
        const double d = std::abs(AngleDifference180(candidate.angles[i], reference.angles[i]));
        traceDetail("diff ang(%d)=%lf", static_cast<int>(i), d);
        out.angleDiffs.push_back(d);
        out.totalAngleDiff += d;
    }
    traceDetail("total diff dist=%lf", out.totalDistanceDiff);
    traceDetail("total diff ang=%lf", out.totalAngleDiff);
    const std::size_t sides = candidate.distances.size();
    const std::size_t angles = candidate.angles.size();
    out.avgDistanceDiff = out.totalDistanceDiff / static_cast<double>(sides);
    out.avgAngleDiff = out.totalAngleDiff / static_cast<double>(angles);
    traceDetail("avg diff dist=%lf", out.avgDistanceDiff);
    traceDetail("avg diff ang=%lf", out.avgAngleDiff);
    double distanceSquares = 0.0;
    // A second pass, because the mean is known only after all differences are summed. A residual
    // is positive for a difference below the mean.
    for (const double d : out.distanceDiffs) {
        const double r = out.avgDistanceDiff - d;
        out.distanceResiduals.push_back(r);
        traceDetail("resid diff dist=%lf", r);
        distanceSquares += r * r;
    }
    double angleSquares = 0.0;
    for (const double d : out.angleDiffs) {
        const double r = AngleDifference180(out.avgAngleDiff, d);
        out.angleResiduals.push_back(r);
        traceDetail("resid diff ang=%lf", r);
        angleSquares += r * r;
    }
    out.stdDevDistance = sampleDeviation(distanceSquares, sides);
    out.stdDevAngle = sampleDeviation(angleSquares, angles);
    traceDetail("std dev diff dist=%lf", out.stdDevDistance);
    traceDetail("std dev diff ang=%lf", out.stdDevAngle);
}

} // namespace zem_math
