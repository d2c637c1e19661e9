#pragma once

/// \file
/// Lengths between metres and the host's display units. Every function multiplies by one factor.
/// Two feet are in use: the international foot of exactly 0.3048 m and the US survey foot of
/// exactly 1200/3937 m; each factor below is the nearest double to the exact fraction.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// Foot selector of the chain, area and volume conversions: 1 is the US survey foot, every other
/// value the international foot.
inline constexpr int kUsSurveyFootType = 1;

/// Metres per foot, per inch and per chain of 66 feet.
///@{
inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kMetresPerUsFoot = 0.3048006096012192;
/// The double next above 0.0254.
inline constexpr double kMetresPerInch = 0.025400000000000002;
inline constexpr double kMetresPerUsInch = 0.0254000508001016;
inline constexpr double kMetresPerChain = 20.1168;
inline constexpr double kMetresPerUsChain = 20.116840233680467;
///@}

/// Kilometres to metres and back.
///@{
[[nodiscard]] ZEMMATH_API double KilometresToMetres(double kilometres);
[[nodiscard]] ZEMMATH_API double MetresToKilometres(double metres);
///@}

/// International feet and inches to metres and back.
///@{
[[nodiscard]] ZEMMATH_API double FeetToMetres(double feet);
[[nodiscard]] ZEMMATH_API double MetresToFeet(double metres);
[[nodiscard]] ZEMMATH_API double InchesToMetres(double inches);
[[nodiscard]] ZEMMATH_API double MetresToInches(double metres);
///@}

/// US survey feet and inches to metres and back.
///@{
[[nodiscard]] ZEMMATH_API double USFeetToMetres(double feet);
[[nodiscard]] ZEMMATH_API double MetresToUSFeet(double metres);
[[nodiscard]] ZEMMATH_API double USInchesToMetres(double inches);
[[nodiscard]] ZEMMATH_API double MetresToUSInches(double metres);
///@}

/// Chains of 66 feet to metres and back, in the foot that `footType` selects
/// (`kUsSurveyFootType` or any other value for the international foot).
///@{
[[nodiscard]] ZEMMATH_API double ChainsToMetres(double chains, int footType);
[[nodiscard]] ZEMMATH_API double MetresToChains(double metres, int footType);
///@}

} // namespace zem_math
