/*
 * Turns or shifts whole point lists by handing a plan mapping and a height change to
 * detail::mapPoints. The parameters are checked before that call, because it writes to the output
 * straight away and a failure has to leave the list untouched.
 */
#include <zemmath/cogo/transforms/detail/map_points.h>
#include <zemmath/cogo/transforms/list_transforms.h>
#include <zemmath/foundation/angles/plane_angle.h>

#include <cmath>

namespace zem_math {

namespace {

int shiftList(const std::vector<TCoord3>& points, std::vector<TCoord3>& out, const C2DPoint& shift,
              double dz) {
    detail::mapPoints(points, out, dz, [&](const C2DPoint& plan) { return plan + shift; });
    return kListTransformed;
}

} // namespace

int ComputeListRotation(const std::vector<TCoord3>& points, TCoord3 centre,
                        std::vector<TCoord3>& out, bool twoAngles, double angle1, double angle2) {
    // Testing the combined angle covers just the inputs in use: a NaN angle2 has no effect while
    // twoAngles is clear.
    const TAngle rotation(twoAngles ? angle2 - angle1 : angle1);
    if (!rotation.isValid()) {
        return kListInvalidAngle;
    }
    const C2DPoint pivot = centre.get2D();
    detail::mapPoints(points, out, 0.0, [&](const C2DPoint& plan) {
        C2DPoint turned;
        rotation.getRotatedAbout(pivot, plan, turned);
        return turned;
    });
    return kListTransformed;
}

int ComputeListShift(const std::vector<TCoord3>& points, std::vector<TCoord3>& out, bool polar,
                     double direction, double distance, double dz, TCoord3 from, TCoord3 to) {
    if (polar) {
        if (std::isnan(direction) || std::isnan(distance) || std::isnan(dz)) {
            return kListInvalidPolarShift;
        }
        // The unit vector of the direction is stretched by the distance: 90 degrees and 10 give a
        // shift of 0 north and 10 east.
        return shiftList(points, out, CPlaneAngle(direction).getDirectionVector() * distance, dz);
    }
    if (!from.get2D().isValid() || !to.get2D().isValid()) {
        return kListInvalidShiftPoint;
    }
    // One shift serves the whole list: from (1, 2, 3) to (4, 6, 8) every plan position moves by
    // (3, 4) and every height by 5.
    return shiftList(points, out, to.get2D() - from.get2D(), to.z - from.z);
}

} // namespace zem_math
