#pragma once

#include <zemmath/foundation/export.h>

#include <cstdint>
#include <vector>

namespace zem_math {

class StationEquation;

/// What the host implements to say which of several zones a station that occurs more than once
/// (in an overlap of the stationing) is meant in.
class ZEMMATH_API IStationZoneChooser {
public:
    virtual ~IStationZoneChooser();

    /// Writes into `index` (0 on entry) the position in `candidates` of the equation whose zone is
    /// meant; the candidates are in zone order. False refuses the choice, and so does an index
    /// that is not below the number of candidates.
    virtual bool chooseZone(std::uint32_t& index, double station,
                            const std::vector<StationEquation*>& candidates) = 0;

protected:
    IStationZoneChooser() = default;
    IStationZoneChooser(const IStationZoneChooser&) = default;
    IStationZoneChooser& operator=(const IStationZoneChooser&) = default;
};

} // namespace zem_math
