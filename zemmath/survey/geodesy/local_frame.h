#pragma once

/// \file
/// Earth-centred differences in a local frame at a point, and back.
///
/// Angles are in RADIANS, lengths in metres. MIND THE ORDERS, which differ on purpose: the local
/// records of `neuFromEcef` and `localToEcef` are (north, east, up); that of `blhXyzDeltaToEnu` and
/// the vector that `lengthAzimuthElevation` reads are (east, north, up). The frames at a reference
/// given by earth-centred coordinates use its WGS84 latitude and longitude from `xyzToBlh`.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/geodesy/geodetic_position.h>
#include <zemmath/foundation/points/vector.h>

namespace zem_math {

/// The offset of `target` from `reference` (both earth-centred) in the local frame at the
/// reference: `local` receives (north, east, up); `polar` receives (azimuth in [0, 2 pi) from
/// North towards East, elevation above the horizon in [-pi/2, pi/2], range).
ZEMMATH_API void neuFromEcef(const TVector3& reference, const TVector3& target, TVector3& local,
                             TVector3& polar);

/// The earth-centred point at the offset `local` (north, east, up) in the local frame at
/// `reference` (earth-centred); written to `xyz` and returned. `xyz` may be `reference`.
ZEMMATH_API TVector3& localToEcef(TVector3& xyz, const TVector3& reference, const TVector3& local);

/// The earth-centred difference `delta` turned into the local frame at the latitude and the
/// longitude of `position` (its height is not used): `enu` receives (EAST, north, up) and is
/// returned.
ZEMMATH_API TVector3& blhXyzDeltaToEnu(TVector3& enu, const TGeodeticPosition& position,
                                       const TVector3& delta);

/// Elevation, azimuth and range of the local vector `enu` read as (east, north, up): `result`
/// receives (elevation in [-pi/2, pi/2], azimuth in [0, 2 pi) from North towards East, range) and
/// is returned. A vector whose squared plan length and height are both within 1e-12 of 0 gives
/// the largest double for both angles and range 0.
ZEMMATH_API TVector3& lengthAzimuthElevation(TVector3& result, const TVector3& enu);

} // namespace zem_math
