#pragma once
// The texts of a DXF file as a reader lays them out, and the pairs that cover each other: every
// TEXT entity, in the entities and in the blocks the dimensions draw (a dimension block is
// inserted at the origin), boxed from its height and its length.
//
// The box of a text: from its baseline up one text height (group 40), and along the baseline
// its length in the standard font as a reader draws it (drawing::DxfTextLength: the font's own
// advances, its capitals the text's height), times the width factor (group 41). The box
// stands at the insertion point (10, 20) or, with a justification (72 or 73 not 0), at the
// alignment point (11, 21), right, centred or middle of it as 72 and 73 say, and turned by the
// rotation (50, degrees) about that point.

#include <cstddef>
#include <string>
#include <vector>

namespace e2e_test::round_trip {

struct DxfText {
    std::string text;
    double corner[4][2];    // the box's corners, counter-clockwise from the baseline's start
    bool dimension = false; // a dimension block's text (in the BLOCKS section)
    double height = 0;      // group 40
    // A dimension block's line (as the writer writes a block: eight LINEs, then the text;
    // its dimension line from the start of the third to the end of the fourth).
    bool hasLine = false;
    double line[2][2] = {{0, 0}, {0, 0}};
};

// The texts of the file, in the order the file holds them.
std::vector<DxfText> DxfTexts(const std::string& dxf);

// A pair of texts whose boxes overlap by more than a tenth of the smaller height across both
// of them (texts that only touch, or stand a hair apart, read apart): indexes into the texts,
// the earlier first.
struct Overlap {
    std::size_t a, b;
};
std::vector<Overlap> OverlappingTexts(const std::vector<DxfText>& texts);
// The dimension texts standing further than `heights` of their own heights from their
// dimension lines: "\"text\" at (x, y), n heights from its line".
std::vector<std::string> TextsFarFromTheirLines(const std::vector<DxfText>& texts, double heights);
// The least and greatest x and y of the file's LINEs (the entities' and the blocks'); `any`
// false where it holds none.
struct DxfExtent {
    double left = 0, bottom = 0, right = 0, top = 0;
    bool any = false;
};
DxfExtent LinesExtent(const std::string& dxf);
// Whether the dimension text `i` has no place within `heights` of its own heights of its
// dimension line where it covers none of the texts before it in the file (a dimension's text
// is kept clear of those written before it): its box moved each way in quarter heights,
// turned as it is, within the drawing's reach (`lines` and every dimension line, grown by as
// much, and the text's own box). Such a text stays on its line, as the rule says; a pair it is
// the later of is counted, not a fault.
bool NoFreePlaceNearItsLine(const std::vector<DxfText>& texts, std::size_t i, double heights, const DxfExtent& lines);

// "\"a\" at (x, y) over \"b\" at (x, y)".
std::string Describe(const std::vector<DxfText>& texts, const Overlap& o);

} // namespace e2e_test::round_trip
