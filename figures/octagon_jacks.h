#pragma once
// The jacks of the octagon's bottom face, as arithmetic: how many stand on the bottom fascia
// side, where, how long they are in plan, and the length each is labelled with. The screen
// layout (DrawOctagonLayout) draws and labels them; the DXF export of the layout takes the
// same count and labels.
//
// The first pair stands (spacing - thickness) / 2 left and right of the bottom side's middle
// and is the longest jack (its plan length the common's run with overhang); n further jacks
// follow outward on each side, one spacing apart, each shorter in plan by spacing / tan 22.5
// and in length by the common difference. n = CInt((k - 2) / 2) with k = CLng(W) \ CLng(s),
// W the width of the bottom fascia side (whole numbers halves to even): k = 0 gives n = -1
// (only the first pair, and no labels), k = 3 gives 0, k = 5 gives 2, k = 7 gives 2.

#include <cstdint>
#include <vector>

#include "figures/hip_jack_layout.h"

namespace figures {

// How far in plan a jack shortens per unit of distance from the first jack: 1 / tan 22.5°.
double OctagonJackShortening();

struct OctagonJackCount {
    int16_t n = 0;
    // 11 when the spacing rounds to 0, 6 when a count does not fit; n is then 0.
    int error = 0;
};

// n from the bottom side's width and the spacing (both in length units).
OctagonJackCount CountOctagonJacks(float bottomWidth, float spacing);

struct OctagonJackInput {
    float spacing = 0;
    float Thickness = 0;
    float run = 0;              // m_AdjSpanWithOverhang: the longest jack's plan length
    float longestJack = 0;      // Length2 of the longest jack
    float CommonDifference = 0; // length change from one jack to the next
};

// The bottom fascia side in the caller's units: its ends' x (entries 2 and 3), its y, and
// the units per length unit.
struct OctagonJackFrame {
    float x2 = 0, x3 = 0, y2 = 0;
    float unit = 1;
};

struct OctagonJackLayout {
    OctagonJackCount count;
    // The longest jacks left and right of the middle: entries 9-10 and 11-12.
    JackLine left, right;
    // The further jacks, i = 1 to n, outward.
    std::vector<JackLine> leftJacks, rightJacks;
    // The labels, i = 0 to n (the same value on both sides): mark is the jack's x.
    std::vector<JackLabel> leftLabels, rightLabels;
};

OctagonJackLayout LayoutOctagonJacks(const OctagonJackInput& in, const OctagonJackFrame& at);

} // namespace figures
