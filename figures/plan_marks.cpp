#include "figures/plan_marks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "common/error.h"
#include "common/numbers.h"
#include "document/document.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "drawing/dimension.h"
#include "drawing/font_engine.h"
#include "drawing/text_room.h"
#include "engine/rezude.h"
#include "figures/drawing_steps.h"
#include "figures/rezude_notes.h"

namespace figures {

namespace {

using drawing::CTextFX;

using common::single::S;

// The statements of the marks: text settings, texts, jack lines and dimensions, one step each.
class Marks {
public:
    Marks(document::DocumentState& state, document::StepRunner& run) : state_(state), run_(run) {}

    drawing::CDrawFX& FX() const { return Need(state_.m_DrawFX); }
    drawing::CTextFX& TX() const { return Need(state_.m_TextFX); }
    document::PointXY& P(int n) const { return state_.m_Points.at(static_cast<std::size_t>(n)); }
    document::DocumentState& State() const { return state_; }

    template <class F>
    bool Step(F&& f)
    {
        return run_(std::forward<F>(f));
    }

    void Align(int32_t align) { Step([&] { TX().SetTextAlign(align); }); }
    void Angle(float degrees) { Step([&] { TX().SetAngle(degrees); }); }
    // FontHeight := CLng(height).
    void Height(double height) { Step([&] { TX().SetFontHeight(common::ToInt32(height)); }); }

    struct TextAt {
        std::string text;
        double x = 0, y = 0;
    };
    // One text: `what` gives it with its anchor, worked out inside the step.
    template <class What>
    void Write(What&& what)
    {
        Step([&] {
            const TextAt t = what();
            TX().TextLine(t.text, S(t.x), S(t.y));
        });
    }

    void Dimension(const drawing::DimensionContext& dims, int32_t direction, int16_t point1, int16_t point2,
                   float offset, float above, float below, float textSize, int16_t flipArrows, int32_t flipText,
                   int16_t flipSide)
    {
        Step([&] {
            drawing::Dimension2(dims, direction, point1, point2, offset, above, below, textSize, flipArrows, flipText,
                                flipSide, std::nullopt);
        });
    }

    void Report(int error)
    {
        Step([&] { throw common::AppError(error); });
    }

    // A jack line: an absolute move to its foot (entry `foot`), then a line relative to it
    // (entry `end`); an entry below 0 is not kept. A line the rules leave out is not drawn;
    // its end entry is the foot moved by the line all the same.
    void Jack(const JackLine& line, const LayoutRules& rules, int foot = -1, int end = -1)
    {
        Step([&] { FX().SetEntryMode(0); });
        Step([&] {
            FX().MoveToPoint(line.footX, line.footY);
            if (foot >= 0)
                Store(foot);
        });
        if (!DrawsJack(line, rules)) {
            if (end >= 0)
                Step([&] { P(end) = {S(double(line.footX) + line.dx), S(double(line.footY) + line.dy)}; });
            return;
        }
        Step([&] { FX().SetEntryMode(1); });
        Step([&] {
            FX().DrawLine(line.dx, line.dy);
            if (end >= 0)
                Store(end);
        });
    }

private:
    void Store(int n) const
    {
        const drawing::SinglePoint p = FX().GetLastPoint();
        P(n) = {p.X, p.Y};
    }

    document::DocumentState& state_;
    document::StepRunner& run_;
};

bool Refused(const OctagonJackLayout& jacks, const LayoutRules& rules)
{
    return rules.countedLayoutsOnly && jacks.count.error != 0;
}

std::string Length(const document::DocumentState& s, float value)
{
    return s.MzrConverter1.Inch2Mezur(double(value));
}

// A text's length on the canvas in the font set up.
TextLength CanvasLength(const document::DocumentState& s)
{
    return [&s](const std::string& text) { return double(Need(s.m_MetaFile).TextWidth(text)); };
}

} // namespace

bool DrawsJack(const JackLine& line, const LayoutRules& rules)
{
    return !rules.cutLengthsOnly || line.dx > 0 || line.dy > 0;
}

bool WritesLabel(float value)
{
    return value > 0;
}

namespace {

// The room a length label takes on its side's title line: its length as `measure` gives it
// and half a text height, or 0 where none stands within a text height of that line.
double LabelOnTitleLine(const LayoutSide& side, double height, const std::function<std::string(float)>& lengthText,
                        const TextLength& measure)
{
    if (!side.title)
        return 0;
    for (const JackLabel& l : side.labels)
        if (WritesLabel(l.value) && std::fabs(double(l.mark) - side.title->mark) < height)
            return measure(lengthText(l.value)) + 0.5 * height;
    return 0;
}

} // namespace

double HipEndTitleDrop(const HipJackLayout& lay, double height, const std::function<std::string(float)>& lengthText,
                       const TextLength& measure)
{
    return LabelOnTitleLine(lay.hipEnd, height, lengthText, measure);
}

double MainTitleShift(const HipJackLayout& lay, double height, const std::function<std::string(float)>& lengthText,
                      const TextLength& measure)
{
    return LabelOnTitleLine(lay.main, height, lengthText, measure);
}

double CommonsTitleRise(const HipJackLayout& lay, double step, double height)
{
    if (!lay.main.title || lay.main.title->title != LayoutTitle::Commons)
        return 0;
    std::vector<double> baselines;
    for (const JackLabel& l : lay.main.labels)
        if (WritesLabel(l.value))
            baselines.push_back(double(l.mark) - step / 4);
    std::sort(baselines.begin(), baselines.end());
    const double placed = double(lay.main.title->mark) + step / 2;
    double at = placed;
    for (const double b : baselines)
        if (std::fabs(b - at) < height)
            at = b + 1.1 * height;
    return at - placed;
}

int32_t LabelHeight(double textSize, double pitch, const LayoutRules& rules)
{
    if (rules.labelsFitSpacing && pitch > 0 && pitch < textSize)
        return common::ToInt32(pitch);
    return common::ToInt32(textSize);
}

// ---- hip plan -----------------------------------------------------------------------------------

void HipPlanMarks(document::DocumentState& s, document::StepRunner& run, const drawing::DimensionContext& dims,
                  const CRezude& r, const MarkSizes& sizes, const TextOf& hipEndSlope, const TextOf& mainSlope,
                  bool lastCommon)
{
    Marks m(s, run);
    auto P = [&](int n) { return m.P(n); };
    const double T = s.m_DimTextSize;
    m.Height(1.25 * T);
    int32_t f1 = 0;
    m.Step([&] { f1 = m.TX().FontHeight(); });
    const int32_t f2 = common::ToInt32(T);

    // The slopes: the hip end's on the ridge line a quarter of the way up, the main roof's
    // between the ridge line and the right eave.
    m.Write([&] { return Marks::TextAt{hipEndSlope(), P(2).X, (double(P(0).Y) + P(2).Y) / 4}; });
    m.Align(CTextFX::kCentreTop);
    m.Write([&] { return Marks::TextAt{mainSlope(), (double(P(1).X) + P(2).X) / 2, double(P(4).Y) - 2.0 * f1}; });

    // The hip's plan angles: the first reading upward outside the left eave, the second below
    // the hip-end eave.
    m.Align(CTextFX::kCentreBottom);
    m.Height(f2);
    m.Angle(90);
    m.Align(CTextFX::kLeftBottom);
    m.Write([&] { return Marks::TextAt{AngleNoteText(r.HipAngle1()), -f2 / 4.0, double(P(7).Y) + f2}; });
    m.Angle(0);
    m.Align(CTextFX::kLeftTop);
    m.Write([&] { return Marks::TextAt{AngleNoteText(r.HipAngle2()), double(P(7).X) + f2, -f2 / 2.0}; });
    m.Align(CTextFX::kCentreBottom);

    m.Step([&] { m.FX().SetPenColor(s.m_dimcolor); });
    const float O = sizes.offset, A = sizes.above, B = sizes.below;
    const float sf = s.scalefactor;
    m.Dimension(dims, 3, 2, 8, O, A, S(2.0 * B + double(r.Overhang()) * sf), s.m_DimTextSize, 0, 1, 0);
    m.Dimension(dims, 1, 8, 7, O, A, S(2.0 * B + double(r.HipEndOverhang()) * sf), s.m_DimTextSize, 0, 1, 1);
    if (lastCommon) {
        m.Height(1.25 * s.m_DimTextSize);
        m.Align(CTextFX::kCentreBottom);
        m.Write([&] { return Marks::TextAt{"Last Common", (double(P(0).X) + P(2).X) / 2, P(16).Y}; });
        m.Align(CTextFX::kCentreBottom);
        m.Height(f2);
        m.Dimension(dims, 3, 7, 16, O, A, S(2.0 * B), s.m_DimTextSize, 0, 0, 1);
    }
}

// ---- hip layout ---------------------------------------------------------------------------------

HipLayoutInput HipLayoutInputOf(document::Document& doc, const CRezude& r)
{
    HipLayoutInput in = HipLayoutInputOf(r, doc.state.SlopeDenominator);
    in.mode = HipLayoutModeOf(doc.state);
    in.overhangIncluded = doc.state.Checked(document::Mark::mnuHipLayoutJackMeasurement);
    in.lastCommon = doc.panel.chkLastCommon().Value() != 0;
    if (in.lastCommon)
        in.lastCommonDistance = S(doc.panel.FtLastCommon().Value());
    return in;
}

HipJackLayout LayoutOnHipEnd(document::Document& doc, const CRezude& r)
{
    const document::DocumentState& s = doc.state;
    auto P = [&](int n) { return s.m_Points.at(static_cast<std::size_t>(n)); };
    return LayoutHipJacks(HipLayoutInputOf(doc, r),
                          {P(0).X, P(0).Y, P(1).X, P(2).X, P(2).Y, P(7).X, P(7).Y, s.scalefactor});
}

void DrawHipJacks(document::DocumentState& s, document::StepRunner& run, const HipJackLayout& lay,
                  const LayoutRules& rules)
{
    Marks m(s, run);
    // A spacing below 1 lays out nothing: one message, then the rest.
    for (int error : lay.errors)
        m.Report(error);
    if (!lay.drawn)
        return;
    const LayoutSide* sides[2] = {&lay.hipEnd, &lay.main};
    for (int n = 0; n < 2; ++n) {
        const LayoutSide& side = *sides[n];
        m.Jack(side.first, rules, 15 + 2 * n, 16 + 2 * n);
        for (const JackLine& line : side.jacks)
            m.Jack(line, rules);
        if (side.stoppedAt) {
            m.Step([&] { m.FX().SetEntryMode(0); });
            m.Step([&] { m.FX().MoveToPoint(side.stoppedAt->footX, side.stoppedAt->footY); });
        }
    }
}

void HipLayoutMarks(document::DocumentState& s, document::StepRunner& run, const drawing::DimensionContext& dims,
                    const MarkSizes& sizes, const TextOf& mainSlope, const TextOf& hipEndSlope,
                    const LayoutRules& rules)
{
    Marks m(s, run);
    auto P = [&](int n) { return m.P(n); };
    m.Height(1.25 * s.m_DimTextSize);
    m.Align(CTextFX::kCentreBaseline);
    m.Write([&] { return Marks::TextAt{mainSlope(), 0.75 * P(rules.mainSlopeEntry).X, double(P(2).Y) + sizes.offset}; });
    m.Align(CTextFX::kLeftBottom);
    m.Write([&] {
        return Marks::TextAt{hipEndSlope(), double(P(2).X) + sizes.offset, (double(P(0).Y) + P(2).Y) / 4};
    });

    m.Height(s.m_DimTextSize);
    m.Angle(0);
    m.Step([&] { m.FX().SetPenColor(s.m_dimcolor); });
    m.Dimension(dims, 3, 2, 1, sizes.offset, sizes.above, S(2.0 * sizes.below), s.m_DimTextSize, 0, 1, 0);
    m.Dimension(dims, 1, 4, 5, sizes.offset, sizes.above, sizes.below, s.m_DimTextSize, 0, 0, 1);
    m.Angle(90);
    m.Align(CTextFX::kRightBaseline);
}

void HipLayoutLabels(document::Document& doc, document::StepRunner& run, const CRezude& r, const HipJackLayout& lay,
                     const LayoutRules& rules)
{
    document::DocumentState& s = doc.state;
    Marks m(s, run);
    auto P = [&](int n) { return m.P(n); };
    const double D = s.m_DimTextSize;
    // Labels no higher than the jacks are apart (the rules'); the notes at the full height.
    const bool fit = rules.labelsFitSpacing && lay.drawn;
    // The hip end's upright texts, each from its top down its length, across from its ascent
    // left of its baseline to its descent right of it.
    std::vector<drawing::TurnedBox> upright;
    auto keepUpright = [&](const std::string& text, double base, double top) {
        const drawing::FontMetricsF font = drawing::MetricsOf(m.TX().FontRecord());
        const double length = Need(s.m_MetaFile).TextWidth(text);
        upright.push_back(drawing::LevelBox(base - font.ascent, top - length, base + font.descent, top));
    };
    if (fit)
        m.Step([&] { m.TX().SetFontHeight(LabelHeight(D, double(r.spacing()) * s.scalefactor, rules)); });
    if (lay.drawn) {
        // The hip end: upright, a quarter text height right of each jack, ending one text
        // height under the hip-end eave.
        // The title beyond the label on its line, where one stands there.
        if (lay.hipEnd.title)
            m.Write([&] {
                const double drop = HipEndTitleDrop(lay, D, [&](float v) { return Length(s, v); }, CanvasLength(s));
                const Marks::TextAt t{LayoutTitleText(lay.hipEnd.title->title), lay.hipEnd.title->mark + D / 4,
                                      P(0).Y - D - drop};
                keepUpright(t.text, t.x, t.y);
                return t;
            });
        for (const JackLabel& l : lay.hipEnd.labels)
            if (WritesLabel(l.value))
                m.Write([&] {
                    const Marks::TextAt t{Length(s, l.value), l.mark + D / 4, P(0).Y - D};
                    keepUpright(t.text, t.x, t.y);
                    return t;
                });
        // The main roof: level, ending one text height left of the side eave, a quarter text
        // height under each jack ("Commons" half a text height over the ridge end's line).
        // The title steps left, half a text height past, of a text written on its line: the
        // main slope, centred over the ridge end at 0.75 of the main roof's width, reaches past
        // the side eave where the texts are high against that width (a hip end far flatter
        // than the main roof draws a canvas many times deeper than wide).
        m.Angle(0);
        m.Align(CTextFX::kRightBaseline);
        if (lay.main.title)
            m.Write([&] {
                const bool commons = lay.main.title->title == LayoutTitle::Commons;
                const double shift = MainTitleShift(lay, D, [&](float v) { return Length(s, v); }, CanvasLength(s));
                const double rise = CommonsTitleRise(lay, D, m.TX().FontHeight());
                const std::string text = LayoutTitleText(lay.main.title->title);
                const double x = P(0).X - D - shift;
                const double y = commons ? lay.main.title->mark + D / 2 + rise : lay.main.title->mark - D / 4;
                // Where none is there the title keeps its place as worked out, not made a Single.
                const float clear = NoteClearX(Need(s.m_MetaFile), text, false, false, x, y, D / 2);
                return Marks::TextAt{text, clear == common::ToSingle(x) ? x : double(clear), y};
            });
        for (const JackLabel& l : lay.main.labels)
            if (WritesLabel(l.value))
                m.Write([&] { return Marks::TextAt{Length(s, l.value), P(0).X - D, l.mark - D / 4}; });
    }

    // The notes, a column under the hip-end eave right of the ridge end.
    if (fit)
        m.Height(D);
    m.Angle(0);
    m.Align(CTextFX::kLeftTop);
    std::vector<LayoutNote> notes;
    m.Step([&] {
        HipLayoutNotesInput in;
        in.mode = HipLayoutModeOf(s);
        in.overhangIncluded = s.Checked(document::Mark::mnuHipLayoutJackMeasurement);
        in.chkLastCommon = doc.panel.chkLastCommon().Value();
        if (rules.greyLastCommonChecked && in.chkLastCommon != 0)
            in.chkLastCommon = 1;
        if (in.chkLastCommon == 1)
            in.lastCommonText = doc.panel.FtLastCommon().Text();
        in.m_OverhangDifference = r.m_OverhangDifference;
        in.m_HipOffset = r.m_HipOffset;
        in.m_WallHeightDifference = r.m_WallHeightDifference;
        notes = HipLayoutNotes(in, [&](float value) { return Length(s, value); });
    });
    // One row a line of the font under the other: the font is D made whole, which can be
    // higher than D. The column steps right, a quarter height past them, of the hip end's
    // upright texts any of its rows reaches into (the jacks' lengths and the title right of
    // the ridge end), their part under the baseline included: each row grown by the slack of
    // its thickness and a canvas unit (ApartOnGrid), as the column and the labels are each
    // written at whole units: a label a hair or less than a unit short of the column's left
    // edge, which the rule alone reads as apart, prints into it where the canvas's unit is a
    // large share of the text (a small roof on paper).
    double row = D, left = 0;
    m.Step([&] {
        row = std::max(D, double(m.TX().FontHeight()));
        left = double(P(2).X) + D / 2;
        const drawing::CMetaFile& canvas = Need(s.m_MetaFile);
        // Each step passes the texts one row covers; a further row may then cover another.
        for (std::size_t pass = 0; pass <= upright.size(); ++pass) {
            double step = 0;
            for (const LayoutNote& n : notes) {
                const double top = double(P(0).Y) - n.line * row;
                const drawing::TurnedBox box = drawing::LevelBox(left, top - canvas.TextHeight(n.text),
                                                                 left + canvas.TextWidth(n.text), top);
                const double apart = drawing::ApartOnGrid(box, 1);
                step = std::max(step,
                                drawing::PastTexts(box.Grown(apart), upright, 1, 0, std::max(0.0, D / 4 - apart)));
            }
            if (step == 0)
                break;
            left += step;
        }
    });
    for (const LayoutNote& n : notes)
        m.Write([&] { return Marks::TextAt{n.text, left, P(0).Y - n.line * row}; });
}

// ---- octagon ------------------------------------------------------------------------------------

void OctagonPlanDimensions(document::StepRunner& run, const drawing::DimensionContext& dims, const MarkSizes& sizes,
                           float textSize)
{
    auto dimension = [&](int32_t direction, int16_t p1, int16_t p2, int32_t flipText) {
        run([&] {
            drawing::Dimension2(dims, direction, p1, p2, sizes.offset, sizes.above, sizes.below, textSize, 0, flipText,
                                0, std::nullopt);
        });
    };
    dimension(1, 5, 4, 0);
    dimension(1, 4, 0, 0);
    dimension(2, 0, 5, 1);
}

OctagonJackLayout LayoutOnOctagon(const document::DocumentState& s, const CRezude& r)
{
    auto P = [&](int n) { return s.m_Points.at(static_cast<std::size_t>(n)); };
    return LayoutOctagonJacks({r.spacing(), r.Thickness(), r.m_AdjSpanWithOverhang, r.Length2(), r.CommonDifference()},
                              {P(2).X, P(3).X, P(2).Y, s.scalefactor});
}

void DrawOctagonJacks(document::DocumentState& s, document::StepRunner& run, const OctagonJackLayout& jacks,
                      const LayoutRules& rules)
{
    Marks m(s, run);
    if (jacks.count.error)
        m.Report(jacks.count.error);
    if (Refused(jacks, rules))
        return;
    m.Jack(jacks.left, rules, 9, 10);
    for (const JackLine& line : jacks.leftJacks)
        m.Jack(line, rules);
    m.Jack(jacks.right, rules, 11, 12);
    for (const JackLine& line : jacks.rightJacks)
        m.Jack(line, rules);
}

void OctagonLayoutMarks(document::DocumentState& s, document::StepRunner& run, const drawing::DimensionContext& dims,
                        const OctagonJackLayout& jacks, const MarkSizes& sizes, const LayoutRules& rules)
{
    Marks m(s, run);
    auto P = [&](int n) { return m.P(n); };
    const double D = s.m_DimTextSize;
    // Outside the lower left side: the negative sizes turn it outward.
    m.Dimension(dims, 1, 2, 1, S(-1.5 * sizes.offset), -sizes.above, S(-2.0 * sizes.below), s.m_DimTextSize, 0, 0, 0);
    // The lengths upright under the jacks: left of each left jack, right of each right one;
    // no higher than the jacks are apart (the rules').
    const bool fit = rules.labelsFitSpacing && jacks.leftLabels.size() > 1;
    if (fit)
        m.Step([&] {
            m.TX().SetFontHeight(
                LabelHeight(D, std::fabs(double(jacks.leftLabels[1].mark) - jacks.leftLabels[0].mark), rules));
        });
    m.Angle(90);
    m.Align(CTextFX::kRightBaseline);
    const bool refused = Refused(jacks, rules);
    for (const JackLabel& l : jacks.leftLabels)
        if (!refused && WritesLabel(l.value))
            m.Write([&] { return Marks::TextAt{Length(s, l.value), l.mark, P(2).Y - D}; });
    m.Align(CTextFX::kRightTop);
    for (const JackLabel& l : jacks.rightLabels)
        if (!refused && WritesLabel(l.value))
            m.Write([&] { return Marks::TextAt{Length(s, l.value), l.mark, P(2).Y - D}; });
    if (fit)
        m.Height(D);
    m.Angle(0);
    m.Align(CTextFX::kLeftBottom);
    m.Write([&] {
        return Marks::TextAt{"* jacks are measured along longest edge", double(P(0).X) + D, double(P(0).Y) + D / 2};
    });
}

} // namespace figures
