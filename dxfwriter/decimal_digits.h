#pragma once
// The significant decimal digits of a number, correctly rounded (halves to even on the exact
// binary value), as a scientific conversion gives them: d.ddd...e+xx as digits and exponent.
// Internal to the writer; the number forms of group_writer.h are built on it.

namespace dxfwriter::form {

struct DecimalDigits {
    char digits[20]; // room for a carry into one more digit while rounding on them
    int count = 0;   // always the number of significant digits asked for
    int exponent = 0;
};

// The digits of a finite `magnitude` >= 0 to `significant` (1 to 15) digits, zero as
// 0.00...e+00. Fast for the magnitudes a drawing has, exact for every finite value.
DecimalDigits ScientificDigits(double magnitude, int significant);

// The fast route alone: false when it cannot be sure of the rounding (the value lies too
// near a half of the last digit, is subnormal, or too large or small to scale by one exact
// power of ten), and then `out` is not to be read.
bool ScaledDigits(double magnitude, int significant, DecimalDigits& out);

// The slow route alone: the standard library's scientific conversion.
DecimalDigits ConvertedDigits(double magnitude, int significant);

} // namespace dxfwriter::form
