/*
 * Fills, moves, tests and compares plain records of one vertical element. The setters work out the
 * start from the PVI and length, or shift both together, except `setAll`, which stores its five
 * values as given. `isFollowedBy` builds on `isFinite`, `getGapTo` and `isPoint` to decide whether
 * two records can stand in sequence.
 */
#include <zemmath/alignments/vertical/vertical_element_data.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <algorithm>
#include <cmath>

namespace zem_math {

CVerticalElementData::CVerticalElementData(double chainage, double pviHeight, double curveLength) {
    setCurve(chainage, pviHeight, curveLength);
}

void CVerticalElementData::setPoint(double chainage, double pointHeight) {
    pviChainage = chainage;
    startChainage = chainage;
    height = pointHeight;
    length = 0.0;
    radius = 0.0;
}

// The start is derived: a PVI at 100 with length 40 starts at 80 and ends at 120.
void CVerticalElementData::setCurve(double chainage, double pviHeight, double curveLength) {
    pviChainage = chainage;
    height = pviHeight;
    length = curveLength;
    startChainage = chainage - curveLength * 0.5;
    radius = 0.0;
}

void CVerticalElementData::setAll(double chainage, double pviHeight, double curveLength,
                                  double curveStart, double signedRadius) {
    pviChainage = chainage;
    height = pviHeight;
    length = curveLength;
    startChainage = curveStart;
    radius = signedRadius;
}

void CVerticalElementData::setPviChainage(double chainage) {
    // The shift needs the old PVI, so this must come before the PVI is overwritten. A start that
    // is off centre keeps its offset.
    startChainage += chainage - pviChainage;
    pviChainage = chainage;
}

void CVerticalElementData::setLength(double curveLength) {
    length = curveLength;
    // An off-centre start stored by `setAll` is lost here.
    startChainage = pviChainage - curveLength / 2.0;
}

bool CVerticalElementData::isPoint() const {
    return isZero(length);
}

bool CVerticalElementData::isArc() const {
    return !isZero(radius);
}

bool CVerticalElementData::hasZeroRadius() const {
    return isZero(radius);
}

bool CVerticalElementData::isFinite() const {
    return std::isfinite(pviChainage) && std::isfinite(height) && std::isfinite(length) &&
           std::isfinite(startChainage) && std::isfinite(radius);
}

double CVerticalElementData::getArcRadius() const {
    return std::abs(radius);
}

double CVerticalElementData::getGapTo(const CVerticalElementData& next) const {
    return next.startChainage - (startChainage + length);
}

bool CVerticalElementData::isEqual(const CVerticalElementData& other) const {
    return isZero(pviChainage - other.pviChainage) && isZero(height - other.height) &&
           isZero(length - other.length) && isZero(startChainage - other.startChainage) &&
           isZero(radius - other.radius);
}

bool CVerticalElementData::isFollowedBy(const CVerticalElementData& next) const {
    if (!isFinite() || !next.isFinite()) {
        return false;
    }
    const double gap = getGapTo(next);
    // Only an overlap is measured against the tolerance; a positive gap of any size passes. At
    // ordinary chainages a gap of -0.0005 passes and one of -0.002 is refused.
    if (gap < 0.0 &&
        !curvesMeet(gap, std::max({std::abs(pviChainage), std::abs(startChainage), std::abs(length),
                                   std::abs(next.pviChainage), std::abs(next.startChainage)}))) {
        return false;
    }
    if (std::abs(next.pviChainage - pviChainage) > EPSILON_MM) {
        return true;
    }
    // PVIs this close leave room only for a point: after a PVI at 100, one at 100.0005 passes with
    // length 0 but not with length 0.0008.
    return next.isPoint();
}

} // namespace zem_math
