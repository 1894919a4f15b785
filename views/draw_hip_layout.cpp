#include "views/draw_hip_layout.h"

#include <string>

#include "common/numtext.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cmetafile.h"
#include "engine/rezude.h"
#include "figures/hip_jack_layout.h"
#include "figures/plan_outlines.h"
#include "figures/rezude_notes.h"
#include "views/plan_view_steps.h"

namespace views {

namespace {

using drawing::CTextFX;

float S(double v) { return common::ToSingle(v); }

constexpr FrameRow kRow{
    .name = "DrawHipLayout",
    .clearAtStart = Box::Target,
    .sizes = {.kept = Kept::Locals},
    .textAlign = std::nullopt, // each text sets its own
    .dimensionPen = false,     // the jacks are drawn in it already; set again before the dimensions
    .clearAtClose = Box::Picture3,
    .setDrawingWidth = true,
};

// The layout's input from the rezude, the menu marks and the last-common fields.
figures::HipLayoutInput InputOf(document::Document& doc, const CRezude& r)
{
    figures::HipLayoutInput in = figures::HipLayoutInputOf(r, doc.state.SlopeDenominator);
    in.mode = figures::HipLayoutModeOf(doc.state);
    in.overhangIncluded = doc.state.Checked(document::Mark::mnuHipLayoutJackMeasurement);
    in.lastCommon = doc.panel.chkLastCommon().Value() != 0;
    if (in.lastCommon)
        in.lastCommonDistance = S(doc.panel.FtLastCommon().Value());
    return in;
}

void DrawJacks(ViewRun& v, const figures::HipJackLayout& lay)
{
    const figures::LayoutSide* sides[2] = {&lay.hipEnd, &lay.main};
    for (int n = 0; n < 2; ++n) {
        const figures::LayoutSide& side = *sides[n];
        DrawJack(v, side.first, 15 + 2 * n, 16 + 2 * n);
        for (const figures::JackLine& line : side.jacks)
            DrawJack(v, line);
        if (side.stoppedAt) {
            v.run([&] { v.DrawFX().SetEntryMode(0); });
            v.run([&] { v.DrawFX().MoveToPoint(side.stoppedAt->footX, side.stoppedAt->footY); });
        }
    }
}

std::string Length(const document::DocumentState& s, float value)
{
    return s.MzrConverter1.Inch2Mezur(double(value));
}

// The lengths, titles and notes under and beside the layout.
void Labels(ViewRun& v, document::Document& doc, const CRezude& r, const figures::HipJackLayout& lay)
{
    document::DocumentState& s = v.state;
    auto P = [&](int n) { return s.m_Points.at(static_cast<std::size_t>(n)); };
    const double D = s.m_DimTextSize;
    if (lay.drawn) {
        // The hip end: upright, a quarter text height right of each jack, ending one text
        // height under the hip-end eave.
        if (lay.hipEnd.title)
            Write(v, [&] {
                return TextAt{figures::LayoutTitleText(lay.hipEnd.title->title), lay.hipEnd.title->mark + D / 4,
                              P(0).Y - D};
            });
        for (const figures::JackLabel& l : lay.hipEnd.labels)
            Write(v, [&] { return TextAt{Length(s, l.value), l.mark + D / 4, P(0).Y - D}; });
        // The main roof: level, ending one text height left of the side eave, a quarter text
        // height under each jack ("Commons" half a text height over the ridge end's line).
        TextAngle(v, 0);
        Align(v, CTextFX::kRightBaseline);
        if (lay.main.title)
            Write(v, [&] {
                const bool commons = lay.main.title->title == figures::LayoutTitle::Commons;
                return TextAt{figures::LayoutTitleText(lay.main.title->title), P(0).X - D,
                              commons ? lay.main.title->mark + D / 2 : lay.main.title->mark - D / 4};
            });
        for (const figures::JackLabel& l : lay.main.labels)
            Write(v, [&] { return TextAt{Length(s, l.value), P(0).X - D, l.mark - D / 4}; });
    }

    // The notes, a column under the hip-end eave right of the ridge end.
    TextAngle(v, 0);
    Align(v, CTextFX::kLeftTop);
    std::vector<figures::LayoutNote> notes;
    v.run([&] {
        figures::HipLayoutNotesInput in;
        in.mode = figures::HipLayoutModeOf(s);
        in.overhangIncluded = s.Checked(document::Mark::mnuHipLayoutJackMeasurement);
        in.chkLastCommon = doc.panel.chkLastCommon().Value();
        if (in.chkLastCommon == 1)
            in.lastCommonText = doc.panel.FtLastCommon().Text();
        in.m_OverhangDifference = r.m_OverhangDifference;
        in.m_HipOffset = r.m_HipOffset;
        in.m_WallHeightDifference = r.m_WallHeightDifference;
        notes = figures::HipLayoutNotes(in, [&](float value) { return Length(s, value); });
    });
    for (const figures::LayoutNote& n : notes)
        Write(v, [&] { return TextAt{n.text, P(2).X + D / 2, P(0).Y - n.line * D}; });
}

} // namespace

void DrawHipLayout(document::Document& doc, CRezude& r)
{
    figures::HipJackLayout lay;
    DrawView(doc, kRow,
             {
                 .outline =
                     [&](ViewRun& v) {
                         document::DocumentState& s = v.state;
                         figures::HipEndOutline(s, v.run, r, {.outline = {.style = 0}, .wall = {.style = 2}});
                         v.run([&] { v.DrawFX().SetPenColor(s.m_dimcolor); });
                         v.run([&] {
                             auto P = [&](int n) { return s.m_Points.at(static_cast<std::size_t>(n)); };
                             lay = figures::LayoutHipJacks(
                                 InputOf(doc, r), {P(0).X, P(0).Y, P(1).X, P(2).X, P(2).Y, P(7).X, P(7).Y, s.scalefactor});
                         });
                         // A spacing below 1 lays out nothing: one message, then the rest.
                         for (int error : lay.errors)
                             Report(v, error);
                         if (lay.drawn)
                             DrawJacks(v, lay);
                     },
                 .margin =
                     [&](ViewRun& v) {
                         // Room for the labels and notes under the drawing: ten text heights
                         // of the drawing as it stands.
                         v.run([&] {
                             float ratio = 0;
                             v.state.pointheight = v.Canvas().CalcPointSize(ratio);
                         });
                         v.run([&] { v.DrawFX().SetEntryMode(0); });
                         v.run([&] {
                             drawing::CMetaFile& c = v.Canvas();
                             const float minX = c.MinX();
                             v.DrawFX().MoveToPoint(minX, S(double(c.MinY()) - 2400.0 * v.state.pointheight));
                         });
                     },
                 .annotations =
                     [&](ViewRun& v) {
                         document::DocumentState& s = v.state;
                         auto P = [&](int n) { return s.m_Points.at(static_cast<std::size_t>(n)); };
                         const bool riseOverRun = s.Checked(document::Mark::mnuSettingsRiseOverRun);
                         const char mark = common::UserDecimalMark();
                         auto slope = [&](int field, float degrees) {
                             if (riseOverRun)
                                 return doc.panel.LWSlope(field).LeftText() + "/" + std::to_string(s.SlopeDenominator);
                             return common::GeneralNumber(degrees, common::kSingleDigits, mark) + figures::kDegreeSign;
                         };
                         FontHeight(v, 1.25 * s.m_DimTextSize);
                         Align(v, CTextFX::kCentreBaseline);
                         Write(v, [&] { return TextAt{slope(0, r.degrees()), 0.75 * P(2).X, double(P(2).Y) + v.offset}; });
                         Align(v, CTextFX::kLeftBottom);
                         Write(v, [&] {
                             return TextAt{slope(2, r.HipEndDegrees()), double(P(2).X) + v.offset,
                                           (double(P(0).Y) + P(2).Y) / 4};
                         });

                         FontHeight(v, s.m_DimTextSize);
                         TextAngle(v, 0);
                         v.run([&] { v.DrawFX().SetPenColor(s.m_dimcolor); });
                         v.Dimension(3, 2, 1, v.offset, v.above, S(2.0 * v.below), s.m_DimTextSize, 0, 1, 0);
                         v.Dimension(1, 4, 5, v.offset, v.above, v.below, s.m_DimTextSize, 0, 0, 1);
                         TextAngle(v, 90);
                         Align(v, CTextFX::kRightBaseline);

                         Labels(v, doc, r, lay);
                     },
             });
}

} // namespace views
