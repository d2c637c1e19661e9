#include <zemmath/foundation/matrix/frame_rotations.h>
#include <zemmath/foundation/scalar/constants.h>

#include <cmath>

namespace zem_math {

TMatrix3x3 RotationFromTwoAngles(const TVector2& angles) {
    const double sa = std::sin(angles.at(0));
    const double ca = std::cos(angles.at(0));
    const double sb = std::sin(angles.at(1));
    const double cb = std::cos(angles.at(1));
    // Column storage: the rows north, east, up appear interleaved.
    return {-cb * sa, -sb, cb * ca, -sb * sa, cb, sb * ca, ca, 0.0, sa};
}

TMatrix3x3 FrameFromDirection(const TCartesianVector3& v) {
    const double horizontal = std::sqrt(v.x * v.x + v.y * v.y);
    const double azimuth = std::atan2(v.y, v.x);
    const double elevation = std::atan2(v.z, horizontal);
    return TMatrix3x3(RotationFromTwoAngles({elevation, azimuth}), kMatrixTranspose);
}

TMatrix3x3 FrameAlongVector(const TCartesianVector3& v, const TVector2& angles) {
    const TMatrix3x3 outer = RotationFromTwoAngles(angles);
    const TCartesianVector3 w = outer * v;
    const double azimuth = std::atan2(w.y, w.x);
    const double elevation = std::atan2(w.z, std::sqrt(w.x * w.x + w.y * w.y));
    const TMatrix3x3 along = RotationFromTwoAngles({elevation - kHalfPi, azimuth});
    const TMatrix3x3 flip = RotationFromTwoAngles({-kHalfPi, 0.0});
    return flip * (along * outer);
}

} // namespace zem_math
