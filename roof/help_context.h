#pragma once
// The help topic of each roof type: what F1 opens in the input fields and drawing boxes.

#include <array>
#include <cstdint>
#include <optional>

namespace roof {

struct RoofHelpTopic {
    int32_t roofType;
    int32_t topic;
};

// Roof types 6, 7 and 12 have no topic of their own (12 is read as 1 before it is asked for).
inline constexpr std::array<RoofHelpTopic, 11> kRoofHelpTopics = {{
    {0, 60},   // common gable
    {3, 60},   // common shed
    {1, 400},  // hip
    {2, 70},   // valley
    {4, 80},   // dual slope
    {5, 90},   // bay
    {8, 370},  // dutch hip
    {9, 410},  // octagon
    {10, 380}, // unequal span valley
    {11, 390}, // blind valley
    {13, 430}, // gambrel
}};

// The topic of a roof type; nothing for a type without one.
std::optional<int32_t> HelpTopicForRoofType(int32_t roofType);

} // namespace roof
