#pragma once

/// \file
/// Starting values for the plan position of a free station, before its least-squares adjustment.

#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

/// Result codes of `approximateStationPosition`.
inline constexpr std::int32_t kApproximateStationFound = 0;
/// Fewer than two observations, fewer than two usable ones, or no candidate position.
inline constexpr std::int32_t kApproximateStationTooFew = 1;
/// Two or more candidates, but no two of them closer than the agreement distance.
inline constexpr std::int32_t kApproximateStationDisagree = 2;

/// The approximate plan position of a station from its sightings to known points.
///
/// The arguments are parallel arrays of `n` entries, one per observation; a flag array holds
/// bytes, non-zero meaning true. Known coordinates are in metres (first = North, second = East),
/// directions and zenith angles in degrees (zenith 0 straight up), slope distances in metres. A
/// distance counts when it is both measured and enabled; its horizontal part needs a valid zenith
/// angle.
///
/// Of repeated sightings of one known point (within 0.01 m) only one takes part, one with a
/// direction, zenith angle and distance being preferred. The closed-form solutions then run for
/// every triple of directions (all six orders) and every pair of neighbouring sightings in index
/// order (directions with a distance, two distances), and the result is the midpoint of the two
/// candidates that lie closest together, closer than `agreementDistance` (metres); a single
/// candidate is the result as it stands. `angleTolerance` (degrees) is the check of the
/// three-direction solution.
///
/// Mind that two directions with a single distance can have two exact solutions; the result is
/// then their midpoint when they lie close enough, which is neither.
///
/// Returns `kApproximateStationFound` with the station written, otherwise
/// `kApproximateStationTooFew` or `kApproximateStationDisagree` with the station untouched.
[[nodiscard]] ZEMMATH_API std::int32_t
approximateStationPosition(std::int32_t n, const double* knownFirst, const double* knownSecond,
                           const std::uint8_t* useForPosition, const double* directions,
                           const std::uint8_t* directionValid, const std::uint8_t* zenithValid,
                           const double* zenithAngles, const double* slopeDistances,
                           const std::uint8_t* distanceMeasured,
                           const std::uint8_t* distanceEnabled, double* stationFirst,
                           double* stationSecond, double angleTolerance, double agreementDistance);

} // namespace zem_math
