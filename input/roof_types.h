#pragma once
// The roof-type list: its eleven texts in list order, the roof-type code each sets and the
// key of its toolbar button.

#include <array>
#include <cstdint>
#include <string_view>

namespace input {

struct RoofTypeEntry {
    const char* text;    // the list's text
    int32_t roofType;    // RoofType
    const char* key;     // the toolbar button's key
};

inline constexpr std::array<RoofTypeEntry, 11> kRoofTypes{{
    {"Common Gable", 0, "Gable"},
    {"Common Shed", 3, "Shed"},
    {"Dual Slope", 4, "Dual"},
    {"Hip", 1, "Hip"},
    {"Valley", 2, "Valley"},
    {"Unequal Span Valley", 10, "Unequal Span Valley"},
    {"Bay Roof", 5, "Bay"},
    {"Dutch Hip", 8, "Dutch Hip"},
    {"Blind Valley", 11, "Blind Valley"},
    {"Octagon", 9, "Octagon"},
    {"Gambrel Roof", 13, "Gambrel"},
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
