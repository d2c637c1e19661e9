#pragma once

#include <zemmath/foundation/values/station_and_value.h>

namespace zem_math {

/// The key values of one vertical element: its start and end (chainage, height) and the chainage
/// and height at which its tangents meet.
struct TValueTriple {
    StationAndValue start;
    StationAndValue end;
    StationAndValue intersection;
};

} // namespace zem_math
