#pragma once

/// \file
/// Stepping along an alignment at a regular interval measured in slope chainage (see
/// profile_lengths.h for the model). Metres throughout.

#include <zemmath/foundation/export.h>

namespace zem_math {

class CHorzAlntBase;
class CVertAlntBase;

namespace Math3DStn {

/// The next station of a grid of slope interval `interval`, counted from horizontal chainage
/// `origin`, after horizontal chainage `prevHorzChainage` in the direction `forward`, up to the
/// next key chainage `nextHorzChainage`. Both results are horizontal and slope chainage of one
/// station. A previous position within 1e-6 m (slope) of a grid station counts as on it, so
/// feeding the function its own result advances one interval.
///
/// True: a grid station, or a horizontal element start between the previous position and a
/// candidate that passes the key chainage. A candidate beyond the key chainage is returned as it
/// is when no element start lies between. False: the key chainage is the next station (both
/// results set to it); or a precondition failed, with results NaN and a trace line: an interval
/// not above 1 mm, previous and next within 1 mm, a missing horizontal element or one without a
/// length; and, without a trace line, a position that is NaN or infinite.
ZEMMATH_API bool GetNextChainage(double& horzResult, double& slopeResult, bool forward,
                                 double interval, const CHorzAlntBase* pHorz,
                                 const CVertAlntBase* pVert, double origin, double prevHorzChainage,
                                 double nextHorzChainage);

/// Maps slope position `to` to the next stop between `from` and `to` (slope distances from the
/// profile start, negative before it): `to` itself, or with `stopAtElementEnds` the end of the
/// element met first. `mapped` is the stop's slope distance and `excess` the slope excess there,
/// so the stop's horizontal distance is mapped - excess. Beyond the end the last element extends,
/// except on a profile of one measured element, where a target beyond its end gives false. False
/// also for NaN input or a profile without measured elements.
ZEMMATH_API bool GetMappedChainage(const CVertAlntBase* pVert, double from, double to, bool forward,
                                   bool stopAtElementEnds, double& mapped, double& excess);

} // namespace Math3DStn
} // namespace zem_math
