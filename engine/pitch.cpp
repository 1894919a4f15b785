#include "engine/pitch.h"

#include "common/numbers.h"
#include "common/numtext.h"

namespace engine {

double PitchRise(double slope, int32_t denominator)
{
    return denominator == 12 ? slope : common::RoundHalfEven(slope);
}

bool SlopesShowEqual(double a, double b, int32_t denominator)
{
    return common::NumberText(PitchRise(a, denominator), common::kSingleDigits) ==
           common::NumberText(PitchRise(b, denominator), common::kSingleDigits);
}

} // namespace engine
