#pragma once
// Values that many test files compare with. One definition each, so that a test program's files
// can also be compiled together in one unit.

#include <limits>
#include <string>

namespace sparvik_test {

// The degree sign as the views, sheets and exports write it (UTF-8).
inline const std::string kDeg = "\xC2\xBA";

// A figure with the degree sign after it.
inline std::string Deg(const std::string& figure) { return figure + kDeg; }

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

// Pi as the program's angle conversions take it.
inline constexpr double kPi = 3.14159265358979;

// A point value no drawing writes: a table entry still holding it was left untouched.
inline constexpr float kSentinel = -7777.25f;

// A coordinate a table of expected drawing points leaves unchecked.
inline constexpr double kAny = std::numeric_limits<double>::quiet_NaN();

} // namespace sparvik_test
