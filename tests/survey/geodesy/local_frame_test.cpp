/*
 * Checks the local frame at a station: offsets along north, east and up are turned into
 * earth-centred coordinates and back, and the same target is also read as azimuth, elevation and
 * distance. Two routes to those polar values are compared with each other, although they order
 * both the axes and the angles differently. Where GeographicLib is available, its local frame
 * serves as an independent reference.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/survey/geodesy/geocentric.h>
#include <zemmath/survey/geodesy/local_frame.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB
#include <GeographicLib/LocalCartesian.hpp>
#endif

namespace zem_math {
namespace {

constexpr double kDegree = kPi / 180.0;

TEST(LocalFrame, OffsetsRoundTripAndAgreeWithThePolarRecord) {
    test::Random random(8113);
    for (int i = 0; i < 500; ++i) {
        TGeodeticPosition station;
        // Staying a degree away from the poles keeps north and east well defined.
        station.latitude = random.uniform(-89.0, 89.0) * kDegree;
        station.longitude = random.uniform(-180.0, 180.0) * kDegree;
        station.height = random.uniform(0.0, 3000.0);
        TVector3 reference;
        blhToXyz(reference, station);
        const double north = random.uniform(-2000.0, 2000.0);
        const double east = random.uniform(-2000.0, 2000.0);
        const double up = random.uniform(-300.0, 300.0);
        const TVector3 offset(north, east, up);
        TVector3 target;
        localToEcef(target, reference, offset);

        TVector3 local;
        TVector3 polar;
        neuFromEcef(reference, target, local, polar);
        ASSERT_LT((local - offset).Length(), 1e-8);
        const double plan = std::hypot(offset.X(), offset.Y());
        // atan2 answers within -pi to pi, while the azimuth runs from 0 to 2 pi. Adding a full
        // turn and taking the remainder maps due west from -pi / 2 to 3 pi / 2 and leaves positive
        // angles as they are.
        ASSERT_NEAR(polar.X(), std::fmod(std::atan2(offset.Y(), offset.X()) + 2.0 * kPi, 2.0 * kPi),
                    1e-11);
        // The polar record holds azimuth, elevation and slope distance, in that order.
        ASSERT_NEAR(polar.Y(), std::atan2(offset.getZ(), plan), 1e-11);
        ASSERT_NEAR(polar.getZ(), offset.Length(), 1e-8);

        // The same frame on (east, north, up).
        TVector3 enu;
        TGeodeticPosition frame;
        // `xyzToBlh` fills `frame` and passes it on as the station's position, so this route
        // derives its frame from the same reference point.
        blhXyzDeltaToEnu(enu, xyzToBlh(frame, reference), target - reference);
        ASSERT_LT((enu - TVector3(offset.Y(), offset.X(), offset.getZ())).Length(), 1e-8);

        TVector3 aziElev;
        lengthAzimuthElevation(aziElev, enu);
        // Elevation comes first in this record and azimuth second, the reverse of `polar`, hence
        // the crossed comparison.
        ASSERT_NEAR(aziElev.X(), polar.Y(), 1e-12);
        ASSERT_NEAR(aziElev.Y(), polar.X(), 1e-12);
        ASSERT_NEAR(aziElev.getZ(), polar.getZ(), 1e-8);
    }
}

TEST(LengthAzimuthElevation, ZeroVectorHasNoDirection) {
    TVector3 result;
    // A vector of 1e-7 already counts as zero: both angles become DBL_MAX and the length is set to
    // exactly 0. The returned reference is the result argument itself.
    EXPECT_EQ(&lengthAzimuthElevation(result, TVector3(1e-7, 0.0, 1e-13)), &result);
    EXPECT_EQ(result, TVector3(DBL_MAX, DBL_MAX, 0.0));
    // Due west and level, as the axes are east, north, up: azimuth 3 pi / 2, elevation 0.
    lengthAzimuthElevation(result, TVector3(-1.0, 0.0, 0.0));
    EXPECT_NEAR(result.Y(), 1.5 * kPi, 1e-15);
    EXPECT_EQ(result.X(), 0.0);
}

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB

TEST(NeuFromEcef, AgreesWithAnExactLocalFrame) {
    test::Random random(8114);
    for (int i = 0; i < 300; ++i) {
        const double lat = random.uniform(-89.0, 89.0);
        const double lon = random.uniform(-180.0, 180.0);
        const GeographicLib::LocalCartesian exact(lat, lon, 100.0);
        double rx = 0.0;
        double ry = 0.0;
        double rz = 0.0;
        GeographicLib::Geocentric::WGS84().Forward(lat, lon, 100.0, rx, ry, rz);
        const double east = random.uniform(-3000.0, 3000.0);
        const double north = random.uniform(-3000.0, 3000.0);
        const double up = random.uniform(-100.0, 100.0);
        double tlat = 0.0;
        double tlon = 0.0;
        double th = 0.0;
        // GeographicLib takes east before north. Its answer is geodetic, so the target passes
        // through `Forward` to become earth-centred like the station.
        exact.Reverse(east, north, up, tlat, tlon, th);
        double tx = 0.0;
        double ty = 0.0;
        double tz = 0.0;
        GeographicLib::Geocentric::WGS84().Forward(tlat, tlon, th, tx, ty, tz);
        TVector3 local;
        TVector3 polar;
        neuFromEcef(TVector3(rx, ry, rz), TVector3(tx, ty, tz), local, polar);
        // The frame's latitude comes from an eccentricity a hair off WGS84, which turns it by up
        // to 1e-10 rad.
        ASSERT_LT((local - TVector3(north, east, up)).Length(), 3e-7);
    }
}

#endif

} // namespace
} // namespace zem_math
