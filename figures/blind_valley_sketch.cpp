#include "figures/blind_valley_sketch.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/error.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "drawing/text_room.h"
#include "figures/blind_valley_values.h"
#include "figures/rezude_notes.h"

namespace figures {

namespace {

using common::Need;
using document::PointXY;

PointXY Last(const drawing::CDrawFX& fx)
{
    const drawing::SinglePoint p = fx.GetLastPoint();
    return {p.X, p.Y};
}

PointXY Middle(PointXY a, PointXY b)
{
    return {static_cast<float>((static_cast<double>(a.X) + b.X) / 2),
            static_cast<float>((static_cast<double>(a.Y) + b.Y) / 2)};
}

std::vector<float> Quad(PointXY a, PointXY b, PointXY c, PointXY d)
{
    return {a.X, a.Y, b.X, b.Y, c.X, c.Y, d.X, d.Y};
}

// A line of the outline: from `from` to `to` (absolute), or by `to` from the last point
// (relative, `from` unused); its end goes into `entry` when it is not -1.
struct SketchLine {
    bool relative;
    SketchPoint from;
    SketchPoint to;
    int entry;
};

constexpr SketchLine kOutline[] = {
    // the gable end: the theoretical span and the two slopes
    {false, {0, 0, 0}, {144, 0, 0}, 1},
    {true, {}, {-72, 48, 0}, 2},
    {true, {}, {-72, -48, 0}, -1},
    // the theoretical ridge back onto the main roof, and the two valley lines
    {false, {72, 48, 0}, {72, 48, -72}, 3},
    {true, {}, {-72, -48, 72}, 4},
    {false, {72, 48, -72}, {144, 0, 0}, -1},
    // the ridge board: 8 deep, ending 12 short, its end cut rising to the ridge's end
    {false, {72, 48, 0}, {72, 40, 0}, 7},
    {true, {}, {0, 0, -60}, 5},
    {true, {}, {0, 8, -12}, -1},
    // the inner edges of the gable's two slope bands, and of the left valley plate
    {false, {0, 0, 0}, {12, 0, 0}, 6},
    {true, {}, {60, 40, 0}, -1},
    {true, {}, {60, -40, 0}, 8},
    {false, {72, 40, -60}, {12, 0, 0}, -1},
    // the main roof: its eave on both sides, its right rake and its ridge
    {false, {0, 0, 0}, {-24, 0, 0}, 9},
    {false, {144, 0, 0}, {156, 0, 0}, 10},
    {false, {156, 0, 0}, {156, 60, -72}, 11},
    {false, {156, 60, -72}, {24, 60, -72}, 12},
};

// The addition's front gable, 60 in front of the gable end, dotted.
constexpr SketchLine kFrontGable[] = {
    {false, {0, 0, 0}, {0, 0, 60}, 13},
    {false, {72, 48, 0}, {72, 48, 60}, 14},
    {false, {144, 0, 0}, {144, 0, 60}, 15},
    {false, {0, 0, 60}, {72, 48, 60}, -1},
    {false, {72, 48, 60}, {144, 0, 60}, -1},
    {false, {0, 0, 60}, {144, 0, 60}, -1},
};

} // namespace

void BlindValleySketch(document::StepRunner& run, document::DocumentState& s, float scale, const SketchStyle& style)
{
    std::array<PointXY, kBlindValleySketchPoints.size()> p{};
    // The fill is left as it was found: the canvas keeps it for the next drawing, whose first
    // brush would otherwise be the sketch's grey, solid, after this tab and not after another.
    int32_t foundFillColor = 0, foundFillStyle = 1;
    run([&] {
        foundFillColor = Need(s.m_DrawFX).FillColor();
        foundFillStyle = Need(s.m_DrawFX).FillStyle();
    });
    const auto keep = [&](int entry, PointXY point) {
        p[static_cast<std::size_t>(entry)] = point;
        s.m_Points[static_cast<std::size_t>(entry)] = point;
    };
    const auto draw = [&](const SketchLine& line) {
        run([&] {
            drawing::CDrawFX& fx = Need(s.m_DrawFX);
            const float k = scale;
            if (line.relative) {
                fx.SetEntryMode(1);
                fx.DrawLine3D(line.to.x * k, line.to.y * k, line.to.z * k);
            } else {
                fx.SetEntryMode(0);
                fx.DrawLine3D(line.from.x * k, line.from.y * k, line.from.z * k, line.to.x * k, line.to.y * k,
                              line.to.z * k);
            }
            if (line.entry >= 0)
                keep(line.entry, Last(fx));
        });
    };
    const auto segment = [&](int a, int b) {
        run([&] {
            drawing::CDrawFX& fx = Need(s.m_DrawFX);
            fx.DrawLine(p[a].X, p[a].Y, p[b].X, p[b].Y);
        });
    };
    const auto fill = [&](int32_t shade, int a, int b, int c, int d) {
        run([&] { Need(s.m_DrawFX).SetFillColor(shade); });
        run([&] { Need(s.m_DrawFX).DrawRegionFill(Quad(p[a], p[b], p[c], p[d])); });
    };

    run([&] {
        drawing::CDrawFX& fx = Need(s.m_DrawFX);
        fx.SetLastX3D(0);
        fx.SetLastY3D(0);
        fx.SetLastZ3D(0);
    });
    keep(0, {0, 0});
    for (int i = 0; i < 13; ++i)
        draw(kOutline[i]);

    // The shades go under the outline, whose edges are drawn again over them. The valley
    // plate is filled as the polygon of its four corners.
    run([&] { Need(s.m_DrawFX).SetEntryMode(0); });
    run([&] { Need(s.m_DrawFX).SetDrawStyle(0); });
    run([&] { Need(s.m_DrawFX).SetFillStyle(0); });
    fill(style.plateShade, 0, 6, 5, 3);
    segment(0, 3);
    segment(5, 6);
    fill(kDarkGrey, 2, 3, 5, 7); // the side of the ridge board
    segment(5, 7);
    segment(2, 3);
    fill(kLightGrey, 0, 6, 7, 2); // the two slope bands of the gable end
    fill(kLightGrey, 1, 2, 7, 8);
    constexpr std::pair<int, int> kEdges[] = {{0, 2}, {1, 2}, {7, 2}, {0, 6}, {6, 7}, {7, 8}, {8, 1}, {3, 5}};
    for (auto [a, b] : kEdges)
        segment(a, b);

    for (int i = 13; i < 17; ++i)
        draw(kOutline[i]);

    run([&] { ApplyPen(Need(s.m_DrawFX), style.gable); });
    for (const SketchLine& line : kFrontGable)
        draw(line);
    run([&] { ApplyPen(Need(s.m_DrawFX), style.after); });
    run([&] { Need(s.m_DrawFX).SetFillStyle(foundFillStyle); });
    run([&] { Need(s.m_DrawFX).SetFillColor(foundFillColor); });
}

namespace {

// How far a two-line label's second line stands under its first: T, or the font's line
// height where that is more. The font is T rounded to a whole unit, so its line may be up to
// half a unit taller than T, and lines a T apart would then reach into each other.
float LineStep(const drawing::CMetaFile* canvas, float T, const char* line1)
{
    return canvas ? std::max(T, canvas->TextHeight(line1)) : T;
}

// The level leg of a leader whose label (one line, or two lines a `step` apart) is written
// T / 3 past its end, on its base line T / 2 under the leg (two lines: the first on the leg):
// as given, or, where the label would cover a text already written, as much longer as stands
// the label clear beside it. The canvas writes each text at its whole units, so the label
// keeps the slack and a unit from the others (ApartOnGrid): one within the slack alone can
// print into it.
float LevelLegClear(const drawing::CMetaFile& canvas, PointXY start, PointXY first, float level, float T, float step,
                    const char* line1, const char* line2)
{
    const double up = canvas.ScaleHeight() < 0 ? 1 : -1;
    const double sign = level < 0 ? -1 : 1;
    const double legY = double(start.Y) + first.Y;
    const double width = std::max(canvas.TextWidth(line1), line2 ? canvas.TextWidth(line2) : 0.0f);
    const double height = canvas.TextHeight(line1);
    // The lines' bottoms, and each line a height up from its bottom.
    const double lowest = line2 ? legY - step : legY - T / 2.0, highest = line2 ? legY : lowest;
    const double bottom = std::min(lowest, lowest + up * height), top = std::max(highest, highest + up * height);
    const double apart = drawing::ApartOnGrid(drawing::LevelBox(0, 0, width, top - bottom), 1);
    double leg = level;
    // Each move clears one text; a few are enough for the labels of a sketch.
    for (int tries = 0; tries < 8; ++tries) {
        const double near = double(start.X) + first.X + leg + sign * T / 3.0;
        const double from = sign > 0 ? near : near - width, to = sign > 0 ? near + width : near;
        const std::optional<drawing::CMetaFile::TextBox> box =
            canvas.TextBoxOver(from - apart, bottom - apart, to + apart, top + apart);
        if (!box)
            break;
        leg += sign > 0 ? std::max(box->x1, box->x2) - from + T / 3.0 : -(to - std::min(box->x1, box->x2) + T / 3.0);
    }
    return static_cast<float>(leg);
}

} // namespace

void BlindValleySketchLabels(document::StepRunner& run, document::DocumentState& s, float scale, float T)
{
    const auto P = [&](int k) { return s.m_Points[static_cast<std::size_t>(k)]; };
    const float k = scale;

    run([&] {
        drawing::CTextFX& text = Need(s.m_TextFX);
        text.SetFontItalic(true);
        text.SetTextAlign(drawing::CTextFX::kCentreTop);
    });
    // Along the span, whatever its direction.
    run([&] {
        const double angle = kBlindValleyDegrees * std::atan((static_cast<double>(P(0).Y) - P(1).Y) /
                                                             (static_cast<double>(P(0).X) - P(1).X));
        Need(s.m_TextFX).SetAngle(static_cast<float>(angle));
    });
    run([&] {
        const PointXY m = Middle(P(0), P(1));
        Need(s.m_TextFX).TextLine("Theoretical Span", m.X, m.Y - T / 2);
    });
    run([&] {
        drawing::CTextFX& text = Need(s.m_TextFX);
        text.SetAngle(0);
        text.SetFontItalic(false);
        text.SetTextAlign(drawing::CTextFX::kLeftBottom);
    });
    run([&] { Need(s.m_DrawFX).SetPenColor(Need(s.m_TextFX).TextColor()); });

    struct Leader {
        PointXY start;
        PointXY first, second;
        const char* line1;
        const char* line2; // under line1, or null for a one-line label
        bool endsLeft;     // the label ends at its leader, on its left
    };
    const PointXY p1 = P(1), p3 = P(3);
    const Leader leaders[] = {
        {Middle(P(2), P(3)), {12 * k, 12 * k}, {12 * k, 0}, "Ridge", nullptr, false},
        {Middle(P(2), P(1)), {24 * k, 24 * k}, {12 * k, 0}, "Jack Rezude", nullptr, false},
        {{static_cast<float>((static_cast<double>(p3.X) + p1.X) / 2 + 12 * k), p3.Y + 12 * k},
         {24 * k, 24 * k},
         {12 * k, 0},
         "Main Roof",
         nullptr,
         false},
        {{p1.X + 6 * k, p1.Y - 12 * k}, {12 * k, 12 * k}, {12 * k, 0}, "Addition", "Roof", false},
        {Middle(P(0), P(3)), {-12 * k, 6 * k}, {-12 * k, 0}, "Valley", "Plate", true},
    };
    for (const Leader& leader : leaders) {
        const bool left = leader.endsLeft;
        if (left)
            run([&] { Need(s.m_TextFX).SetTextAlign(drawing::CTextFX::kRightBottom); });
        float level = leader.second.X;
        float step = T;
        run([&] { step = LineStep(s.m_MetaFile.get(), T, leader.line1); });
        run([&] {
            if (s.m_MetaFile)
                level = LevelLegClear(*s.m_MetaFile, leader.start, leader.first, level, T, step, leader.line1,
                                      leader.line2);
        });
        run([&] {
            drawing::CDrawFX& fx = Need(s.m_DrawFX);
            fx.SetEntryMode(0);
            fx.MoveToPoint(leader.start.X, leader.start.Y);
            fx.SetEntryMode(1);
            fx.DrawLine(leader.first.X, leader.first.Y);
            fx.DrawLine(level, leader.second.Y);
        });
        run([&] {
            const drawing::CDrawFX& fx = Need(s.m_DrawFX);
            drawing::CTextFX& text = Need(s.m_TextFX);
            const float x = left ? fx.LastX() - T / 3 : fx.LastX() + T / 3;
            if (!leader.line2) {
                text.TextLine(leader.line1, x, fx.LastY() - T / 2);
            } else {
                text.TextLine(leader.line1, x, fx.LastY());
                text.TextLine(leader.line2, x, fx.LastY() - step);
            }
        });
    }
    run([&] {
        Need(s.m_DrawFX).SetEntryMode(0);
        Need(s.m_TextFX).SetTextAlign(drawing::CTextFX::kLeftBottom);
    });
}

void BevelSketch(document::StepRunner& run, document::DocumentState& s, BevelMember member, bool below, float T,
                 const std::string& note, const BevelPens& pens, BevelNumbering numbering)
{
    const PointXY p0 = s.m_Points[0], p1 = s.m_Points[1], p2 = s.m_Points[2];
    // The band's points under the screen's entry numbers 18 to 23; `store` puts one into
    // the table under the caller's numbering.
    std::array<PointXY, 6> q{};
    const auto at = [&](int entry) -> PointXY& { return q[static_cast<std::size_t>(entry - 18)]; };
    const auto store = [&](int entry, PointXY point) {
        at(entry) = point;
        int into = entry;
        if (numbering == BevelNumbering::Paper && !below && entry <= 21)
            into = entry >= 20 ? entry - 2 : entry + 2;
        s.m_Points[static_cast<std::size_t>(into)] = point;
    };
    const auto fx = [&]() -> drawing::CDrawFX& { return Need(s.m_DrawFX); };
    const auto line = [&](PointXY by, int entry) {
        run([&] {
            fx().SetEntryMode(1);
            fx().DrawLine(by.X, by.Y);
            if (entry >= 0)
                store(entry, Last(fx()));
        });
    };
    const auto moveTo = [&](PointXY to, int entry) {
        run([&] {
            fx().SetEntryMode(0);
            fx().MoveToPoint(to.X, to.Y);
            if (entry >= 0)
                store(entry, Last(fx()));
        });
    };
    const auto dotted = [&] { run([&] { ApplyPen(fx(), pens.reference); }); };
    const auto solid = [&] { run([&] { ApplyPen(fx(), pens.cut); }); };
    const auto write = [&](int32_t align, PointXY where) {
        run([&] {
            drawing::CTextFX& text = Need(s.m_TextFX);
            text.SetTextAlign(align);
            text.TextLine(note, where.X, where.Y);
        });
    };
    const bool jack = member == BevelMember::JackRezude;

    if (below) {
        float ys = 0;
        run([&] { ys = Need(s.m_MetaFile).MinY() - 2 * T; });
        store(18, {p0.X, ys});
        // The foot end is cut off by a T by T line; the jack's long edge is its lower one.
        const PointXY firstEnd = jack ? PointXY{p1.X + T, ys} : PointXY{p1.X, ys};
        run([&] {
            fx().SetEntryMode(0);
            fx().DrawLine(at(18).X, at(18).Y, firstEnd.X, firstEnd.Y);
            store(19, Last(fx()));
        });
        line(jack ? PointXY{-T, -T} : PointXY{T, -T}, 20);
        line({jack ? p0.X - p1.X : p0.X - p1.X - T, 0}, 21);
        line({0, T}, -1);
        // The reference lines prolong the long edge beyond both ends.
        const PointXY edgeFoot = jack ? at(20) : at(19);
        moveTo({edgeFoot.X - 2 * T, edgeFoot.Y}, 22);
        dotted();
        line({2 * T, 0}, -1);
        moveTo({p0.X, jack ? at(20).Y : at(18).Y}, -1);
        line({2 * T, 0}, 23);
        solid();
        write(drawing::CTextFX::kRightBottom, {jack ? at(20).X - T / 2 : at(20).X - 1.5f * T, at(20).Y});
    } else {
        float xs = 0;
        run([&] { xs = Need(s.m_MetaFile).MinX() - 2 * T; });
        store(20, {xs, jack ? p1.Y : p1.Y + T});
        run([&] {
            fx().SetEntryMode(0);
            fx().DrawLine(at(20).X, at(20).Y, xs, p0.Y);
            store(21, Last(fx()));
        });
        line({-T, 0}, 18);
        line({0, jack ? -(p0.Y - p1.Y - T) : -(p0.Y - p1.Y)}, 19);
        line(jack ? PointXY{T, -T} : PointXY{T, T}, -1);
        // The jack's long edge is the right one, the plate's the left one.
        moveTo(jack ? at(20) : at(19), -1);
        dotted();
        line({0, -2 * T}, 22);
        moveTo({jack ? at(20).X : at(18).X, p0.Y}, -1);
        line({0, 2 * T}, 23);
        solid();
        write(drawing::CTextFX::kRightTop, jack ? PointXY{at(18).X, p2.Y - T / 2} : PointXY{at(18).X - T, p2.Y});
    }
    run([&] { fx().SetEntryMode(0); });
}

std::string BevelNote(double degrees)
{
    return AngleNoteText(degrees) + " bevel";
}

} // namespace figures
