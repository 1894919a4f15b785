/*
 * Holds the steps that framed sheets share: setting the outline pen, turning a point size into
 * text and dimension sizes, and preparing the label font. The sizes pass through the document
 * state, where SetSizes stores them and LabelText reads the text height, so SetSizes has to run
 * first.
 */
#include "sheets/sheet_frame.h"

#include "common/numbers.h"
#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"

namespace sheets {

namespace {

using common::single::S;

} // namespace

Sizes SizesAt(float pointheight, const SizeFactors& factors)
{
    const double ph = pointheight;
    Sizes sizes{.text = S(ph * factors.text)};
    if (factors.offset)
        sizes.offset = S(ph * *factors.offset);
    // Sets below as well, so the test for below's own factor must come after it: at pointheight
    // 1.5 an above of 160 gives 240 for both, and a below of 100 then makes below 150.
    if (factors.above)
        sizes.above = sizes.below = S(ph * *factors.above);
    if (factors.below)
        sizes.below = S(ph * *factors.below);
    return sizes;
}

void OutlinePen(SheetPage& page, int16_t width)
{
    page.run([&] { page.DrawFX().SetDrawWidth(width); });
    page.run([&] { page.DrawFX().SetEntryMode(0); });
}

float SetSizes(SheetPage& page, const SizeFactors& factors)
{
    document::DocumentState& s = page.state;
    float ratio = 0;
    page.run([&] { s.pointheight = page.Canvas().CalcPointSize(ratio); });
    // A step apart from the point size: if CalcPointSize fails, the sizes are still worked out,
    // from the pointheight the state already holds.
    page.run([&] {
        const Sizes sizes = SizesAt(s.pointheight, factors);
        s.m_DimTextSize = sizes.text;
        if (factors.offset)
            s.m_DimOffset = sizes.offset;
        // m_DimBelow is written only together with m_DimAbove, so a sheet with its own below
        // factor must give above too.
        if (factors.above) {
            s.m_DimAbove = sizes.above;
            s.m_DimBelow = sizes.below;
        }
    });
    return ratio;
}

void LabelText(SheetPage& page, std::optional<int32_t> align, bool dimensionPen)
{
    document::DocumentState& s = page.state;
    page.run([&] { page.TextFX().SetFontName("Arial"); });
    page.run([&] { page.TextFX().SetFontBold(false); });
    page.run([&] { page.TextFX().SetFontHeight(common::ToInt32(s.m_DimTextSize)); });
    if (align)
        page.run([&] { page.TextFX().SetTextAlign(*align); });
    if (dimensionPen)
        page.run([&] { page.DrawFX().SetPenColor(s.m_dimcolor); });
}

float ElevationSizes(SheetPage& page)
{
    const float ratio = SetSizes(page, {.text = 240, .offset = 120, .above = 160});
    LabelText(page, drawing::CTextFX::kLeftBaseline, true);
    return ratio;
}

ElevationPens StartElevation(SheetPage& page)
{
    // The two colour functions returned below hold the page by reference, so the pens must not be
    // used after the page is gone; the cut's colour is fixed here.
    const int16_t weight = page.StartOutlines();
    return {.lineWeight = weight,
            .cut = {.style = 0, .width = weight, .color = page.state.m_PrintLineColor},
            .reference = {.style = 2, .width = 0},
            .outlineColour = [&page] { return page.OutlineColour(); },
            .dimensionColour = [&page] { return page.DimensionColour(); }};
}

void DimColorBack(SheetPage& page)
{
    // m_SavedDimColor is only read, so a second call changes nothing; SheetPage::Stop puts the
    // colour back the same way when the printer fails.
    page.run([&] { page.state.m_dimcolor = page.state.m_SavedDimColor; });
}

} // namespace sheets
