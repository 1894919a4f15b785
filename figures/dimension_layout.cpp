/*
 * Works out where Dimension2 will write a dimension's text by converting and measuring the same
 * length it would write. The two predictors each read a pair of entries from the point table and
 * return an extent; OverhangLine sets two horizontal extents side by side to choose a line. The
 * answers hold only while those entries, the scalefactor and the current font stay as they were at
 * the call.
 */
#include "figures/dimension_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/error.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "drawing/cmetafile.h"

namespace figures {

namespace {

using common::single::S;

} // namespace

DimensionText HorizontalDimensionText(const document::DocumentState& state, int16_t p1, int16_t p2)
{
    (void)common::Need(state.m_MetaFile);
    // The entries may come in either order, since the length is absolute and the centre symmetric;
    // an index outside the table, negative ones included, throws from at().
    const double x1 = state.m_Points.at(std::size_t(p1)).X, x2 = state.m_Points.at(std::size_t(p2)).X;
    const float length = S(std::fabs(x1 - x2));
    const std::string text = state.MzrConverter1.Inch2Mezur(S(double(length) / state.scalefactor));
    const double width = state.m_MetaFile->TextWidth(text);
    DimensionText out;
    double centre = (x1 + x2) / 2.0;
    // With length 10, width 8 and DimAbove 1.5 the text needs 11, so it is pushed; at length 11
    // exactly it stays centred.
    if (double(length) < width + 2.0 * state.m_DimAbove) {
        out.pushed = true;
        centre += double(state.m_DimTextSize) + 2.5 * state.m_DimOffset;
    }
    out.span = {centre - width / 2.0, centre + width / 2.0};
    return out;
}

TextBox LevelTextOfVerticalDimension(const document::DocumentState& state, int16_t lower, int16_t upper, float below)
{
    (void)common::Need(state.m_MetaFile);
    const document::PointXY p1 = state.m_Points.at(std::size_t(lower)), p2 = state.m_Points.at(std::size_t(upper));
    const float length = S(std::fabs(double(p2.Y) - p1.Y));
    const std::string text = state.MzrConverter1.Inch2Mezur(S(double(length) / state.scalefactor));
    const double width = state.m_MetaFile->TextWidth(text), t = state.m_DimTextSize;
    const double x = std::min(p1.X, p2.X) - double(state.m_DimOffset) - below;
    double y = (double(p1.Y) + p2.Y) / 2.0 - t / 2.0;
    // For t = 4 a length of 5 is under 6 and the text drops; at 6 it stays in the middle.
    if (1.5 * t > double(length))
        y -= 2.0 * state.m_DimAbove + 2.0 * state.m_DimOffset;
    return {x - width / 2.0, x + width / 2.0, y - 0.2 * t, y + 0.8 * t};
}

float OverhangLine(const document::DocumentState& state, int16_t o1, int16_t o2, int16_t r1, int16_t r2,
                   float runLine)
{
    const DimensionText overhang = HorizontalDimensionText(state, o1, o2);
    // A text that was not pushed stays inside its own span, so the run is not measured and runLine
    // has no effect.
    if (!overhang.pushed)
        return 3;
    const DimensionText run = HorizontalDimensionText(state, r1, r2);
    const double runStart = std::min(state.m_Points.at(std::size_t(r1)).X, state.m_Points.at(std::size_t(r2)).X);
    const bool meets = overhang.span.right + state.m_DimOffset > run.span.left;
    const bool crosses = runLine > 3 && overhang.span.right > runStart;
    // With runLine 4.5 either test gives 7.5; with runLine 3 only meeting texts count, giving 6.
    return meets || crosses ? runLine + 3 : 3;
}

} // namespace figures
