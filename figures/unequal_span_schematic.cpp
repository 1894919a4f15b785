/*
 * Draws a fixed set of line segments, records their starts and ends in the state's point table,
 * then sets four labels, two of them placed from that table. The schematic therefore has to run
 * before the labels on the same state. Some segments are also placed from a point that an earlier
 * one recorded, so their order matters.
 */
#include "figures/unequal_span_schematic.h"

#include <memory>
#include <optional>

#include "common/error.h"
#include "drawing/cdrawfx.h"
#include "drawing/ctextfx.h"

namespace figures {

namespace {

using common::Need;
using document::PointXY;

// Adds in double and narrows once at the end, so the sum is not rounded to float before it is
// halved.
PointXY Middle(PointXY a, PointXY b)
{
    return {static_cast<float>((static_cast<double>(a.X) + b.X) / 2),
            static_cast<float>((static_cast<double>(a.Y) + b.Y) / 2)};
}

} // namespace

void UnequalSpanSchematic(document::StepRunner& run, document::DocumentState& s, const UnequalSpanLayout& layout,
                          const Pen& centre, SchematicPoints points)
{
    // Entry 8, the short valley's lower edge start, places the addition's members.
    PointXY p8{};
    const auto keep = [&](int entry, PointXY point) {
        if (entry == 8)
            p8 = point;
        // The labels read 6, 7, 10 and 11. With LabelAnchors the other entries keep whatever the
        // table held before.
        const bool anchor = entry == 6 || entry == 7 || entry == 8 || entry == 10 || entry == 11;
        if (points == SchematicPoints::All || anchor)
            s.m_Points[static_cast<std::size_t>(entry)] = point;
    };
    const auto segment = [&](PointXY start, PointXY by, int startEntry, int endEntry) {
        run([&] {
            drawing::CDrawFX& fx = Need(s.m_DrawFX);
            fx.SetEntryMode(0);
            fx.MoveToPoint(start.X, start.Y);
            keep(startEntry, {fx.LastX(), fx.LastY()});
            fx.SetEntryMode(1);
            fx.DrawLine(by.X, by.Y);
            fx.SetEntryMode(0);
            keep(endEntry, {fx.LastX(), fx.LastY()});
        });
    };
    // Reads p8 at the moment of the call, so the segment for entry 8 must have run first; until
    // then p8 is (0, 0).
    const auto fromP8 = [&](float dx, float dy) { return PointXY{p8.X + dx, p8.Y + dy}; };

    segment({0, 7400}, {9600, 0}, 0, 1);  // main ridge board, upper edge
    segment({0, 7000}, {9600, 0}, 2, 3);  // main ridge board, lower edge
    const float lower = layout.longLowerX, upper = layout.longUpperX, middle = layout.longCentreX;
    // Equal offsets in x and y keep the valley at 45 degrees and end it at x = 0: on screen from
    // (7483, 7000) to (0, -483).
    segment({lower, 7000}, {-lower, -lower}, 4, 5); // long valley, lower edge
    segment({upper, 7000}, {-upper, -upper}, 6, 7); // long valley, upper edge
    segment({4800, 4234}, {4800, -4800}, 8, 9);     // short valley, lower edge
    // With p8 at (4800, 4234) this runs from (5083, 4517) to (9600, 0); the shift of 283 each way
    // is about 400 square to the edge.
    segment(fromP8(283, 283), {4517, -4517}, 10, 11); // short valley, upper edge
    segment(fromP8(-200, -200), {0, -4800}, 12, 13);  // addition ridge board, left edge
    segment(fromP8(200, -200), {0, -4800}, 14, 15);   // addition ridge board, right edge

    run([&] { ApplyPen(Need(s.m_DrawFX), centre); });
    run([&] { Need(s.m_DrawFX).SetEntryMode(0); });
    segment({0, 7200}, {9600, 0}, 16, 17);               // main ridge
    segment(fromP8(0, 283), {0, -5350}, 19, 20);         // addition ridge
    segment({middle, 7200}, {-middle, -middle}, 21, 22); // long valley
    segment(fromP8(0, 283), {4800, -4800}, 23, 24);      // short valley
}

void UnequalSpanLabels(document::StepRunner& run, document::DocumentState& s, const UnequalSpanLayout& layout)
{
    const auto label = [&](const char* text, int32_t align, std::optional<float> angle, PointXY at) {
        run([&] {
            drawing::CTextFX& t = Need(s.m_TextFX);
            t.SetTextAlign(align);
            // Without an angle the text keeps the current one, so the ridge board labels come
            // before the valley labels turn it.
            if (angle)
                t.SetAngle(*angle);
            t.TextLine(text, at.X, at.Y);
        });
    };
    const auto P = [&](int k) { return s.m_Points[static_cast<std::size_t>(k)]; };
    label("Main Roof Ridge Board", drawing::CTextFX::kCentreBottom, std::nullopt, {4800, layout.mainLabelY});
    label("Addition Ridge Board", drawing::CTextFX::kCentreTop, std::nullopt, {4800, -1000});
    label("Long Valley Rezude", drawing::CTextFX::kCentreBottom, 45.0f, Middle(P(6), P(7)));
    label("Short Valley Rezude", drawing::CTextFX::kCentreBottom, -45.0f, Middle(P(10), P(11)));
    run([&] { Need(s.m_TextFX).SetAngle(0); });
}

} // namespace figures
