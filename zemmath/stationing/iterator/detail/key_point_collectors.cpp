/*
 * Feeds a search window with the stops that one element has to offer. A visit hands the part's
 * start to the window first, then an inner point such as an arc's midpoint or a curve's high or
 * low point, and last adds the part's length to `elementStart`, so that the next visit begins
 * where this one ended. The window keeps the best stop, and a visit reports whether it took
 * something. Parts must therefore be visited in order of increasing along, and a collector that
 * has walked one element is not back at its start.
 */
#include <zemmath/alignments/vertical/two_part_vertical_element.h>
#include <zemmath/alignments/vertical/vertical_arc.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/alignments/vertical/vertical_straight_with_arc.h>
#include <zemmath/segments/generic/generic_arc.h>
#include <zemmath/segments/generic/generic_ip.h>
#include <zemmath/segments/generic/generic_line.h>
#include <zemmath/segments/generic/generic_spiral.h>
#include <zemmath/stationing/iterator/detail/key_point_collectors.h>

#include <initializer_list>

namespace zem_math {

bool CHorzKeyPointCollector::offerStart(const CGenericSegment& curve, double& length,
                                        bool& accepted) {
    if (!curve.isValid()) {
        return false;
    }
    length = curve.getTotalLength();
    // Written as a negated test so that a NaN length is refused too, before it could reach
    // `elementStart` and spoil the later starts.
    if (!(length > 0.0)) {
        return false;
    }
    // An unwanted kind 1 leaves `accepted` false, yet the method returns true, so the caller still
    // offers its inner points and moves `elementStart`.
    accepted = wanted.Includes(kChainageElementStart) &&
               window->IsCandidate(elementStart, kChainageElementStart);
    return true;
}

bool CHorzKeyPointCollector::visitIp(const CGenericIp& ip) {
    double length = 0.0;
    bool accepted = false;
    if (!offerStart(ip, length, accepted)) {
        return false;
    }
    elementStart += length;
    return accepted;
}

bool CHorzKeyPointCollector::visitSpiral(const CGenericSpiral& spiral) {
    double length = 0.0;
    bool accepted = false;
    if (!offerStart(spiral, length, accepted)) {
        return false;
    }
    elementStart += length;
    return accepted;
}

bool CHorzKeyPointCollector::visitArc(const CGenericArc& arc) {
    double length = 0.0;
    bool accepted = false;
    if (!offerStart(arc, length, accepted)) {
        return false;
    }
    // The midpoint is offered without a kind, since one position may stand for up to three wanted
    // kinds. With start 100 and length 40 it is 120: a forward window that already holds the start
    // at 100 refuses it, while a backward one coming from 200 replaces 100 by 120.
    if (wanted.HasOneOfTypes(kChainageCurveA, kChainageCurveB, kChainageCurveC, kChainageNoKind,
                             kChainageNoKind) &&
        window->IsCandidate(elementStart + length * 0.5, kChainageNoKind)) {
        accepted = true;
        // The kinds go in after the window test, because accepting a new best empties the set.
        for (const std::uint8_t kind : {kChainageCurveA, kChainageCurveB, kChainageCurveC}) {
            if (wanted.Includes(kind)) {
                window->AddType(kind);
            }
        }
    }
    elementStart += length;
    return accepted;
}

bool CHorzKeyPointCollector::visitLine(const CGenericLine& line) {
    double length = 0.0;
    bool accepted = false;
    if (!offerStart(line, length, accepted)) {
        return false;
    }
    elementStart += length;
    return accepted;
}

// False also stands for a valid element of which the window took nothing; `elementStart` has moved
// on in that case.
bool CVertKeyPointCollector::visit(const CAlntVe& element, bool hasExtreme, double extremeChainage,
                                   bool inside) {
    if (!element.isValid()) {
        return false;
    }
    const double length = element.getLength();
    if (!(length > 0.0)) {
        return false;
    }
    bool accepted = wanted.Includes(kChainageVertStart) &&
                    window->IsCandidate(elementStart, kChainageVertStart);
    double distance = 0.0;
    // The window measures along the search, not in the element's chainage, so the extreme is first
    // turned into a distance to add to `elementStart`.
    if (hasExtreme && inside && element.chainageToDistance(extremeChainage, distance)) {
        const double startGrade = element.getStartGrade();
        const double endGrade = element.getEndGrade();
        const double at = elementStart + distance;
        // The grade must change sign strictly: +0.02 to -0.01 gives a high point, +0.02 to 0 gives
        // none.
        if (startGrade > 0.0 && endGrade < 0.0 && wanted.Includes(kChainageHighPoint)) {
            // The window call stands first so that it runs even when the start was accepted; the
            // other way round, short-circuiting would skip the high point.
            accepted = window->IsCandidate(at, kChainageHighPoint) || accepted;
        } else if (startGrade < 0.0 && endGrade > 0.0 && wanted.Includes(kChainageLowPoint)) {
            accepted = window->IsCandidate(at, kChainageLowPoint) || accepted;
        }
    }
    elementStart += length;
    return accepted;
}

namespace {

bool wantsExtremes(const CTypeOfChainage& wanted) {
    return wanted.Includes(kChainageHighPoint) || wanted.Includes(kChainageLowPoint);
}

} // namespace

bool CVertKeyPointCollector::visitLsWithArc(const CAlntVeLsWithArc& element) {
    double chainage = 0.0;
    double height = 0.0;
    bool inside = false;
    if (wantsExtremes(wanted)) {
        element.getArc().getExtremePoint(chainage, height, inside);
    }
    // `inside` serves as both flags, and it stays false when neither extreme is wanted, so just
    // the start is offered then.
    return visit(element, inside, chainage, inside);
}

bool CVertKeyPointCollector::visitVeArc(const CAlntVeArc& element) {
    double chainage = 0.0;
    double height = 0.0;
    bool inside = false;
    if (wantsExtremes(wanted)) {
        element.getExtremePoint(chainage, height, inside);
    }
    return visit(element, inside, chainage, inside);
}

bool CVertKeyPointCollector::visitLSElement(const CVerticalLSElement& element) {
    double chainage = 0.0;
    double height = 0.0;
    bool inside = false;
    bool extreme = false;
    if (wantsExtremes(wanted)) {
        // The curve is looked for in the second part alone; without one, `extreme` stays false.
        if (const CVerticalElement* second = element.getSecondPart()) {
            extreme = second->getParabolaVertex(chainage, height, inside);
        }
    }
    return visit(element, extreme, chainage, inside);
}

bool CVertKeyPointCollector::visitVerticalElement(const CVerticalElement& element) {
    double chainage = 0.0;
    double height = 0.0;
    bool inside = false;
    // The order of the tests keeps the vertex from being computed for a straight element or for a
    // search that wants no extremes.
    const bool extreme = wantsExtremes(wanted) && element.isCurved() &&
                         element.getParabolaVertex(chainage, height, inside);
    return visit(element, extreme, chainage, inside);
}

} // namespace zem_math
