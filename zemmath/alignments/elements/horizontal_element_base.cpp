/*
 * Answers chainage queries by turning the chainage into a distance from the element's start and
 * handing that to the distance queries of the concrete element. The queries differ beyond the
 * ends: the plain point and azimuth forms pass the distance on unclamped, getAzimuthDegAtChainage
 * holds the direction of the nearer end, and getPointAtChainageOffset continues along the end
 * tangent. Nothing is cached, so a change to the element's geometry or start chainage shows in the
 * next call.
 */
#include <zemmath/alignments/detail/offset_point.h>
#include <zemmath/alignments/elements/horizontal_element_base.h>
#include <zemmath/foundation/scalar/constants.h>

#include <cmath>

namespace zem_math {

ZEMMATH_DEFINE_TYPED_OBJECT(CHorzAlntElemBase, CAlntElBase);

CHorzAlntElemBase::CHorzAlntElemBase(const CHorzAlntElemBase& other)
    : CTypedObject(other), CAlntElBase(other), reserved(other.reserved) {}

CHorzAlntElemBase::~CHorzAlntElemBase() = default;

bool CHorzAlntElemBase::getPointAtChainage(double chainage, double& north, double& east) const {
    double distance = 0.0;
    return chainageToDistance(chainage, distance) && getPointAt(distance, north, east);
}

bool CHorzAlntElemBase::getPointAtChainageOrExtension(double chainage, double& north,
                                                      double& east) const {
    // With offset 0.0 the sideways move drops out, which leaves the point on the element or on its
    // end tangent.
    return getPointAtChainageOffset(chainage, 0.0, north, east);
}

bool CHorzAlntElemBase::getAzimuthAtChainage(double chainage, double& degrees) const {
    double distance = 0.0;
    return chainageToDistance(chainage, distance) && getAzimuthAt(distance, degrees);
}

bool CHorzAlntElemBase::getAzimuthDegAtChainage(double chainage, double& degrees) const {
    double distance = 0.0;
    if (!chainageToDistance(chainage, distance)) {
        return false;
    }
    // Only distances strictly outside take an end direction; 0 and the full length go to
    // getAzimuthAt. For a start chainage of 100 and a length of 50, chainage 90 gives -10 and the
    // start direction, and chainage 160 gives 60 and the end direction.
    if (distance < 0.0) {
        CPlaneAngle start;
        getStartAzimuth(start);
        degrees = start.getDegrees();
        return true;
    }
    double length = 0.0;
    if (!getHLengthInM(length)) {
        return false;
    }
    if (distance > length) {
        CPlaneAngle end;
        getEndAzimuth(end);
        degrees = end.getDegrees();
        return true;
    }
    return getAzimuthAt(distance, degrees);
}

double CHorzAlntElemBase::getNextPoint(double chainage, double tolerance, double& north,
                                       double& east) const {
    double distance = 0.0;
    if (!chainageToDistance(chainage, distance)) {
        return chainage;
    }
    const double step = getStepLength(chainage, tolerance);
    double next = 0.0;
    // The step is added to the distance and then converted back: start 100, chainage 120 and a
    // step of 5 give distance 25 and chainage 125.
    if (!distanceToChainage(distance + step, next)) {
        return chainage;
    }
    return getPointAtChainage(next, north, east) ? next : chainage;
}

bool CHorzAlntElemBase::getChainageOffset(double north, double east, double& chainage,
                                          double& offset) const {
    double distance = 0.0;
    // getStationOffset has to run first because it supplies the distance to convert. If the
    // conversion then fails, offset has already been written.
    return getStationOffset(north, east, distance, offset) &&
           distanceToChainage(distance, chainage);
}

bool CHorzAlntElemBase::getPointAtOffset(double distance, double offset, double& north,
                                         double& east) const {
    double pointNorth = 0.0;
    double pointEast = 0.0;
    double degrees = 0.0;
    if (!getPointAt(distance, pointNorth, pointEast) || !getAzimuthAt(distance, degrees)) {
        return false;
    }
    // The move works on local copies, so north and east change only on success.
    moveByOffset(degrees, offset, pointNorth, pointEast);
    north = pointNorth;
    east = pointEast;
    return true;
}

bool CHorzAlntElemBase::getPointAtChainageOffset(double chainage, double offset, double& north,
                                                 double& east) const {
    double distance = 0.0;
    double length = 0.0;
    if (!chainageToDistance(chainage, distance) || !getHLengthInM(length)) {
        return false;
    }
    double pointNorth = 0.0;
    double pointEast = 0.0;
    double degrees = 0.0;
    if (distance < 0.0 || distance > length) {
        // On the tangent of the nearer end, `along` metres from that end (negative backwards).
        const bool beforeStart = distance < 0.0;
        CPlaneAngle direction;
        if (beforeStart) {
            getStartAzimuth(direction);
        } else if (!getEndAzimuth(direction)) {
            return false;
        }
        // The base point must come from the same end as the direction, since `along` is measured
        // from there.
        const bool haveEnd =
            beforeStart ? getStartPoint(pointNorth, pointEast) : getEndPoint(pointNorth, pointEast);
        if (!haveEnd) {
            return false;
        }
        // With length 50, distance 60 gives 10 and distance -10 stays -10, which runs backwards
        // from the start. Azimuths count from North, so north takes the cosine and east the sine:
        // heading 90 degrees, 10 m along adds 10 to east.
        const double along = beforeStart ? distance : distance - length;
        pointNorth += along * direction.getCos();
        pointEast += along * direction.getSin();
        degrees = direction.getDegrees();
    } else if (!getPointAt(distance, pointNorth, pointEast) || !getAzimuthAt(distance, degrees)) {
        return false;
    }
    moveByOffset(degrees, offset, pointNorth, pointEast);
    north = pointNorth;
    east = pointEast;
    return true;
}

bool CHorzAlntElemBase::getCurvatureAtChainage(double chainage, double& curvature) const {
    double distance = 0.0;
    return chainageToDistance(chainage, distance) && getCurvatureAt(distance, curvature);
}

void CHorzAlntElemBase::moveByOffset(double degrees, double offset, double& north, double& east) {
    // north and east are both input and output: they must hold the base point on entry. Heading
    // north, an offset of 3 adds 3 to east.
    detail::moveByOffset(degrees, offset, north, east);
}

} // namespace zem_math
