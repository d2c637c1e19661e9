#pragma once

#include <zemmath/foundation/points/point_2d.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace zem_math::test {

/// Seeded random numbers that are the same on every target, which those of the standard
/// distributions are not. Draw one to a statement, or inside braces: the order in which a call
/// evaluates its arguments differs between the targets too.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine(seed) {}

    /// Uniform in [low, high).
    double uniform(double low, double high) {
        return low + (high - low) * (static_cast<double>(engine() >> 11) * 0x1p-53);
    }

    /// Uniform in [low, high], both included.
    int integer(int low, int high) {
        const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(engine() % choices));
    }

    /// -1 or +1.
    double sign() { return integer(0, 1) == 0 ? -1.0 : 1.0; }

    /// Close to normal with mean 0: the sum of twelve uniform draws.
    double normal(double sigma) {
        double sum = 0.0;
        for (int i = 0; i < 12; ++i) {
            sum += uniform(-0.5, 0.5);
        }
        return sigma * sum;
    }

    template <class Value>
    void shuffle(std::vector<Value>& values) {
        for (int i = static_cast<int>(values.size()) - 1; i > 0; --i) {
            std::swap(values[i], values[integer(0, i)]);
        }
    }

private:
    std::mt19937_64 engine;
};

/// A point drawn uniformly within `halfNorth` and `halfEast` metres of (`centreNorth`,
/// `centreEast`): north first, then east, in two statements so that every target draws alike.
inline C2DPoint uniformPoint(Random& random, double centreNorth, double centreEast,
                             double halfNorth, double halfEast) {
    const double north = centreNorth + random.uniform(-halfNorth, halfNorth);
    const double east = centreEast + random.uniform(-halfEast, halfEast);
    return C2DPoint(north, east);
}

} // namespace zem_math::test
