/*
 * Turns earth-centred metres into a geodetic position; both constructors end in one `xyzToBlh`
 * call that takes `*this` as its first argument.
 */
#include <zemmath/foundation/geodesy/geocentric_to_geodetic.h>
#include <zemmath/foundation/geodesy/geodetic_position.h>

namespace zem_math {

TGeodeticPosition::TGeodeticPosition(double x, double y, double z)
    : TGeodeticPosition(TVector3(x, y, z)) {}

TGeodeticPosition::TGeodeticPosition(const TVector3& xyz) {
    xyzToBlh(*this, xyz);
}

} // namespace zem_math
