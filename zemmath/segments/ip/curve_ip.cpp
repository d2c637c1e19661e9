/*
 * Places a corner curve around an intersection point and answers queries by distance or by
 * position along it. The setters store the IP, the curve values and the directions in the parts
 * themselves; setBackTangent() and setAheadAzimuth() then lead to recompute(), which reads the
 * turns, solves for the arc's ends relative to the IP, places the spirals and the arc, and last
 * fits the tangent. The flags straight and partsFit carry the outcome to the queries: a straight
 * IP answers from its tangent alone, otherwise the parts are walked in order and their lengths
 * added up. Points hold north in x and east in y. getPieceStartAzimuth() stands apart and uses no
 * IP.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/ip/curve_ip.h>
#include <zemmath/segments/primitives/curve_definition.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace zem_math {
namespace {

/// The unit normal to the right of `direction`.
C2DPoint rightNormal(const CPlaneAngle& direction) {
    // With north in x and east in y, azimuth 0 gives (0, 1), due east, which is to the right of
    // north.
    return {-direction.getSin(), direction.getCos()};
}

} // namespace

CCurveIp::CCurveIp(ESegmentBounds mode) : CGenericIp(mode), ipNorth(kNaN), ipEast(kNaN) {
    // Must come before the three form setters, because reset() runs setAll(0) over the entry forms
    // and would wipe these defaults. A later reset() therefore leaves the forms at 0, not at these
    // values.
    reset();
    paramTypes.setLengthType(kLengthFormArcLength);
    paramTypes.setRadiusType(kRadiusFormRadius);
    paramTypes.setSecondLengthType(kLengthFormArcLength);
}

CCurveIp::CCurveIp(const CCurveIp& other) : CGenericIp(other), ipNorth(kNaN), ipEast(kNaN) {
    copyFrom(other);
}

CCurveIp::~CCurveIp() = default;

// Copies the placed parts and both flags as they stand, so the copy needs no recompute().
void CCurveIp::copyFrom(const CCurveIp& other) {
    if (this == &other) {
        return;
    }
    copyRangeMode(other);
    ipNorth = other.ipNorth;
    ipEast = other.ipEast;
    straight = other.straight;
    partsFit = other.partsFit;
    tangent = other.tangent;
    spiralIn = other.spiralIn;
    arc = other.arc;
    spiralOut = other.spiralOut;
    spareWord = other.spareWord;
    paramTypes = other.paramTypes;
}

void CCurveIp::reset() {
    straight = true;
    partsFit = true;
    ipNorth = ipEast = kNaN;
    spareWord = 0;
    tangent.setPlacementDeg(0.0, 0.0, 0.0);
    tangent.getCurveGeom().reset();
    tangent.getCurveGeom().setLength(0.0);
    spiralIn.reset();
    arc.reset();
    spiralOut.reset();
    paramTypes.setAll(0);
}

bool CCurveIp::setIp(double newIpNorth, double newIpEast, double spiralInLength, double radius,
                     double spiralOutLength) {
    ipNorth = newIpNorth;
    ipEast = newIpEast;
    // Only a first answer: with a valid ahead direction, setAheadAzimuth() clears the flag again,
    // and isStraightGeometry() is then what keeps an IP with three zero values straight.
    straight = isZero(spiralInLength) && isZero(radius) && isZero(spiralOutLength);
    CPlaneAngle ahead;
    // The ahead direction is not stored by itself; it is the exit spiral's rotation plus its turn.
    // It has to be read here, before setDefinition() changes that turn, or the old direction would
    // be lost.
    if (!spiralOut.getEndAzimuth(ahead)) {
        ahead.reset();
    }
    // The side passed here is provisional, as setAheadAzimuth() sets it from the directions. The
    // last argument tells the entry spiral, running from the straight into R, from the exit
    // spiral, running out of R.
    spiralIn.getCurveGeom().setDefinition(spiralInLength, radius, true, true);
    spiralOut.getCurveGeom().setDefinition(spiralOutLength, radius, true, false);
    // Without an ahead direction nothing is placed yet; the definitions wait in the spirals for
    // setAheadAzimuth().
    return ahead.isValid() ? setAheadAzimuth(ahead) : true;
}

bool CCurveIp::setIp(double newIpNorth, double newIpEast, double spiralInLength,
                     std::uint32_t spiralInForm, double radius, std::uint32_t radiusForm,
                     double spiralOutLength, std::uint32_t spiralOutForm) {
    paramTypes.setLengthType(spiralInForm);
    paramTypes.setRadiusType(radiusForm);
    paramTypes.setSecondLengthType(spiralOutForm);
    return setIp(newIpNorth, newIpEast, spiralInLength, radius, spiralOutLength);
}

bool CCurveIp::setBackTangent(double startNorth, double startEast, const CPlaneAngle& direction) {
    if (!std::isfinite(startNorth) || !std::isfinite(startEast)) {
        // A start that is not finite places nothing: the IP is not valid until it has one.
        tangent.setPlacement(startNorth, startEast, direction);
        return false;
    }
    const C2DPoint start(startNorth, startEast);
    const C2DPoint ip(ipNorth, ipEast);
    const bool onIp = start.isEqual(ip, kZeroTolerance);
    if (onIp && !direction.isValid()) {
        // On the IP only the given direction says where the road runs; without it the IP is not
        // valid, rather than pointing north as the direction between two equal points does.
        tangent.setPlacement(startNorth, startEast, direction);
        return false;
    }
    if (onIp) {
        tangent.setPlacement(startNorth, startEast, direction);
        spiralIn.setRotation(direction);
        // This overwrites the rotation that holds the ahead direction, so setAheadAzimuth() has to
        // follow. The branch below leaves the exit spiral alone, and an ahead direction given
        // earlier survives a move of the start point.
        spiralOut.setRotation(direction);
    } else {
        CPlaneAngle back;
        // The back direction is derived from the IP, so setIp() has to come first: when
        // ip.isValid() is false, neither the tangent nor the entry spiral is changed.
        if (back.setByPoints(start, ip) && ip.isValid()) {
            tangent.setPlacement(startNorth, startEast, back);
            spiralIn.setRotation(back);
        }
    }
    return recompute();
}

bool CCurveIp::setAheadAzimuth(const CPlaneAngle& direction) {
    CPlaneAngle back;
    getStartAzimuth(back);
    // getTurnDirection() asks the same question in the same order; the two must agree on which
    // side is right.
    const bool right = back.isAfter(direction);
    // The side goes in before the exit turn is read below, because that turn takes its sign from
    // the side.
    spiralIn.getCurveGeom().setPositive(right);
    spiralOut.getCurveGeom().setPositive(right);
    CPlaneAngle exitTurn;
    if (!spiralOut.getCurveGeom().getEndAzimuth(exitTurn)) {
        return false;
    }
    if (direction.isValid()) {
        // A spiral's rotation is its direction at the start, so the exit spiral is turned back by
        // its own turn to end on the ahead direction. For an ahead direction of 90 degrees and an
        // exit turn of 10, the rotation is 80.
        spiralOut.setRotation(direction - exitTurn);
    }
    // Cleared before recompute(), which would otherwise take the straight branch and leave the
    // curve unplaced, for instance after an earlier failed placement.
    straight = false;
    return direction.isValid() && recompute();
}

bool CCurveIp::setAheadPoint(double north, double east) {
    // Asks for the values and not isStraight(): an IP that is straight only because a placement
    // failed, or because it has no ahead direction yet, must still accept a new one.
    if (isStraightGeometry()) {
        return true;
    }
    CPlaneAngle ahead;
    if (!std::isfinite(north) || !std::isfinite(east) ||
        !ahead.setByPoints(C2DPoint(ipNorth, ipEast), C2DPoint(north, east))) {
        ahead.reset();
    }
    return setAheadAzimuth(ahead);
}

// The curve values stay in the spirals, so a later setAheadAzimuth() brings the curve back.
bool CCurveIp::setStraight() {
    straight = true;
    partsFit = true;
    recomputeStraight();
    return true;
}

// Leaves partsFit alone, so the caller decides whether the IP stays valid. The straight flag
// outlasts the call: recompute() by itself keeps to the straight branch until setIp() with curve
// values or setAheadAzimuth() clears it.
bool CCurveIp::failStraight(bool result) {
    straight = true;
    recomputeStraight();
    return result;
}

/// What the placement of a curved IP starts from; turns in radians, signed like the radius.
struct CCurveIp::Turns {
    CPlaneAngle back;
    CPlaneAngle ahead;
    double entryTurn = 0.0;
    double exitTurn = 0.0;
    // Positive for a right-hand turn, as getSpiralInRadius() gives it.
    double radius = 0.0;
};

bool CCurveIp::recompute() {
    // Starts from true so that an earlier misfit does not mark this placement; only the two steps
    // at the end can make it false.
    partsFit = true;
    if (isStraight()) {
        recomputeStraight();
        return true;
    }
    Turns turns;
    if (!readTurns(turns)) {
        return failStraight(false);
    }
    C2DPoint toArcStart;
    C2DPoint toArcEnd;
    if (!findArcEnds(turns, toArcStart, toArcEnd)) {
        // Parallel tangents are no error: the road simply runs on, so the answer is true and
        // partsFit stays true.
        return failStraight(true);
    }
    if (!placeCurveParts(turns, toArcStart, toArcEnd)) {
        // Set apart from the straight flag, since a straight IP would otherwise pass isValid()
        // although its curve could not be placed.
        partsFit = false;
        return failStraight(false);
    }
    // A misfit here does not make the IP straight: the spirals and the arc keep their places about
    // the corner, and only partsFit records that the tangent does not reach them.
    partsFit = fitTangent();
    return partsFit;
}

bool CCurveIp::readTurns(Turns& turns) const {
    getStartAzimuth(turns.back);
    CPlaneAngle entryTurn;
    CPlaneAngle exitTurn;
    // The IP's own end azimuth is the exit spiral's here, because recompute() has already dealt
    // with a straight IP. The two geometry calls give turns in each spiral's local frame, not
    // azimuths.
    if (!getEndAzimuth(turns.ahead) || !spiralIn.getCurveGeom().getEndAzimuth(entryTurn) ||
        !spiralOut.getCurveGeom().getEndAzimuth(exitTurn)) {
        return false;
    }
    turns.entryTurn = entryTurn.getRadians();
    turns.exitTurn = exitTurn.getRadians();
    turns.radius = getSpiralInRadius();
    // Without a radius the spirals cannot leave the IP.
    return !isZero(turns.radius);
}

bool CCurveIp::findArcEnds(const Turns& turns, C2DPoint& toArcStart, C2DPoint& toArcEnd) const {
    const C2DPoint backAlong = turns.back.getDirectionVector();
    const C2DPoint aheadAlong = turns.ahead.getDirectionVector();
    // The cross product of the two unit vectors is the sine of the deflection. This test keeps the
    // division by sin(deflection) below from dividing by zero, and also the one by cosHalf, since
    // a deflection of 180 degrees has a zero sine too.
    if (isZero(crossProduct(backAlong, aheadAlong))) {
        return false;
    }
    // The centre lies on two lines parallel to the tangents, at h1 = R cos(tau1) + y1 from the back
    // tangent and h2 = R cos(tau2) - y2 from the ahead tangent (y1, y2 the spirals' offsets). The
    // arc's ends follow in the frames of the two tangents at the IP, in closed form: a nearly
    // straight corner of a large radius puts the centre a radius off, and neither the centre nor
    // the crossing of those nearly parallel lines keeps the millimetres of the tangent lengths.
    const double radius = turns.radius;
    // The two offsets enter with opposite signs: for equal spirals exitOffset is -entryOffset, so
    // they cancel in centreLinesApart and skew becomes 0.
    const double entryOffset = spiralIn.getCurveGeom().getEndEast();
    const double exitOffset = spiralOut.getCurveGeom().getLaw().getEndEast();
    const double deflection = (turns.ahead - turns.back).getRadians();
    const double halfDeflection = 0.5 * deflection;
    const double tanHalf = std::tan(halfDeflection);
    const double cosHalf = std::cos(halfDeflection);
    // h1 - h2, with the difference of the cosines as a product of sines.
    const double centreLinesApart = -2.0 * radius *
                                        std::sin(0.5 * (turns.entryTurn + turns.exitTurn)) *
                                        std::sin(0.5 * (turns.entryTurn - turns.exitTurn)) +
                                    entryOffset + exitOffset;
    // The shift along both tangents caused by unequal spirals; it is 0 when the centre lies
    // equally far from both tangents.
    const double skew = centreLinesApart / std::sin(deflection);
    // Along the back tangent: t + R sin(tau1), t the centre's place, R (cos(tau1) tan(D/2) -
    // sin(tau1)) taken as R sin(D/2 - tau1) / cos(D/2); likewise along the ahead tangent.
    const double arcStartAlong = skew -
                                 radius * std::sin(halfDeflection - turns.entryTurn) / cosHalf -
                                 entryOffset * tanHalf;
    const double arcEndAlong =
        skew + radius * std::sin(halfDeflection - turns.exitTurn) / cosHalf - exitOffset * tanHalf;
    toArcStart = backAlong * arcStartAlong + rightNormal(turns.back) * entryOffset;
    toArcEnd = aheadAlong * arcEndAlong - rightNormal(turns.ahead) * exitOffset;
    // Very large values can overflow in the products above; such ends must not reach
    // setPlacement().
    return std::isfinite(toArcStart.x) && std::isfinite(toArcStart.y) &&
           std::isfinite(toArcEnd.x) && std::isfinite(toArcEnd.y);
}

bool CCurveIp::placeCurveParts(const Turns& turns, const C2DPoint& toArcStart,
                               const C2DPoint& toArcEnd) {
    CPlaneAngle arcStartDirection;
    if (!spiralIn.getEndAzimuth(arcStartDirection)) {
        return false;
    }
    CPlaneAngle arcEndDirection;
    spiralOut.getStartAzimuth(arcEndDirection);

    // The arc turns by the deflection less both spiral turns, which must keep the side of R.
    const double arcTurn =
        (turns.ahead - turns.back).getRadians() - turns.entryTurn - turns.exitTurn;
    // Comes before the placements below, so that a refusal leaves all the parts where they were.
    if (!placeArc(arcTurn)) {
        return false;
    }
    const C2DPoint ip(ipNorth, ipEast);
    arc.setPlacement(ip.x + toArcStart.x, ip.y + toArcStart.y, arcStartDirection);
    spiralOut.setPlacement(ip.x + toArcEnd.x, ip.y + toArcEnd.y, arcEndDirection);
    const CCurveGeomSpiral& entry = spiralIn.getCurveGeom();
    const double localNorth = entry.getEndNorth();
    const double localEast = entry.getEndEast();
    const CPlaneAngle entryRotation = spiralIn.getRotation();
    // The entry spiral is known by its end, which must meet the arc's start, so its start is found
    // by going back over its rotated local end. With rotation 0, a local end of (50, 4) and an arc
    // start at (950, 4), it starts at (900, 0).
    spiralIn.setPlacement(ip.x + toArcStart.x - entryRotation.getRotatedX(localNorth, localEast),
                          ip.y + toArcStart.y - entryRotation.getRotatedY(localNorth, localEast),
                          entryRotation);
    return true;
}

bool CCurveIp::fitTangent() {
    const C2DPoint start(getStartNorth(), getStartEast());
    const C2DPoint entryStart = spiralIn.getStartPoint();
    // The distance has no sign, so a spiral start behind the tangent's start yields a length that
    // leads the wrong way; the comparison below finds this out.
    tangent.getCurveGeom().setLength(std::hypot(entryStart.x - start.x, entryStart.y - start.y));
    if (!tangent.getEndPoint().isEqualMM(entryStart)) {
        // With the spiral start 0.0008 m behind, the length 0.0008 would end 0.0016 m away from
        // it, so it becomes 0, and the start point itself is within the millimetre: the curve
        // fits. With 5 m behind, length 0 still leaves 5 m, and the answer is false.
        tangent.getCurveGeom().setLength(0.0);
    }
    // A design kept to the millimetre puts the entry spiral up to that far from the tangent's end,
    // behind or before it; farther, the corner does not fit between its tangents.
    return tangent.getEndPoint().isEqualMM(entryStart);
}

bool CCurveIp::reachesAlongExit(double north, double east) const {
    CPlaneAngle ahead;
    if (!getEndAzimuth(ahead) || !ahead.isValid()) {
        return false;
    }
    const C2DPoint end(getEndNorth(), getEndEast());
    const C2DPoint point(north, east);
    // Walks the straight distance to the point along the end direction. It arrives there only if
    // the point lies ahead on that line; a point behind or to the side is missed, and only the
    // millimetre test on the end itself can still accept it.
    const C2DPoint reached = ahead.getPolarPoint(C2DPoint::getDistance(end, point), end);
    return reached.isEqualMM(point) || end.isEqualMM(point);
}

bool CCurveIp::placeArc(double turn) {
    const double radius = getSpiralInRadius();
    const double magnitude = std::abs(radius);
    const bool positive = radius > 0.0;
    const double sidedTurn = positive ? turn : -turn;
    // Turn times radius is the arc's length in metres, so the tolerance is a length and not an
    // angle. With R = 100, a turn of -0.000005 is -0.0005 m and passes, while -0.001 is -0.1 m and
    // is refused.
    if (sidedTurn * magnitude < -EPSILON_MM) {
        return false;
    }
    // A turn against the side of R is rounding about an arc without length, not a whole turn.
    if (!(sidedTurn > 0.0)) {
        arc.getCurveGeom().SetDefinition(0.0, magnitude, positive);
        return true;
    }
    CPlaneAngle sweep;
    sweep.setRadians(turn);
    arc.getCurveGeom().setRadiusAndAngle(sweep, magnitude, positive);
    return true;
}

void CCurveIp::recomputeStraight() {
    tangent.getCurveGeom().reset();
    const C2DPoint start(getStartNorth(), getStartEast());
    const C2DPoint ip(ipNorth, ipEast);
    const double length = std::hypot(ip.x - start.x, ip.y - start.y);
    tangent.getCurveGeom().setLength(length);
    CPlaneAngle direction;
    // When the start point is the IP, no direction can be derived, and the tangent keeps the one
    // that setBackTangent() gave it. A length that is NaN also fails this test.
    if (length > kZeroTolerance && direction.setByPoints(start, ip)) {
        tangent.setRotation(direction);
    }
}

bool CCurveIp::isStraightGeometry() const {
    return isZero(getSpiralInLength()) && isZero(getSpiralInRadius()) &&
           isZero(getSpiralOutLength());
}

bool CCurveIp::isStraight() const {
    // Any one reason is enough: the flag from a failure or setStraight(), no curve values, or no
    // valid rotation for the exit spiral, which means no ahead direction.
    return straight || isStraightGeometry() || !spiralOut.getRotation().isValid();
}

bool CCurveIp::isPlaced() const {
    return tangent.isPlaced();
}

double CCurveIp::getSpiralInLength() const {
    return spiralIn.getCurveGeom().getTotalLength();
}

double CCurveIp::getSpiralInRadius() const {
    const CCurveGeomSpiral& entry = spiralIn.getCurveGeom();
    // The law supplies only the size; the side is kept in the spiral geometry, where
    // setAheadAzimuth() sets it.
    const double magnitude = std::abs(entry.getLaw().getRadius());
    return entry.isPositive() ? magnitude : -magnitude;
}

double CCurveIp::getSpiralOutLength() const {
    return spiralOut.getCurveGeom().getTotalLength();
}

void CCurveIp::getIp(double& outNorth, double& outEast, double& spiralInLength, double& radius,
                     double& spiralOutLength) const {
    outNorth = ipNorth;
    outEast = ipEast;
    spiralInLength = getSpiralInLength();
    // The sign is dropped so that the values can go back into setIp(), which takes the side from
    // the ahead direction.
    radius = std::abs(getSpiralInRadius());
    spiralOutLength = getSpiralOutLength();
}

void CCurveIp::getIp(double& outNorth, double& outEast, double& spiralInLength,
                     std::uint32_t& spiralInForm, double& radius, std::uint32_t& radiusForm,
                     double& spiralOutLength, std::uint32_t& spiralOutForm) const {
    getIp(outNorth, outEast, spiralInLength, radius, spiralOutLength);
    spiralInForm = paramTypes.getLengthType();
    radiusForm = paramTypes.getRadiusType();
    spiralOutForm = paramTypes.getSecondLengthType();
}

TIpKeyPoints CCurveIp::getKeyPoints() const {
    // Taken from the parts without asking isStraight(), so on a straight IP only the IP point has
    // a meaning.
    return {spiralIn.getStartPoint(), arc.getStartPoint(), spiralOut.getStartPoint(),
            C2DPoint(ipNorth, ipEast)};
}

bool CCurveIp::getTurnDirection(bool& right) const {
    CPlaneAngle start;
    CPlaneAngle end;
    getStartAzimuth(start);
    if (!start.isValid() || !getEndAzimuth(end) || !end.isValid()) {
        return false;
    }
    right = start.isAfter(end);
    return true;
}

// Turns distance from one along the whole curve into one along the returned part. With a tangent
// of 100 m and an entry spiral of 50 m, 120 becomes 20 in the spiral.
const CGenericSegment* CCurveIp::findPart(double& distance, double zeroSnap) const {
    if (std::abs(distance) <= zeroSnap) {
        distance = 0.0;
    }
    // Written as a negation so that NaN is turned away along with negative distances.
    if (!(distance >= 0.0)) {
        return nullptr;
    }
    if (isStraight()) {
        // The distance is not checked against the tangent's length here; the tangent itself deals
        // with one beyond its end.
        return &tangent;
    }
    const std::array<const CGenericSegment*, 4> parts = {&tangent, &spiralIn, &arc, &spiralOut};
    for (const CGenericSegment* part : parts) {
        const double length = part->getTotalLength();
        // Snaps to the part's end from either side, so the earlier part answers at a joint:
        // 100.0005 on a tangent of 100 m is the tangent's end. What remains after the subtraction
        // is always more than the tolerance, so later parts of length 0 are passed over.
        if (std::abs(distance - length) <= EPSILON_MM) {
            distance = length;
        }
        if (distance <= length) {
            return part;
        }
        distance -= length;
    }
    return nullptr;
}

TOptional<double> CCurveIp::getDirectionAt(double distance) const {
    // Directions and curvatures snap to the start by kZeroTolerance, points by EPSILON_MM.
    const CGenericSegment* part = findPart(distance, kZeroTolerance);
    return part != nullptr ? TOptional<double>(part->getAzimuthDegAt(distance))
                           : TOptional<double>();
}

bool CCurveIp::getProjection(double north, double east, double& offset, double& distance) const {
    double bestOffset = 0.0;
    double bestDistance = 0.0;
    if (!tangent.getProjection(north, east, bestOffset, bestDistance)) {
        return false;
    }
    if (!isStraight()) {
        double before = tangent.getTotalLength();
        const auto tryPart = [&](const auto& part) {
            double partOffset = 0.0;
            double partDistance = 0.0;
            if (!part.getProjection(north, east, partOffset, partDistance)) {
                return false;
            }
            // At a joint both neighbours give the same offset up to rounding; the tolerance lets
            // the later part win, so the foot counts as the start of that part.
            if (partOffset <= bestOffset + EPSILON_MM) {
                bestOffset = partOffset;
                bestDistance = before + partDistance;
            }
            // Added only after the part was tried, since before must be the length of the parts
            // ahead of it.
            before += part.getTotalLength();
            return true;
        };
        if (!tryPart(spiralIn) || !tryPart(arc) || !tryPart(spiralOut)) {
            return false;
        }
    }
    // A point or a part that is not finite has no foot to tell.
    if (!std::isfinite(bestOffset) || !std::isfinite(bestDistance)) {
        return false;
    }
    offset = bestOffset;
    distance = bestDistance;
    return true;
}

bool CCurveIp::isValid() const {
    // Reads partsFit directly and not fitsItsTangent(), which is true for any straight IP, even
    // one made straight because its spirals turned too far.
    return std::isfinite(ipNorth) && std::isfinite(ipEast) && tangent.isValid() && partsFit &&
           hasPlaceableValues();
}

bool CCurveIp::hasPlaceableValues() const {
    if (isStraightGeometry()) {
        return true;
    }
    return spiralIn.getCurveGeom().isValid() && spiralOut.getCurveGeom().isValid() &&
           isPlaceableRadius(getSpiralInRadius());
}

bool CCurveIp::fitsItsTangent() const {
    return isStraight() || partsFit;
}

double CCurveIp::getStartNorth() const {
    return tangent.getStartNorth();
}

double CCurveIp::getStartEast() const {
    return tangent.getStartEast();
}

double CCurveIp::getEndNorth() const {
    // A straight IP ends at the IP point itself.
    return isStraight() ? ipNorth : spiralOut.getEndNorth();
}

double CCurveIp::getEndEast() const {
    return isStraight() ? ipEast : spiralOut.getEndEast();
}

C2DMinMaxBox CCurveIp::getBoundingBox() const {
    C2DMinMaxBox box = tangent.getBoundingBox();
    if (isStraight()) {
        return box;
    }
    for (const CGenericSegment* part :
         {static_cast<const CGenericSegment*>(&spiralIn), static_cast<const CGenericSegment*>(&arc),
          static_cast<const CGenericSegment*>(&spiralOut)}) {
        const C2DMinMaxBox partBox = part->getBoundingBox();
        if (!partBox.isEmpty()) {
            box |= partBox;
        }
    }
    return box;
}

double CCurveIp::getTotalLength() const {
    const double tangentLength = tangent.getTotalLength();
    if (isStraight()) {
        return tangentLength;
    }
    // The sum of the same lengths that findPart() walks through; a gap between tangent and entry
    // spiral is not counted.
    return tangentLength + spiralIn.getTotalLength() + arc.getTotalLength() +
           spiralOut.getTotalLength();
}

void CCurveIp::getStartAzimuth(CPlaneAngle& direction) const {
    tangent.getStartAzimuth(direction);
}

bool CCurveIp::getEndAzimuth(CPlaneAngle& direction) const {
    return isStraight() ? tangent.getEndAzimuth(direction) : spiralOut.getEndAzimuth(direction);
}

bool CCurveIp::getAzimuthAt(double distance, CPlaneAngle& direction) const {
    const TOptional<double> degrees = getDirectionAt(distance);
    if (!degrees.isSet()) {
        return false;
    }
    direction.setDegrees(degrees.get());
    return true;
}

double CCurveIp::getAzimuthDegAt(double distance) const {
    const TOptional<double> degrees = getDirectionAt(distance);
    // Beyond the curve this is 0, which is also north; getAzimuthAt() tells the two apart.
    return degrees.isSet() ? degrees.get() : 0.0;
}

double CCurveIp::getCurvatureAt(double distance) const {
    const CGenericSegment* part = findPart(distance, kZeroTolerance);
    return part != nullptr ? part->getCurvatureAt(distance) : 0.0;
}

double CCurveIp::getStepLength(double distance, double tolerance) const {
    if (distance < -EPSILON_MM) {
        return 0.0;
    }
    double carried = 0.0;
    if (std::abs(distance) <= EPSILON_MM) {
        // The step is worked out from the snapped distance but must be counted from the given one,
        // so the difference is carried into the result.
        carried = -distance;
        distance = 0.0;
    }
    if (isStraight()) {
        return std::max(0.0, tangent.getStepLength(distance, tolerance) + carried);
    }
    const std::array<const CGenericSegment*, 4> parts = {&tangent, &spiralIn, &arc, &spiralOut};
    for (const CGenericSegment* part : parts) {
        const double length = part->getTotalLength();
        if (std::abs(length - distance) <= EPSILON_MM) {
            // At the end of this part: the step begins with the next one.
            carried += length - distance;
            distance = 0.0;
            continue;
        }
        if (distance < length) {
            // A negative carry can exceed a very short step, and the walk must not go backwards.
            return std::max(0.0, part->getStepLength(distance, tolerance) + carried);
        }
        distance -= length;
    }
    return 0.0;
}

double CCurveIp::getNextPoint(double distance, double tolerance, double& north,
                              double& east) const {
    const double next = distance + getStepLength(distance, tolerance);
    getPointAt(next, north, east);
    // A result equal to distance means that no step is left, at the end of the curve or before its
    // start.
    return next;
}

bool CCurveIp::getPointAt(double distance, double& north, double& east) const {
    const CGenericSegment* part = findPart(distance, EPSILON_MM);
    return part != nullptr && part->getPointAt(distance, north, east);
}

bool CCurveIp::getPointAtOffset(double distance, double offset, double& north, double& east) const {
    const CGenericSegment* part = findPart(distance, EPSILON_MM);
    return part != nullptr && part->getPointAtOffset(distance, offset, north, east);
}

bool CCurveIp::getStationOffset(double north, double east, double& distance, double& offset) const {
    bool found = false;
    double bestDistance = 0.0;
    double bestOffset = 0.0;
    double before = 0.0;
    const auto tryPart = [&](const CGenericSegment& part) {
        double partDistance = 0.0;
        double partOffset = 0.0;
        // A part that gives no answer is passed over, where getProjection() would fail as a whole.
        // Offsets are signed here, hence the comparison of their sizes.
        if (part.getStationOffset(north, east, partDistance, partOffset) &&
            (!found || std::abs(partOffset) <= std::abs(bestOffset) + EPSILON_MM)) {
            found = true;
            bestDistance = before + partDistance;
            bestOffset = partOffset;
        }
        // Added even for a part without an answer, so that the distances in later parts stay
        // right.
        before += part.getTotalLength();
    };
    tryPart(tangent);
    if (!isStraight()) {
        tryPart(spiralIn);
        tryPart(arc);
        tryPart(spiralOut);
    }
    if (found) {
        distance = bestDistance;
        offset = bestOffset;
    }
    return found;
}

bool CCurveIp::getDistanceTo(double north, double east, double& distance) const {
    double best = 0.0;
    if (!tangent.getDistanceTo(north, east, best)) {
        return false;
    }
    if (!isStraight()) {
        const auto tryPart = [&](const CGenericSegment& part, bool ask) {
            double partDistance = 0.0;
            if (!ask) {
                return true;
            }
            if (!part.getDistanceTo(north, east, partDistance)) {
                return false;
            }
            best = std::min(best, partDistance);
            return true;
        };
        // A spiral without length or an arc without radius is not asked, so it cannot make the
        // whole query fail; a simple arc between tangents still gets its answer.
        if (!tryPart(spiralIn, !isZero(getSpiralInLength())) ||
            !tryPart(spiralOut, !isZero(getSpiralOutLength())) ||
            !tryPart(arc, !isZero(arc.getRadius()))) {
            return false;
        }
    }
    distance = best;
    return true;
}

// Lays the piece out from the origin heading north, takes the direction of its local chord and
// subtracts it from that of the real chord. A right-hand quarter arc of radius 100 ends locally at
// (100, 100), a chord of 45 degrees; if the real chord points to 315, the piece starts at 270.
bool getPieceStartAzimuth(CPlaneAngle& direction, const C2DPoint& start, const C2DPoint& end,
                          double startRadius, double endRadius, double length,
                          std::int32_t lawType) {
    const auto fail = [&direction]() {
        direction.setDegrees(0.0);
        return false;
    };
    length = snapToZero(length);
    // The negated test also turns away a NaN length.
    if (!(length > 0.0)) {
        return fail();
    }
    const double r1 = snapToZero(startRadius);
    const double r2 = snapToZero(endRadius);
    C2DPoint localEnd(length, 0.0);
    if (r1 == 0.0 && r2 == 0.0) {
        // A straight piece: the local end lies on the first axis.
    } else if (isZero(r1 - r2)) {
        CCurveGeomArc piece;
        piece.SetDefinition(length, r1, r1 > 0.0);
        localEnd = {piece.getEndNorth(), piece.getEndEast()};
    } else {
        // A radius of 0 stands for a straight end, so it gives a product of 0 and passes; only a
        // true change of side is refused.
        if (r1 * r2 < 0.0 || lawType == 0) {
            return fail();
        }
        CCurveGeomSpiral piece(lawType);
        // The side comes from whichever radius is not 0; at least one is, since both being 0 was
        // handled as a straight.
        const bool positive = (r2 != 0.0 ? r2 : r1) > 0.0;
        bool defined = false;
        if (r1 == 0.0) {
            defined = piece.setDefinition(length, std::abs(r2), positive, true);
        } else if (r2 == 0.0) {
            defined = piece.setDefinition(length, std::abs(r1), positive, false);
        } else {
            defined = piece.setDefinition(length, std::abs(r1), std::abs(r2), positive);
        }
        if (!defined) {
            return fail();
        }
        localEnd = {piece.getEndNorth(), piece.getEndEast()};
    }
    CPlaneAngle chord;
    CPlaneAngle localChord;
    // Equal start and end points have no chord direction, and without one the start direction
    // cannot be found.
    if (!chord.setByPoints(start, end) || !localChord.setByPoints(localEnd)) {
        return fail();
    }
    direction = chord - localChord;
    return true;
}

} // namespace zem_math
