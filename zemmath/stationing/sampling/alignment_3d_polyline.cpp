/*
 * Keeps a plan polyline and a profile polyline side by side, tied together only by chainage.
 * addPointWithHeight converts a point and feeds both parts at one station, while the queries ask
 * each part and merge the answers, so either part may be empty or cover a different range. The
 * stream methods store the jointlySampled flag, the plan and the profile, in that order.
 */
#include <zemmath/foundation/points/point_converter.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/stationing/detail/station_range.h>
#include <zemmath/stationing/detail/stream_codec.h>
#include <zemmath/stationing/sampling/alignment_3d_polyline.h>

#include <algorithm>
#include <cmath>

namespace zem_math {

// The boundary flags are read and then cleared, even when the conversion fails, so a caller must
// set them again for the next boundary. A refused conversion adds nothing to either part.
bool CAlignment3DPolyLine::addPointWithHeight(const C2DPointAndStation& sample, double height,
                                              double station, const IPointConverter& converter,
                                              bool& horizontalBoundary, bool& profileBoundary) {
    // The mask tells the converter that a NaN height is not a coordinate to convert.
    const TCoord3 in(sample.point.x, sample.point.y, height,
                     std::isnan(height) ? TCoord3::kMaskPlan : TCoord3::kMaskAll);
    TCoord3 out(0.0, 0.0, 0.0);
    const bool converted = converter.convert(in, out);
    const bool asHorizontalBoundary = horizontalBoundary;
    const bool asProfileBoundary = profileBoundary;
    horizontalBoundary = false;
    profileBoundary = false;
    if (!converted) {
        return false;
    }
    const std::uint8_t flag = sample.isFlagSet() ? 1 : 0;
    // The answer of the plan part is not used, so a sample refused there, such as a second one at
    // the same chainage before a height step, does not fail the call. The profile decides the
    // result.
    horizontal.add(C2DPointAndStation(out.x, out.y, station, flag), asHorizontalBoundary);
    const double storedHeight = out.isZValid() && isValidValue(out.z) ? out.z : kNaN;
    return profile.add(StationAndValue(station, storedHeight, flag), asProfileBoundary);
}

// jointlySampled is left alone; the makers set it themselves.
void CAlignment3DPolyLine::reset() {
    horizontal.reset();
    profile.reset();
}

bool CAlignment3DPolyLine::getRange(double& first, double& last) const {
    double horizontalFirst = 0.0;
    double horizontalLast = 0.0;
    double profileFirst = 0.0;
    double profileLast = 0.0;
    const bool hasHorizontal = horizontal.getRange(horizontalFirst, horizontalLast);
    const bool hasProfile = profile.getRange(profileFirst, profileLast);
    first = 0.0;
    last = 0.0;
    // The range is the union of both: 0 to 100 and 20 to 130 give 0 to 130. An empty part must
    // stay out, or its zeros would stretch a range of 500 to 800 down to 0.
    if (hasHorizontal && hasProfile) {
        first = std::min(horizontalFirst, profileFirst);
        last = std::max(horizontalLast, profileLast);
    } else if (hasHorizontal) {
        first = horizontalFirst;
        last = horizontalLast;
    } else if (hasProfile) {
        first = profileFirst;
        last = profileLast;
    }
    return hasHorizontal || hasProfile;
}

// A station inside the joint range may still lie outside one of the parts.
bool CAlignment3DPolyLine::checkStation(double station) const {
    double first = 0.0;
    double last = 0.0;
    return getRange(first, last) && detail::isStationInRange(station, first, last);
}

bool CAlignment3DPolyLine::getNextStation(double station, double& next) const {
    const std::int32_t horizontalIndex = horizontal.getNextIndex(station);
    const std::int32_t profileIndex = profile.getNextIndex(station);
    // An index below 1 counts as no next sample. When neither part has one, next is left
    // untouched.
    const bool horizontalCounts = horizontalIndex >= 1;
    const bool profileCounts = profileIndex >= 1;
    if (!horizontalCounts && !profileCounts) {
        return false;
    }
    const double horizontalNext =
        horizontalCounts ? horizontal.getVertex(horizontalIndex).station : 0.0;
    const double profileNext = profileCounts ? profile.getVertex(profileIndex).chainage : 0.0;
    if (horizontalCounts && profileCounts) {
        next = std::min(horizontalNext, profileNext);
    } else {
        next = horizontalCounts ? horizontalNext : profileNext;
    }
    return true;
}

void CAlignment3DPolyLine::getPoint3DAtStation(double station, TCoord3& point) const {
    C2DPoint plan;
    if (horizontal.getPointAtStation(station, plan)) {
        // The plan goes first because this assignment replaces the whole point, height and mask
        // included.
        point = TCoord3(plan.x, plan.y, 0.0, TCoord3::kMaskPlan);
    } else {
        // Only the mask is cleared; x and y keep the caller's values.
        point.mask &= ~TCoord3::kMaskPlan;
    }
    double height = 0.0;
    if (profile.getHeightAtStation(station, height, 0)) {
        point.z = height;
        if (isValidValue(height)) {
            point.mask |= TCoord3::kMaskZ;
        } else {
            point.mask &= ~TCoord3::kMaskZ;
        }
    } else {
        point.mask &= ~TCoord3::kMaskZ;
    }
}

std::uint32_t CAlignment3DPolyLine::calcStreamSize() const {
    // Must cover the same three pieces that putToStream writes.
    return detail::kFlagSize + horizontal.calcStreamSize() + profile.calcStreamSize();
}

bool CAlignment3DPolyLine::putToStream(IByteStream& stream) const {
    detail::StreamWriter writer(stream);
    writer.putFlag(jointlySampled);
    return writer.isGood() && horizontal.putToStream(stream) && profile.putToStream(stream);
}

bool CAlignment3DPolyLine::fromStream(IByteStream& stream) {
    detail::StreamReader reader(stream);
    std::uint8_t stored = 0;
    if (!reader.getByte(stored)) {
        return false;
    }
    // Any byte other than 0 reads as true. The flag is already changed if reading a part then
    // fails.
    jointlySampled = stored != 0;
    return horizontal.fromStream(stream) && profile.fromStream(stream);
}

} // namespace zem_math
