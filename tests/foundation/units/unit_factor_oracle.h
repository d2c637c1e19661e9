#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include <cmath>

namespace zem_math::test {

using Rational = boost::multiprecision::cpp_rational;

/// The two feet as exact fractions of a metre.
inline const Rational kInternationalFoot{381, 1250};
inline const Rational kUsSurveyFoot{1200, 3937};

/// |computed / exact - 1|.
inline double relativeError(double computed, const Rational& exact) {
    return std::abs(static_cast<double>(Rational(computed) / exact - 1));
}

} // namespace zem_math::test
