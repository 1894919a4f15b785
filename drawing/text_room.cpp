#include "drawing/text_room.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFont>
#include <QFontMetricsF>

#include "common/cp1252.h"
#include "drawing/font_engine.h"
#include "drawing/gdi.h"

namespace drawing {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Span {
    double lo, hi;
};

Span Projected(const TurnedBox& b, double dx, double dy)
{
    const double o = b.x * dx + b.y * dy;
    const double l = b.length * (b.ux * dx + b.uy * dy);
    const double h = b.height * (b.vx * dx + b.vy * dy);
    return {o + std::min(0.0, l) + std::min(0.0, h), o + std::max(0.0, l) + std::max(0.0, h)};
}

double Thickness(const TurnedBox& b)
{
    return b.Thickness();
}

struct Pt {
    double x, y;
};

double PointToSegment(Pt p, Pt a, Pt b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double n = dx * dx + dy * dy;
    const double t = n > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / n, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

double Cross(Pt o, Pt a, Pt b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool Crossing(Pt a, Pt b, Pt c, Pt d)
{
    const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool Inside(const TurnedBox& b, Pt p)
{
    const double du = (p.x - b.x) * b.ux + (p.y - b.y) * b.uy;
    const double dv = (p.x - b.x) * b.vx + (p.y - b.y) * b.vy;
    return du >= std::min(0.0, b.length) && du <= std::max(0.0, b.length) && dv >= std::min(0.0, b.height) &&
           dv <= std::max(0.0, b.height);
}

// A box past the reach by no more than the slack of its own thickness is within it: a text
// turned a hair off level (an angle carried as a Single) that moves along its line from the
// drawing's edge drifts past it by a little.
bool WithinReach(const TurnedBox& b, const Reach& r)
{
    const Span x = Projected(b, 1, 0), y = Projected(b, 0, 1);
    const double tolerance = std::max(kTextSlack * Thickness(b),
                                      1e-9 * std::max({1.0, std::fabs(r.left), std::fabs(r.right),
                                                       std::fabs(r.bottom), std::fabs(r.top)}));
    return x.lo >= r.left - tolerance && x.hi <= r.right + tolerance && y.lo >= r.bottom - tolerance &&
           y.hi <= r.top + tolerance;
}

bool InRoom(const TurnedBox& b, const TextRoom& room)
{
    if (room.reach && !WithinReach(b, *room.reach))
        return false;
    if (room.near && DistanceToSegment(b, room.near->x1, room.near->y1, room.near->x2, room.near->y2) >
                         room.near->within)
        return false;
    return true;
}

// The height of the standard font's capitals per unit of its em: Liberation Sans's as Qt reads
// it, or Arial's where that is less (a larger one would make the text shorter than in Arial).
double CapitalsPerEm()
{
    static const double share = [] {
        constexpr double kArialCapitals = 1467.0 / 2048.0;
        LogFont record;
        record.SetFaceName("Arial");
        record.weight = 400;
        QFont font = QtFont(record, 1.0, 96.0);
        font.setPixelSize(1000);
        const double capitals = QFontMetricsF(font).capHeight() / 1000.0;
        return capitals > 0.3 && capitals < kArialCapitals ? capitals : kArialCapitals;
    }();
    return share;
}

} // namespace

TurnedBox TurnedBox::Moved(double along, double across) const
{
    TurnedBox b = *this;
    b.x += along * ux + across * vx;
    b.y += along * uy + across * vy;
    return b;
}

TurnedBox TurnedBox::Grown(double by) const
{
    TurnedBox b = *this;
    const double l = length < 0 ? -by : by, h = height < 0 ? -by : by;
    b.x -= l * ux + h * vx;
    b.y -= l * uy + h * vy;
    b.length += 2 * l;
    b.height += 2 * h;
    return b;
}

double TurnedBox::Thickness() const
{
    return std::max(0.0, std::min(std::fabs(length), std::fabs(height)));
}

TurnedBox TextBoxAt(double ax, double ay, double degrees, double length, double height, double start, double foot)
{
    TurnedBox b;
    // Most texts stand level.
    if (degrees != 0) {
        const double turn = degrees * kPi / 180;
        b.ux = std::cos(turn);
        b.uy = std::sin(turn);
    }
    b.vx = -b.uy;
    b.vy = b.ux;
    b.length = length;
    b.height = height;
    b.x = ax + start * b.ux + foot * b.vx;
    b.y = ay + start * b.uy + foot * b.vy;
    return b;
}

TurnedBox LevelBox(double x1, double y1, double x2, double y2)
{
    TurnedBox b;
    b.x = std::min(x1, x2);
    b.y = std::min(y1, y2);
    b.length = std::fabs(x2 - x1);
    b.height = std::fabs(y2 - y1);
    return b;
}

bool Covers(const TurnedBox& a, const TurnedBox& b)
{
    const double slack = kTextSlack * std::min(Thickness(a), Thickness(b));
    // Two rectangles overlap unless an axis of one of them parts them.
    for (const TurnedBox* t : {&a, &b})
        for (const auto& [dx, dy] : {std::pair{t->ux, t->uy}, std::pair{t->vx, t->vy}}) {
            const Span p = Projected(a, dx, dy), q = Projected(b, dx, dy);
            if (std::min(p.hi, q.hi) - std::max(p.lo, q.lo) <= slack)
                return false;
        }
    return true;
}

const TurnedBox* FirstCovered(const TurnedBox& box, std::span<const TurnedBox> others)
{
    for (const TurnedBox& other : others)
        if (Covers(box, other))
            return &other;
    return nullptr;
}

double DistanceToSegment(const TurnedBox& b, double x1, double y1, double x2, double y2)
{
    const Pt a{x1, y1}, e{x2, y2};
    const Pt c[4] = {{b.x, b.y},
                        {b.x + b.length * b.ux, b.y + b.length * b.uy},
                        {b.x + b.length * b.ux + b.height * b.vx, b.y + b.length * b.uy + b.height * b.vy},
                        {b.x + b.height * b.vx, b.y + b.height * b.vy}};
    if (Inside(b, a) || Inside(b, e))
        return 0;
    double d = std::min(PointToSegment(a, c[0], c[1]), PointToSegment(e, c[0], c[1]));
    for (int i = 0; i < 4; ++i) {
        const Pt p = c[i], q = c[(i + 1) % 4];
        if (Crossing(a, e, p, q))
            return 0;
        d = std::min({d, PointToSegment(a, p, q), PointToSegment(e, p, q), PointToSegment(p, a, e)});
    }
    return d;
}

double ApartOnGrid(const TurnedBox& box, double unit)
{
    return kTextSlack * Thickness(box) + std::fabs(unit);
}

namespace {

// Only the texts some place of a search reaches can be covered there: a text whose level
// extent is clear of every place's is clear of each (two rectangles with apart level extents
// are apart). The places reach `farAlong` along the box's line and `farAcross` beside it, a
// step more for the rounding of the moved corners, and as far apart as a place stands.
std::vector<TurnedBox> WithinReachOfTheSearch(const TurnedBox& box, std::span<const TurnedBox> others,
                                              double farAlong, double farAcross, double step, double apart)
{
    Span x = Projected(box, 1, 0), y = Projected(box, 0, 1);
    const double reachX = farAlong * std::fabs(box.ux) + farAcross * std::fabs(box.vx) + step + apart;
    const double reachY = farAlong * std::fabs(box.uy) + farAcross * std::fabs(box.vy) + step + apart;
    x = {x.lo - reachX, x.hi + reachX};
    y = {y.lo - reachY, y.hi + reachY};
    std::vector<TurnedBox> near;
    for (const TurnedBox& other : others) {
        const Span ox = Projected(other, 1, 0), oy = Projected(other, 0, 1);
        if (!(ox.lo > x.hi || ox.hi < x.lo || oy.lo > y.hi || oy.hi < y.lo))
            near.push_back(other);
    }
    return near;
}

// The step along the line that first leaves the drawing's reach, cut short at its edge: a free
// place can lie between the last step within it and that one. Nearest first, in the order of
// the search.
template <typename Clear>
std::optional<TextShift> CutAtTheReach(const TurnedBox& box, const TextRoom& room, int steps, double step,
                                       const int (&beside)[2], const Clear& clearAt)
{
    if (!room.reach)
        return std::nullopt;
    struct Cut {
        double along, across;
    };
    std::vector<Cut> cuts;
    const Reach& r = *room.reach;
    for (const int m : {0, beside[0], -beside[0], beside[1], -beside[1]}) {
        const TurnedBox at = box.Moved(0, m * step);
        if (!WithinReach(at, r))
            continue;
        const Span bx = Projected(at, 1, 0), by = Projected(at, 0, 1);
        for (const int sign : {1, -1}) {
            const double dx = sign * box.ux, dy = sign * box.uy;
            double edge = steps * step;
            if (dx > 0)
                edge = std::min(edge, (r.right - bx.hi) / dx);
            else if (dx < 0)
                edge = std::min(edge, (bx.lo - r.left) / -dx);
            if (dy > 0)
                edge = std::min(edge, (r.top - by.hi) / dy);
            else if (dy < 0)
                edge = std::min(edge, (by.lo - r.bottom) / -dy);
            if (edge > 0 && edge < steps * step)
                cuts.push_back({sign * edge, m * step});
        }
    }
    std::stable_sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) {
        return a.along * a.along + a.across * a.across < b.along * b.along + b.across * b.across;
    });
    for (const Cut& c : cuts) {
        const TurnedBox moved = box.Moved(c.along, c.across);
        if (InRoom(moved, room) && clearAt(moved))
            return TextShift{c.along, c.across};
    }
    return std::nullopt;
}

// Beside the line at every quarter height out to four heights that the search's two
// distances left out, where nothing there is free: on a small member a text longer than the
// member finds room only past the texts beside it, or between the two distances. Nearest
// first (k^2 + m^2 in steps), of two as near the one nearer the line, then up before down,
// then forward before backward; within its room as every place.
std::optional<TextShift> FurtherBeside(const TurnedBox& box, std::span<const TurnedBox> others, const TextRoom& room,
                                       int steps, double step, const int (&beside)[2], double apart)
{
    constexpr int kFurthest = 16;
    if (!room.near && !room.reach)
        return std::nullopt;
    const std::vector<TurnedBox> near =
        WithinReachOfTheSearch(box, others, steps * step, kFurthest * step, step, apart);
    struct Place {
        int k, m;
    };
    std::vector<Place> places;
    for (int m = 1; m <= kFurthest; ++m)
        for (int k = 0; k <= steps && m != beside[0] && m != beside[1]; ++k)
            places.push_back({k, m});
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        const long da = long(a.k) * a.k + long(a.m) * a.m, db = long(b.k) * b.k + long(b.m) * b.m;
        return da != db ? da < db : a.m < b.m;
    });
    for (const Place& p : places)
        for (const int side : {1, -1})
            for (int sign = 1; sign >= (p.k == 0 ? 1 : -1); sign -= 2) {
                const TurnedBox moved = box.Moved(sign * p.k * step, side * p.m * step);
                if (InRoom(moved, room) && !FirstCovered(apart > 0 ? moved.Grown(apart) : moved, near))
                    return TextShift{sign * p.k * step, side * p.m * step};
            }
    return std::nullopt;
}

// The search; `further` where it goes on past the two distances beside the line.
std::optional<TextShift> Search(const TurnedBox& box, std::span<const TurnedBox> others, const TextRoom& room,
                                bool further)
{
    if (!FirstCovered(box, others))
        return TextShift{};
    const double h = std::fabs(box.height);
    if (!(h > 0) || !std::isfinite(h))
        return std::nullopt;
    const double step = h / 4;
    const double along = std::isfinite(room.along) ? std::max(0.0, room.along) : 0.0;
    const int steps = static_cast<int>(std::min(1e6, std::floor(along / step + 1e-9)));
    // Beside the line by 1.25 and 2.5 heights: 5 and 10 steps.
    constexpr int kBeside[] = {5, 10};

    const double apart = std::isfinite(room.apart) ? std::max(0.0, room.apart) : 0.0;
    const std::vector<TurnedBox> near =
        WithinReachOfTheSearch(box, others, steps * step, kBeside[1] * step, step, apart);
    // Whether the box moved to a place covers none there, standing apart by as much as asked.
    auto clearAt = [&](const TurnedBox& moved) { return !FirstCovered(apart > 0 ? moved.Grown(apart) : moved, near); };
    auto freeAt = [&](int k, int m) {
        const TurnedBox moved = box.Moved(k * step, m * step);
        return InRoom(moved, room) && clearAt(moved);
    };
    auto shift = [&](int k, int m) { return TextShift{k * step, m * step}; };

    // Along the line, nearer first, forward before backward.
    for (int k = 1; k <= steps; ++k)
        for (const int sign : {1, -1})
            if (freeAt(sign * k, 0))
                return shift(sign * k, 0);
    // Beside it, nearer first, up before down.
    for (const int m : kBeside)
        for (const int sign : {1, -1})
            if (freeAt(0, sign * m))
                return shift(0, sign * m);
    // Along and beside it at once, nearer first (the distance in steps, k^2 + m^2, whole
    // numbers, so equal ones tie exactly); of two as near, the one nearer the line, then up
    // before down, then forward before backward.
    int next[] = {1, 1}; // the next step along for each distance beside
    for (;;) {
        int pick = -1;
        long best = 0;
        for (int i = 0; i < 2; ++i) {
            if (next[i] > steps)
                continue;
            const long d = long(next[i]) * next[i] + long(kBeside[i]) * kBeside[i];
            if (pick < 0 || d < best) {
                pick = i;
                best = d;
            }
        }
        if (pick < 0)
            break;
        const int k = next[pick]++, m = kBeside[pick];
        for (const int side : {1, -1})
            for (const int sign : {1, -1})
                if (freeAt(sign * k, side * m))
                    return shift(sign * k, side * m);
    }
    if (const std::optional<TextShift> cut = CutAtTheReach(box, room, steps, step, kBeside, clearAt))
        return cut;
    if (!further)
        return std::nullopt;
    return FurtherBeside(box, others, room, steps, step, kBeside, apart);
}

} // namespace

std::optional<TextShift> FreeRoom(const TurnedBox& box, std::span<const TurnedBox> others, const TextRoom& room)
{
    return Search(box, others, room, true);
}

NotePlace ClearNotePlace(const TurnedBox& box, std::span<const TurnedBox> others, double x, double y, double height,
                         const Reach& drawing)
{
    if (!FirstCovered(box, others))
        return {x, y};
    const double out = 3 * height;
    Reach reach = drawing;
    for (const double u : {0.0, box.length})
        for (const double v : {0.0, box.height}) {
            const double px = box.x + u * box.ux + v * box.vx, py = box.y + u * box.uy + v * box.vy;
            reach = {std::min(reach.left, px), std::min(reach.bottom, py), std::max(reach.right, px),
                     std::max(reach.top, py)};
        }
    reach = {reach.left - out, reach.bottom - out, reach.right + out, reach.top + out};
    const TextRoom room{.along = out, .near = TextRoom::Near{x, y, x, y, out}, .reach = reach};
    TurnedBox spaced = box.Moved(-height / 4, 0);
    spaced.length += height / 2;
    // Further beside the line only where no place nearer is free, spaced or not.
    std::optional<TextShift> shift = Search(spaced, others, room, false);
    if (!shift)
        shift = Search(box, others, room, false);
    if (!shift)
        shift = Search(spaced, others, room, true);
    if (!shift)
        shift = Search(box, others, room, true);
    if (!shift)
        return {x, y};
    return {x + shift->along * box.ux + shift->across * box.vx, y + shift->along * box.uy + shift->across * box.vy};
}

double PastTexts(const TurnedBox& box, std::span<const TurnedBox> others, double dx, double dy, double gap)
{
    double moved = 0;
    // Each move clears the texts covered; a further one may then be covered.
    for (std::size_t pass = 0; pass <= others.size(); ++pass) {
        const TurnedBox at = box.Moved(moved * (dx * box.ux + dy * box.uy), moved * (dx * box.vx + dy * box.vy));
        const double from = Projected(at, dx, dy).lo;
        double to = moved;
        for (const TurnedBox& other : others)
            if (Covers(at, other))
                to = std::max(to, moved + Projected(other, dx, dy).hi + gap - from);
        if (to == moved)
            break;
        moved = to;
    }
    return moved;
}

double DxfTextLength(std::string_view text, double height)
{
    if (text.empty())
        return 0;
    static const LogFont record = [] {
        LogFont r;
        r.SetFaceName("Arial");
        r.weight = 400;
        r.height = -1000;
        return r;
    }();
    // A text of ASCII alone is its own Windows-1252 form.
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const double advance = (ascii ? TextAdvance(record, text) : TextAdvance(record, common::ToCp1252(text))) / 1000.0;
    return advance / CapitalsPerEm() * height;
}

} // namespace drawing
