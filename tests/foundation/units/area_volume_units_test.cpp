/*
 * Compares area and volume conversion factors with exact rational fractions, once for the US
 * survey foot and once for the international foot. The expected factors are built from the foot
 * alone, through the chain of 66 feet and the yard of 3, so no rounded constant enters the
 * expectation.
 */
#include <zemmath/foundation/units/area_volume_units.h>

#include <tests/foundation/units/unit_factor_oracle.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

using test::kInternationalFoot;
using test::kUsSurveyFoot;
using test::Rational;
using test::relativeError;

constexpr double kFactorTolerance = 1e-15;

TEST(AreaVolumeUnits, FactorsAreTheExactFractionsOfBothFeet) {
    const struct {
        int footType;
        Rational foot;
    } feet[] = {{kUsSurveyFootType, kUsSurveyFoot}, {0, kInternationalFoot}};
    for (const auto& [footType, foot] : feet) {
        const Rational chain = 66 * foot;
        const Rational yard = 3 * foot;
        // The tenth row scales 1/10 by the squared ratio of the chosen foot to the international
        // one: exactly 0.1 for foot type 0, about 0.1000004 for the US foot.
        const struct {
            const char* name;
            double (*convert)(double, int);
            Rational factor;
        } cases[] = {
            {"m2 to ch2", SquareMetresToSquareChains, 1 / (chain * chain)},
            {"ch2 to m2", SquareChainsToSquareMetres, chain * chain},
            {"m2 to ft2", SquareMetresToSquareFeet, 1 / (foot * foot)},
            {"tenth", TenthFactor,
             Rational(1, 10) * (foot / kInternationalFoot) * (foot / kInternationalFoot)},
            {"m3 to ch3", CubicMetresToCubicChains, 1 / (chain * chain * chain)},
            {"m3 to yd3", CubicMetresToCubicYards, 1 / (yard * yard * yard)},
            {"m3 to ft3", CubicMetresToCubicFeet, 1 / (foot * foot * foot)},
        };
        for (const auto& [name, convert, factor] : cases) {
            // Converting 1.0 yields the factor itself. The error is relative, so one bound suits
            // large and small factors alike.
            EXPECT_LE(relativeError(convert(1.0, footType), factor), kFactorTolerance)
                << name << " foot type " << footType;
        }
    }
}

} // namespace
} // namespace zem_math
