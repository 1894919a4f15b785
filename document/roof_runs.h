#pragma once
// What a roof type does with its main run, for the panel's commits and the project loader
// alike: a value refused when typed is refused when read from a file.
#include <cstdint>

#include "common/kinds.h"

namespace document {

// The roofs whose calculations divide by their run, so a run of 0 is refused: the hip scales
// its end by the run (a stored hip whose end has a slope of its own alike), the octagon
// derives each of its runs from the other, the blind valley works its ridge and jacks over it.
constexpr bool RunDivides(int32_t roofType)
{
    using common::RoofType;
    return roofType == RoofType::Hip || roofType == RoofType::BastardHip || roofType == RoofType::Octagon ||
           roofType == RoofType::BlindValley;
}

// The roofs a run of 0 cannot make, so the roof type is not chosen over one: those that
// divide by their run, and the dutch hip and the gambrel, which work their ends and sections
// out of it (made of a run of 0, a gable's, a shed's or a valley's, they raised errors on
// every tab and saved projects that would not open).
constexpr bool NeedsRun(int32_t roofType)
{
    using common::RoofType;
    return RunDivides(roofType) || roofType == RoofType::DutchHip || roofType == RoofType::Gambrel;
}

// The roofs that lay their jacks out one spacing apart over a side's run and overhang and
// count them (JackFault): the hip, the hip whose end has a slope of its own, the octagon.
constexpr bool LaysOutJacks(int32_t roofType)
{
    using common::RoofType;
    return roofType == RoofType::Hip || roofType == RoofType::BastardHip || roofType == RoofType::Octagon;
}

} // namespace document
