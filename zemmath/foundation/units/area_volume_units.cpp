/*
 * Multiplies by one of two literal factors, chosen by the foot type. Each pair lists the US survey
 * factor first, and swapping the two would shift results by only a few parts per million, which is
 * easy to miss.
 */
#include <zemmath/foundation/units/area_volume_units.h>

namespace zem_math {
namespace {

/// The factor of the foot that `footType` selects.
double byFoot(int footType, double usSurvey, double international) {
    return footType == kUsSurveyFootType ? usSurvey : international;
}

} // namespace

double SquareMetresToSquareChains(double squareMetres, int footType) {
    return squareMetres * byFoot(footType, 0.002471043930466279, 0.002471053814671653);
}

// These factors are the reciprocals of the pair above; change both pairs together.
double SquareChainsToSquareMetres(double squareChains, int footType) {
    return squareChains * byFoot(footType, 404.6872609874252, 404.68564224000005);
}

double SquareMetresToSquareFeet(double squareMetres, int footType) {
    return squareMetres * byFoot(footType, 10.76386736111111, 10.76391041670972);
}

double TenthFactor(double value, int footType) {
    return value * byFoot(footType, 0.1000004000012, 0.1);
}

// A cubic chain is 66 * 66 * 66 = 287496 cubic feet, so these are the cubic foot factors divided
// by that.
double CubicMetresToCubicChains(double cubicMetres, int footType) {
    return cubicMetres * byFoot(footType, 0.00012283459538189068, 0.00012283533239241097);
}

// The cubic foot factors divided by 27.
double CubicMetresToCubicYards(double cubicMetres, int footType) {
    return cubicMetres * byFoot(footType, 1.3079427716263718, 1.3079506193143915);
}

double CubicMetresToCubicFeet(double cubicMetres, int footType) {
    return cubicMetres * byFoot(footType, 35.31445483391203, 35.31466672148858);
}

} // namespace zem_math
