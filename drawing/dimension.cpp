#include "drawing/dimension.h"

#include <cmath>

#include "common/error.h"
#include "common/numbers.h"
#include "controls/core/mzr_converter.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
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
constexpr int32_t kErrObjectNotSet = 91;

float S(double v) { return common::ToSingle(v); }

struct Vec {
    float X = 0;
    float Y = 0;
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

template <class T>
T& Need(T* object)
{
    if (!object)
        throw common::AppError(kErrObjectNotSet);
    return *object;
}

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
bool DimTextInto(const DimensionContext& ctx, dxfwriter::DimPoints& record, const std::string& length,
                 float DimTextSize, float Angle, int32_t FlipText, int32_t alignment)
{
    return platform::Guard(ctx.prompts, "DimText", [&] {
        const char* justification = Justification(alignment);
        CTextFX& textFX = Need(ctx.m_TextFX);
        const float scalefactor = Need(ctx.scalefactor);
        const int16_t sign = Need(ctx.m_TextAngleSign);

        float angle = Angle;
        switch (FlipText) {
        case 1: angle = S(double(angle) - 3.14159265358979); break;
        case 2: angle = S(double(angle) + 1.570796326794895); break;
        case 3: angle = S(double(angle) - 1.570796326794895); break;
        default: break;
        }
        if (double(angle) > 6.2831855)
            angle = S(double(angle) - 6.28318530717958);

        const float x = ctx.m_Points.X(10);
        const float y = ctx.m_Points.Y(10);
        float recordedAngle = 0;
        if (!length.empty()) {
            textFX.SetTextAlign(alignment);
            textFX.SetFontHeight(common::ToInt32(common::RoundHalfEven(DimTextSize)));
            const KeptAngle kept(textFX);
            textFX.SetAngle(S(double(angle) * kDegreesPerRadian * sign));
            recordedAngle = textFX.Angle();
            textFX.TextLine(length, x, y);
        }
        record.push_back(Real(x, scalefactor));
        record.push_back(Real(y, scalefactor));
        record.emplace_back(length);
        record.emplace_back(recordedAngle);
        record.emplace_back(justification);
    });
}

void Append(const DimensionContext& ctx, const dxfwriter::DimPoints& record)
{
    std::optional<dxfwriter::DimPoints>& collection = Need(ctx.colDimPoints);
    if (!collection)
        collection.emplace();
    collection->insert(collection->end(), record.begin(), record.end());
}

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
        auto add = [&](Vec p) {
            record.push_back(Real(p.X, scalefactor));
            record.push_back(Real(p.Y, scalefactor));
        };
        auto addLast = [&] { add({fx.LastX(), fx.LastY()}); };

        const Vec p1{points.X(Point1), points.Y(Point1)};
        const Vec p2{points.X(Point2), points.Y(Point2)};
        const bool aligned = Direction == kDimAligned;

        // 1. The measured length.
        float L = 0;
        const double dx = double(p2.X) - p1.X;
        const double dy = double(p2.Y) - p1.Y;
        if (aligned)
            L = S(std::sqrt(dx * dx + dy * dy));
        else if (Direction == kDimHorizontal)
            L = S(std::fabs(dx));
        else if (Direction == kDimVertical)
            L = S(std::fabs(dy));

        // 2. The text: the real length in the converter's present form unless given.
        const std::string text =
            textstring ? *textstring : Need(ctx.MzrConverter1).Inch2Mezur(double(S(double(L) / scalefactor)));

        // 3. The angle of the dimension. Aligned ones run between -90 and 90 degrees whichever
        // point comes first, so their side is always that of growing y; horizontal and
        // vertical ones take their side from the order of the points.
        float theta = 0;
        float delta = 0;
        auto set = [&](float radians, float degrees) {
            theta = radians;
            delta = degrees;
        };
        if (aligned) {
            if (p1.X == p2.X) {
                if (p1.Y < p2.Y)
                    set(1.5707964f, 90);
                else if (p1.Y > p2.Y)
                    set(4.712389f, 270);
            } else if (p1.Y == p2.Y) {
                if (p1.X > p2.X)
                    set(3.1415927f, 180);
            } else {
                theta = S(std::atan((double(p1.Y) - p2.Y) / (double(p1.X) - p2.X)));
                delta = S(double(theta) * kDegreesPerRadian);
            }
        } else if (Direction == kDimHorizontal) {
            if (p1.X > p2.X)
                set(3.1415927f, 180);
        } else if (Direction == kDimVertical) {
            if (p1.Y < p2.Y)
                set(1.5707964f, 90);
            else if (p1.Y > p2.Y)
                set(4.712389f, 270);
        }

        // 4. Offsets along the dimension (A) and towards its side (O, E).
        const double side = double(theta) + kQuarterTurn;
        const Vec A = AngleDistance(theta, DimAbove);
        const Vec O = AngleDistance(side, DimOffset);
        const Vec E = AngleDistance(side, DimAbove);

        // 5. The point farther from the dimension line gets the longer extension line, so
        // that both end on one line.
        float below1 = DimBelow;
        float below2 = DimBelow;
        if (!aligned) {
            if (delta == 0) {
                if (p1.Y > p2.Y)
                    below2 = S(double(p1.Y) - p2.Y + below1);
                else if (p1.Y < p2.Y)
                    below1 = S(double(p2.Y) - p1.Y + below2);
            } else if (delta == 180) {
                if (p1.Y > p2.Y)
                    below1 = S(double(p1.Y) - p2.Y + below2);
                else if (p1.Y < p2.Y)
                    below2 = S(double(p2.Y) - p1.Y + below1);
            } else if (delta == 90) {
                if (p1.X > p2.X)
                    below1 = S(double(p1.X) - p2.X + below2);
                else if (p1.X < p2.X)
                    below2 = S(double(p2.X) - p1.X + below1);
            } else if (delta == 270) {
                if (p1.X > p2.X)
                    below2 = S(double(p1.X) - p2.X + below1);
                else if (p1.X < p2.X)
                    below1 = S(double(p2.X) - p1.X + below2);
            }
        }
        const Vec B1 = AngleDistance(side, below1);
        const Vec B2 = AngleDistance(side, below2);
        const Vec D1{S(double(p1.X) + O.X + B1.X), S(double(p1.Y) + O.Y + B1.Y)};
        const Vec D2{S(double(p2.X) + O.X + B2.X), S(double(p2.Y) + O.Y + B2.Y)};

        // A segment from an absolute start along a relative step.
        auto segment = [&](Vec start, Vec step) {
            fx.SetEntryMode(0);
            fx.MoveToPoint(start.X, start.Y);
            addLast();
            fx.SetEntryMode(1);
            fx.DrawLine(step.X, step.Y);
            addLast();
        };

        // 6. Extension lines: from DimOffset off each point to DimAbove past the line.
        segment(p1 + O, B1 + E);
        segment(p2 + O, B2 + E);

        // 7. The extent of the drawing so far, for the callers that place things beyond it.
        const CMetaFile& meta = Need(ctx.m_MetaFile);
        if (aligned)
            points.Y(12) = meta.MaxY();
        else if (Direction == kDimHorizontal)
            points.Y(11) = meta.MaxY();
        else if (Direction == kDimVertical)
            points.X(12) = meta.MaxX();

        // 8. Short dimensions put their arrows outside.
        if (FlipArrows != 1 && double(L) <= 2.5 * DimTextSize)
            FlipArrows = 1;
        const bool outside = FlipArrows == 1;

        // 9. The dimension line, or the two outer tails.
        if (!outside) {
            fx.SetEntryMode(0);
            points.X(33) = D1.X;
            points.Y(33) = D1.Y;
            add(D1);
            fx.DrawLine(D1.X, D1.Y, D2.X, D2.Y);
            addLast();
            add(D1);
            add(D2);
        } else {
            segment(D1, -A);
            segment(D2, A);
        }

        // 10. The arrowheads.
        const Vec G1 = AngleDistance(double(theta) + kBarbAngle, DimAbove);
        const Vec G2 = AngleDistance(double(theta) - kBarbAngle, DimAbove);
        const Vec G3 = AngleDistance(double(theta) + kBackBarbAngle, DimAbove);
        const Vec G4 = AngleDistance(double(theta) - kBackBarbAngle, DimAbove);
        if (!outside) {
            segment(D1, G1);
            segment(D1, G2);
            segment(D2, G3);
            segment(D2, G4);
        } else {
            segment(D1, G3);
            segment(D1, G4);
            segment(D2, G1);
            segment(D2, G2);
        }

        // 11. The text point.
        Vec T{S((double(D1.X) + D2.X) / 2), S((double(D1.Y) + D2.Y) / 2)};
        if (aligned) {
            T = T + O;
            if (p1.X > p2.X)
                T = T + O;
        } else if (Direction == kDimHorizontal) {
            if (delta == 180) {
                if (FlipText == 1 && FlipSide == 1) {
                    T.Y = S(double(T.Y) + 1.25 * O.Y - DimTextSize);
                    points.Y(11) = T.Y;
                } else {
                    T = T - O;
                }
            }
        } else if (Direction == kDimVertical) {
            if (FlipText <= 1)
                T = delta == 90 ? T + O : T - O;
        }
        if (FlipText != 0)
            T.Y = S(double(T.Y) - double(DimTextSize) / 2);
        if (outside && FlipText >= 2 && 1.5 * DimTextSize > double(L))
            T.Y = S(double(T.Y) - 2.0 * DimAbove - 2.0 * DimOffset);
        if (FlipText == 1) {
            const float width = Need(fx.Canvas()).TextWidth(text);
            if (double(L) < double(width) + 2.0 * DimAbove) {
                // The text does not fit between the arrows: beside them. The extent kept in
                // entry 12 grows only with a text moved right.
                const double shift = double(DimTextSize) + 2.5 * DimOffset;
                if (aside == TextAside::Right) {
                    T.X = S(double(T.X) + shift);
                    points.X(12) = S(double(points.X(12)) + shift);
                } else {
                    T.X = S(double(T.X) - shift);
                }
                points.X(14) = T.X;
            }
        }
        points.X(10) = T.X;
        points.Y(10) = T.Y;

        // 12. The text; its own errors are shown by it, and then nothing is appended.
        if (!DimTextInto(ctx, record, text, DimTextSize, theta, FlipText, CTextFX::kCentreBaseline))
            return;
        Append(ctx, record);
    });
}

} // namespace drawing
