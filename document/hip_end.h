#pragma once
// The one test of a regular hip on the panel: the hip end's slope box (LWSlope(2)) shows the
// main slope box's (LWSlope(0)) slope. The boxes may hold more digits than they show (a rise
// kept in full from an angle, 414.0009 for 22.4896 degrees in metric, beside 414 typed); the
// slopes are compared as their pitch texts show them, so a title never calls a hip bastard
// whose two slopes print the same.
//
// The distance to the last common rezude that the field holds while its box is clear.
#include <cstdint>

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
// both ends included.
inline bool LastCommonWithinRange(double distance, float hipEndRun, float spacing)
{
    return distance >= hipEndRun && distance <= hipEndRun + spacing;
}

} // namespace document
