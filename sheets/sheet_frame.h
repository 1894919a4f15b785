#pragma once
// The frame of the sheets that record a drawing of their own and print it under a centred
// title with a table of values: the unequal span valley, blind valley, dual slope and dutch
// hip sheets (the rezude sheets take its sizes and label text, ElevationSizes). Around the
// sheet's own drawing, labels and table it runs, in this order:
//
//   1. the error rule (SheetPage, titled with the sheet's name)
//   2. OutlinePen: DrawWidth := the sheet's outline width; EntryMode := 0
//   3. the sheet's outline (the outline colour is the paper's, which the print command put
//      into the pen)
//   4. the sheet's margin moves, each reading the bounds afresh
//   5. Sizes: pointheight := CalcPointSize(r) (which turns the page to suit the drawing);
//      m_DimTextSize and, with dimensions, m_DimOffset, m_DimAbove and m_DimBelow = m_DimAbove
//      := the sheet's factors x pointheight
//   6. LabelText: "Arial", not bold, FontHeight m_DimTextSize rounded, the sheet's alignment;
//      sheets with dimensions then take m_dimcolor into the pen. The sheet's labels and
//      dimensions.
//   7. DimColorBack: m_dimcolor := m_SavedDimColor; then SheetPage::PrintPage with kFramedSheet's
//      page: MetaClose, the page header, the title 1440 twips above the bottom edge, the rule,
//      the table in Arial 9 bold, MetaPlay into the box between header and title, EndDoc,
//      MetaDelete, and in metric mode the converter's unit marks off.

#include <cstdint>
#include <functional>
#include <optional>

#include "figures/rezude_outline.h"
#include "sheets/sheet_page.h"

namespace sheets {

// The page of a framed sheet named `name`.
constexpr SheetFrame FramedSheet(const char* name)
{
    return {.name = name, .end = PageEnd::EndDocThenDelete};
}

// The sheet's sizes, each times pointheight.
struct SizeFactors {
    float text = 240;             // m_DimTextSize
    std::optional<float> offset{}; // m_DimOffset (sheets with dimensions)
    std::optional<float> above{};  // m_DimAbove, and m_DimBelow the same ...
    std::optional<float> below{};  // ... unless it has its own
};

struct Sizes {
    float text = 0, offset = 0, above = 0, below = 0;
};

// The sizes at a point size.
Sizes SizesAt(float pointheight, const SizeFactors& factors);

void OutlinePen(SheetPage& page, int16_t width);
// Step 5; gives back the layout ratio CalcPointSize chose (0 when it failed; below 1: the
// drawing is wide for the page).
float SetSizes(SheetPage& page, const SizeFactors& factors);
// Step 6 before the labels: `align` the labels' alignment (none: each label sets its own).
void LabelText(SheetPage& page, std::optional<int32_t> align, bool dimensionPen);
void DimColorBack(SheetPage& page);

// The sizes of a printed rezude elevation (the rezude, bastard-hip and octagon sheets):
// steps 5 and 6 with m_DimOffset 120, m_DimAbove and m_DimBelow 160, m_DimTextSize 240 times
// pointheight, TextAlign 24 and the dimension pen. Gives the proportion.
float ElevationSizes(SheetPage& page);

// The paper's pens of a member elevation the screen draws in its own (the bastard-hip and
// octagon sheets), once the outlines are started (SheetPage::StartOutlines): the solid cut in
// the printer's line weight and line colour, the dotted reference line in the thinnest pen,
// and the colours by the black rule, read afresh at each choice.
struct ElevationPens {
    int16_t lineWeight = 0;
    figures::Pen cut{}, reference{};
    std::function<int32_t()> outlineColour, dimensionColour;
};
ElevationPens StartElevation(SheetPage& page);

} // namespace sheets
