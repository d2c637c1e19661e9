// The nearest point of a spiral to any point within 300 m of it, inside and outside, against an
// oracle in long double: the curve by Gauss-Legendre quadrature of its heading (the cubic
// parabola from its own equation), sampled densely, every sampled local minimum refined by
// Newton steps.

#include <zemmath/segments/curves/curve_spiral.h>
#include <zemmath/segments/primitives/curve_geom_spiral.h>
#include <zemmath/segments/spirals/cubic_parabola_law.h>

#include <gtest/gtest.h>

#include "../support/placement.h"
#include "../support/random.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace zem_math {
namespace {

using Real = long double;

/// Nodes and weights of the 8-point Gauss-Legendre rule on [-1, 1].
constexpr Real kNodes[4] = {0.1834346424956498049394761L, 0.5255324099163289858177390L,
                            0.7966664774136267395915539L, 0.9602898564975362316835609L};
constexpr Real kWeights[4] = {0.3626837833783619829651504L, 0.3137066458778872873379622L,
                              0.2223810344533744705443560L, 0.1012285362903762591525314L};

struct RealPoint {
    Real north = 0.0L;
    Real east = 0.0L;
};

/// A curve in the plane with its nearest point found by dense samples and Newton steps.
class Oracle {
public:
    virtual ~Oracle() = default;

    /// The nearest distance from `point`, and the parameter `at` of its foot.
    Real nearest(const RealPoint& point, Real& at) const {
        std::size_t count = samples.size();
        std::vector<Real> squared(count);
        for (std::size_t i = 0; i < count; ++i) {
            squared[i] = squaredDistance(samples[i], point);
        }
        Real best = squared[0];
        at = parameters[0];
        for (std::size_t i = 0; i < count; ++i) {
            const bool minimum = (i == 0 || squared[i] <= squared[i - 1]) &&
                                 (i + 1 == count || squared[i] <= squared[i + 1]);
            if (!minimum) {
                continue;
            }
            const Real t = refine(parameters[i == 0 ? 0 : i - 1],
                                  parameters[i + 1 == count ? i : i + 1], point);
            const Real value = squaredDistance(pointAt(t), point);
            if (value < best) {
                best = value;
                at = t;
            }
        }
        return std::sqrt(best);
    }

    virtual RealPoint pointAt(Real t) const = 0;

    /// The least squared distance over [low, high]: Newton steps on its derivative inside the
    /// bracket that the derivative's sign keeps, halving where a step leaves it.
    Real refine(Real low, Real high, const RealPoint& point) const {
        Real first = 0.0L;
        Real second = 0.0L;
        gradient(low, point, first, second);
        if (first >= 0.0L) {
            return low;
        }
        gradient(high, point, first, second);
        if (first <= 0.0L) {
            return high;
        }
        Real t = (low + high) / 2.0L;
        for (int step = 0; step < 200 && high - low > 1e-15L; ++step) {
            gradient(t, point, first, second);
            if (std::abs(first) < 1e-16L) {
                break;
            }
            (first < 0.0L ? low : high) = t;
            const Real next = second > 0.0L ? t - first / second : low - 1.0L;
            t = next > low && next < high ? next : (low + high) / 2.0L;
        }
        return t;
    }

protected:
    /// Half the derivative of the squared distance by the parameter (for the clothoid, by arc
    /// length), with the second one.
    virtual Real gradient(Real t, const RealPoint& point, Real& first, Real& second) const = 0;

    static Real squaredDistance(const RealPoint& a, const RealPoint& b) {
        const Real dn = a.north - b.north;
        const Real de = a.east - b.east;
        return dn * dn + de * de;
    }

    std::vector<Real> parameters;
    std::vector<RealPoint> samples;
};

/// A clothoid piece placed at `start` with bearing `turn`: curvature `k0` at the start, changing
/// by `rate` per metre, over `length` metres. The parameter is the arc length.
class ClothoidOracle : public Oracle {
public:
    ClothoidOracle(Real startCurvature, Real curvatureRate, Real length, const RealPoint& start,
                   Real turn)
        : k0(startCurvature), rate(curvatureRate), origin(start), cosine(std::cos(turn)),
          sine(std::sin(turn)) {
        const int count = static_cast<int>(std::ceil(length / 0.25L));
        RealPoint local;
        for (int i = 0; i <= count; ++i) {
            const Real s = length * i / count;
            if (i > 0) {
                local = advance(local, parameters.back(), s);
            }
            parameters.push_back(s);
            samples.push_back(local);
        }
    }

    /// The curve in its own frame, from its start along its start tangent: every distance is
    /// formed there, so that the grid's coordinates cost no digits, in double as in long double.
    RealPoint pointAt(Real s) const override { return localAt(s); }

    Real nearestTo(const RealPoint& point, Real& at) const { return nearest(toLocal(point), at); }

    /// The distance of `point` from the point at `s`.
    Real distanceTo(const RealPoint& point, Real s) const {
        return std::sqrt(squaredDistance(toLocal(point), localAt(s)));
    }

    /// The point `offset` metres to the right of the point at `s`.
    RealPoint besideAt(Real s, Real offset) const {
        const Real direction = heading(s);
        const RealPoint local = localAt(s);
        return place({local.north - offset * std::sin(direction),
                      local.east + offset * std::cos(direction)});
    }

private:
    Real heading(Real s) const { return k0 * s + rate * s * s / 2.0L; }

    RealPoint advance(const RealPoint& from, Real s0, Real s1) const {
        const Real half = (s1 - s0) / 2.0L;
        const Real centre = (s0 + s1) / 2.0L;
        RealPoint to = from;
        for (int k = 0; k < 4; ++k) {
            for (const Real side : {-1.0L, 1.0L}) {
                const Real direction = heading(centre + side * half * kNodes[k]);
                to.north += half * kWeights[k] * std::cos(direction);
                to.east += half * kWeights[k] * std::sin(direction);
            }
        }
        return to;
    }

    RealPoint localAt(Real s) const {
        const auto it = std::upper_bound(parameters.begin(), parameters.end(), s);
        const std::size_t i = it == parameters.begin() ? 0 : (it - parameters.begin()) - 1;
        return advance(samples[i], parameters[i], s);
    }

    RealPoint toLocal(const RealPoint& point) const {
        const Real dn = point.north - origin.north;
        const Real de = point.east - origin.east;
        return {cosine * dn + sine * de, cosine * de - sine * dn};
    }

    RealPoint place(const RealPoint& local) const {
        return {origin.north + cosine * local.north - sine * local.east,
                origin.east + sine * local.north + cosine * local.east};
    }

    Real gradient(Real s, const RealPoint& point, Real& first, Real& second) const override {
        const RealPoint on = pointAt(s);
        const Real direction = heading(s);
        const Real tn = std::cos(direction);
        const Real te = std::sin(direction);
        const Real dn = point.north - on.north;
        const Real de = point.east - on.east;
        const Real along = dn * tn + de * te;
        const Real across = de * tn - dn * te;
        first = -along;
        second = 1.0L - (k0 + rate * s) * across;
        return first;
    }

    Real k0;
    Real rate;
    RealPoint origin;
    Real cosine;
    Real sine;
};

struct ClothoidCase {
    const char* name;
    double length;
    double startRadius; ///< 0: the straight
    double endRadius;
};

const ClothoidCase kClothoids[] = {
    {"entering L 100, R 100", 100.0, 0.0, 100.0},
    {"entering L 80, R 300", 80.0, 0.0, 300.0},
    {"leaving L 80, R 300", 80.0, 300.0, 0.0},
    {"partial entering 1000 to 200", 60.0, 1000.0, 200.0},
    {"partial leaving 150 to 900", 90.0, 150.0, 900.0},
    {"winding L 3600, R 300", 3600.0, 0.0, 300.0},
};

double curvatureOf(double radius, bool positive) {
    return radius == 0.0 ? 0.0 : (positive ? 1.0 : -1.0) / radius;
}

/// Checks one point: the projection finds the oracle's nearest distance and a foot at it, and
/// the station and offset answer it, signed, whenever it is a true perpendicular foot.
template <class Spiral>
void expectNearest(const Spiral& spiral, const ClothoidOracle& oracle, const RealPoint& target,
                   bool behindStart, int& stationsAnswered) {
    const C2DPoint point(static_cast<double>(target.north), static_cast<double>(target.east));
    const RealPoint exact{point.x, point.y};
    Real at = 0.0L;
    const Real nearest = oracle.nearestTo(exact, at);

    double offset = 0.0;
    double distance = 0.0;
    if (behindStart) {
        // A piece that enters from a radius refuses a point behind its start.
        EXPECT_FALSE(spiral.getProjection(point.x, point.y, offset, distance));
        return;
    }
    ASSERT_TRUE(spiral.getProjection(point.x, point.y, offset, distance));
    EXPECT_NEAR(offset, static_cast<double>(nearest), 1e-9) << "oracle foot at " << (double)at;
    EXPECT_NEAR(static_cast<double>(oracle.distanceTo(exact, distance)),
                static_cast<double>(nearest), 1e-9)
        << "foot at " << distance << ", oracle at " << (double)at;

    double station = 0.0;
    double signedOffset = 0.0;
    const bool answered = spiral.getStationOffset(point, station, signedOffset);
    const bool atAnEnd = at <= 0.0L || at >= static_cast<Real>(spiral.getTotalLength());
    if (answered) {
        ++stationsAnswered;
        EXPECT_NEAR(std::abs(signedOffset), static_cast<double>(nearest), 1e-9);
        EXPECT_NEAR(station, distance, 1e-9);
        const RealPoint beside = oracle.besideAt(station, signedOffset);
        EXPECT_NEAR(static_cast<double>(beside.north), point.x, 1e-8);
        EXPECT_NEAR(static_cast<double>(beside.east), point.y, 1e-8);
    } else {
        EXPECT_TRUE(atAnEnd) << "no station, oracle foot at " << (double)at;
    }
}

/// Calls `check(c, spiral, oracle, start, turn)` for each case placed in both senses at every
/// placement: the spiral under test and its oracle, with the start point and the start direction
/// (radians).
template <class Cases, class Check>
void forEachPlacedClothoid(const Cases& cases, const Check& check) {
    for (const ClothoidCase& c : cases) {
        for (const bool positive : {true, false}) {
            const Real k0 = curvatureOf(c.startRadius, positive);
            const Real rate = (curvatureOf(c.endRadius, positive) - k0) / c.length;
            for (const test::Placement& placement : test::kPlacements) {
                SCOPED_TRACE(testing::Message()
                             << c.name << (positive ? ", right, " : ", left, ") << placement.name);
                CCurveSpiral spiral;
                ASSERT_TRUE(spiral.getCurveGeom().setDefinition(c.length, c.startRadius,
                                                                c.endRadius, positive));
                const auto start = placement.at<C2DPoint>(0.0, 0.0);
                spiral.setPlacementDeg(start.x, start.y, placement.turnDegrees);
                const Real turn = placement.turnRadians();
                const ClothoidOracle oracle(k0, rate, c.length, {start.x, start.y}, turn);
                check(c, spiral, oracle, start, turn);
            }
        }
    }
}

// Points within 300 m of placed clothoids, far inside them included (where a point 170-250 m
// inside an L 100, R 100 clothoid settled on a foot up to 1.26 m farther than the nearest), and
// beside one that winds almost once about its end.
TEST(SpiralProjection, NearestFootAgainstTheOracle) {
    test::Random random(1801);
    forEachPlacedClothoid(kClothoids, [&](const ClothoidCase& c, const CCurveSpiral& spiral,
                                          const ClothoidOracle& oracle, const C2DPoint& start,
                                          Real turn) {
        int answered = 0;
        for (int i = 0; i < 40; ++i) {
            const double along = random.uniform(-0.2, 1.2) * c.length;
            const double offset = random.uniform(-300.0, 300.0);
            const Real s = std::clamp<Real>(along, 0.0L, c.length);
            RealPoint target = oracle.besideAt(s, offset);
            if (along < 0.0 || along > c.length) {
                // Past an end: along the tangent there.
                const RealPoint end = oracle.besideAt(s, 0.0L);
                const RealPoint ahead = oracle.besideAt(s, 1.0);
                const Real excess = along - s;
                target.north += excess * (ahead.east - end.east);
                target.east -= excess * (ahead.north - end.north);
            }
            // Run along the start tangent.
            const double run = static_cast<double>((target.north - start.x) * std::cos(turn) +
                                                   (target.east - start.y) * std::sin(turn));
            const bool enters = c.startRadius > c.endRadius && c.endRadius > 0.0;
            expectNearest(spiral, oracle, target, enters && run < -0.001, answered);
        }
        EXPECT_GT(answered, 20);
    });
}

// The first sample of a clothoid that turns little lies near the foot, not in the middle, and
// the bounds from it must reach the whole curve. A point just behind the start of one that enters
// from the straight is first sampled at the start, where the distance grows; far enough inside,
// the sharp end is nearer all the same, and bounds that reach only behind that sample would
// settle on the start.
TEST(SpiralProjection, FirstSampleAtTheStartBoundsTheWholeCurve) {
    struct FarInside {
        double behind; ///< along the start tangent, behind the start
        double inside; ///< across it, towards the centres of curvature
    };
    const ClothoidCase cases[] = {
        {"entering L 80, R 300", 80.0, 0.0, 300.0},
        {"entering L 100, R 200", 100.0, 0.0, 200.0},
        {"entering L 150, R 300", 150.0, 0.0, 300.0},
    };
    const FarInside points[] = {{0.01, 1000.0}, {1.0, 1200.0}, {5.0, 2000.0}, {20.0, 4000.0}};
    forEachPlacedClothoid(cases, [&](const ClothoidCase& c, const CCurveSpiral& spiral,
                                     const ClothoidOracle& oracle, const C2DPoint& start,
                                     Real turn) {
        const Real side = spiral.getCurveGeom().getCurvatureAt(0.1) > 0.0 ? 1.0L : -1.0L;
        int answered = 0;
        for (const FarInside& p : points) {
            SCOPED_TRACE(testing::Message()
                         << p.behind << " m behind, " << p.inside << " m inside");
            const RealPoint target{
                start.x - p.behind * std::cos(turn) - side * p.inside * std::sin(turn),
                start.y - p.behind * std::sin(turn) + side * p.inside * std::cos(turn)};
            Real at = 0.0L;
            oracle.nearestTo({static_cast<double>(target.north), static_cast<double>(target.east)},
                             at);
            EXPECT_EQ(at, static_cast<Real>(c.length));
            expectNearest(spiral, oracle, target, false, answered);
        }
    });
}

// About its foot the distance is flat to the second order: a point kilometres away moves by
// 1e-13 m for a foot 1e-4 m off. The search halves a curve at a sample near the foot, and a half
// whose foot lay just beyond its shared end once offered that end, whose rounding could win over
// the true foot found in the other half: the station came back up to 0.14 mm off. Points far
// inside clothoids near their start, against the oracle's foot.
TEST(SpiralProjection, FarPointsGetTheFootNotTheEndOfAHalf) {
    struct FarCase {
        ClothoidCase clothoid;
        double station; ///< of the foot
        double inside;  ///< across the curve there, towards the centres of curvature
    };
    const FarCase cases[] = {
        {{"entering L 325, R 2982", 324.92298399278889, 0.0, 2981.6138223904049},
         6.7080991288909085,
         7786.5153651037199},
        {{"entering L 161, R 324", 160.81081852054245, 0.0, 324.32942078987435},
         1.0129814179848698,
         334.76392966497656},
        {{"entering L 33, R 152", 33.481383695904476, 0.0, 152.19679481970934},
         0.1392909803894754,
         240.71001296127181},
        {{"entering L 465, R 1151", 465.0, 0.0, 1151.0}, 10.739352360884, 1076.8},
    };
    for (const FarCase& far : cases) {
        const ClothoidCase one[] = {far.clothoid};
        forEachPlacedClothoid(one, [&](const ClothoidCase&, const CCurveSpiral& spiral,
                                       const ClothoidOracle& oracle, const C2DPoint&, Real) {
            const Real side = spiral.getCurveGeom().getCurvatureAt(0.1) > 0.0 ? 1.0L : -1.0L;
            for (const double along : {0.0, 1e-3, -1e-3, 0.37, -0.21}) {
                const RealPoint target = oracle.besideAt(far.station + along, side * far.inside);
                const C2DPoint point(static_cast<double>(target.north),
                                     static_cast<double>(target.east));
                Real at = 0.0L;
                oracle.nearestTo({point.x, point.y}, at);
                double offset = 0.0;
                double distance = 0.0;
                ASSERT_TRUE(spiral.getProjection(point.x, point.y, offset, distance));
                EXPECT_NEAR(distance, static_cast<double>(at), 1e-9) << along;
            }
        });
    }
}

// The point at 3500 m, 1 m beside a clothoid of L 3600 and R 300 comes back at 3500 m.
TEST(SpiralProjection, WindingClothoidGivesTheNearestFoot) {
    CCurveSpiral spiral;
    ASSERT_TRUE(spiral.getCurveGeom().setDefinition(3600.0, 0.0, 300.0, true));
    spiral.setPlacementDeg(test::kGridNorth, test::kGridEast, 37.7);
    for (const double offset : {1.0, -1.0, 150.0, -40.0}) {
        C2DPoint point;
        ASSERT_TRUE(spiral.getPointAtOffset(3500.0, offset, point));
        double distance = 0.0;
        double found = 0.0;
        ASSERT_TRUE(spiral.getStationOffset(point, distance, found)) << offset;
        EXPECT_NEAR(distance, 3500.0, 1e-8) << offset;
        EXPECT_NEAR(found, offset, 1e-8);
    }
}

// A point at a centre of curvature sees the spiral flat to its third order about the point whose
// centre it is, which is no nearest point: the spiral runs on inside that circle, and on a spiral
// that winds the nearest point may lie a turn farther on. It is found all the same.
TEST(SpiralProjection, CentresOfCurvatureOfSpiralsThatWind) {
    const ClothoidCase cases[] = {
        {"winding L 3600, R 300", 3600.0, 0.0, 300.0},
        {"partial entering 90 to 30 over 250", 250.0, 90.0, 30.0},
    };
    forEachPlacedClothoid(cases, [&](const ClothoidCase& c, const CCurveSpiral& spiral,
                                     const ClothoidOracle& oracle, const C2DPoint& /*start*/,
                                     Real /*turn*/) {
        for (int i = 1; i <= 300; ++i) {
            const double s = c.length * i / 300;
            SCOPED_TRACE(testing::Message() << "centre of curvature at " << s);
            C2DPoint centre;
            ASSERT_TRUE(
                spiral.getPointAtOffset(s, 1.0 / spiral.getCurveGeom().getCurvatureAt(s), centre));
            const RealPoint exact{centre.x, centre.y};
            Real at = 0.0L;
            const double nearest = static_cast<double>(oracle.nearestTo(exact, at));
            double offset = 0.0;
            double distance = 0.0;
            if (!spiral.getProjection(centre.x, centre.y, offset, distance)) {
                ADD_FAILURE() << "no projection, oracle foot at " << (double)at;
                continue;
            }
            EXPECT_NEAR(offset, nearest, 1e-9) << "oracle foot at " << (double)at;
            EXPECT_NEAR(static_cast<double>(oracle.distanceTo(exact, distance)), nearest, 1e-9)
                << "foot at " << distance << ", oracle at " << (double)at;
        }
    });
}

/// The cubic parabola y = k x^3 from its abscissa 0 to `endX`, parametrised by the abscissa.
class CubicParabolaOracle : public Oracle {
public:
    CubicParabolaOracle(Real coefficient, Real endX) : k(coefficient) {
        const int count = 20000;
        for (int i = 0; i <= count; ++i) {
            parameters.push_back(endX * i / count);
            samples.push_back(pointAt(parameters.back()));
        }
    }

    RealPoint pointAt(Real x) const override { return {x, k * x * x * x}; }

private:
    Real gradient(Real x, const RealPoint& point, Real& first, Real& second) const override {
        const Real y = k * x * x * x;
        const Real slope = 3.0L * k * x * x;
        first = (x - point.north) + (y - point.east) * slope;
        second = 1.0L + slope * slope + (y - point.east) * 6.0L * k * x;
        return first;
    }

    Real k;
};

// The cubic parabola's primitive, entering, both senses, against its own equation, down to
// nearly its smallest ratio R/L, where its distance runs at a speed 6e-4 from 1; the points on
// the curve hold the foot to its first order.
TEST(SpiralProjection, CubicParabolaAgainstItsEquation) {
    test::Random random(1802);
    for (const double ratio : {1.45, 1.6, 3.0, 8.0}) {
        for (const bool positive : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "R/L " << ratio << (positive ? ", right" : ", left"));
            CCurveGeomSpiral spiral(kSpiralLawCubicParabola);
            ASSERT_TRUE(spiral.setDefinition(100.0, 100.0 * ratio, positive, true));
            const auto& law = static_cast<const CCubicParabolaLaw&>(spiral.getLaw());
            const CubicParabolaOracle oracle(law.getCoefficient(), law.getEndNorth());
            for (int i = 0; i < 80; ++i) {
                double north = random.uniform(-100.0, 200.0);
                double east = random.uniform(-300.0, 300.0);
                if (i >= 60) {
                    const RealPoint on = oracle.pointAt(random.uniform(0.0, law.getEndNorth()));
                    north = static_cast<double>(on.north);
                    east = static_cast<double>(on.east);
                }
                Real at = 0.0L;
                const Real nearest = oracle.nearest({north, east}, at);
                double offset = 0.0;
                double distance = 0.0;
                ASSERT_TRUE(spiral.getProjection(north, east, offset, distance));
                EXPECT_NEAR(offset, static_cast<double>(nearest), 1e-9) << north << " " << east;
                C2DPoint foot;
                ASSERT_TRUE(spiral.getPointAt(distance, foot.x, foot.y));
                EXPECT_NEAR(std::hypot(foot.x - north, foot.y - east), static_cast<double>(nearest),
                            1e-9);
            }
        }
    }
}

} // namespace
} // namespace zem_math
