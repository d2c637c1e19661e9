/*
 * Builds the input and result records of a resection and answers small questions about them:
 * whether a sighting can fix plan or height, and which known point it refers to. The constructors
 * store what they are given without checking it, so ranges and validity flags matter only when the
 * query functions or the computation read them.
 */
#include <zemmath/survey/resection/resection_records.h>

#include <utility>

namespace zem_math {

// Each of the three measurements is followed by its own flag. The known point index is stored
// unchecked; getKnownPoint tests it on lookup.
TResectionTarget::TResectionTarget(double direction, bool isDirectionValid, double zenith,
                                   bool isZenithValid, double distance, bool isDistanceValid,
                                   double heightOfTarget, bool forPosition, bool forHeight,
                                   std::int32_t knownPoint)
    : horizontalDirection(direction), directionValid(isDirectionValid), zenithAngle(zenith),
      zenithAngleValid(isZenithValid), slopeDistance(distance), distanceValid(isDistanceValid),
      targetHeight(heightOfTarget), useForPosition(forPosition), useForHeight(forHeight),
      knownPointIndex(knownPoint) {}

// A distance needs the zenith angle to give its horizontal part. Only flags are read, so neither
// the values nor the known point index are examined.
bool getUsable2D(const TResectionTarget& target) {
    return target.useForPosition &&
           (target.directionValid || (target.zenithAngleValid && target.distanceValid));
}

// A zenith angle without a distance is enough when the sighting is also used for position, since
// the horizontal distance then comes from coordinates.
bool getUsableHeight(const TResectionTarget& target) {
    return target.useForHeight && target.zenithAngleValid &&
           (target.useForPosition || target.distanceValid);
}

// Both vectors are taken by value and moved, so a caller that passes temporaries avoids a copy.
// The instrument height comes before the mode here, but after it in the record.
TResectionInput::TResectionInput(std::vector<TResectionTarget> sightings,
                                 std::vector<TCoord3> points, double heightOfInstrument,
                                 std::int32_t resectionMode, double distanceConstant,
                                 double distancePpm, double directionSeconds, double zenithSeconds,
                                 std::int32_t modeOfScale, double factor,
                                 double refractionCoefficient)
    : targets(std::move(sightings)), knownPoints(std::move(points)), mode(resectionMode),
      instrumentHeight(heightOfInstrument), distanceSigmaConstant(distanceConstant),
      distanceSigmaPpm(distancePpm), directionSigma(directionSeconds), zenithSigma(zenithSeconds),
      scaleMode(modeOfScale), scaleFactor(factor), refraction(refractionCoefficient) {}

TResectionResidual::~TResectionResidual() {
    direction.reset();
    zenithAngle.reset();
    distance.reset();
}

TResectionResult::TResectionResult(const TCoord3& stationPoint, bool isHeightDetermined,
                                   const TCoord3& deviations, double circleOrientation,
                                   double circleOrientationSigma, double factor, double factorSigma,
                                   bool isScaleDetermined,
                                   std::vector<TResectionResidual> sightResiduals)
    : station(stationPoint), heightDetermined(isHeightDetermined), standardDeviations(deviations),
      orientation(circleOrientation), orientationSigma(circleOrientationSigma), scaleFactor(factor),
      scaleFactorSigma(factorSigma), scaleDetermined(isScaleDetermined),
      residuals(std::move(sightResiduals)) {}

bool getKnownPoint(std::int32_t index, const std::vector<TCoord3>& knownPoints, TCoord3& out) {
    // With three points the indices 0 to 2 are accepted. The sign is tested before the cast to an
    // unsigned type, so the default index -1 is refused directly.
    if (index < 0 || static_cast<std::size_t>(index) >= knownPoints.size()) {
        return false;
    }
    out = knownPoints[static_cast<std::size_t>(index)];
    return true;
}

} // namespace zem_math
