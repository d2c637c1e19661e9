/*
 * Evaluates a straight segment at a known x or y by handing each wanted coordinate to
 * `InterpolateLinear`, with the wanted value of each end before its known one.
 */
#include <zemmath/cogo/plane/linear_interpolation.h>
#include <zemmath/foundation/scalar/algebra.h>

namespace zem_math {

void InterpolateLinearPoints(double x0, double y0, double x1, double y1, double x, double& y) {
    InterpolateLinear(y0, x0, y1, x1, x, y);
}

void InterpolateLinearHeight(double x0, double y0, double z0, double x1, double y1, double z1,
                             double y, double& x, double& z) {
    InterpolateLinear(x0, y0, x1, y1, y, x);
    InterpolateLinear(z0, y0, z1, y1, y, z);
}

void InterpolateLinearPointsHeight(double x0, double y0, double z0, double x1, double y1, double z1,
                                   double x, double& y, double& z) {
    // Swapping x and y at both ends turns "z and x at y" into "z and y at x".
    InterpolateLinearHeight(y0, x0, z0, y1, x1, z1, x, y, z);
}

} // namespace zem_math
