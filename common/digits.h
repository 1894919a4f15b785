#pragma once
// Decimal digits of a double, shared by the number texts and the half-away rounding: the
// runtime formats and rounds on the decimal digits of a value, not on its binary form, so
// 2.005 shown with two decimals is 2.01.

#include <string>

namespace common::detail {

// A finite number as decimal digits: the first digit stands at the place 10^exponent.
// No leading or trailing zeros in `digits`; zero has no digits.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// x (finite) to `count` significant digits, correctly rounded from its binary value.
DecimalDigits SignificantDigits(double x, int count);

// The digits rounded half away from zero to `decimals` places after the decimal mark.
DecimalDigits RoundAtDecimal(DecimalDigits d, int decimals);

// The double nearest to the digits.
double ToDouble(const DecimalDigits& d);

} // namespace common::detail
