#pragma once

#include <zemmath/foundation/class_allocation.h>
#include <zemmath/foundation/export.h>
#include <zemutils/string.h>

namespace zem_math {

/// One break in the stationing of an alignment: at chainage `position` the stations restart from
/// `aheadStation`, so that they jump forward (a gap of station values that do not exist) or back
/// (an overlap where a station value occurs twice).
///
/// Chainages and stations are metres. The back station, the station that the previous zone
/// reaches at the position, is derived by the list that holds the equation; until then it equals
/// the position.
class ZEMMATH_API StationEquation {
public:
    ZEMMATH_CLASS_ALLOCATION;

    /// An equation whose back station is its position.
    StationEquation(const zem_utils::String& name, double position, double aheadStation);
    StationEquation(const StationEquation& other) = default;
    virtual ~StationEquation();
    /// Copies the name and the three values.
    StationEquation& operator=(const StationEquation& other) = default;

    /// The chainage of `station` in the zone that this equation opens:
    /// station - aheadStation + position.
    [[nodiscard]] virtual double getPositionFromStation(double station) const;
    /// The station of `chainage` in that zone: chainage - position + aheadStation.
    [[nodiscard]] double getAheadStation(double chainage) const;

    [[nodiscard]] zem_utils::String getName() const { return name; }
    void SetName(const zem_utils::String& newName) { name = newName; }
    [[nodiscard]] double getPosition() const { return position; }
    [[nodiscard]] double getBackStation() const { return backStation; }
    [[nodiscard]] double getAheadStation() const { return aheadStation; }

    /// The back station reached from `previous`: the distance between the two positions added to
    /// the ahead station of `previous`.
    void setBackFromPrevious(const StationEquation& previous);
    /// The back station becomes the position.
    void ResetBackStation() { backStation = position; }

    /// Equal names, and the three values within 1e-12.
    ///@{
    [[nodiscard]] bool operator==(const StationEquation& other) const;
    [[nodiscard]] bool operator!=(const StationEquation& other) const { return !(*this == other); }
    ///@}

private:
    zem_utils::String name;
    double position;
    double backStation;
    double aheadStation;
};

} // namespace zem_math
