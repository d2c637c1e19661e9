/*
 * Defines the chooser interface's virtual destructor once, outside the header.
 */
#include <zemmath/alignments/stations/station_zone_chooser.h>

namespace zem_math {

IStationZoneChooser::~IStationZoneChooser() = default;

} // namespace zem_math
