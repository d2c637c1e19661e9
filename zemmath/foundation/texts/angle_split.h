#pragma once

/// \file
/// Angles split into sexagesimal parts. Degrees-minutes-seconds parts are a negative flag, whole
/// degrees, whole minutes and seconds with their fraction; degrees-minutes parts have the minutes
/// with their fraction. The numbers are magnitudes: the flag alone carries the sign, and it is set
/// only when the rounded value is below 0. Packed forms hold degrees + minutes / 100 (D.MM) or
/// degrees + minutes / 100 + seconds / 10000 (D.MMSS): 12.345678 is 12°34'56.78".
///
/// The splits round first and split afterwards, so a value that rounds up carries by itself:
/// 59.996" with 2 decimals is 1'00.00". Packed digits of 60 or more carry too: 12.5960 is
/// 13°00'00". NaN, infinity and values whose degrees do not fit an `int` give all-zero parts and a
/// clear flag. Every output pointer may be null.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// Decimal degrees to parts, the seconds rounded to `decimals` decimals (0 when `decimals` is
/// negative), ties away from zero.
ZEMMATH_API void SplitDegreesToDMS(double degrees, bool* negative, int* deg, int* min, double* sec,
                                   int decimals);

/// Decimal degrees to the parts of an angle text with `decimals` as the texts take it: 0 or more
/// rounds the seconds to that many decimals, -1 to whole seconds, -2 and -3 to whole minutes (the
/// texts show no seconds) and -4 or less to whole degrees (the texts show degrees only).
ZEMMATH_API void SplitDMS(double degrees, bool* negative, int* deg, int* min, double* sec,
                          int decimals);

/// Packed D.MMSS to parts. With `decimals` of 0 or more the packed seconds are rounded to that
/// many decimals; a negative `decimals` rounds the angle as `SplitDMS` does.
ZEMMATH_API void SplitDecimal4(double packedDMS, bool* negative, int* deg, int* min, double* sec,
                               int decimals);

/// Packed D.MM to parts. With `decimals` of 0 or more the packed minutes are rounded to that many
/// decimals; -1 rounds to whole minutes and -2 or less to whole degrees, as the texts show them.
ZEMMATH_API void SplitDecimal2(double packedDM, bool* negative, int* deg, double* min,
                               int decimals);

/// Packed D.MMSS to parts without rounding. Packed digits that fall just short of a minute by the
/// representation error of the double (12.31 is 12.309999...) count as the next minute, and
/// seconds or minutes of 60 or more carry. Zero parts from 2^31 - 1 degrees on.
ZEMMATH_API void splitPackedDMS(double packedDMS, bool* negative, int* deg, int* min, double* sec);

} // namespace zem_math
