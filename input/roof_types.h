#pragma once
// The roof-type list: its eleven texts in list order, the roof-type code each sets and the
// key of its toolbar button.

#include <array>
#include <cstdint>
#include <string_view>

#include "common/kinds.h"

namespace input {

struct RoofTypeEntry {
    const char* text;    // the list's text
    int32_t roofType;    // RoofType
    const char* key;     // the toolbar button's key
};

inline constexpr std::array<RoofTypeEntry, 11> kRoofTypes{{
    {"Common Gable", common::Stored(common::RoofType::CommonGable), "Gable"},
    {"Common Shed", common::Stored(common::RoofType::CommonShed), "Shed"},
    {"Dual Slope", common::Stored(common::RoofType::DualSlope), "Dual"},
    {"Hip", common::Stored(common::RoofType::Hip), "Hip"},
    {"Valley", common::Stored(common::RoofType::Valley), "Valley"},
    {"Unequal Span Valley", common::Stored(common::RoofType::UnequalSpanValley), "Unequal Span Valley"},
    {"Bay Roof", common::Stored(common::RoofType::Bay), "Bay"},
    {"Dutch Hip", common::Stored(common::RoofType::DutchHip), "Dutch Hip"},
    {"Blind Valley", common::Stored(common::RoofType::BlindValley), "Blind Valley"},
    {"Octagon", common::Stored(common::RoofType::Octagon), "Octagon"},
    {"Gambrel Roof", common::Stored(common::RoofType::Gambrel), "Gambrel"},
}};

// The list position of a toolbar key; -1 for a key that is not a roof type's.
inline int RoofTypePositionOfKey(std::string_view key)
{
    for (std::size_t i = 0; i < kRoofTypes.size(); ++i)
        if (key == kRoofTypes[i].key)
            return static_cast<int>(i);
    return -1;
}

} // namespace input
