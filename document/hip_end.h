#pragma once
// The one test of a regular hip on the panel: the hip end's slope box (LWSlope(2)) shows the
// main slope box's (LWSlope(0)) slope. The boxes may hold more digits than they show (a rise
// kept in full from an angle, 414.0009 for 22.4896 degrees in metric, beside 414 typed); the
// slopes are compared as their pitch texts show them, so a title never calls a hip bastard
// whose two slopes print the same.
//
// The distance to the last common rezude that the field holds while its box is clear.
#include <cstdint>
#include <string>

#include "document/field_rules.h"
#include "document/panel_fields.h"
#include "engine/pitch.h"
#include "engine/rezude.h"

namespace document {

inline bool HipEndShowsMainSlope(PanelFields& panel, int32_t slopeDenominator)
{
    return engine::SlopesShowEqual(panel.LWSlope(2).LeftValue(), panel.LWSlope(0).LeftValue(), slopeDenominator);
}

// The hip end's run as the first rezude worked it out: the main run in the ratio of the
// slopes, less the overhang difference of the equal-overhang calculation (the run itself for
// a regular hip, whose end takes the main slope). Every input of it (a slope, the run, the
// overhang, Make Overhangs Equal) writes it again while the box is clear, and a load writes
// it, so the field shows the same distance either way. Not finite for a hip end without a
// slope.
inline double LastCommonDefault(const CRezude& r1)
{
    return static_cast<double>(r1.Slope()) / r1.HipEndSlope() * r1.Span() - r1.m_OverhangDifference;
}

// A ticked distance to the last common lies from the hip end's run to one spacing beyond it,
// both ends included, each as the field shows it (the whole millimetre or the sixteenth): the
// ends the field shows are taken, typed or opened.
inline bool LastCommonBelowRange(double distance, float hipEndRun, bool millimetres)
{
    return !(AsShown(Field::LastCommon, distance, millimetres) >= AsShown(Field::LastCommon, hipEndRun, millimetres));
}
inline bool LastCommonPastRange(double distance, float hipEndRun, float spacing, bool millimetres)
{
    return AsShown(Field::LastCommon, distance, millimetres) >
           AsShown(Field::LastCommon, static_cast<double>(hipEndRun) + spacing, millimetres);
}
inline bool LastCommonWithinRange(double distance, float hipEndRun, float spacing, bool millimetres)
{
    return !LastCommonBelowRange(distance, hipEndRun, millimetres) &&
           !LastCommonPastRange(distance, hipEndRun, spacing, millimetres);
}

// Why a ticked distance is refused: below the range (typing takes it to the hip end's run, a
// file is refused), or past it, naming the spacing as its box shows it.
inline constexpr const char* kLastCommonBelowHipEnd = "Distance to last common cannot be less than the hipend span";
inline std::string LastCommonPastHipEnd(const std::string& spacingText)
{
    return "Distance to last common cannot be more than the hipend span plus the rezude spacing (" + spacingText + ")";
}

} // namespace document
