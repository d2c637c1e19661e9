/*
 * Converts lengths by one multiplication each, with a separate constant for each direction instead
 * of a division. A round trip can therefore differ from its start in the last digits. Nothing is
 * checked: NaN and infinity pass through, and the sign is kept.
 */
#include <zemmath/foundation/units/length_units.h>

namespace zem_math {
namespace {

constexpr double kMetresPerKilometre = 1000.0;
constexpr double kKilometresPerMetre = 0.001;
constexpr double kFeetPerMetre = 3.280839895013123;
constexpr double kUsFeetPerMetre = 3.2808333333333333;
constexpr double kInchesPerMetre = 39.370078740157474;
// Follows from the survey foot of 1200/3937 m: 12 * 3937 / 1200 = 39.37.
constexpr double kUsInchesPerMetre = 39.37;
// Feet per metre over the 66 feet of a chain: 3.28084 / 66 = 0.0497097.
constexpr double kChainsPerMetre = 0.049709695378986715;
constexpr double kUsChainsPerMetre = 0.04970959595959596;

} // namespace

double KilometresToMetres(double kilometres) {
    return kilometres * kMetresPerKilometre;
}

double MetresToKilometres(double metres) {
    return metres * kKilometresPerMetre;
}

double FeetToMetres(double feet) {
    return feet * kMetresPerFoot;
}

double MetresToFeet(double metres) {
    return metres * kFeetPerMetre;
}

double InchesToMetres(double inches) {
    return inches * kMetresPerInch;
}

double MetresToInches(double metres) {
    return metres * kInchesPerMetre;
}

double USFeetToMetres(double feet) {
    return feet * kMetresPerUsFoot;
}

double MetresToUSFeet(double metres) {
    return metres * kUsFeetPerMetre;
}

double USInchesToMetres(double inches) {
    return inches * kMetresPerUsInch;
}

double MetresToUSInches(double metres) {
    return metres * kUsInchesPerMetre;
}

// The choice of foot shows only in long lengths: 10 chains are 201.168 m in international feet and
// about 201.1684 m in survey feet.
double ChainsToMetres(double chains, int footType) {
    return chains * (footType == kUsSurveyFootType ? kMetresPerUsChain : kMetresPerChain);
}

double MetresToChains(double metres, int footType) {
    return metres * (footType == kUsSurveyFootType ? kUsChainsPerMetre : kChainsPerMetre);
}

} // namespace zem_math
