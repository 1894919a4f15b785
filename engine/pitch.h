#pragma once
// The one rule for the rise a slope's text shows, shared by the rezude's pitch texts and by
// everything that writes, draws or compares slopes: over a run of 12 the rise as it is, over
// 1000 the rise rounded to a whole number (halves to even).
#include <cstdint>

namespace engine {

// The rise a pitch text writes for `slope` over `denominator` (12 or 1000).
double PitchRise(double slope, int32_t denominator);

// Whether two slopes show as one: the same pitch text (the rise's Single by PitchRise, to
// seven significant digits). A rise kept in full from an angle, its Single and the same rise
// typed are one slope; so are two slopes whose metric rises round to one whole number.
bool SlopesShowEqual(double a, double b, int32_t denominator);

} // namespace engine
