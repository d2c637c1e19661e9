#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/values/station_and_value.h>

namespace zem_math {

class CVertAlntElemBase;

/// The key values of one vertical element: its start and end (chainage, height) and the chainage
/// and height at which its tangents meet, in metres.
struct ZEMMATH_API TValueTriple {
    StationAndValue start;
    StationAndValue end;
    StationAndValue intersection;

    /// Fills `triple` from `element`: a grade, parabola or arc itself, the second part of a
    /// two-part element, the arc of a grade with arc. The flags stay as they are. False for another
    /// type, an unsplit two-part element, an element that is not valid, or one without start
    /// chainage or definition record; what was written before the failure stays.
    static bool getValueTriple(const CVertAlntElemBase& element, TValueTriple& triple);
};

} // namespace zem_math
