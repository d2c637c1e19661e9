/*
 * Finds the chord from a point of a figure that cuts off a wanted area, by bisection over the
 * chord's azimuth. Each trial splits the figure, measures the piece next to its first side and
 * halves the interval accordingly.
 */
#include <zemmath/areas/boundary/boundary_area.h>
#include <zemmath/areas/boundary/boundary_cut.h>
#include <zemmath/areas/division/detail/chord_swing.h>
#include <zemmath/areas/division/detail/division_tolerances.h>
#include <zemmath/areas/division/detail/part_check.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/values/value_interval.h>

#include <cmath>

namespace zem_math::detail {
namespace {

constexpr int kSwingLevelLimit = 20;
constexpr int kSwingStepLimit = 200;

} // namespace

int swingChord(const TBoundary& w, const TCoord3& p, double wanted, TCoord3& q) {
    const TOptional<double> leaving = w.front().getStartDirection();
    const TOptional<double> arriving = w.back().getEndDirection();
    if (!leaving.isSet() || !arriving.isSet()) {
        return kCutFailed;
    }
    const double first = leaving.get();
    // The last piece arrives at `p`, so half a turn is added to look from `p` back along it.
    const double last = arriving.get() + kPi;
    const bool clockwise = boundaryOrientation(w);
    // A clockwise region lies clockwise (growing azimuth) from its leaving tangent.
    TValueInterval interval =
        clockwise ? TValueInterval(last, first, true) : TValueInterval(first, last, true);
    double lastArea = 0.0;
    TBoundary firstPiece;
    TBoundary secondPiece;
    bool found = false;
    // The step limit ends the loop even when refused cuts use up the trials.
    for (int step = 0; step < kSwingStepLimit && interval.getLevel() < kSwingLevelLimit; ++step) {
        if (interval.isDone()) {
            return kCutFailed;
        }
        const double azimuth = interval.getValue();
        if (splitBoundaryByLine(p, &azimuth, w, firstPiece, secondPiece, nullptr, nullptr) !=
            kCutSuccess) {
            (void)interval.nextSample();
            continue;
        }
        double m = 0.0;
        if (determineArea(firstPiece, m) != kAreaCodeSuccess) {
            return kCutFailed;
        }
        // Tested before the stall, so an area on target is accepted even if it hardly changed from
        // the previous trial.
        if (std::abs(m - wanted) <= kAreaTargetTolerance) {
            found = true;
            break;
        }
        if (std::abs(m - lastArea) <= kStalledArea) {
            return kCutFailed;
        }
        lastArea = m;
        // Too large an area must bring the line back towards the first piece's tangent. The
        // interval's ends are swapped with the sense, so the half to keep swaps too: with 600
        // wanted and 800 measured, upper when clockwise, else lower.
        if ((m > wanted) == clockwise) {
            interval.takeUpperHalf();
        } else {
            interval.takeLowerHalf();
        }
    }
    if (!found || firstPiece.empty()) {
        return kCutFailed;
    }
    // The cut closes the piece back to `p`, so its last side starts at the far crossing.
    q = firstPiece.back().start;
    return kCutSuccess;
}

} // namespace zem_math::detail
