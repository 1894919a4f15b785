#include "figures/hip_jack_layout.h"

#include <algorithm>
#include <cmath>

#include "common/error.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "engine/angles.h"
#include "engine/rezude.h"

namespace figures {

namespace {

using common::ToSingle;

constexpr double D(float v) { return static_cast<double>(v); }

// The 16-bit label counter's last value.
constexpr int kLabelCap = 32767;

// The layout's arithmetic with the errors it meets.
class Layout {
public:
    Layout(const HipLayoutInput& in, const HipLayoutFrame& at) : in_(in), at_(at) {}

    HipJackLayout Run();

private:
    // A step that can fail with a run-time error: the error is kept, the step gives up.
    template <class F>
    bool Try(F&& f)
    {
        try {
            f();
            return true;
        } catch (const common::AppError& e) {
            out_.errors.push_back(e.number());
            return false;
        }
    }

    // CLng(a) \ CLng(spacing) as a 16-bit count; 0 when it does not fit.
    int16_t Count(double a)
    {
        int16_t n = 0;
        Try([&] { n = common::ToInt16(double(common::ToInt32(a) / spacing_)); });
        return n;
    }
    // CLng(a) Mod CLng(spacing) = 0; false when a does not fit.
    bool Divides(float a)
    {
        bool even = false;
        Try([&] { even = common::ToInt32(a) % spacing_ == 0; });
        return even;
    }

    double Half(float angle) const
    {
        return D(in_.HipValThickness) / 2.0 / std::cos(D(angle) * engine::kDegToRad);
    }
    // The first jack of a face: run, rise by `slope`, length with the run's sign.
    FirstJack First(double run, float slope, float overhang) const
    {
        FirstJack f;
        f.run = ToSingle(run);
        f.rise = ToSingle(D(f.run) * slope / in_.SlopeDenominator);
        f.length = ToSingle(std::copysign(std::sqrt(D(f.rise) * f.rise + D(f.run) * f.run), D(f.run)));
        f.firstLength = f.length;
        const double o = overhang, orise = o * slope / in_.SlopeDenominator;
        f.overhangLength = ToSingle(std::sqrt(o * o + orise * orise));
        return f;
    }

    // One label run. value(i) is the label's value; test(i) whether the run goes on at i;
    // write(value) whether the pass writes its label; mark(i) where.
    template <class Value, class Test, class Write, class Mark>
    void Labels(LayoutSide& side, double step, Value value, Test test, Write write, Mark mark)
    {
        const int cap = step > 0 ? kLabelCap : std::max<int>(side.count, 0) + 1;
        for (int i = 0; i < cap; ++i) {
            const double v = value(i);
            if (!std::isfinite(v) || !test(i, v))
                break;
            if (write(v))
                side.labels.push_back({ToSingle(v), ToSingle(mark(i)), static_cast<int16_t>(i)});
        }
    }

    void CentreHipEnd();
    void CornerHipEnd();
    void MainFromCommon(float lastCommonFootY);
    void MainFromCorner();

    float A() const { return out_.spanWithOverhang; }
    float B() const { return out_.hipEndSpanWithOverhang; }
    double U() const { return at_.unit; }
    double Mx() const { return (D(at_.x0) + at_.x1) / 2.0; }
    bool Corner() const { return in_.mode != HipLayoutMode::Center; }
    // The allowance from a jack's layout line to its longest edge at the wall corner.
    double CornerEdge() const { return in_.mode == HipLayoutMode::Flush ? D(in_.Thickness) : in_.Thickness / 2.0; }

    const HipLayoutInput& in_;
    const HipLayoutFrame& at_;
    HipJackLayout out_;
    int32_t spacing_ = 0; // CLng(spacing), at least 1 once the layout runs
};

HipJackLayout Layout::Run()
{
    int32_t s = 0;
    if (!Try([&] { s = common::ToInt32(in_.spacing); }))
        return out_;
    if (s < 1) {
        out_.errors.push_back(common::ErrDivByZero);
        return out_;
    }
    spacing_ = s;
    out_.drawn = true;
    out_.spanWithOverhang = ToSingle(D(in_.Span) + in_.Overhang);
    out_.hipEndSpanWithOverhang = ToSingle(D(in_.HipEndSpan) + in_.HipEndOverhang);
    if (in_.lastCommon) {
        out_.lastCommonShift = ToSingle(D(in_.lastCommonDistance) - in_.HipEndSpan);
        out_.lastCommonRunShift = ToSingle(D(in_.HipEndSlope) / in_.Slope * out_.lastCommonShift);
    }

    if (Corner())
        CornerHipEnd();
    else
        CentreHipEnd();

    if (!Corner())
        MainFromCommon(ToSingle(D(at_.y2) + D(out_.lastCommonShift) * U()));
    else if (in_.lastCommon)
        MainFromCommon(ToSingle(D(at_.y7) + D(in_.lastCommonDistance) * U()));
    else
        MainFromCorner();
    return out_;
}

// The hip-end common on the centre line, then the jacks outward from it, each one spacing
// further and one step shorter; no test stops them (the last may stand on the eave corner
// with no height).
void Layout::CentreHipEnd()
{
    LayoutSide& e = out_.hipEnd;
    const double s = in_.spacing;
    e.count = Count(A());
    e.jackStep = ToSingle(s * in_.Slope / in_.HipEndSlope);
    e.first = {ToSingle(Mx()), at_.y0, 0, ToSingle(D(B()) * U())};
    for (int i = 1; i <= e.count; ++i)
        e.jacks.push_back({ToSingle(Mx() - i * s * U()), at_.y0, 0, ToSingle((D(B()) - i * D(e.jackStep)) * U())});

    e.firstJack = First((D(A()) - s + in_.Thickness / 2.0) * in_.Slope / in_.HipEndSlope - Half(in_.HipAngle2),
                        in_.HipEndSlope, in_.HipEndOverhang);
    e.title = TitleAt{LayoutTitle::EndCommon, ToSingle(Mx())};
    const double base = in_.overhangIncluded ? D(e.firstJack.length)
                                             : D(e.firstJack.length) - e.firstJack.overhangLength;
    const double step = D(in_.HipEndCommonDifference) * s;
    Labels(
        e, step, [&](int i) { return base - step * i; }, [](int, double v) { return v > 0; },
        [](double) { return true; }, [&](int i) { return Mx() - s * U() * (i + 1); });
}

// The jacks from the outermost one in the side overhang inward, one spacing apart, up to the
// centre line of the hip end (a jack on it is still drawn).
void Layout::CornerHipEnd()
{
    LayoutSide& e = out_.hipEnd;
    const double s = in_.spacing, O = in_.Overhang, Oe = in_.HipEndOverhang, OD = in_.m_OverhangDifference;
    e.count = Count(A());
    e.jackStep = ToSingle(s * in_.Slope / in_.HipEndSlope);
    const double dE = e.jackStep;
    e.overhangSteps = OverhangSteps(in_.Overhang, in_.spacing);
    const int k = e.overhangSteps;
    const double height = OD < 0 ? std::fabs(D(in_.m_HipOffset)) + Oe - k * dE : Oe - OD - k * dE;
    e.first = {ToSingle(D(at_.x0) + (O - k * s) * U()), at_.y0, 0, ToSingle(height * U())};
    for (int i = 1; i <= e.count; ++i) {
        const float foot = ToSingle(D(at_.x0) + (O - k * s + i * s) * U());
        if (foot > at_.x2) {
            e.stoppedAt = JackLine{foot, at_.y0, 0, 0};
            break;
        }
        e.jacks.push_back({foot, at_.y0, 0, ToSingle((Oe - OD + i * dE - k * dE) * U())});
    }

    e.firstJack = First((CornerEdge() + O) * in_.Slope / in_.HipEndSlope - Half(in_.HipAngle2), in_.HipEndSlope,
                        in_.HipEndOverhang);
    const double step = D(in_.HipEndCommonDifference) * s;
    if (in_.overhangIncluded)
        e.firstJack.firstLength = ToSingle(D(e.firstJack.length) - k * step);
    if (Divides(in_.Span))
        e.title = TitleAt{LayoutTitle::EndCommon, ToSingle(Mx())};

    const double limit = D(in_.HipEndLength2) - in_.HipEndRidgeAllowance;
    const double J = e.firstJack.length;
    if (in_.overhangIncluded) {
        const double first = e.firstJack.firstLength;
        Labels(
            e, step, [&](int i) { return first + step * i; }, [&](int, double v) { return limit >= v; },
            [](double) { return true; }, [&](int i) { return D(at_.x7) - k * s * U() + s * U() * i; });
    } else {
        // Counted from the wall-corner jack; the jacks in the overhang get no label. The run
        // is tested on the length with the overhang.
        const double Lo = e.firstJack.overhangLength;
        Labels(
            e, step, [&](int i) { return J - Lo + step * i; }, [&](int i, double) { return limit > J + step * i; },
            [](double v) { return v > 0; }, [&](int i) { return D(at_.x7) + s * U() * i; });
    }
}

// The common at the ridge end or the last common, and the jacks below it towards the hip-end
// eave, each one spacing lower and one step shorter. `commonY` is the common's line.
void Layout::MainFromCommon(float commonY)
{
    LayoutSide& m = out_.main;
    const double s = in_.spacing, shift = out_.lastCommonShift;
    const double run = D(B()) + shift;
    m.count = Count(run);
    // One less when the lowest jack would stand on the hip-end eave.
    if (double(m.count) * s == run)
        --m.count;
    m.jackStep = ToSingle(s * in_.HipEndSlope / in_.Slope);
    m.first = {at_.x0, commonY, ToSingle(D(A()) * U()), 0};
    for (int i = 1; i <= m.count; ++i)
        m.jacks.push_back({at_.x0, ToSingle(D(commonY) - i * s * U()), ToSingle((D(A()) - i * D(m.jackStep) +
                                                                                 out_.lastCommonRunShift) * U()),
                           0});

    m.firstJack = First((D(B()) - s + in_.Thickness / 2.0 + shift) * in_.HipEndSlope / in_.Slope -
                            Half(in_.HipAngle1),
                        in_.Slope, in_.Overhang);
    const double line = D(at_.y2) + shift * U();
    m.title = TitleAt{LayoutTitle::Common, ToSingle(line)};
    const double base = in_.overhangIncluded ? D(m.firstJack.length)
                                             : D(m.firstJack.length) - m.firstJack.overhangLength;
    const double step = D(in_.CommonDifference) * s;
    Labels(
        m, step, [&](int i) { return base - step * i; }, [](int, double v) { return v > 0; },
        [](double) { return true; }, [&](int i) { return line - s * U() * (i + 1); });
}

// Corner layouts without a last common: the jacks from the lowest one in the hip-end
// overhang upward, one spacing apart, up to the ridge end (a jack level with it is drawn).
void Layout::MainFromCorner()
{
    LayoutSide& m = out_.main;
    const double s = in_.spacing, O = in_.Overhang, Oe = in_.HipEndOverhang, OD = in_.m_OverhangDifference;
    const double HO = std::fabs(D(in_.m_HipOffset));
    m.count = Count(B());
    if (double(m.count) * s > B())
        --m.count;
    m.jackStep = ToSingle(s * in_.HipEndSlope / in_.Slope);
    const double dM = m.jackStep;
    m.overhangSteps = OverhangSteps(in_.HipEndOverhang, in_.spacing);
    const int k = m.overhangSteps;
    // The run of a main-roof jack from the side eave to the hip shrinks by the ratio of the
    // runs over the hip offset when the hip end is flatter (R = Span / (HipEndSpan + OD)).
    const double R = D(in_.Span) / (D(in_.HipEndSpan) + OD);
    const double firstRun = OD < 0 ? O - (HO + k * s) * R : HO + O - k * dM;
    m.first = {at_.x0, ToSingle(D(at_.y0) + (Oe - k * s) * U()), ToSingle(firstRun * U()), 0};
    for (int i = 1; i <= m.count; ++i) {
        const float foot = ToSingle(D(at_.y0) + (Oe - k * s + i * s) * U());
        if (foot > at_.y2) {
            m.stoppedAt = JackLine{at_.x0, foot, 0, 0};
            break;
        }
        const double dx = OD < 0 ? (O - (HO + k * s) * R) * U() + i * dM * U()
                                 : std::fabs((O - k * dM + HO) * U()) + i * dM * U();
        m.jacks.push_back({at_.x0, foot, ToSingle(dx), 0});
    }

    // The wall-corner jack's run: the side overhang, the edge allowance across the plan, and
    // the hip offset where the hip is moved off the corner, as its line is drawn.
    double offset = 0;
    if (in_.OverhangsEqual && OD > 0)
        offset = in_.m_HipOffset;
    else if (OD < 0)
        offset = -HO * R;
    m.firstJack = First(O + offset + CornerEdge() * in_.HipEndSlope / in_.Slope - Half(in_.HipAngle1), in_.Slope,
                        in_.Overhang);
    const double step = D(in_.CommonDifference) * s;
    if (in_.overhangIncluded)
        m.firstJack.firstLength = ToSingle(D(m.firstJack.length) - k * step);
    m.title = Divides(in_.HipEndSpan) ? TitleAt{LayoutTitle::Common, at_.y2} : TitleAt{LayoutTitle::Commons, at_.y2};

    const double limit = in_.CommonLength2;
    const double J = m.firstJack.length;
    if (in_.overhangIncluded) {
        const double first = m.firstJack.firstLength;
        Labels(
            m, step, [&](int i) { return first + step * i; }, [&](int, double v) { return v <= limit; },
            [](double) { return true; }, [&](int i) { return D(at_.y7) - k * s * U() + s * U() * i; });
    } else {
        const double Lo = m.firstJack.overhangLength;
        Labels(
            m, step, [&](int i) { return J - Lo + step * i; }, [&](int i, double) { return J + step * i <= limit; },
            [](double v) { return v > 0; }, [&](int i) { return D(at_.y7) + s * U() * i; });
    }
}

} // namespace

HipLayoutMode HipLayoutModeOf(const document::DocumentState& state)
{
    if (state.Checked(document::Mark::mnuHipLayoutCenter))
        return HipLayoutMode::Center;
    if (state.Checked(document::Mark::mnuHipLayoutCorners))
        return HipLayoutMode::Corners;
    return HipLayoutMode::Flush;
}

HipLayoutInput HipLayoutInputOf(const CRezude& r, int16_t slopeDenominator)
{
    HipLayoutInput in;
    in.Span = r.Span();
    in.Overhang = r.Overhang();
    in.HipEndSpan = r.HipEndSpan();
    in.HipEndOverhang = r.HipEndOverhang();
    in.Slope = r.Slope();
    in.HipEndSlope = r.HipEndSlope();
    in.spacing = r.spacing();
    in.Thickness = r.Thickness();
    in.HipValThickness = r.HipValThickness();
    in.HipAngle1 = r.HipAngle1();
    in.HipAngle2 = r.HipAngle2();
    in.CommonDifference = r.CommonDifference();
    in.HipEndCommonDifference = r.HipEndCommonDifference();
    in.CommonLength2 = r.CommonLength2();
    in.HipEndLength2 = r.HipEndLength2();
    in.HipEndRidgeAllowance = r.HipEndRidgeAllowance();
    in.OverhangsEqual = r.OverhangsEqual();
    in.m_OverhangDifference = r.m_OverhangDifference;
    in.m_HipOffset = r.m_HipOffset;
    in.SlopeDenominator = slopeDenominator;
    return in;
}

const char* LayoutTitleText(LayoutTitle title)
{
    switch (title) {
    case LayoutTitle::EndCommon: return "End Common";
    case LayoutTitle::Common: return "Common";
    case LayoutTitle::Commons: return "Commons";
    }
    return "";
}

int16_t OverhangSteps(float overhang, float spacing)
{
    const double o = overhang, s = spacing;
    if (!(o > s) || !(s > 0))
        return 0;
    const double q = o / s;
    if (!(q < 32768))
        return 0;
    // A whole multiple would put the first jack on the overhang's edge: one step less. The
    // quotient of two Singles may miss the whole number it stands for by a rounding.
    const double whole = std::nearbyint(q);
    if (std::fabs(q - whole) <= 1e-6 * whole)
        return static_cast<int16_t>(whole - 1);
    return static_cast<int16_t>(std::floor(q));
}

HipJackLayout LayoutHipJacks(const HipLayoutInput& in, const HipLayoutFrame& at)
{
    return Layout(in, at).Run();
}

std::vector<LayoutNote> HipLayoutNotes(const HipLayoutNotesInput& in,
                                       const std::function<std::string(float)>& lengthText)
{
    std::vector<LayoutNote> notes;
    notes.push_back({1, "   * jacks are measured along longest edge"});
    int16_t line = 2;
    auto add = [&](std::string text) { notes.push_back({line++, std::move(text)}); };
    add(in.overhangIncluded ? "   * jack measurement includes overhang"
                            : "   * jack measurement DOES NOT includes overhang");
    switch (in.mode) {
    case HipLayoutMode::Center: add("   * layout is on center from hip center to outside corners"); break;
    case HipLayoutMode::Corners: add("   * layout is on center from outside wall corners"); break;
    case HipLayoutMode::Flush: add("   * layout is flush from outside wall corners"); break;
    }
    if (in.chkLastCommon == 1) {
        add("   * main roof jacks are laid out o.c. from the last common");
        add("   * last common is " + in.lastCommonText + " on center from wall corner");
    }
    ++line; // an empty line after the last-common notes, written or not
    const float od = in.m_OverhangDifference;
    if (od != 0) {
        add("   * layout is adjusted to make overhangs equal");
        add("   * hips are offset " + lengthText(std::fabs(in.m_HipOffset)) + " from corners");
        const std::string wall = lengthText(std::fabs(in.m_WallHeightDifference));
        add("   * hip end wall is " + wall + (od < 0 ? " lower than side wall" : " higher than side wall"));
    }
    return notes;
}

} // namespace figures
