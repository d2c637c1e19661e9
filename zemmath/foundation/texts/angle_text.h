#pragma once

/// \file
/// Angle texts in degrees-minutes-seconds (12°34'56.78"), degrees-minutes (12°34.5') and decimal
/// degrees (12.5000°). The second sign is the quotation mark U+0022. The signs and the decimal
/// separator are arguments of the `...Parts` forms; the other forms use "°", "'", '"' and the
/// device's decimal separator.
///
/// `decimals` chooses both the detail and the decimals of the last part. In degrees-minutes-seconds
/// texts, 0 or more gives seconds with that many decimals ("12°05'07.50\""), -1 whole seconds
/// ("12°05'07\""), -2 and -3 degrees and minutes ("12°05'") and -4 or less degrees only ("12°").
/// In degrees-minutes texts, 0 or more gives minutes with that many decimals and -2 or less degrees
/// only. The angle is rounded to what the text shows, and a part that rounds up carries.
///
/// Degrees are written as they are, minutes and seconds with at least two digits before the
/// decimal separator. With `showSign`, a negative angle begins with '-', unless every digit shown
/// is 0. In the sexagesimal texts NaN and angles beyond the `int` range of degrees show as zero
/// parts; the decimal texts write NaN as "nan".

#include <zemmath/foundation/export.h>
#include <zemutils/string.h>

namespace zem_math {

/// Example, a bearing in degrees written and read back:
/// \code
/// #include <zemmath/foundation/texts/angle_text_parser.h>
/// std::printf("%s\n", FormatAngleTextB(41.5, false, 1).toUtf8().c_str()); // 1 decimal of seconds
/// double degrees = 0.0;
/// if (AngleTextToDegrees(L"41°30'00.0\"", &degrees, nullptr)) {
///     std::printf("%.4f\n", degrees);
/// }
/// \endcode
/// prints
/// \verbatim
/// 41°30'00.0"
/// 41.5000
/// \endverbatim
/// "°", created on first use and kept until the library unloads; a copy.
[[nodiscard]] ZEMMATH_API zem_utils::String DegreeSign();

/// Packed D.MMSS as "%d°%d'" and the seconds with `decimals` decimals (and '.'), then '"':
/// (12.5960, 0) is "13°0'0\"". Minutes and seconds are not padded here. A negative packed value
/// begins with '-', also when its degrees are 0: (-0.3030, 1) is "-0°30'30.0\"".
[[nodiscard]] ZEMMATH_API zem_utils::String PackedDMSToText(double packedDMS, int decimals);

/// The degrees-minutes-seconds text of parts (magnitudes, with the sign in `negative`).
[[nodiscard]] ZEMMATH_API zem_utils::String
FormatDMSParts(bool negative, int deg, int min, double sec, const zem_utils::String& degSign,
               const zem_utils::String& minSign, const zem_utils::String& secSign,
               const zem_utils::String& decimalSeparator, bool showSign, int decimals);

/// The degrees-minutes text of parts (magnitudes, with the sign in `negative`).
[[nodiscard]] ZEMMATH_API zem_utils::String
FormatDegMinParts(bool negative, int deg, double min, const zem_utils::String& degSign,
                  const zem_utils::String& minSign, const zem_utils::String& decimalSeparator,
                  bool showSign, int decimals);

/// Decimal degrees as a degrees-minutes-seconds text.
[[nodiscard]] ZEMMATH_API zem_utils::String
FormatAngleParts(double degrees, const zem_utils::String& degSign, const zem_utils::String& minSign,
                 const zem_utils::String& secSign, const zem_utils::String& decimalSeparator,
                 bool showSign, int decimals);

/// Packed D.MMSS as a degrees-minutes-seconds text; packed digits of 60 or more carry.
[[nodiscard]] ZEMMATH_API zem_utils::String
FormatPackedAngleParts(double packedDMS, const zem_utils::String& degSign,
                       const zem_utils::String& minSign, const zem_utils::String& secSign,
                       const zem_utils::String& decimalSeparator, bool showSign, int decimals);

/// Decimal degrees as "12°30'00.0\"" with the standard signs.
[[nodiscard]] ZEMMATH_API zem_utils::String FormatAngleTextB(double degrees, bool showSign,
                                                             int decimals);

/// Packed D.MMSS as "12°30'00.0\"" with the standard signs.
[[nodiscard]] ZEMMATH_API zem_utils::String FormatPackedDMSText(double packedDMS, bool showSign,
                                                                int decimals);

/// Packed D.MM as "12°05.0'" with the standard signs.
[[nodiscard]] ZEMMATH_API zem_utils::String FormatPackedDMText(double packedDM, bool showSign,
                                                               int decimals);

/// |value| with `decimals` decimals after `decimalSeparator`, then `suffix`; '-' in front when
/// value < 0 and `showSign` is set, even when the digits are all 0.
[[nodiscard]] ZEMMATH_API zem_utils::String
FormatAngleText(double value, const zem_utils::String& suffix,
                const zem_utils::String& decimalSeparator, bool showSign, int decimals);

/// Decimal degrees as "12.5000°": `FormatAngleText` with the degree sign.
[[nodiscard]] ZEMMATH_API zem_utils::String FormatAngleTextA(double value, bool showSign,
                                                             int decimals);

} // namespace zem_math
