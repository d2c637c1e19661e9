/*
 * Turns earth-centred differences into east, north and up at a point, and back, from the sines and
 * cosines of its latitude and longitude. neuFromEcef and localToEcef find these angles from
 * earth-centred reference coordinates, while blhXyzDeltaToEnu takes them from a given position.
 * Both forward conversions go through toEastNorthUp, whose result has east first.
 */
#include <zemmath/foundation/angles/detail/positive_angle.h>
#include <zemmath/foundation/geodesy/geocentric_to_geodetic.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/survey/geodesy/local_frame.h>

#include <cmath>

namespace zem_math {

namespace {

/// The sines and cosines of a frame's latitude and longitude.
struct FrameAngles {
    explicit FrameAngles(const TGeodeticPosition& position)
        : sinPhi(std::sin(position.latitude)), cosPhi(std::cos(position.latitude)),
          sinLambda(std::sin(position.longitude)), cosLambda(std::cos(position.longitude)) {}
    double sinPhi;
    double cosPhi;
    double sinLambda;
    double cosLambda;
};

FrameAngles frameAt(const TVector3& reference) {
    TGeodeticPosition position;
    return FrameAngles(xyzToBlh(position, reference));
}

/// The local (east, north, up) of the earth-centred difference `d`.
TVector3 toEastNorthUp(const FrameAngles& frame, const TVector3& d) {
    const double east = d.Y() * frame.cosLambda - d.X() * frame.sinLambda;
    // The part of the difference in the equatorial plane that points away from the polar axis
    // along the meridian; the latitude then splits it between north and up. At latitude and
    // longitude 0, d = (1, 2, 3) gives east 2, north 3 and up 1.
    const double outward = d.X() * frame.cosLambda + d.Y() * frame.sinLambda;
    const double north = d.getZ() * frame.cosPhi - outward * frame.sinPhi;
    const double up = d.getZ() * frame.sinPhi + outward * frame.cosPhi;
    return {east, north, up};
}

} // namespace

void neuFromEcef(const TVector3& reference, const TVector3& target, TVector3& local,
                 TVector3& polar) {
    const TVector3 d = target - reference;
    const TVector3 enu = toEastNorthUp(frameAt(reference), d);
    const double east = enu.X();
    const double north = enu.Y();
    const double up = enu.getZ();
    // Swaps the first two components, since toEastNorthUp puts east first and this record starts
    // with north.
    local = TVector3(north, east, up);
    // atan2 gives negative angles west of north, which positiveAngle brings into range: due west
    // turns from -pi/2 into 3 pi/2.
    polar = TVector3(detail::positiveAngle(std::atan2(east, north)),
                     std::atan2(up, std::sqrt(east * east + north * north)), d.Length());
}

TVector3& localToEcef(TVector3& xyz, const TVector3& reference, const TVector3& local) {
    const FrameAngles frame = frameAt(reference);
    const double north = local.X();
    const double east = local.Y();
    const double up = local.getZ();
    // Inverse of the split in toEastNorthUp: up and north are joined into the outward part first,
    // then the longitude turns it into x and y.
    const double outward = up * frame.cosPhi - north * frame.sinPhi;
    // The whole vector is built before the assignment, which is what allows xyz to be the same
    // object as reference.
    xyz = TVector3(reference.X() + outward * frame.cosLambda - east * frame.sinLambda,
                   reference.Y() + east * frame.cosLambda + outward * frame.sinLambda,
                   reference.getZ() + north * frame.cosPhi + up * frame.sinPhi);
    return xyz;
}

TVector3& blhXyzDeltaToEnu(TVector3& enu, const TGeodeticPosition& position,
                           const TVector3& delta) {
    enu = toEastNorthUp(FrameAngles(position), delta);
    return enu;
}

TVector3& lengthAzimuthElevation(TVector3& result, const TVector3& enu) {
    const double p = enu.X();
    const double q = enu.Y();
    const double r = enu.getZ();
    const double plan2 = p * p + q * q;
    // The plan test is on the square, so a plan length of up to about 1e-6 counts as zero. Both
    // tests must hold: a vertical vector still gets its elevation of +-pi/2.
    if (isZero(plan2) && isZero(r)) {
        result = TVector3(kLargestDouble, kLargestDouble, 0.0);
        return result;
    }
    // East comes first in atan2 so that the azimuth starts at north: (3, 4, 0) gives elevation 0,
    // azimuth 0.6435 and range 5.
    result = TVector3(std::atan2(r, std::sqrt(plan2)), detail::positiveAngle(std::atan2(p, q)),
                      std::sqrt(r * r + p * p + q * q));
    return result;
}

} // namespace zem_math
