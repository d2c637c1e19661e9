#pragma once

/// \file
/// Slope stationing, `Math3DStn`: lengths and element queries of a profile, conversions between
/// horizontal and slope chainage, stations on vertical steps, positions at a horizontal or slope
/// distance, and stepping in slope chainage.

#include <zemmath/stationing/slope/chainage_conversion.h>
#include <zemmath/stationing/slope/profile_lengths.h>
#include <zemmath/stationing/slope/profile_position.h>
#include <zemmath/stationing/slope/slope_stepping.h>
#include <zemmath/stationing/slope/vertical_step_station.h>
