#pragma once
// The help topic of each roof type: what F1 opens in the input fields and drawing boxes.

#include <array>
#include <cstdint>
#include <optional>

#include "common/kinds.h"

namespace roof {

struct RoofHelpTopic {
    int32_t roofType;
    int32_t topic;
};

// Roof types 6, 7 and the bastard hip have no topic of their own (the bastard hip is read as a
// hip before it is asked for).
inline constexpr std::array<RoofHelpTopic, 11> kRoofHelpTopics = {{
    {common::Stored(common::RoofType::CommonGable), 60},
    {common::Stored(common::RoofType::CommonShed), 60},
    {common::Stored(common::RoofType::Hip), 400},
    {common::Stored(common::RoofType::Valley), 70},
    {common::Stored(common::RoofType::DualSlope), 80},
    {common::Stored(common::RoofType::Bay), 90},
    {common::Stored(common::RoofType::DutchHip), 370},
    {common::Stored(common::RoofType::Octagon), 410},
    {common::Stored(common::RoofType::UnequalSpanValley), 380},
    {common::Stored(common::RoofType::BlindValley), 390},
    {common::Stored(common::RoofType::Gambrel), 430},
}};

// The topic of a roof type; nothing for a type without one.
std::optional<int32_t> HelpTopicForRoofType(int32_t roofType);

} // namespace roof
