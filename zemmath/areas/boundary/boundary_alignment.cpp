/*
 * Writes a boundary into an alignment, one plan element and one profile element per piece, with
 * heights looked up in a second alignment. All refusals come before the target is cleared. Heights
 * are then sampled at the piece ends in order of travel, and the start point is set last, once the
 * first known height has been found.
 */
#include <zemmath/alignments/containers/horizontal_and_vertical_alignment.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/horizontal/straight_element.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/areas/boundary/boundary_alignment.h>
#include <zemmath/areas/boundary/detail/arc_placement.h>

namespace zem_math {
namespace {

bool appendPlanElement(const TAreaSegment& piece, CHorzAndVertAlnt& target) {
    if (piece.isArc()) {
        CArcByCentre arc;
        (void)arc.setThreePoints(piece.start.get2D(), piece.centre.get2D(), piece.end.get2D(),
                                 piece.turn == TAreaSegment::kClockwise);
        const CAlntHeArc element(arc);
        // An arc that no alignment holds (a radius below a millimetre) lies within its radius of
        // its chord, which takes its place, so that every piece keeps one plan element.
        if (element.isValid()) {
            return target.appendElement(element);
        }
    }
    CAlntHeSegment straight;
    (void)straight.setFromTwoPoints(piece.start.get2D(), piece.end.get2D());
    return target.appendElement(straight);
}

} // namespace

bool makeAlignmentFromBoundary(const TBoundary& boundary, const CHorzAndVertAlnt& heightSource,
                               CHorzAndVertAlnt& target) {
    if (boundary.empty() || detail::holdsUnplacedArc(boundary)) {
        return false;
    }
    // Heights are read from `heightSource` after this point, so it must not be the same object as
    // `target`.
    target.removeAllElements();
    target.removeAllVertElements();
    bool haveStartHeight = false;
    double startHeight = 0.0;
    // Each piece starts where the one before ends, so its end height serves the next start.
    double carriedHeight = 0.0;
    bool carried = false;
    bool first = true;
    for (const TAreaSegment& piece : boundary) {
        (void)appendPlanElement(piece, target);
        // With heights 100 at the first vertex, 101 at the second and none at the third, the first
        // piece gets 100 to 101 and the second 0 to 0. The third piece then starts without a
        // height, even if its end has one.
        double h0 = carriedHeight;
        bool found0 = carried;
        if (first) {
            found0 = getAlignmentHeightAtPoint(heightSource, piece.start.get2D(), h0);
            first = false;
        }
        double h1 = 0.0;
        const bool found1 = getAlignmentHeightAtPoint(heightSource, piece.end.get2D(), h1);
        if (!haveStartHeight && (found0 || found1)) {
            haveStartHeight = true;
            // The first height found may belong to a later vertex than the first; it still serves
            // as the start height.
            startHeight = found0 ? h0 : h1;
        }
        CVerticalElement vertical;
        if (found0 && found1) {
            vertical.setFromTwoPoints(0.0, h0, 0.0, h1);
        } else {
            vertical.setFromTwoPoints(0.0, 0.0, 0.0, 0.0);
        }
        (void)target.appendVertElement(vertical);
        carriedHeight = h1;
        carried = found1;
    }
    const TCoord3& start = boundary.front().start;
    target.setStartPoint(start.x, start.y, haveStartHeight ? startHeight : 0.0);
    return true;
}

// Projects the point to a chainage first, then reads the profile there, handing on the element
// index found by the projection. The offset is dropped, so a point well to the side gets the
// height of its foot on the plan.
bool getAlignmentHeightAtPoint(const CHorzAndVertAlnt& alignment, const C2DPoint& point,
                               double& height) {
    double chainage = 0.0;
    double offset = 0.0;
    std::uint32_t index = 0;
    if (!alignment.FindChainageOffset(point.x, point.y, chainage, offset, &index, nullptr)) {
        return false;
    }
    return alignment.getHeightCodeAtChainage(chainage, height, &index);
}

} // namespace zem_math
