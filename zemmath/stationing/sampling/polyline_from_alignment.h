#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>

#include <cstdint>
#include <vector>

namespace zem_math {

class CAlignment2DPolyLine;
class CAlntProfilePolyLine;
class CHorzAlntBase;
class CVertAlntBase;
class IPointConverter;

/// One row of the table of a string beside an alignment. Between two rows the offsets vary
/// linearly with the chainage.
struct StationOffsetHeight {
    double station = 0.0;      ///< Chainage along the horizontal alignment, metres.
    double offset = 0.0;       ///< Horizontal offset in metres, positive to the right.
    double heightOffset = 0.0; ///< Metres added to the profile's height (to 0 without one).
};

/// One sample of the string as gathered before its loops are cut out.
struct OffsetSample {
    TCoord3 point;                 ///< North, east, height after conversion, all three valid.
    double station = 0.0;          ///< The chainage at which it was computed, metres.
    std::int32_t horzElement = 0;  ///< The horizontal element the walk stood on.
    std::int32_t vertElement = -1; ///< The vertical element of the height; -1 for none.
};

/// Samples the string that the table `rows` (ascending chainage) describes beside `alignment`
/// into `plan` and, with a `vertical` alignment, into `profile`, appending to both; callers
/// empty them first.
///
/// A sample stands at every row, at every element end and wherever the horizontal element's
/// chord step for `tolerance` or the vertical element's height step for `tolerance` (metres)
/// asks for one. Each is the point `offset` beside the alignment (continued along the end
/// tangents outside it), with the profile's height (extrapolated along its first or last grade
/// outside it, 0 without a profile) plus the height offset, passed through `converter`; a sample
/// that cannot be computed or converted is left out. `extend` 0 clips the table to the
/// alignment; 1 also samples rows before its start and beyond its end. Of two rows at one
/// chainage both are sampled, the second 0.001 m further on when `plan` keeps the unique rule.
///
/// Where the sampled line crosses itself in plan, whatever the heights, the samples between the
/// crossing segments are cut out and the crossing, with the mean of the two segments' heights,
/// takes the place of the sample that ended the earlier segment: a string that really loops, as
/// round a loop ramp, loses its loop. Kinks of the alignment are not mitred. Samples that repeat
/// the last one written within 0.0001 m are left out. Each sample is the boundary of its element
/// number and of any lower one without a boundary.
///
/// True for an empty table and for a table that lies wholly outside the alignment with `extend`
/// 0. False, writing nothing, when the walk cannot start on the first element, meets a station
/// without an element, or an element gives no end chainage.
ZEMMATH_API bool PolyLineFromAlignment(const CHorzAlntBase& alignment, CAlignment2DPolyLine& plan,
                                       const std::vector<StationOffsetHeight>& rows,
                                       double tolerance, int extend,
                                       const IPointConverter& converter,
                                       const CVertAlntBase* vertical,
                                       CAlntProfilePolyLine* profile);

/// Cuts the plan loops out of `samples` (changed in place) and writes what remains to `plan` and,
/// when given, to `profile`.
ZEMMATH_API void doSampleElement(std::vector<OffsetSample>& samples, CAlignment2DPolyLine& plan,
                                 CAlntProfilePolyLine* profile);

/// Where the plan segments a0-a1 and b0-b1 cross, with the mean of the two segments' heights
/// there; a shared end a1 = b0 or a1 = b1 (within 9e-10 m) is the crossing itself. False when
/// they do not cross.
ZEMMATH_API bool IntersectSegments3D(const TCoord3& a0, const TCoord3& a1, const TCoord3& b0,
                                     const TCoord3& b1, TCoord3& crossing);

} // namespace zem_math
