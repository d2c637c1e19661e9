#pragma once

/// \file
/// Which control points a set of measured points are.
///
/// Angles are DEGREES throughout the matching: the vertex angles, unsigned in [0, 180], their
/// tolerance and every statistic of them. No azimuth is taken or given, so the sense of directions
/// plays no part. Points are (North, East, height) in metres.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/progress_callback.h>
#include <zemmath/survey/matching/match_point.h>
#include <zemmath/survey/matching/match_point_set.h>

#include <cstdint>
#include <vector>

namespace zem_math {

/// The differences between one accepted choice of control points and the measured set: absolute
/// differences of the sides (metres) and angles (degrees), their residuals from their means,
/// standard deviations, totals and means.
struct ZEMMATH_API TMatchStatistics {
    std::vector<double> distanceDiffs;
    std::vector<double> angleDiffs;
    std::vector<double> distanceResiduals;
    std::vector<double> angleResiduals;
    double stdDevDistance = 0.0;
    double stdDevAngle = 0.0;
    double totalDistanceDiff = 0.0;
    double totalAngleDiff = 0.0;
    double avgDistanceDiff = 0.0;
    double avgAngleDiff = 0.0;

    /// Sets every field to zero or empty.
    void reset();
};

/// What the caller hands to the matching.
struct ZEMMATH_API TMatchInput {
    std::vector<TMatchPoint> measured;
    std::vector<TMatchPoint> control;
};

/// What the matching hands back: the measured set with its sides and angles, one control-point
/// set per accepted choice (its points in the order of the measured points they stand for), and
/// the statistics of each, entry i belonging to match i.
struct ZEMMATH_API TMatchResult {
    TMatchPointSet measured;
    std::vector<TMatchPointSet> matches;
    std::vector<TMatchStatistics> statistics;
};

/// Result codes of `MatchControlPointsCalculator::execute`.
///@{
inline constexpr int kMatchOne = 0;            ///< exactly one accepted choice
inline constexpr int kMatchTooFewMeasured = 1; ///< fewer than 3 measured points
inline constexpr int kMatchNoControl = 2;      ///< no control points
inline constexpr int kMatchTooFewControl = 3;  ///< one or two control points
inline constexpr int kMatchDegenerate = 4;     ///< a side of at most 0.01 m or an angle of 0
inline constexpr int kMatchNone = 5;           ///< no accepted choice
inline constexpr int kMatchSeveral = 6;        ///< more than one accepted choice
///@}

/// Finds which control points measured points are, from the shape alone.
///
/// The measured points, in the order given, are read as a closed polygon and described by their
/// sides and the angle at every point, which a shift or a rotation of the frame does not change.
/// Every ordered choice of distinct control points is described the same way and accepted when
/// each side agrees within 0.05 m and each angle within 0.5 degree. The search abandons a
/// partial choice as soon as its newest side is off, so it visits far fewer than the
/// m!/(m - n)! complete choices, with the same result. Accepted choices come in lexicographic
/// order of their control indexes.
///
/// Mind:
/// - angles are unsigned, so a mirror image of the measured figure matches too;
/// - a measured point with the name and code of a control point restricts the choices to those
///   that contain that control point, at whatever position;
/// - plan mode (spatial false) ignores the heights; spatial mode uses spatial sides and angles;
/// - the callback gets setRange(10) and then setProgress with the step reached, 1 to 10, as the
///   first index of the choices advances (never with fewer than five choices to check); it is
///   not asked whether to stop.
///
/// Every stage writes lines to the trace log (the outline to the summary writer, the single
/// steps to the detail writer).
///
/// The calculator keeps pointers to the caller's input, result and callback only during
/// `execute`, which must not run twice at once on one calculator.
class ZEMMATH_API MatchControlPointsCalculator {
public:
    /// The tolerances of the comparison and the shortest measured side, in metres and degrees.
    ///@{
    static constexpr double kDistanceTolerance = 0.05;
    static constexpr double kAngleTolerance = 0.5;
    static constexpr double kShortestSide = 0.01;
    ///@}
    /// The number of steps announced to the progress callback.
    static constexpr int kProgressRange = 10;

    MatchControlPointsCalculator() = default;
    MatchControlPointsCalculator(const MatchControlPointsCalculator&) = default;
    MatchControlPointsCalculator& operator=(const MatchControlPointsCalculator&) = default;
    ~MatchControlPointsCalculator() = default;

    /// Matches `input.measured` against `input.control`, with plan or spatial geometry. Returns a
    /// code `kMatch...`; the codes 1 to 4 leave `result` untouched. `callback` may be null.
    int execute(bool isSpatial, const TMatchInput& matchInput, TMatchResult& matchResult,
                IProgressCallback* progress);

    /// Stages of `execute`, working on the calculator's fields.
    ///@{
    void calcMatches();
    void calcMatchesRecursive();
    void evaluateAssignment();
    ///@}

    /// Whether every side of `candidate` agrees with that of `reference` within
    /// |distanceTolerance| and every angle within |angleTolerance|; false unless both sets have
    /// their points, sides and angles and the same number of points, and false for a side or
    /// angle difference that is NaN (a coordinate that is not finite).
    static bool checkItems(const TMatchPointSet& candidate, const TMatchPointSet& reference,
                           double distanceTolerance, double angleTolerance);

    /// Fills `out` with the differences of `candidate` from `reference`; does nothing under the
    /// condition of `checkItems`.
    static void computeStatistics(TMatchStatistics& out, const TMatchPointSet& candidate,
                                  const TMatchPointSet& reference);

private:
    /// Whether the side that the newest entry of the assignment closes can still agree.
    [[nodiscard]] bool newestSideAgrees() const;
    void reportProgress(std::uint32_t firstIndexesDone);

    bool spatial = false;
    const TMatchInput* input = nullptr;
    TMatchResult* result = nullptr;
    IProgressCallback* callback = nullptr;
    TMatchPointSet measured;
    std::vector<TMatchPointSet> matches;
    std::vector<TMatchStatistics> statistics;
    std::uint32_t progressCounter = 0;
    std::int32_t progressStep = 0;
    std::vector<std::int32_t> known;
    std::vector<std::int32_t> assignment;
};

} // namespace zem_math
