/*
 * Checks length conversion factors against exact rational fractions of a metre for kilometres,
 * feet, inches and chains. Each unit is tested in both directions by converting 1.0, which yields
 * the factor itself, and the expected value for the way back is the reciprocal of the same
 * fraction.
 */
#include <zemmath/foundation/units/length_units.h>

#include <tests/foundation/units/unit_factor_oracle.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

using test::kInternationalFoot;
using test::kUsSurveyFoot;
using test::Rational;
using test::relativeError;

// Relative bound of four to five double epsilons, which leaves room for rounding only. The two
// feet differ by about 2e-6, so taking one for the other fails clearly.
constexpr double kFactorTolerance = 1e-15;
constexpr int kInternationalFootType = 2;

TEST(LengthUnits, FactorsAreTheExactFractionsOfBothFeet) {
    // Exactly 381/15000, or 0.0254 m; the US inch below is 100/3937 m.
    const Rational inch = kInternationalFoot / 12;
    const Rational usInch = kUsSurveyFoot / 12;
    const struct {
        const char* name;
        double (*convert)(double);
        Rational metresPerUnit;
    } toMetres[] = {
        {"km", KilometresToMetres, 1000},    {"ft", FeetToMetres, kInternationalFoot},
        {"in", InchesToMetres, inch},        {"US ft", USFeetToMetres, kUsSurveyFoot},
        {"US in", USInchesToMetres, usInch},
    };
    for (const auto& [name, convert, metresPerUnit] : toMetres) {
        EXPECT_LE(relativeError(convert(1.0), metresPerUnit), kFactorTolerance) << name;
    }
    const struct {
        const char* name;
        double (*convert)(double);
        Rational metresPerUnit;
    } fromMetres[] = {
        {"km", MetresToKilometres, 1000},    {"ft", MetresToFeet, kInternationalFoot},
        {"in", MetresToInches, inch},        {"US ft", MetresToUSFeet, kUsSurveyFoot},
        {"US in", MetresToUSInches, usInch},
    };
    for (const auto& [name, convert, metresPerUnit] : fromMetres) {
        EXPECT_LE(relativeError(convert(1.0), 1 / metresPerUnit), kFactorTolerance) << name;
    }
}

TEST(LengthUnits, ChainIsSixtySixOfTheChosenFeet) {
    const Rational chain = 66 * kInternationalFoot;
    const Rational usChain = 66 * kUsSurveyFoot;
    // The international chain is 20.1168 m and the US one about 20.11684 m. Besides type 2, the
    // types 0 and -1 also select the international foot.
    EXPECT_LE(relativeError(ChainsToMetres(1.0, kUsSurveyFootType), usChain), kFactorTolerance);
    EXPECT_LE(relativeError(ChainsToMetres(1.0, kInternationalFootType), chain), kFactorTolerance);
    EXPECT_LE(relativeError(ChainsToMetres(1.0, 0), chain), kFactorTolerance);
    EXPECT_LE(relativeError(MetresToChains(1.0, kUsSurveyFootType), 1 / usChain), kFactorTolerance);
    EXPECT_LE(relativeError(MetresToChains(1.0, -1), 1 / chain), kFactorTolerance);
}

} // namespace
} // namespace zem_math
