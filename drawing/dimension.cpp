#include "drawing/dimension.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/error.h"
#include "common/numbers.h"
#include "controls/core/mzr_converter.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "drawing/text_room.h"
#include "engine/angles.h"
#include "platform/step_runner.h"

namespace drawing {

std::size_t PointTableRef::Checked(std::ptrdiff_t index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= size_)
        throw common::AppError(common::ErrSubscript);
    return static_cast<std::size_t>(index);
}

namespace {

constexpr double kDegreesPerRadian = 57.29577951308238;
// A quarter turn as the angles of the dimensions are offset by it.
constexpr double kQuarterTurn = 90 * 0.017453292519943278;
// The barbs stand 25 degrees off the dimension direction, or off its reverse (205).
constexpr double kBarbAngle = 0.43633231299858194;
constexpr double kBackBarbAngle = 3.577924966588372;

using common::single::S;

struct Vec {
    float X = 0;
    float Y = 0;
};

struct Pt {
    double x = 0, y = 0;
};
Vec operator+(Vec a, Vec b) { return {S(double(a.X) + b.X), S(double(a.Y) + b.Y)}; }
Vec operator-(Vec a, Vec b) { return {S(double(a.X) - b.X), S(double(a.Y) - b.Y)}; }
Vec operator-(Vec a) { return {-a.X, -a.Y}; }

Vec AngleDistance(double angle, double distance)
{
    Vec v;
    engine::AngleDistance(angle, distance, v.X, v.Y);
    return v;
}

using common::Need;

// The justification of the DXF text for a GDI alignment: the horizontal run decides.
const char* Justification(int32_t alignment)
{
    switch (alignment) {
    case CTextFX::kLeftTop: case CTextFX::kLeftBottom: case CTextFX::kLeftBaseline: return "L";
    case CTextFX::kCentreTop: case CTextFX::kCentreBottom: case CTextFX::kCentreBaseline: return "C";
    case CTextFX::kRightTop: case CTextFX::kRightBottom: case CTextFX::kRightBaseline: return "R";
    default: throw common::AppError(common::ErrInvalidCall);
    }
}

// A text turned more than a quarter turn from level reads upside down, or down the page at
// exactly a quarter turn clockwise: half a turn more writes it on the same line reading left
// to right, or bottom to top. Any other angle is kept as it is, to the bit. A few units in
// the last place of a Single of a quarter turn are that quarter turn.
float Readable(float angle)
{
    constexpr double kTurn = 6.28318530717958;
    constexpr double kHalfTurn = 3.14159265358979;
    constexpr double kTolerance = 1e-6;
    const double a = std::remainder(double(angle), kTurn);
    if (a > kHalfTurn / 2 + kTolerance)
        return S(a - kHalfTurn);
    if (a <= -kHalfTurn / 2 + kTolerance)
        return S(a + kHalfTurn);
    return angle;
}

// The angle a dimension text is written at (radians): the dimension's, turned by FlipText,
// then made readable.
float TextAngle(float Angle, int32_t FlipText)
{
    float angle = Angle;
    switch (FlipText) {
    case 1: angle = S(double(angle) - 3.14159265358979); break;
    case 2: angle = S(double(angle) + 1.570796326794895); break;
    case 3: angle = S(double(angle) - 1.570796326794895); break;
    default: break;
    }
    if (double(angle) > 6.2831855)
        angle = S(double(angle) - 6.28318530717958);
    return Readable(angle);
}

// A coordinate as the collection keeps it: in real lengths.
dxfwriter::DimPointItem Real(float v, float scalefactor) { return S(double(v) / scalefactor); }

// Puts the text object's angle back when it goes out of scope, so that later texts of the
// caller never inherit the dimension's angle, also after a failing step.
class KeptAngle {
public:
    explicit KeptAngle(CTextFX& textFX) : textFX_(textFX), angle_(textFX.Angle()) {}
    ~KeptAngle() { textFX_.SetAngle(angle_); }
    KeptAngle(const KeptAngle&) = delete;
    KeptAngle& operator=(const KeptAngle&) = delete;

private:
    CTextFX& textFX_;
    float angle_;
};

// Draws the text and adds its five items to `record`; false (after showing the error) when
// it failed, with the text object's angle as it was.
// `heightSet`: the text object has the font height of DimTextSize already. `measured`: the
// text's extent in that font on the text object's canvas, where the caller has measured it.
bool DimTextInto(const DimensionContext& ctx, dxfwriter::DimPoints& record, const std::string& length,
                 float DimTextSize, float Angle, int32_t FlipText, int32_t alignment, bool heightSet = false,
                 const CTextFX::Extent* measured = nullptr)
{
    return platform::Guard(ctx.prompts, "DimText", [&] {
        const char* justification = Justification(alignment);
        CTextFX& textFX = Need(ctx.m_TextFX);
        const float scalefactor = Need(ctx.scalefactor);
        const int16_t sign = Need(ctx.m_TextAngleSign);

        const float angle = TextAngle(Angle, FlipText);
        const float x = ctx.m_Points.X(10);
        const float y = ctx.m_Points.Y(10);
        float recordedAngle = 0;
        if (!length.empty()) {
            textFX.SetTextAlign(alignment);
            if (!heightSet)
                textFX.SetFontHeight(common::ToInt32(common::RoundHalfEven(DimTextSize)));
            const KeptAngle kept(textFX);
            textFX.SetAngle(S(double(angle) * kDegreesPerRadian * sign));
            recordedAngle = textFX.Angle();
            if (measured)
                textFX.TextLine(length, x, y, *measured);
            else
                textFX.TextLine(length, x, y);
        }
        record.push_back(Real(x, scalefactor));
        record.push_back(Real(y, scalefactor));
        record.emplace_back(length);
        record.emplace_back(recordedAngle);
        record.emplace_back(justification);
    });
}

// Room for this many dimensions is made at once in a new collection: a view draws a few dozen,
// which then go in without the collection growing (and moving every item) again and again.
constexpr std::size_t kDimensionsAtOnce = 32;

void Append(const DimensionContext& ctx, const dxfwriter::DimPoints& record)
{
    std::optional<dxfwriter::DimPoints>& collection = Need(ctx.colDimPoints);
    if (!collection) {
        collection.emplace();
        collection->reserve(kDimensionsAtOnce * dxfwriter::kDimRecordItems);
    }
    collection->insert(collection->end(), record.begin(), record.end());
}

// The length a dimension measures between its points: along the line, across X or up Y.
float MeasuredLength(int32_t Direction, Vec p1, Vec p2)
{
    const double dx = double(p2.X) - p1.X;
    const double dy = double(p2.Y) - p1.Y;
    if (Direction == kDimAligned)
        return S(std::sqrt(dx * dx + dy * dy));
    if (Direction == kDimHorizontal)
        return S(std::fabs(dx));
    if (Direction == kDimVertical)
        return S(std::fabs(dy));
    return 0;
}

struct DimAngle {
    float theta = 0; // radians
    float delta = 0; // degrees
};

// Aligned dimensions run between -90 and 90 degrees whichever point comes first, so their
// side is always that of growing y; horizontal and vertical ones take their side from the
// order of the points.
DimAngle AngleOf(int32_t Direction, Vec p1, Vec p2)
{
    constexpr DimAngle kUp{1.5707964f, 90}, kLeft{3.1415927f, 180}, kDown{4.712389f, 270};
    if (Direction == kDimAligned) {
        if (p1.X == p2.X) {
            if (p1.Y < p2.Y)
                return kUp;
            if (p1.Y > p2.Y)
                return kDown;
        } else if (p1.Y == p2.Y) {
            if (p1.X > p2.X)
                return kLeft;
        } else {
            const float theta = S(std::atan((double(p1.Y) - p2.Y) / (double(p1.X) - p2.X)));
            return {theta, S(double(theta) * kDegreesPerRadian)};
        }
    } else if (Direction == kDimHorizontal) {
        if (p1.X > p2.X)
            return kLeft;
    } else if (Direction == kDimVertical) {
        if (p1.Y < p2.Y)
            return kUp;
        if (p1.Y > p2.Y)
            return kDown;
    }
    return {};
}

struct Extensions {
    float below1 = 0, below2 = 0;
};

// How far each extension line reaches below the dimension line: the point lower along the
// side the line stands on (+Y at 0 degrees, -Y at 180, -X at 90, +X at 270) gets the longer
// one, so that both end on one line.
Extensions ExtensionsBelow(bool aligned, float delta, Vec p1, Vec p2, float DimBelow)
{
    Extensions e{DimBelow, DimBelow};
    if (aligned)
        return e;
    double h1 = 0, h2 = 0;
    if (delta == 0) {
        h1 = p1.Y;
        h2 = p2.Y;
    } else if (delta == 180) {
        h1 = -double(p1.Y);
        h2 = -double(p2.Y);
    } else if (delta == 90) {
        h1 = -double(p1.X);
        h2 = -double(p2.X);
    } else if (delta == 270) {
        h1 = p1.X;
        h2 = p2.X;
    } else {
        return e;
    }
    if (h1 > h2)
        e.below2 = S(h1 - h2 + DimBelow);
    else if (h1 < h2)
        e.below1 = S(h2 - h1 + DimBelow);
    return e;
}

// Draws the dimension's lines and keeps their ends, in real lengths, in its record.
class Strokes {
public:
    Strokes(CDrawFX& fx, dxfwriter::DimPoints& record, float scalefactor)
        : fx_(fx), record_(record), scalefactor_(scalefactor)
    {
    }
    void Add(Vec p)
    {
        record_.push_back(Real(p.X, scalefactor_));
        record_.push_back(Real(p.Y, scalefactor_));
    }
    void AddLast() { Add({fx_.LastX(), fx_.LastY()}); }
    // A segment from an absolute start along a relative step.
    void Segment(Vec start, Vec step)
    {
        fx_.SetEntryMode(0);
        fx_.MoveToPoint(start.X, start.Y);
        AddLast();
        fx_.SetEntryMode(1);
        fx_.DrawLine(step.X, step.Y);
        AddLast();
    }
    // The whole line between two absolute points (the caller has set absolute mode), its
    // start kept twice as the record has it.
    void Line(Vec from, Vec to)
    {
        Add(from);
        fx_.DrawLine(from.X, from.Y, to.X, to.Y);
        AddLast();
        Add(from);
        Add(to);
    }

private:
    CDrawFX& fx_;
    dxfwriter::DimPoints& record_;
    float scalefactor_;
};

// The extent of the drawing so far, for the callers that place things beyond it.
void KeepExtent(const DimensionContext& ctx, int32_t Direction)
{
    const CMetaFile& meta = Need(ctx.m_MetaFile);
    if (Direction == kDimAligned)
        ctx.m_Points.Y(12) = meta.MaxY();
    else if (Direction == kDimHorizontal)
        ctx.m_Points.Y(11) = meta.MaxY();
    else if (Direction == kDimVertical)
        ctx.m_Points.X(12) = meta.MaxX();
}

// The barbs at each end, pointing in along an inside dimension line, out from outside tails.
void Arrowheads(Strokes& strokes, Vec D1, Vec D2, float theta, float DimAbove, bool outside)
{
    const Vec G1 = AngleDistance(double(theta) + kBarbAngle, DimAbove);
    const Vec G2 = AngleDistance(double(theta) - kBarbAngle, DimAbove);
    const Vec G3 = AngleDistance(double(theta) + kBackBarbAngle, DimAbove);
    const Vec G4 = AngleDistance(double(theta) - kBackBarbAngle, DimAbove);
    if (!outside) {
        strokes.Segment(D1, G1);
        strokes.Segment(D1, G2);
        strokes.Segment(D2, G3);
        strokes.Segment(D2, G4);
    } else {
        strokes.Segment(D1, G3);
        strokes.Segment(D1, G4);
        strokes.Segment(D2, G1);
        strokes.Segment(D2, G2);
    }
}

// What the text point is placed from.
struct TextPlacing {
    int32_t Direction = 0;
    Vec p1, p2, D1, D2, O;
    float L = 0, delta = 0;
    bool outside = false;
};

// The text point, from the middle of the dimension line; writes entry 11 (a horizontal
// dimension's text turned under it), 12 and 14 (a text beside its arrows). `width`: the text's
// width on the line object's canvas in the font it measures in, where it was measured.
Vec TextPoint(const DimensionContext& ctx, CDrawFX& fx, const TextPlacing& at, const std::string& text,
              float DimOffset, float DimAbove, float DimTextSize, int32_t FlipText, int16_t FlipSide,
              TextAside aside, std::optional<float>& width)
{
    const PointTableRef& points = ctx.m_Points;
    // An offset of more than the text's height sets the dimension line apart from what it
    // measures; the text keeps to that line by the usual half a height.
    const bool apart = double(DimOffset) > double(DimTextSize) && DimTextSize > 0;
    const float gap = apart ? S(double(DimTextSize) / 2) : DimOffset;
    const Vec O = apart ? Vec{S(double(at.O.X) * gap / DimOffset), S(double(at.O.Y) * gap / DimOffset)} : at.O;
    Vec T{S((double(at.D1.X) + at.D2.X) / 2), S((double(at.D1.Y) + at.D2.Y) / 2)};
    if (at.Direction == kDimAligned) {
        T = T + O;
        if (at.p1.X > at.p2.X)
            T = T + O;
    } else if (at.Direction == kDimHorizontal) {
        if (at.delta == 180) {
            if (FlipText == 1 && FlipSide == 1) {
                T.Y = S(double(T.Y) + 1.25 * O.Y - DimTextSize);
                points.Y(11) = T.Y;
            } else {
                T = T - O;
            }
        }
    } else if (at.Direction == kDimVertical) {
        if (FlipText <= 1)
            T = at.delta == 90 ? T + O : T - O;
    }
    if (FlipText != 0)
        T.Y = S(double(T.Y) - double(DimTextSize) / 2);
    if (at.outside && FlipText >= 2 && 1.5 * DimTextSize > double(at.L))
        T.Y = S(double(T.Y) - 2.0 * DimAbove - 2.0 * gap);
    if (FlipText == 1) {
        width = Need(fx.Canvas()).TextWidth(text);
        if (double(at.L) < double(*width) + 2.0 * DimAbove) {
            // The text does not fit between the arrows: beside them. The extent kept in
            // entry 12 grows only with a text moved right.
            const double shift = double(DimTextSize) + 2.5 * gap;
            if (aside == TextAside::Right) {
                T.X = S(double(T.X) + shift);
                points.X(12) = S(double(points.X(12)) + shift);
            } else {
                T.X = S(double(T.X) - shift);
            }
            points.X(14) = T.X;
        }
    }
    return T;
}

// Within this share of a text's height, two texts' corners stand at one place: the text
// written there before is this one drawn again, or a twin (TwinWritten).
constexpr double kSamePlace = 1e-3;

// Whether a dimension already in the collection wrote `text` at `at` (within `near`, in
// canvas units) and is not the one whose lines `record` holds: a drawing drawn again writes
// the same text at the same place for the same lines; a second dimension that writes the same
// text there (two zero lengths at one point, two heights that both round to "1") has lines of
// its own, or none (a text alone).
bool TwinWritten(const std::optional<dxfwriter::DimPoints>& collection, const dxfwriter::DimPoints& record,
                 const std::string& text, Vec at, float scalefactor, double near)
{
    if (!collection)
        return false;
    const dxfwriter::DimPoints& all = *collection;
    const double x = Real(at.X, scalefactor).Number(), y = Real(at.Y, scalefactor).Number();
    const double nearReal = near / double(scalefactor);
    constexpr std::size_t kLines = dxfwriter::kDimSegments * 4;
    for (std::size_t i = 2; i < all.size(); ++i) {
        if (!all[i].IsText() || all[i].Text() != text || all[i - 1].IsText() || all[i - 2].IsText() ||
            !(std::fabs(all[i - 2].Number() - x) <= nearReal) || !(std::fabs(all[i - 1].Number() - y) <= nearReal))
            continue;
        if (i - 2 < kLines || record.size() < kLines)
            return true;
        const auto lines = all.begin() + std::ptrdiff_t(i - 2 - kLines);
        for (std::size_t k = 0; k < kLines; ++k)
            if (lines[std::ptrdiff_t(k)].IsText() != record[k].IsText() ||
                lines[std::ptrdiff_t(k)].Number() != record[k].Number())
                return true;
    }
    return false;
}

// A text written centred on its base line at a point, kept clear of the texts already written
// on the canvas by the one rule (drawing/text_room.h): where it would cover one, the nearest
// free place along its line (or else beside it), near its dimension line and within the
// drawing's reach; where nothing is covered, or no such place is near, the point as it is.
class TextClearing {
public:
    // `extent` as the text object reports the boxes: whole canvas units. `line`, the dimension
    // line (its two ends), which the text stays near.
    TextClearing(const CMetaFile& canvas, const CTextFX::Extent& extent, double degrees, Vec lineFrom, Vec lineTo)
        : canvas_(canvas), w_(extent.width), h_(extent.height), from_(lineFrom), to_(lineTo)
    {
        const SinglePoint u = CDrawFX::PolarToXY(degrees, 1);
        const SinglePoint v = CDrawFX::PolarToXY(degrees + 90, canvas.ScaleHeight() >= 0 ? -1 : 1);
        u_ = {u.X, u.Y};
        v_ = {v.X, v.Y};
    }

    // `twinWritten`: whether a dimension already drawn wrote this text at this place; its
    // text is then another, not this one drawn again. Asked only where the question arises.
    template <class Twin>
    Vec Clear(Vec at, Twin&& twinWritten) const
    {
        if (w_ <= 0 || h_ <= 0)
            return at;
        const TurnedBox box = BoxAt(at);
        const std::vector<CMetaFile::TextBox>& boxes = canvas_.TextBoxes();
        // The same text written at the same place before (a drawing drawn again) is this
        // text, not another. Most texts cover none, which is seen without gathering the
        // boxes: a written text clear of the text's level extent is clear of the text.
        double left = box.x, right = box.x, bottom = box.y, top = box.y;
        for (const double across : {0.0, h_})
            for (const double along : {0.0, w_}) {
                const TurnedBox corner = box.Moved(along, across);
                left = std::min(left, corner.x);
                right = std::max(right, corner.x);
                bottom = std::min(bottom, corner.y);
                top = std::max(top, corner.y);
            }
        std::optional<bool> twin;
        auto itself = [&](const Written& t) {
            if (!IsItself(box, t))
                return false;
            if (!twin)
                twin = twinWritten();
            return !*twin;
        };
        bool covers = false;
        ForEachWritten(boxes, [&](const Written& t) {
            if (!covers && t.left < right && t.right > left && t.bottom < top && t.top > bottom)
                covers = Covers(box, t.box) && !itself(t);
        });
        if (!covers)
            return at;
        std::vector<TurnedBox> others;
        others.reserve(boxes.size());
        ForEachWritten(boxes, [&](const Written& t) {
            if (!itself(t))
                others.push_back(t.box);
        });
        // It moves along its line up to twice its length and height each way, stays within
        // kNearLine heights of its dimension line (or as near as it was placed) and within the
        // drawing and its own place, kNearLine heights round them, as a note and a DXF file's
        // texts do (a text at the drawing's edge may step past it along its line), and stands
        // apart from the texts it moves past by as much as screen and page, which print each
        // text at its whole units, need.
        const double placedAway = DistanceToSegment(box, from_.X, from_.Y, to_.X, to_.Y);
        const double out = kNearLine * h_;
        const Reach reach{std::min(double(canvas_.MinX()), left) - out, std::min(double(canvas_.MinY()), bottom) - out,
                          std::max(double(canvas_.MaxX()), right) + out, std::max(double(canvas_.MaxY()), top) + out};
        const TextRoom room{.along = 2 * (w_ + h_),
                            .near = TextRoom::Near{from_.X, from_.Y, to_.X, to_.Y,
                                                   std::max(kNearLine * h_, placedAway)},
                            .reach = reach,
                            .apart = ApartOnGrid(box, 1)};
        const std::optional<TextShift> shift = FreeRoom(box, others, room);
        if (!shift)
            return at;
        return {S(double(at.X) + shift->along * u_.x + shift->across * v_.x),
                S(double(at.Y) + shift->along * u_.y + shift->across * v_.y)};
    }

private:
    // How near its dimension line a text moved stays, in its heights.
    static constexpr double kNearLine = 3;

    TurnedBox BoxAt(Vec at) const
    {
        TurnedBox b;
        b.x = double(at.X) - w_ / 2 * u_.x;
        b.y = double(at.Y) - w_ / 2 * u_.y;
        b.ux = u_.x;
        b.uy = u_.y;
        b.vx = v_.x;
        b.vy = v_.y;
        b.length = w_;
        b.height = h_;
        return b;
    }

    // A text already written: its box grown by its descent on every side, the corners the
    // text object reported and their level extent.
    struct Written {
        TurnedBox box;
        Pt corners[4];
        int count = 0;
        double left = 0, bottom = 0, right = 0, top = 0;
    };

    // Each text written on the canvas, read as one box (a turned text reports its two
    // diagonals: CMetaFile::ForEachText).
    template <class F>
    static void ForEachWritten(const std::vector<CMetaFile::TextBox>& boxes, F&& f)
    {
        CMetaFile::ForEachText(boxes, [&](const CMetaFile::WrittenText& w) {
            Written t;
            t.box = w.Inked();
            for (int k = 0; k < w.count; ++k) {
                const CMetaFile::TextBox& b = w.reported[std::size_t(k)];
                t.corners[t.count++] = {b.x1, b.y1};
                t.corners[t.count++] = {b.x2, b.y2};
            }
            t.left = t.right = t.box.x;
            t.bottom = t.top = t.box.y;
            for (const double across : {0.0, t.box.height})
                for (const double along : {0.0, t.box.length}) {
                    const TurnedBox c = t.box.Moved(along, across);
                    t.left = std::min(t.left, c.x);
                    t.right = std::max(t.right, c.x);
                    t.bottom = std::min(t.bottom, c.y);
                    t.top = std::max(t.top, c.y);
                }
            f(t);
        });
    }

    // Whether every corner the written text reported is a corner of the text's box.
    bool IsItself(const TurnedBox& box, const Written& t) const
    {
        const double near = kSamePlace * h_;
        auto corner = [&](double x, double y) {
            for (const double along : {0.0, w_})
                for (const double across : {0.0, h_}) {
                    const TurnedBox c = box.Moved(along, across);
                    if (std::fabs(c.x - x) <= near && std::fabs(c.y - y) <= near)
                        return true;
                }
            return false;
        };
        for (int i = 0; i < t.count; ++i)
            if (!corner(t.corners[i].x, t.corners[i].y))
                return false;
        return true;
    }

    struct Dir {
        double x = 0, y = 0;
    };
    const CMetaFile& canvas_;
    double w_, h_;
    Vec from_, to_;
    Dir u_, v_;
};

} // namespace

void DimText(const DimensionContext& ctx, const std::string& length, float DimTextSize, float Angle,
             int32_t FlipText, std::optional<int32_t> alignment)
{
    dxfwriter::DimPoints record;
    if (!DimTextInto(ctx, record, length, DimTextSize, Angle, FlipText, alignment.value_or(0)))
        return;
    platform::Guard(ctx.prompts, "DimText", [&] { Append(ctx, record); });
}

void Dimension2(const DimensionContext& ctx, int32_t Direction, int16_t Point1, int16_t Point2, float DimOffset,
                float DimAbove, float DimBelow, float DimTextSize, int16_t FlipArrows, int32_t FlipText,
                int16_t FlipSide, const std::optional<std::string>& textstring, TextAside aside)
{
    dxfwriter::DimPoints record;
    record.reserve(dxfwriter::kDimRecordItems);
    platform::Guard(ctx.prompts, "Dimension2", [&] {
        const PointTableRef& points = ctx.m_Points;
        Need(ctx.colDimPoints);
        CDrawFX& fx = Need(ctx.m_DrawFX);
        const float scalefactor = Need(ctx.scalefactor);
        Strokes strokes(fx, record, scalefactor);

        const Vec p1{points.X(Point1), points.Y(Point1)};
        const Vec p2{points.X(Point2), points.Y(Point2)};
        const bool aligned = Direction == kDimAligned;
        const float L = MeasuredLength(Direction, p1, p2);
        // The real length in the converter's present form unless given.
        const std::string text =
            textstring ? *textstring : Need(ctx.MzrConverter1).Inch2Mezur(double(S(double(L) / scalefactor)));
        const DimAngle angle = AngleOf(Direction, p1, p2);
        const float theta = angle.theta;

        // Offsets along the dimension (A) and towards its side (O, E).
        const double side = double(theta) + kQuarterTurn;
        const Vec A = AngleDistance(theta, DimAbove);
        const Vec O = AngleDistance(side, DimOffset);
        const Vec E = AngleDistance(side, DimAbove);
        const Extensions below = ExtensionsBelow(aligned, angle.delta, p1, p2, DimBelow);
        const Vec B1 = AngleDistance(side, below.below1);
        const Vec B2 = AngleDistance(side, below.below2);
        const Vec D1{S(double(p1.X) + O.X + B1.X), S(double(p1.Y) + O.Y + B1.Y)};
        const Vec D2{S(double(p2.X) + O.X + B2.X), S(double(p2.Y) + O.Y + B2.Y)};

        // Extension lines: from DimOffset off each point to DimAbove past the line.
        strokes.Segment(p1 + O, B1 + E);
        strokes.Segment(p2 + O, B2 + E);
        KeepExtent(ctx, Direction);

        // Short dimensions put their arrows outside.
        if (FlipArrows != 1 && double(L) <= 2.5 * DimTextSize)
            FlipArrows = 1;
        const bool outside = FlipArrows == 1;
        if (!outside) {
            fx.SetEntryMode(0);
            points.X(33) = D1.X;
            points.Y(33) = D1.Y;
            strokes.Line(D1, D2);
        } else {
            strokes.Segment(D1, -A);
            strokes.Segment(D2, A);
        }
        Arrowheads(strokes, D1, D2, theta, DimAbove, outside);

        const CMetaFile& canvas = Need(ctx.m_MetaFile);
        const Handle fontPlaced = canvas.MeasuringFont();
        std::optional<float> widthPlaced;
        const Vec placed = TextPoint(ctx, fx,
                                     {.Direction = Direction, .p1 = p1, .p2 = p2, .D1 = D1, .D2 = D2, .O = O, .L = L,
                                      .delta = angle.delta, .outside = outside},
                                     text, DimOffset, DimAbove, DimTextSize, FlipText, FlipSide, aside, widthPlaced);
        // Measured in the font it is written in; a size no font takes is the text's own
        // error, shown where it is written. The text object's bounds take that measure too
        // where it writes on the same canvas.
        Vec T = placed;
        const double size = common::RoundHalfEven(DimTextSize);
        bool heightSet = false;
        std::optional<CTextFX::Extent> measured;
        if (!text.empty() && std::isfinite(size) && std::fabs(size) < 2147483647.0) {
            CTextFX& textFX = Need(ctx.m_TextFX);
            textFX.SetFontHeight(common::ToInt32(size));
            heightSet = true;
            // The width the text point was placed by is this width where it was measured on
            // this canvas in the font it measures in still (the height was that already).
            const bool placedInThisFont =
                widthPlaced && fx.Canvas() == &canvas && canvas.MeasuringFont() == fontPlaced;
            const CTextFX::Extent extent{
                common::RoundHalfEven(placedInThisFont ? *widthPlaced : canvas.TextWidth(text)),
                common::RoundHalfEven(canvas.TextHeight(text))};
            if (textFX.Canvas() == &canvas)
                measured = extent;
            const double degrees = double(TextAngle(theta, FlipText)) * kDegreesPerRadian * Need(ctx.m_TextAngleSign);
            T = TextClearing(canvas, extent, double(S(degrees)), D1, D2)
                    .Clear(placed, [&] {
                        return TwinWritten(*ctx.colDimPoints, record, text, placed, scalefactor,
                                           kSamePlace * extent.height);
                    });
        }
        points.X(10) = T.X;
        points.Y(10) = T.Y;

        // The text; its own errors are shown by it, and then nothing is appended.
        if (!DimTextInto(ctx, record, text, DimTextSize, theta, FlipText, CTextFX::kCentreBaseline, heightSet,
                         measured ? &*measured : nullptr))
            return;
        Append(ctx, record);
    });
}

} // namespace drawing
