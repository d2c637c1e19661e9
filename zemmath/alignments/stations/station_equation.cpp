/*
 * Converts between chainage and station within the zone that one equation opens, and derives its
 * back station from the equation before it.
 */
#include <zemmath/alignments/stations/station_equation.h>
#include <zemmath/foundation/scalar/tolerance.h>

namespace zem_math {

StationEquation::StationEquation(const zem_utils::String& equationName, double chainage,
                                 double ahead)
    : name(equationName), position(chainage), backStation(chainage), aheadStation(ahead) {}

StationEquation::~StationEquation() = default;

double StationEquation::getPositionFromStation(double station) const {
    // With position 100 and ahead station 500, station 530 gives chainage 130.
    return station - aheadStation + position;
}

double StationEquation::getAheadStation(double chainage) const {
    return chainage - position + aheadStation;
}

void StationEquation::setBackFromPrevious(const StationEquation& previous) {
    backStation = (position - previous.position) + previous.aheadStation;
}

bool StationEquation::operator==(const StationEquation& other) const {
    // The back station is derived, so an equation updated by a list can differ from a fresh one
    // with the same name, position and ahead station.
    return name.compare(other.name) == 0 && isZero(position - other.position) &&
           isZero(backStation - other.backStation) && isZero(aheadStation - other.aheadStation);
}

} // namespace zem_math
