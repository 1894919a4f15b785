/*
 * Turns the TEXT entities of a DXF string into rotated boxes and measures how those boxes lie
 * against each other and against dimension lines. DxfTexts gathers the group codes of one entity
 * at a time and has TextBoxed compute four corners from them; the later checks work on those
 * corners and the stored line, never on the DXF again. The corners run from the baseline start to
 * its end, then to the top end and the top start, and the side lengths and directions taken below
 * depend on that order. LinesExtent reads the same string separately, for the limits that
 * NoFreePlaceNearItsLine searches within.
 */
#include "tests/e2e/round_trip/dxf_texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "common/cp1252.h"
#include "drawing/text_room.h"

namespace e2e_test::round_trip {

namespace {

constexpr double kTextTurnPi = 3.14159265358979323846;

// The initial values stand for groups the entity leaves out, so a missing width factor scales by
// 1. `aligned` records that a second point was given, since (0, 0) could also be a real one.
struct TextGroups {
    std::string text;
    double x = 0, y = 0, ax = 0, ay = 0, height = 0, width = 1, rotation = 0;
    bool aligned = false;
    int h = 0, v = 0;
};

std::string TextTrimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Gives 0 where no number can be read.
double TextNumber(const std::string& s)
{
    return std::strtod(s.c_str(), nullptr);
}

// Builds the box around the origin in the text's own direction, then turns it and shifts it to the
// anchor.
DxfText TextBoxed(const TextGroups& g, bool dimension)
{
    const double length = drawing::DxfTextLength(common::FromCp1252(g.text), g.height) * g.width;
    const bool justified = g.h != 0 || g.v != 0;
    // The second point is the anchor only for justified text that has one; otherwise the first
    // point serves.
    const double px = justified && g.aligned ? g.ax : g.x;
    const double py = justified && g.aligned ? g.ay : g.y;
    // The box's start along the baseline and its bottom, from the anchor.
    double u = 0, w = 0;
    // With a length of 10, h = 1 runs the box from -5 to 5 and h = 2 from -10 to 0; values not
    // listed start it at the anchor.
    if (g.h == 1 || g.h == 4)
        u = -length / 2;
    else if (g.h == 2)
        u = -length;
    if (g.h == 4 || g.v == 2)
        w = -g.height / 2;
    else if (g.v == 3)
        w = -g.height;
    // The rotation is in degrees. At 90, c is 0 and s is 1, so a local point (10, 0) lands at (px,
    // py + 10).
    const double c = std::cos(g.rotation * kTextTurnPi / 180), s = std::sin(g.rotation * kTextTurnPi / 180);
    DxfText t{g.text, {}, dimension};
    t.height = g.height;
    const double local[4][2] = {{u, w}, {u + length, w}, {u + length, w + g.height}, {u, w + g.height}};
    for (int i = 0; i < 4; ++i) {
        t.corner[i][0] = px + local[i][0] * c - local[i][1] * s;
        t.corner[i][1] = py + local[i][0] * s + local[i][1] * c;
    }
    return t;
}

// How far the two boxes reach into each other along the axis (dx, dy): the least overlap of
// their projections (negative when apart).
double TextDepth(const DxfText& a, const DxfText& b, double dx, double dy)
{
    double aLo = 1e300, aHi = -1e300, bLo = 1e300, bHi = -1e300;
    for (int i = 0; i < 4; ++i) {
        const double pa = a.corner[i][0] * dx + a.corner[i][1] * dy;
        const double pb = b.corner[i][0] * dx + b.corner[i][1] * dy;
        aLo = std::min(aLo, pa);
        aHi = std::max(aHi, pa);
        bLo = std::min(bLo, pb);
        bHi = std::max(bHi, pb);
    }
    // Spans 0 to 5 and 3 to 9 give 5 - 3 = 2; spans 0 to 5 and 7 to 9 give 5 - 7 = -2.
    return std::min(aHi, bHi) - std::max(aLo, bLo);
}

double TextSide(const DxfText& t, int from, int to)
{
    return std::hypot(t.corner[to][0] - t.corner[from][0], t.corner[to][1] - t.corner[from][1]);
}

std::string TextWhere(const DxfText& t)
{
    char at[64];
    std::snprintf(at, sizeof at, " at (%.4g, %.4g)", t.corner[0][0], t.corner[0][1]);
    return "\"" + t.text + "\"" + at;
}


// Whether two boxes overlap by more than a tenth of the smaller height across both of them:
// two rectangles overlap unless an axis of one of them separates them.
bool Overlapping(const DxfText& a, const DxfText& b)
{
    // Heights of 2.5 and 5 give a margin of 0.25, so boxes that merely touch count as apart.
    const double margin = 0.1 * std::min(TextSide(a, 1, 2), TextSide(b, 1, 2));
    for (const DxfText* t : {&a, &b})
        for (int k = 0; k < 2; ++k) {
            // Two neighbouring edges are enough, as the other two are parallel to them.
            const double ex = t->corner[k + 1][0] - t->corner[k][0];
            const double ey = t->corner[k + 1][1] - t->corner[k][1];
            const double n = std::hypot(ex, ey);
            // Dividing by n makes the depth a true length, comparable with the margin. An edge of
            // no length has no direction and is passed over.
            if (n > 0 && TextDepth(a, b, ex / n, ey / n) <= margin)
                return false;
        }
    return true;
}

// The least distance between a dimension text's box and its dimension line.
double DistanceToItsLine(const DxfText& t)
{
    drawing::TurnedBox box;
    box.x = t.corner[0][0];
    box.y = t.corner[0][1];
    box.length = TextSide(t, 0, 1);
    box.height = TextSide(t, 1, 2);
    if (box.length > 0) {
        box.ux = (t.corner[1][0] - t.corner[0][0]) / box.length;
        box.uy = (t.corner[1][1] - t.corner[0][1]) / box.length;
    }
    // The baseline direction turned a quarter counterclockwise, which points from the bottom of
    // the box to its top.
    box.vx = -box.uy;
    box.vy = box.ux;
    return drawing::DistanceToSegment(box, t.line[0][0], t.line[0][1], t.line[1][0], t.line[1][1]);
}

} // namespace

std::vector<DxfText> DxfTexts(const std::string& dxf)
{
    std::vector<DxfText> texts;
    std::istringstream in(dxf);
    std::string codeLine, value;
    bool inText = false, inBlocks = false, sectionName = false, inLine = false;
    TextGroups g;
    // The current block's lines, each x1, y1, x2, y2.
    std::vector<std::array<double, 4>> lines;
    // Inside the BLOCKS section the dimension line runs from the start of the block's third LINE
    // to the end of its fourth: (0, 0)-(4, 0) and (6, 0)-(10, 0) give (0, 0)-(10, 0). Only lines
    // that came before the text count.
    auto boxed = [&] {
        DxfText t = TextBoxed(g, inBlocks);
        if (inBlocks && lines.size() >= 4) {
            t.hasLine = true;
            t.line[0][0] = lines[2][0];
            t.line[0][1] = lines[2][1];
            t.line[1][0] = lines[3][2];
            t.line[1][1] = lines[3][3];
        }
        texts.push_back(t);
    };
    while (std::getline(in, codeLine) && std::getline(in, value)) {
        const int code = std::atoi(TextTrimmed(codeLine).c_str());
        if (!value.empty() && value.back() == '\r')
            value.pop_back();
        // A text keeps its leading blanks, which stand in its line as any character does.
        if (code != 1)
            value = TextTrimmed(value);
        if (code == 0) {
            // An entity is complete only when the next code 0 arrives. This must come before the
            // state below changes, or a text would lose its groups, its block's lines or its
            // section.
            if (inText && !g.text.empty())
                boxed();
            inText = value == "TEXT";
            inLine = inBlocks && value == "LINE";
            if (inLine)
                lines.push_back({0, 0, 0, 0});
            if (value == "BLOCK")
                lines.clear();
            sectionName = value == "SECTION";
            if (value == "ENDSEC")
                inBlocks = false;
            g = TextGroups{};
            continue;
        }
        // Only the first code 2 after SECTION names the section; later ones, such as block names,
        // must not alter inBlocks.
        if (sectionName && code == 2) {
            inBlocks = value == "BLOCKS";
            sectionName = false;
        }
        if (inLine) {
            const int at = code == 10 ? 0 : code == 20 ? 1 : code == 11 ? 2 : code == 21 ? 3 : -1;
            if (at >= 0)
                lines.back()[std::size_t(at)] = TextNumber(value);
            continue;
        }
        if (!inText)
            continue;
        switch (code) {
        case 1: g.text = value; break;
        case 10: g.x = TextNumber(value); break;
        case 20: g.y = TextNumber(value); break;
        case 11: g.ax = TextNumber(value); g.aligned = true; break;
        case 21: g.ay = TextNumber(value); break;
        case 40: g.height = TextNumber(value); break;
        case 41: g.width = TextNumber(value); break;
        case 50: g.rotation = TextNumber(value); break;
        case 72: g.h = std::atoi(value.c_str()); break;
        case 73: g.v = std::atoi(value.c_str()); break;
        default: break;
        }
    }
    // The input may end without another code 0 to close the last text.
    if (inText && !g.text.empty())
        boxed();
    return texts;
}

std::vector<std::string> TextsFarFromTheirLines(const std::vector<DxfText>& texts, double heights)
{
    std::vector<std::string> far;
    for (const DxfText& t : texts) {
        // Written as a negation so that a NaN height is skipped too.
        if (!t.hasLine || !(t.height > 0))
            continue;
        const double d = DistanceToItsLine(t);
        // With `heights` 1.5 and a text height of 2.5 the limit is 3.75; a distance of 5 is
        // reported as 2 heights.
        if (d > heights * t.height) {
            char n[32];
            std::snprintf(n, sizeof n, ", %.3g heights from its line", d / t.height);
            far.push_back(TextWhere(t) + n);
        }
    }
    return far;
}

DxfExtent LinesExtent(const std::string& dxf)
{
    DxfExtent e;
    std::istringstream in(dxf);
    std::string codeLine, value;
    bool inLine = false;
    // Holds the x of either end until its y arrives, so each x must precede its y.
    double x = 0;
    auto take = [&](double px, double py) {
        if (!std::isfinite(px) || !std::isfinite(py))
            return;
        // The first point replaces the initial extent, which would otherwise pull the origin in.
        if (!e.any)
            e = {px, py, px, py, true};
        e.left = std::min(e.left, px);
        e.right = std::max(e.right, px);
        e.bottom = std::min(e.bottom, py);
        e.top = std::max(e.top, py);
    };
    while (std::getline(in, codeLine) && std::getline(in, value)) {
        const int code = std::atoi(TextTrimmed(codeLine).c_str());
        value = TextTrimmed(value);
        if (code == 0)
            inLine = value == "LINE";
        else if (inLine && (code == 10 || code == 11))
            x = TextNumber(value);
        else if (inLine && (code == 20 || code == 21))
            take(x, TextNumber(value));
    }
    return e;
}

// Tries shifts of the text on a grid of quarter heights and returns true only if every one fails.
// A text that cannot be judged gives false.
bool NoFreePlaceNearItsLine(const std::vector<DxfText>& texts, std::size_t i, double heights, const DxfExtent& lines)
{
    if (i >= texts.size() || !texts[i].hasLine || !(texts[i].height > 0) || !std::isfinite(texts[i].height))
        return false;
    const DxfText& t = texts[i];
    const double h = t.height, step = h / 4, within = heights * h;
    // The drawing's reach, as the writer's: its lines and every dimension's, as far again as
    // the text may stand from its line, and the text's own box.
    double left = 1e300, right = -1e300, bottom = 1e300, top = -1e300;
    auto take = [&](double x, double y) {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    };
    if (lines.any) {
        take(lines.left, lines.bottom);
        take(lines.right, lines.top);
    }
    for (const DxfText& o : texts)
        if (o.hasLine)
            for (const auto& p : o.line)
                take(p[0], p[1]);
    left -= within;
    right += within;
    bottom -= within;
    top += within;
    // Taken after the widening, so the text's present box is always within the limits but adds no
    // margin of its own.
    for (const auto& c : t.corner)
        take(c[0], c[1]);
    // Far enough that a box moved further stands further than `within` from its line.
    const double reach = within + TextSide(t, 0, 1) + TextSide(t, 1, 2) +
                         std::hypot(t.line[1][0] - t.line[0][0], t.line[1][1] - t.line[0][1]) + DistanceToItsLine(t);
    // At height 2 the step is 0.5, and a reach of 30 gives 60 steps each way. The cap of 400
    // steps, or 100 heights, bounds the work at 801 by 801 places.
    const int n = static_cast<int>(std::min(400.0, std::ceil(reach / step)));
    for (int a = -n; a <= n; ++a)
        for (int b = -n; b <= n; ++b) {
            // Only the corners move; the copied line stays put, so the distance is measured to the
            // original line.
            DxfText moved = t;
            for (auto& c : moved.corner) {
                c[0] += a * step;
                c[1] += b * step;
            }
            bool inside = true;
            for (const auto& c : moved.corner)
                inside = inside && c[0] >= left && c[0] <= right && c[1] >= bottom && c[1] <= top;
            if (!inside || DistanceToItsLine(moved) > within)
                continue;
            bool free = true;
            // Only texts earlier in the list block a place; later ones are ignored.
            for (std::size_t k = 0; k < i && free; ++k)
                free = !Overlapping(moved, texts[k]);
            if (free)
                return false;
        }
    return true;
}

std::string Describe(const std::vector<DxfText>& texts, const Overlap& o)
{
    return TextWhere(texts[o.a]) + " over " + TextWhere(texts[o.b]);
}

// Each pair is listed once, with the lower index first. The indices refer to this vector, so
// Describe needs the same one.
std::vector<Overlap> OverlappingTexts(const std::vector<DxfText>& texts)
{
    std::vector<Overlap> pairs;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (Overlapping(texts[i], texts[j]))
                pairs.push_back({i, j});
    return pairs;
}

} // namespace e2e_test::round_trip
