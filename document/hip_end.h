#pragma once
// The one test of a regular hip on the panel: the hip end's slope box (LWSlope(2)) shows the
// main slope box's (LWSlope(0)) slope. The boxes may hold more digits than they show (a rise
// kept in full from an angle, 414.0009 for 22.4896 degrees in metric, beside 414 typed); the
// slopes are compared as their pitch texts show them, so a title never calls a hip bastard
// whose two slopes print the same.
#include <cstdint>

#include "document/panel_fields.h"
#include "engine/pitch.h"

namespace document {

inline bool HipEndShowsMainSlope(PanelFields& panel, int32_t slopeDenominator)
{
    return engine::SlopesShowEqual(panel.LWSlope(2).LeftValue(), panel.LWSlope(0).LeftValue(), slopeDenominator);
}

} // namespace document
