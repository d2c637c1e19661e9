#include <zemmath/cogo/station/station_offset.h>
#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/survey/observations/two_point_station.h>

#include <algorithm>
#include <cmath>

namespace zem_math {

namespace {

/// Lengths, angles in radians and sines within this of 0 count as 0.
constexpr double kTwoPointTolerance = 1e-5;

bool isHeightOffsetRelative(const CObservationSide& side) {
    const std::int32_t type = side.targetReference.heightOffset.type;
    return type == TSidedValue::kUpOrLeft || type == TSidedValue::kDownOrRight;
}

/// The distance between the two targets by the law of cosines. Targets one above the other
/// round the radicand below 0, which counts as 0.
double targetSeparation(double h1, double h2, double angle) {
    return std::sqrt(std::max(0.0, h1 * h1 + h2 * h2 - 2.0 * h1 * h2 * std::cos(angle)));
}

bool isSideUsable(const CObservationSide& side) {
    return side.targetReference.knownPoint.is3DValid() && !std::isnan(side.slopeDistance) &&
           side.horizontalDirection.isValid() && side.zenithAngle.isValid();
}

CPlaneAngle angleOfRadians(double radians) {
    CPlaneAngle angle;
    angle.setRadians(radians);
    return angle;
}

/// A target from its known point: along the baseline by its lateral offset, up by its height
/// offset.
TCoord3 targetOf(const CObservationSide& side, double baselineAzimuth, bool clockwise) {
    const TTargetReference& reference = side.targetReference;
    if (reference.lateralOffset.magnitude == 0.0 && reference.heightOffset.magnitude == 0.0) {
        return reference.knownPoint;
    }
    const bool towardsFirst = reference.lateralOffset.isTypeZero() == clockwise;
    TCoord3 target;
    computeTargetPoint(
        target, reference.knownPoint, angleOfRadians(baselineAzimuth + (towardsFirst ? kPi : 0.0)),
        reference.lateralOffset.magnitude, reference.heightOffset.getSignedValue(), false);
    return target;
}

TCoord3 movedAlong(const TCoord3& point, double azimuth, double distance) {
    if (isZero(distance, kTwoPointTolerance)) {
        return point;
    }
    TCoord3 moved;
    computeTargetPoint(moved, point, angleOfRadians(azimuth), distance, 0.0, false);
    return moved;
}

/// The angle at the first target, in [0, pi], between the line to the second target and the sight
/// back to the station, for sights `between` radians apart (in [0, pi]). The triangle of the two
/// sights gives it as atan2(h2 sin g, h1 - h2 cos g) for every angle between them: collinear
/// sights give 0 or pi exactly, and sights that nearly coincide or nearly oppose keep the digits
/// that the law of cosines loses there.
double angleAtFirstTarget(double h1, double h2, double between) {
    return std::atan2(h2 * std::sin(between), h1 - h2 * std::cos(between));
}

/// The distance of the station from the line through the two targets: its mirror image in that
/// line lies twice as far away.
double stationOffTargetLine(double h1, double h2, double separation, double between) {
    return h1 * h2 * std::sin(between) / separation;
}

/// Whether the sights leave open which side of the baseline the station stands on. Their order
/// fixes the side only while the lateral offsets keep the targets in the order of their known
/// points: when the offsets spread the targets by more than the baseline in the other sense, the
/// mirrored side orders them as the sights do too, with a target separation shorter by twice the
/// baseline. Open when it is so and the measured separation fits the mirrored side no worse (it is
/// at most the spread of the offsets, halfway between the two separations). A station on the line
/// through the targets, its mirror image within the length tolerance, is its own mirror image.
bool isSideOfStationOpen(const CTwoObservationSetup& setup, bool clockwise, double h1, double h2,
                         double between, double baselineLength, double separation) {
    if (isZero(2.0 * stationOffTargetLine(h1, h2, separation, between), kTwoPointTolerance)) {
        return false;
    }
    const double first = setup.first.targetReference.lateralOffset.getSignedType1();
    const double second = setup.second.targetReference.lateralOffset.getSignedType1();
    const double spread = clockwise ? second - first : first - second;
    return isGreater(spread, baselineLength, kTwoPointTolerance) && separation <= spread;
}

} // namespace

int ComputePlanStation(const CTwoObservationSetup& setup, CTwoObservationResult& result) {
    const TCoord3& p1 = setup.first.targetReference.knownPoint;
    const TCoord3& p2 = setup.second.targetReference.knownPoint;
    if (!isSideUsable(setup.first) || !isSideUsable(setup.second) || p1.isEqualXY(p2)) {
        return kTwoPointInvalidInput;
    }
    const double turn = NormalizeAngle2Pi(setup.second.horizontalDirection.getRadians() -
                                          setup.first.horizontalDirection.getRadians());
    const bool clockwise = turn <= kPi;
    const double between = clockwise ? turn : kTwoPi - turn;
    const double h1 = setup.first.getHorizontalDistance();
    const double h2 = setup.second.getHorizontalDistance();
    const double separation = targetSeparation(h1, h2, between);
    if (isZero(separation, kTwoPointTolerance)) {
        return kTwoPointInvalidInput;
    }
    const double baselineAzimuth = std::atan2(p2.y - p1.y, p2.x - p1.x);
    const double baselineLength = std::hypot(p2.x - p1.x, p2.y - p1.y);

    const double e1 = setup.first.targetReference.lateralOffset.getSignedType1() +
                      (clockwise ? 0.0 : baselineLength);
    const double e2 = setup.second.targetReference.lateralOffset.getSignedType1() +
                      (clockwise ? baselineLength : 0.0);
    const bool reversed =
        clockwise ? isGreater(e1, e2, kTwoPointTolerance) : isLess(e1, e2, kTwoPointTolerance);

    const TCoord3 t1 = targetOf(setup.first, baselineAzimuth, clockwise);
    const TCoord3 t2 = targetOf(setup.second, baselineAzimuth, clockwise);
    result.firstTarget = t1;
    result.secondTarget = t2;

    const double targetDistance = std::hypot(t2.x - t1.x, t2.y - t1.y);
    const double misfit = reversed ? targetDistance + separation : separation - targetDistance;
    double firstShare = 0.0;
    double secondShare = 0.0;
    switch (setup.mode) {
    case CTwoObservationSetup::kHoldFirst:
        secondShare = misfit;
        break;
    case CTwoObservationSetup::kHoldSecond:
        firstShare = misfit;
        break;
    case CTwoObservationSetup::kShareMisfit:
        firstShare = misfit / 2.0;
        secondShare = misfit / 2.0;
        break;
    default:
        return kTwoPointInvalidInput;
    }
    const TCoord3 q1 = movedAlong(t1, baselineAzimuth + kPi, firstShare);
    const TCoord3 q2 = movedAlong(t2, baselineAzimuth, secondShare);
    result.firstResidual = t1 - q1;
    result.secondResidual = t2 - q2;

    // Distances whose squares overflow leave no triangle to solve in doubles.
    if (!std::isfinite(separation) ||
        isSideOfStationOpen(setup, clockwise, h1, h2, between, baselineLength, separation)) {
        return kTwoPointNoTriangle;
    }
    const double angle = angleAtFirstTarget(h1, h2, between);
    const double towardsStation = baselineAzimuth + (clockwise ? angle : -angle);
    computeTargetPoint(result.station, q1, angleOfRadians(towardsStation), h1, 0.0, false);
    result.orientation =
        angleOfRadians(towardsStation + kPi - setup.first.horizontalDirection.getRadians());
    return kTwoPointSolved;
}

int ComputeTwoPointStationHeight(const CTwoObservationSetup& setup, CTwoObservationResult& result) {
    result.firstTarget.z = setup.first.targetReference.knownPoint.z +
                           setup.first.targetReference.heightOffset.getSignedValue();
    result.secondTarget.z = setup.second.targetReference.knownPoint.z +
                            setup.second.targetReference.heightOffset.getSignedValue();
    const double fromFirst =
        result.firstTarget.z -
        (setup.instrumentHeight + setup.first.getHeightDifference() - setup.first.targetHeight);
    const double fromSecond =
        result.secondTarget.z -
        (setup.instrumentHeight + setup.second.getHeightDifference() - setup.second.targetHeight);
    switch (setup.mode) {
    case CTwoObservationSetup::kHoldFirst:
        result.station.z = fromFirst;
        break;
    case CTwoObservationSetup::kHoldSecond:
        result.station.z = fromSecond;
        break;
    case CTwoObservationSetup::kShareMisfit:
        result.station.z = (fromFirst + fromSecond) / 2.0;
        break;
    default:
        return kTwoPointInvalidInput;
    }
    result.firstResidual.z = fromFirst - result.station.z;
    result.secondResidual.z = fromSecond - result.station.z;
    return kTwoPointSolved;
}

int ComputeTwoPointStation(const CTwoObservationSetup& setup, CTwoObservationResult& result) {
    const bool firstHasHeight = setup.first.targetReference.knownPoint.isZValid();
    const bool secondHasHeight = setup.second.targetReference.knownPoint.isZValid();
    const std::int32_t firstType = setup.first.targetReference.heightOffset.type;
    const std::int32_t secondType = setup.second.targetReference.heightOffset.type;
    for (const CObservationSide* side : {&setup.first, &setup.second}) {
        const TCoord3& known = side->targetReference.knownPoint;
        // A plan coordinate that is not finite gives no plan position, whatever the mask says.
        const bool hasPlan =
            known.isHorzValid() && std::isfinite(known.x) && std::isfinite(known.y);
        if (!hasPlan || (!known.isZValid() && isHeightOffsetRelative(*side))) {
            return kTwoPointInvalidInput;
        }
    }

    CTwoObservationSetup work = setup;
    for (CObservationSide* side : {&work.first, &work.second}) {
        TCoord3& known = side->targetReference.knownPoint;
        // An absolute height or none needs no known height: zero it first, so that completing
        // the mask then marks it present.
        if (!isHeightOffsetRelative(*side)) {
            known.z = 0.0;
        }
        if (!known.isZValid()) {
            known.setValid(TCoord3::kMaskAll);
        }
    }

    int code = ComputePlanStation(work, result);
    if (work.mode == CTwoObservationSetup::kShareMisfit &&
        (firstType == TSidedValue::kNone || secondType == TSidedValue::kNone)) {
        work.mode = firstType == TSidedValue::kNone ? CTwoObservationSetup::kHoldSecond
                                                    : CTwoObservationSetup::kHoldFirst;
    }
    if (code != kTwoPointSolved) {
        return code;
    }
    code = ComputeTwoPointStationHeight(work, result);

    if (work.mode != CTwoObservationSetup::kShareMisfit) {
        const std::int32_t heldType =
            work.mode == CTwoObservationSetup::kHoldSecond ? secondType : firstType;
        if (heldType == TSidedValue::kNone) {
            result.station.z = 0.0;
        }
    }
    if (!firstHasHeight && !secondHasHeight && firstType == TSidedValue::kNone &&
        secondType == TSidedValue::kNone) {
        result.station.setInvalid(TCoord3::kMaskZ);
    }
    // A target or instrument height that is not finite gives no station height.
    if (!std::isfinite(result.station.z)) {
        result.station.setInvalid(TCoord3::kMaskZ);
    }
    return code;
}

void deriveSecondTargetPoint(const CTwoObservationSetup& setup, TCoord3& result, double azimuth) {
    const double between = setup.second.horizontalDirection.getRadians() -
                           setup.first.horizontalDirection.getRadians();
    const double separation = targetSeparation(setup.first.getHorizontalDistance(),
                                               setup.second.getHorizontalDistance(), between);
    const TCoord3& known = setup.first.targetReference.knownPoint;
    double rise = 0.0;
    if (known.isZValid()) {
        rise = (setup.second.getHeightDifference() - setup.second.targetHeight) -
               (setup.first.getHeightDifference() - setup.first.targetHeight);
    }
    computeTargetPoint(result, known, CPlaneAngle(azimuth), separation, rise, false);
    if (!known.isZValid()) {
        result.z = 0.0;
        result.setInvalid(TCoord3::kMaskZ);
    }
}

} // namespace zem_math
