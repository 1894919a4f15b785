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
    // The rezudes hold Singles and write their pitch texts from them: a rise in full and its
    // Single are one slope, whichever side of a seventh digit the full one rounds to.
    const auto text = [denominator](double slope) {
        return common::NumberText(PitchRise(common::ToSingle(slope), denominator), common::kSingleDigits);
    };
    return text(a) == text(b);
}

} // namespace engine
