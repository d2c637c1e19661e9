#pragma once

#include <zemmath/alignments/records/point_record.h>
#include <zemmath/foundation/export.h>

namespace zem_math {

class CAlntH;
class CAlntV;
class CHorzAlntBase;
class CHorzAndVertAlnt;

/// Writes `alignment` as coded point records (`point1` only) that `convertRecordsToAlnt` turns
/// back into it: the start, then the end of each straight or arc, with code 1 on the record where
/// an arc begins and code 2 where it ends, and a middle record (no code) for an arc that has its
/// own start direction or that is the first element. With `mergeArcs` consecutive tangent arcs of
/// the same signed radius (within 1e-6 m) become one curve group. `closed` puts code 4 on the
/// first record; one full circle gives its centre (code 6) and its start point.
///
/// Heights: with `withHeights` each record takes the profile's height at its chainage (where the
/// profile reaches); otherwise the start record has the profile's start height and the others 0,
/// a middle record that of the record before it.
///
/// False at the first element that is neither a straight nor an arc (spirals, IPs and hidden
/// straights), with the records written so far kept.
[[nodiscard]] ZEMMATH_API bool convertAlntToRecords(TAlntPointRecords& records,
                                                    const CHorzAndVertAlnt& alignment, bool closed,
                                                    bool withHeights, bool mergeArcs);

/// Builds `target` parallel to `source` at `offset` metres (positive to the right), joining the
/// offset straights and arcs at their corners (`CAlntH::JoinHorzElements`). With `closed`, and
/// the source's end within 1e-4 m of its start, the last element joins the first. Elements shorter
/// than 1e-4 m are passed over. The target starts at chainage 0 and is not flagged closed. False
/// for an empty source, an element that is neither a straight nor an arc, and corners that do not
/// meet; what was built stays. The source may be the target.
[[nodiscard]] ZEMMATH_API bool constructHorzJoined(const CHorzAlntBase& source, double offset,
                                                   bool closed, CAlntH& target);

/// Copies the profile `source` into `target` raised by `shift` metres: the target starts at the
/// source's start height plus the shift, and PVI elements have their PVIs raised. False at the
/// first element that cannot be appended. The source may be the target.
[[nodiscard]] ZEMMATH_API bool constructVertShifted(const CAlntV& source, double shift,
                                                    CAlntV& target);

/// `constructHorzJoined` and `constructVertShifted` together: the target's profile is emptied and
/// starts at the source's start height plus `shift`. The source may be the target.
[[nodiscard]] ZEMMATH_API bool constructHorzVertJoined(const CHorzAndVertAlnt& source,
                                                       double offset, double shift, bool closed,
                                                       CHorzAndVertAlnt& target);

} // namespace zem_math
