// ExportHipLayout: the hip jack layout as DrawHipLayout drew it. The outline comes from the
// point table (entries 0-9, and 15-18 for the first line of each side); the jacks, their
// lengths and titles come from the layout arithmetic the screen and the printed sheet share
// (figures/hip_jack_layout.h), laid out here in real lengths; as on screen and paper, no
// length of 0 or less is written (figures::WritesLabel). What is the export's own: where its
// texts stand relative to the jacks (in text steps), which texts carry a height and a
// rotation, the right-justification of the layout's texts, the layout in the dimension
// colour, and the notes' wording.
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/error.h"
#include "common/numbers.h"
#include "document/hip_end.h"
#include "document/panel_fields.h"
#include "drawing/text_room.h"
#include "dxfwriter/cdxf.h"
#include "engine/rezude.h"
#include "export/value_texts.h"
#include "export/view_export.h"
#include "export/view_exports.h"
#include "figures/hip_jack_layout.h"
#include "figures/plan_marks.h"

namespace exporting {

namespace {

using figures::HipJackLayout;
using figures::HipLayoutMode;
using figures::JackLine;
using figures::LayoutSide;

constexpr ViewExportRow kRow{.name = "ExportHipLayout"};


// The texts of the layout carry their rotation: upright (90) under the hip-end eave, level
// (0) beside the side eave; the writer takes it as a whole number.
constexpr int16_t kUpright = 90;
constexpr int16_t kLevel = 0;

class HipLayoutExport {
public:
    HipLayoutExport(document::Document& doc, ViewExport& e) : doc_(doc), e_(e) {}

    void Layout();
    void Notes();
    void DimensionsTitleAndTable();

private:
    void Justify(const char* justify)
    {
        e_.run([&] { e_.dxf.Justify = justify; });
    }
    void Jacks(const LayoutSide& side)
    {
        for (const JackLine& j : side.jacks)
            e_.LineBetween([&] {
                return LineEnds{{j.footX, j.footY}, {S(double(j.footX) + j.dx), S(double(j.footY) + j.dy)}};
            });
    }
    // A title or length text TS high with its rotation.
    void Text(const std::function<std::string()>& text, const std::function<RealPoint()>& at, int16_t rotation)
    {
        e_.Label([&] {
            const RealPoint p = at();
            return LabelAt{text(), p.x, p.y, e_.T(), rotation};
        });
    }
    // A length text with the writer's own height and no rotation (the corner layouts' main
    // roof).
    void PlainText(const std::function<std::string()>& text, const std::function<RealPoint()>& at)
    {
        e_.Label([&] {
            const RealPoint p = at();
            return LabelAt{text(), p.x, p.y};
        });
    }
    std::string Title(const LayoutSide& side) const { return figures::LayoutTitleText(side.title->title); }
    // The hip end's title past the length label on its line, as the screen writes it.
    double TitleDrop() const
    {
        return figures::HipEndTitleDrop(lay_, e_.T(), [&](float v) { return e_.Length(v); }, FileLength());
    }
    // A text's length in the file, at its text size.
    figures::TextLength FileLength() const
    {
        return [t = double(e_.T())](const std::string& text) { return drawing::DxfTextLength(text, t); };
    }
    double TitleShift() const
    {
        return figures::MainTitleShift(lay_, e_.T(), [&](float v) { return e_.Length(v); }, FileLength());
    }

    void CentreLayout();
    void CornerHipEnd();
    void CornerMainRoof();

    document::Document& doc_;
    ViewExport& e_;
    HipJackLayout lay_;
    bool lastCommon_ = false; // the layout's main roof counts from the last common
};

void HipLayoutExport::Layout()
{
    const bool laid = e_.run([&] {
        const figures::HipLayoutInput in = figures::HipLayoutInputOf(doc_, e_.R1());
        lastCommon_ = in.lastCommon;
        // The outline's anchors in lengths: the layout comes out in lengths too.
        const figures::HipLayoutFrame at{e_.P(0).x, e_.P(0).y, e_.P(1).x, e_.P(2).x,
                                         e_.P(2).y, e_.P(7).x, e_.P(7).y, 1};
        lay_ = figures::LayoutHipJacks(in, at);
    });
    if (!laid)
        return;
    // A spacing that rounds to 0 (or a count beyond 16 bits) lays out nothing further: its
    // error is shown once, however many counts met it.
    std::set<int> shown;
    for (int error : lay_.errors)
        if (shown.insert(error).second)
            e_.run([&] { throw common::AppError(error); });
    if (!lay_.drawn)
        return;
    if (figures::HipLayoutModeOf(e_.state) == HipLayoutMode::Center)
        CentreLayout();
    else {
        CornerHipEnd();
        CornerMainRoof();
    }
}

// From the centre line of the hip end and from the ridge end (or the last common): the
// common of each side, its title, the jacks and their lengths, every text with its height
// and rotation.
void HipLayoutExport::CentreLayout()
{
    const LayoutSide& end = lay_.hipEnd;
    e_.Line(15, 16);
    Justify("R");
    if (end.title)
        Text([&] { return Title(end); },
             [&] { return RealPoint{e_.P(15).x, S(double(e_.P(15).y) - e_.T() - TitleDrop())}; }, kUpright);
    Jacks(end);
    for (const figures::JackLabel& l : end.labels)
        if (figures::WritesLabel(l.value))
            Text([&] { return e_.Length(l.value); },
                 [&] { return RealPoint{l.mark, S(double(e_.P(0).y) - e_.T())}; }, kUpright);

    const LayoutSide& main = lay_.main;
    e_.Line(17, 18);
    Justify("R");
    if (main.title)
        Text([&] { return Title(main); },
             [&] { return RealPoint{S(double(e_.P(0).x) - e_.T() - TitleShift()), main.title->mark}; }, kLevel);
    Jacks(main);
    for (const figures::JackLabel& l : main.labels)
        if (figures::WritesLabel(l.value))
            Text([&] { return e_.Length(l.value); },
                 [&] { return RealPoint{S(double(e_.P(0).x) - e_.T()), l.mark}; }, kLevel);
}

// The corner layouts' hip end: the outermost jack and the jacks inward to the centre line,
// "End Common" when a jack stands on it, the lengths a quarter text step right of each jack.
void HipLayoutExport::CornerHipEnd()
{
    const LayoutSide& end = lay_.hipEnd;
    e_.Line(15, 16);
    Jacks(end);
    Justify("R");
    if (end.title)
        Text([&] { return Title(end); },
             [&] {
                 return RealPoint{S((double(e_.P(0).x) + e_.P(1).x) / 2 + e_.T() / 4.0),
                                  S(double(e_.P(0).y) - e_.T() - TitleDrop())};
             },
             kUpright);
    for (const figures::JackLabel& l : end.labels)
        if (figures::WritesLabel(l.value))
            Text([&] { return e_.Length(l.value); },
                 [&] { return RealPoint{S(double(l.mark) + e_.T() / 4.0), S(double(e_.P(0).y) - e_.T())}; },
                 kUpright);
}

// The corner layouts' main roof: without a last common the lowest jack and the jacks up to
// the ridge end, then "Common" (a jack level with the ridge end) or "Commons"; with one the
// last common, its title, the jacks below it. The lengths a quarter text step under their
// jacks, in the writer's own height.
void HipLayoutExport::CornerMainRoof()
{
    const LayoutSide& main = lay_.main;
    const bool fromCommon = lastCommon_;
    const auto title = [&] {
        Text([&] { return Title(main); },
             [&] {
                 const bool commons = main.title->title == figures::LayoutTitle::Commons;
                 const double rise = figures::CommonsTitleRise(lay_, e_.T(), e_.T());
                 const double y = commons ? main.title->mark + e_.T() / 2.0 + rise : main.title->mark - e_.T() / 4.0;
                 return RealPoint{S(double(e_.P(0).x) - e_.T() - TitleShift()), S(y)};
             },
             kLevel);
    };
    e_.Line(17, 18);
    if (fromCommon && main.title)
        title();
    Jacks(main);
    if (!fromCommon) {
        Justify("R");
        if (main.title)
            title();
    }
    for (const figures::JackLabel& l : main.labels)
        if (figures::WritesLabel(l.value))
            PlainText([&] { return e_.Length(l.value); },
                      [&] { return RealPoint{S(double(e_.P(0).x) - e_.T()), S(double(l.mark) - e_.T() / 4.0)}; });
}

// The notes: a column under the hip-end eave, four text steps right of the centre line, two
// text steps apart, or further right past the texts its notes would cover (the hip end's
// upright lengths). Their wording is the drawing's own (the screen and the paper word theirs
// for their page); they follow the layout's rules, the last common's note included: the box
// greyed lays a last common out, so its note is written too.
void HipLayoutExport::Notes()
{
    Justify("L");
    document::DocumentState& s = e_.state;
    document::PanelFields& panel = doc_.panel;
    std::vector<std::function<std::string()>> notes;
    notes.emplace_back([] { return std::string("* jacks are measured along longest edge"); });
    const bool included = s.Checked(Mark::mnuHipLayoutJackMeasurement);
    notes.emplace_back([=] {
        return std::string(included ? "* jack measurement includes overhang"
                                    : "* jack measurement DOES NOT includes overhang");
    });
    notes.emplace_back([&] {
        switch (figures::HipLayoutModeOf(s)) {
        case HipLayoutMode::Center: return std::string("* layout is from hip center to outside wall corners");
        case HipLayoutMode::Corners: return std::string("* layout is centered from outside wall corners");
        case HipLayoutMode::Flush: break;
        }
        return std::string("* layout is flush from outside wall corners");
    });
    if (e_.run.Condition([&] { return panel.chkLastCommon().Value() != 0; })) {
        notes.emplace_back([] { return std::string("* main roof jacks are laid out o.c. from the last common"); });
        notes.emplace_back([&] { return "* last common is " + panel.FtLastCommon().Text() + " on center from wall corner"; });
    }
    float od = 0;
    const bool overhangs = e_.run([&] { od = e_.R1().m_OverhangDifference; });
    if (overhangs && od != 0)
        notes.emplace_back([] { return std::string("* layout is adjusted to make overhangs equal"); });
    if (overhangs && od < 0) {
        notes.emplace_back(
            [&] { return "* hips are offset " + e_.Length(std::fabs(e_.R1().m_HipOffset)) + " from corners"; });
        notes.emplace_back([&] {
            return "* hip end wall is " + e_.Length(std::fabs(e_.R1().m_WallHeightDifference)) +
                   " lower than side wall";
        });
    } else if (overhangs && od > 0) {
        notes.emplace_back([&] { return "* hips are offset " + e_.Length(e_.R1().m_HipOffset) + " from corners"; });
        notes.emplace_back([&] {
            return "* hip end wall is " + e_.Length(e_.R1().m_WallHeightDifference) + " higher than side wall";
        });
    }
    auto y = [&](std::size_t n) { return S(e_.P(0).y - 2.0 * double(n + 1) * e_.T()); };
    // The column's place, from the notes as they will be written; a note whose text or
    // place fails is said where it is written.
    std::optional<float> column;
    document::StepRunner::Silent()([&] {
        std::vector<std::pair<std::string, double>> rows;
        for (std::size_t n = 0; n < notes.size(); ++n)
            document::StepRunner::Silent()([&] { rows.emplace_back(notes[n](), y(n)); });
        column = e_.ColumnRightOfTexts(rows, S(double(e_.P(2).x) + 4.0 * e_.T()), e_.T());
    });
    for (std::size_t n = 0; n < notes.size(); ++n)
        e_.Label([&] {
            const float x = column ? *column : S(double(e_.P(2).x) + 4.0 * e_.T());
            return LabelAt{notes[n](), x, y(n)};
        });
}

void HipLayoutExport::DimensionsTitleAndTable()
{
    document::PanelFields& panel = doc_.panel;
    Justify("L");
    // The hip end's depth right of the right eave, the width over the side eaves above them.
    e_.Dimension([&] {
        return DimensionAt{DimKind::Vertical, e_.P(1), e_.P(2), {S(double(e_.P(1).x) + 4.0 * e_.T()), 0}};
    });
    e_.Dimension([&] {
        return DimensionAt{DimKind::Horizontal, e_.P(5), e_.P(4), {0, S(double(e_.P(5).y) + 3.0 * e_.T())}};
    });

    // Equal slopes when the two rises show the same; the runs are not compared.
    const auto equalSlopes = [&] { return document::HipEndShowsMainSlope(panel, e_.state.SlopeDenominator); };
    // The table stands right of the hip end's depth, and of the notes, where its rows would
    // cover their texts.
    const bool table = e_.TableAt([&] {
        const double t = e_.T();
        const double lastRow = equalSlopes() ? 12 : 13;
        const float top = e_.P(5).y;
        const float x = e_.ColumnPastTexts(S(double(e_.P(5).x) + 7.0 * t), top + t, top - 1.5 * lastRow * t);
        return LegendOrigin{x, top};
    });
    std::string title;
    if (e_.run([&] {
            title = std::string(equalSlopes() ? "Hip Roof" : "Bastard Hip Roof") + " - Layout  (" +
                    panel.cboSpacing().Text() + " o.c. spacing)";
        }))
        e_.Title(title);
    if (!table)
        return;
    auto R = [&]() -> CRezude& { return e_.R1(); };
    HipRoofRunsAndSlopes(e_, panel);
    e_.Rows({
        {8, "Common = ", [&] { return LumberText(panel.LWRezude(0)); }},
        {9, "Hip = ", [&] { return LumberText(panel.LWHipVal()); }},
        {10, "Ridge = ", [&] { return LumberText(panel.LWRidge()); }},
    });
    if (e_.run.Condition([&] { return !e_.state.Checked(Mark::mnuSettingsSquareCut); }))
        e_.Row(11, "Fascia = ", [&] { return LumberText(panel.LWFascia(0)); });
    // The differences between neighbouring jacks at the layout's spacing, taken as Singles.
    e_.Row(12, "CommonDifference = ",
           [&] { return e_.Length(S(double(R().CommonDifference()) * R().spacing())); });
    if (e_.run.Condition([&] { return !equalSlopes(); }))
        e_.Row(13, "Hip End CommonDifference = ",
               [&] { return e_.Length(S(double(R().HipEndCommonDifference()) * R().spacing())); });
}

} // namespace

void ExportHipLayout(document::Document& doc, dxfwriter::CDxf& dxf)
{
    ViewExport e(doc, dxf, kRow);
    if (!e.HasCanvas())
        return;
    HipLayoutExport x(doc, e);
    e.Lines(kHipRoofOutline);
    // The layout and its notes in the dimension colour; the writer's own back before the
    // dimensions.
    e.WithLineColor([&] { return dxf.DimColor; },
                    [&] {
                        x.Layout();
                        x.Notes();
                    });
    x.DimensionsTitleAndTable();
}

} // namespace exporting
