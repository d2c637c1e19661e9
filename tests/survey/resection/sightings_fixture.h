#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace zem_math::test {

/// The parallel observation arrays of a station set-up, filled with the exact observations from
/// a chosen station to chosen known points (no curvature, no refraction).
struct Sightings {
    std::vector<double> knownFirst, knownSecond, knownHeight, targetHeight;
    std::vector<double> directions, zenithAngles, slopeDistances;
    std::vector<std::uint8_t> useForPosition, useForHeight, directionValid, zenithValid,
        distanceMeasured, distanceEnabled;

    [[nodiscard]] std::int32_t size() const { return static_cast<std::int32_t>(directions.size()); }

    /// Adds the exact sighting from the station (north, east, height + instrument height) to the
    /// target `targetHeightAbove` above the known point, read on a circle turned by `orientation`
    /// degrees, with every flag set. `scale` is grid over measured horizontal distance.
    void add(double stationNorth, double stationEast, double stationHeight, double instrumentHeight,
             double orientation, double north, double east, double height,
             double targetHeightAbove = 1.5, double scale = 1.0) {
        const double pi = std::acos(-1.0);
        const double dN = north - stationNorth;
        const double dE = east - stationEast;
        const double dZ = height + targetHeightAbove - stationHeight - instrumentHeight;
        const double horizontal = std::hypot(dN, dE) / scale;
        double direction = std::atan2(dE, dN) * 180.0 / pi - orientation;
        direction -= 360.0 * std::floor(direction / 360.0);
        knownFirst.push_back(north);
        knownSecond.push_back(east);
        knownHeight.push_back(height);
        targetHeight.push_back(targetHeightAbove);
        directions.push_back(direction);
        zenithAngles.push_back(std::atan2(horizontal, dZ) * 180.0 / pi);
        slopeDistances.push_back(std::hypot(horizontal, dZ));
        for (auto* flags : {&useForPosition, &useForHeight, &directionValid, &zenithValid,
                            &distanceMeasured, &distanceEnabled}) {
            flags->push_back(1);
        }
    }

    /// Marks sighting `i` as a direction only.
    void directionOnly(std::int32_t i) {
        zenithValid[i] = 0;
        distanceMeasured[i] = 0;
        distanceEnabled[i] = 0;
    }
};

} // namespace zem_math::test
