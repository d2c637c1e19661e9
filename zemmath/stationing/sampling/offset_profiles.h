#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

#include <vector>

namespace zem_math {

class CAlntProfilePolyLine;
class CVertAlntBase;

/// One row of a table of values along a profile, in ascending chainage. In a row after the first a
/// station of -1.0 (within the double epsilon) stands for the end of the profile.
struct StationValuePair {
    double station = 0.0; ///< Chainage, metres; -1.0 for the end.
    double value = 0.0;   ///< An offset in metres.
};

/// The profile beside `source` at the offsets of `rows`, which vary linearly between their
/// stations: each vertex is moved perpendicular to the profile in the plane of chainage and
/// height, positive above a profile running towards larger chainages. The first point is moved
/// vertically. Element-boundary vertices of `source` are mitred when the mitre lies between 0.5
/// and 1.5 offsets from the offset end; the others are moved perpendicular to their incoming
/// segment. A row before the source's first chainage starts there with the interpolated offset.
/// Adds plain values to `output`, which the caller empties. False for a source of fewer than two
/// values or a row at or beyond its last chainage that starts an interval; true, adding nothing,
/// for fewer than two rows.
ZEMMATH_API bool VertOffsetPolyLine(const CAlntProfilePolyLine& source,
                                    CAlntProfilePolyLine& output,
                                    const std::vector<StationValuePair>& rows);

/// One interval [`a`, `b`] of `VertOffsetPolyLine`, with offsets `offA` and `offB` at its ends.
/// `carried` is the offset of the last vertex added and is updated; `emittedBefore` says that an
/// interval came before, `moreFollow` that another follows (which then adds the vertex at `b`).
/// False for a source of fewer than two values and for `a` at or beyond its last chainage.
ZEMMATH_API bool AddOffsetSamples(const CAlntProfilePolyLine& source, CAlntProfilePolyLine& output,
                                  double a, double b, double offA, double offB, double& carried,
                                  bool emittedBefore, bool moreFollow);

/// The offset vertex of `p2` between `p1` and `p3` (chainage, height), with the offsets `o1` to
/// `o3` of the three points; `mitre` asks for the mitre of the two offset segments. Points within
/// 0.001 m in both coordinates are equal.
ZEMMATH_API C2DPoint OffsetPolyLineVertex(const C2DPoint& p1, const C2DPoint& p2,
                                          const C2DPoint& p3, double o1, double o2, double o3,
                                          bool mitre);

/// Samples `vertical` by the height steps for `tolerance` (metres) into `output`, adding to each
/// height the value of `rows` interpolated at its chainage, with a value at every row station
/// inside the profile (an element boundary where it falls between two samples) and at the last
/// row. The end sentinel takes the profile's end chainage. At a height step one value survives
/// and the stretch beside it ramps. False when the walk cannot start, an
/// advance or a height fails, or the walk stops at an element that cannot be entered before the
/// profile's end or the last row; true, adding nothing, for fewer than two rows.
ZEMMATH_API bool VertPolyLineAtStations(const CVertAlntBase& vertical, CAlntProfilePolyLine& output,
                                        const std::vector<StationValuePair>& rows,
                                        double tolerance);

} // namespace zem_math
