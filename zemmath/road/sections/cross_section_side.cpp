/*
 * Works out where the side slopes of a road section run outside its outermost point, from a hinge
 * and two run-per-rise ratios. A query first resolves the hinge through `getHinge`, which prefers
 * the override to the section's current end point, then picks the cut or fill gradient, and
 * converts between signed offsets and outward distances so that one formula serves both sides. NaN
 * marks a missing ratio and 0 a vertical one, so the two must be told apart before a gradient is
 * used. Nothing derived is cached, so changes to points or ratios show in the next query.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/road/sections/cross_section.h>
#include <zemmath/road/sections/cross_section_side.h>

#include <cmath>

namespace zem_math {
namespace {

/// Within this offset of the hinge a point counts as on the slope.
constexpr double kHingeTolerance = 0.001;

// The NaN test keeps a missing ratio from spreading NaN into heights; the zero test avoids an
// infinite gradient. A ratio of 2 gives 0.5, one of -1.5 about -0.667.
double reciprocalOrZero(double ratio) {
    return std::isnan(ratio) || isZero(ratio) ? 0.0 : 1.0 / ratio;
}

} // namespace

CRoadCrossSectionSide::CRoadCrossSectionSide(CRoadCrossSection* owner, bool isRight)
    : CRoadCrossSectionSide(owner, isRight, kNaN, kNaN) {}

CRoadCrossSectionSide::CRoadCrossSectionSide(CRoadCrossSection* owner, bool isRight, double cut,
                                             double fill)
    : section(owner), side(isRight ? 1 : 0), cutRatio(cut), fillRatio(fill) {}

// The section is only pointed to, not owned, so it is not deleted here and must outlive any hinge
// query that reads its points.
CRoadCrossSectionSide::~CRoadCrossSectionSide() = default;

bool CRoadCrossSectionSide::isRightSide() const {
    return side != 0;
}

bool CRoadCrossSectionSide::hasCutRatio() const {
    return !std::isnan(cutRatio);
}

bool CRoadCrossSectionSide::hasFillRatio() const {
    return !std::isnan(fillRatio);
}

bool CRoadCrossSectionSide::isCutVertical() const {
    return hasCutRatio() && isZero(cutRatio);
}

bool CRoadCrossSectionSide::isFillVertical() const {
    return hasFillRatio() && isZero(fillRatio);
}

double CRoadCrossSectionSide::getCutRatio() const {
    return hasCutRatio() ? cutRatio : 0.0;
}

double CRoadCrossSectionSide::getFillRatio() const {
    return hasFillRatio() ? fillRatio : 0.0;
}

double CRoadCrossSectionSide::getCutGradient() const {
    return reciprocalOrZero(cutRatio);
}

double CRoadCrossSectionSide::getFillGradient() const {
    return reciprocalOrZero(fillRatio);
}

// A gradient of 0.5 is stored as ratio 2. Zero is stored as ratio 0, which `getCutGradient` reads
// back as 0.
void CRoadCrossSectionSide::setCutGradient(double gradient) {
    cutRatio = isZero(gradient) ? 0.0 : 1.0 / gradient;
}

void CRoadCrossSectionSide::setFillGradient(double gradient) {
    fillRatio = isZero(gradient) ? 0.0 : 1.0 / gradient;
}

// NaN rather than 0, because 0 would turn the slope vertical instead of removing it.
void CRoadCrossSectionSide::clearCutRatio() {
    cutRatio = kNaN;
}

void CRoadCrossSectionSide::clearFillRatio() {
    fillRatio = kNaN;
}

void CRoadCrossSectionSide::setOverrideValues(double elevation, double offset) {
    overrideSet = 1;
    overrideElevation = elevation;
    overrideOffset = offset;
}

void CRoadCrossSectionSide::setOverrideFromPoint(const CRoadCrossSectPoint* point) {
    if (point == nullptr) {
        overrideSet = 0;
        return;
    }
    // Copies the numbers and keeps no pointer, so the hinge does not follow the point if it is
    // moved or deleted later.
    setOverrideValues(point->getElevation(), point->getOffset());
}

CRoadCrossSectPoint* CRoadCrossSectionSide::getHingePoint() const {
    if (section == nullptr) {
        return nullptr;
    }
    return isRightSide() ? section->getRightPoint() : section->getLeftPoint();
}

bool CRoadCrossSectionSide::getHinge(double& elevation, double& offset) const {
    // The override comes first, so a side can have a hinge even when its section is empty.
    if (overrideSet != 0) {
        elevation = overrideElevation;
        offset = overrideOffset;
        return true;
    }
    const CRoadCrossSectPoint* hinge = getHingePoint();
    if (hinge == nullptr) {
        return false;
    }
    elevation = hinge->getElevation();
    offset = hinge->getOffset();
    return true;
}

bool CRoadCrossSectionSide::getHingeElevation(double& elevation) const {
    double offset = 0.0;
    return getHinge(elevation, offset);
}

bool CRoadCrossSectionSide::getHingeOffset(double& offset) const {
    double elevation = 0.0;
    return getHinge(elevation, offset);
}

double CRoadCrossSectionSide::toOutwardDistance(double offset) const {
    // The result of `getHingeOffset` is ignored, so this 0 is what serves as the hinge when there
    // is none.
    double hinge = 0.0;
    getHingeOffset(hinge);
    // With a left hinge at -5, offset -8 gives 3; offsets inside the hinge give negative
    // distances.
    return isRightSide() ? offset - hinge : hinge - offset;
}

double CRoadCrossSectionSide::fromOutwardDistance(double distance) const {
    double hinge = 0.0;
    getHingeOffset(hinge);
    return isRightSide() ? hinge + distance : hinge - distance;
}

bool CRoadCrossSectionSide::isOnSlope(double offset) const {
    double hinge = 0.0;
    if (!getHingeOffset(hinge) || (!hasCutRatio() && !hasFillRatio())) {
        return false;
    }
    const bool beyond = isRightSide() ? offset >= hinge : offset <= hinge;
    // The tolerance matters on the inner side: with a right hinge at 5, offset 4.9995 still
    // counts.
    return beyond || std::abs(offset - hinge) <= kHingeTolerance;
}

bool CRoadCrossSectionSide::isElevationReachable(double elevation) const {
    double hinge = 0.0;
    if (!getHingeElevation(hinge)) {
        return false;
    }
    if (hasCutRatio() && ((cutRatio > 0.0 && elevation >= hinge) || isZero(cutRatio))) {
        return true;
    }
    return hasFillRatio() && ((fillRatio < 0.0 && elevation < hinge) || isZero(fillRatio));
}

bool CRoadCrossSectionSide::getCatchOffset(double elevation, double& offset, double* gradient,
                                           double dz) const {
    double hinge = 0.0;
    if (!getHingeElevation(hinge)) {
        return false;
    }
    hinge += dz;
    if ((elevation > hinge && !hasCutRatio()) || (elevation < hinge && !hasFillRatio())) {
        return false;
    }
    double slope = 0.0;
    // An elevation equal to the raised hinge takes the cut branch. Vertical slopes must be kept
    // out because their gradient of 0 would be the divisor below.
    if (elevation >= hinge && hasCutRatio() && !isCutVertical()) {
        slope = getCutGradient();
    } else if (elevation < hinge && !isFillVertical()) {
        slope = getFillGradient();
    } else {
        return false;
    }
    // With a right hinge at offset 5 and elevation 100, cut ratio 2 and `dz` 0, elevation 103
    // gives 3 / 0.5 = 6 outward, so offset 11. For a fill both numerator and gradient are
    // negative, so the distance is again positive.
    offset = fromOutwardDistance((elevation - hinge) / slope);
    if (gradient != nullptr) {
        *gradient = slope;
    }
    return true;
}

bool CRoadCrossSectionSide::getHeightToTerrain(double offset, double terrainElevation,
                                               double& elevation, double* gradient,
                                               double dz) const {
    double hinge = 0.0;
    if (!getHingeElevation(hinge)) {
        return false;
    }
    hinge += dz;
    double slope = 0.0;
    // A lone ratio is used whatever the terrain height; the comparison with the hinge decides only
    // when both are set.
    if (hasCutRatio() && (!hasFillRatio() || terrainElevation >= hinge)) {
        slope = getCutGradient();
    } else if (hasFillRatio() && (!hasCutRatio() || terrainElevation < hinge)) {
        slope = getFillGradient();
    } else {
        return false;
    }
    if (gradient != nullptr) {
        *gradient = slope;
    }
    // The terrain height chose the slope but does not limit the result. With a right hinge at
    // offset 5 and elevation 100, `dz` 0.5 and cut ratio 2, offset 9 gives 4 * 0.5 + 100.5 =
    // 102.5.
    elevation = toOutwardDistance(offset) * slope + hinge;
    return true;
}

bool CRoadCrossSectionSide::getHeightOnCutSlope(double offset, double& elevation) const {
    double hinge = 0.0;
    if (!hasCutRatio() || !getHingeElevation(hinge)) {
        return false;
    }
    elevation = hinge + getCutGradient() * toOutwardDistance(offset);
    return true;
}

bool CRoadCrossSectionSide::getHeightOnFillSlope(double offset, double& elevation) const {
    double hinge = 0.0;
    if (!hasFillRatio() || !getHingeElevation(hinge)) {
        return false;
    }
    elevation = hinge + getFillGradient() * toOutwardDistance(offset);
    return true;
}

} // namespace zem_math
