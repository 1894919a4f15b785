#include "figures/blind_valley_notes.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/error.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "controls/core/locale_number.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "drawing/dimension.h"
#include "drawing/text_room.h"
#include "engine/rezude.h"
#include "figures/blind_valley_values.h"
#include "figures/cut_faults.h"
#include "figures/rezude_notes.h"

namespace figures {

namespace {

using common::Need;
using document::PointXY;

using common::single::S;

// Where a text `width` wide and `height` high, starting at x (or ending there), with its
// bottom (or, hung, its top) at y, stands clear of the texts already written, as they print
// (their descent included, each at its whole units of the canvas: ApartOnGrid): at y, or,
// where it would cover one (a dimension's, on a member short beside its texts), past it by
// `gap` (at least that far apart), upwards or downwards on the page.
double ClearY(const drawing::CMetaFile& canvas, double width, double height, bool rightward, bool hangs, double x,
              double y, bool upwards, double gap)
{
    // Heights measured upwards on the page.
    const double up = canvas.ScaleHeight() < 0 ? 1 : -1;
    const double from = rightward ? x : x - width, to = rightward ? x + width : x;
    const double apart = drawing::ApartOnGrid(drawing::LevelBox(0, 0, width, height), 1);
    const double past = std::max(gap, apart);
    double bottom = hangs ? up * y - height : up * y;
    // Each move clears one text; a few are enough beside a member's end.
    for (int tries = 0; tries < 8; ++tries) {
        const std::optional<drawing::CMetaFile::TextBox> box = canvas.InkedTextOver(
            from - apart, up * (bottom - apart), to + apart, up * (bottom + height + apart));
        if (!box)
            break;
        const double low = std::min(up * box->y1, up * box->y2), high = std::max(up * box->y1, up * box->y2);
        bottom = upwards ? high + past : low - past - height;
    }
    return up * (hangs ? bottom + height : bottom);
}

// An angle note at (x, y), aligned by `align` (its bottom there, starting or ending there);
// where it would cover a text already written, past it by the dimension offset, upwards or
// downwards.
void Note(document::DocumentState& s, document::StepRunner& run, int32_t align, const std::string& text, double x,
          double y, bool upwards)
{
    run([&] { Need(s.m_TextFX).SetTextAlign(align); });
    run([&] {
        double at = y;
        if (s.m_MetaFile) {
            const drawing::CMetaFile& canvas = *s.m_MetaFile;
            at = ClearY(canvas, canvas.TextWidth(text), canvas.TextHeight(text), align == drawing::CTextFX::kLeftBottom,
                        false, x, y, upwards, s.m_DimOffset);
        }
        Need(s.m_TextFX).TextLine(text, S(x), S(at));
    });
}

} // namespace

void BlindValleyDimensions(document::DocumentState& s, document::StepRunner& run, const drawing::DimensionContext& dims,
                           int tab, const CRezude& r, const BlindValleyValues& bv,
                           const BlindValleyDimensionRules& rules)
{
    const float off = s.m_DimOffset, ab = s.m_DimAbove, be = s.m_DimBelow;
    const float T = s.m_DimTextSize;
    // A jack or valley plate the plates' run allowance leaves no run is no piece to cut: its
    // dimensions say why (figures/cut_faults.h), as the value rows do.
    const std::optional<std::string> why =
        tab != kBlindValleyRidge && (bv.AdjSpan <= 0 || bv.m_AdjSpanWithOverhang < 0)
            ? std::optional<std::string>(kNoRun)
            : std::nullopt;
    const auto dimension = [&](int32_t direction, int16_t p1, int16_t p2, float below, int32_t flipText,
                               int16_t flipSide) {
        run([&] { drawing::Dimension2(dims, direction, p1, p2, off, ab, below, T, 0, flipText, flipSide, why); });
    };
    dimension(1, 1, 0, S(2.0 * be), 0, 0);
    if (tab != kBlindValleyRidge) {
        dimension(3, 0, 2, S(3.0 * be), 1, 0);
        dimension(2, 3, 1, S(2.0 * be), 1, 1);
        return;
    }
    dimension(3, 0, 4, S(3.0 * be), 1, 0);
    if (!rules.ridgeBottomWhenShallower || run.Condition([&] { return r.RidgeDepth() < bv.ActualRidgeRise; }))
        dimension(1, 3, 2, be, 1, 1);
}

void BlindValleyAngleNotes(document::DocumentState& s, document::StepRunner& run, int tab, const CRezude& r,
                           const BlindValleyValues& bv)
{
    const double off = s.m_DimOffset, T = s.m_DimTextSize, lift = s.FontSize;
    const PointXY p0 = s.m_Points[0], p1 = s.m_Points[1];
    switch (tab) {
    case kBlindValleyJackRezude:
        Note(s, run, drawing::CTextFX::kLeftBottom, AngleNoteText(r.TopAngle() * kBlindValleyDegrees), p0.X + off,
             p0.Y + lift, true);
        Note(s, run, drawing::CTextFX::kRightBottom, AngleNoteText(bv.AdditionAngle * kBlindValleyDegrees),
             p1.X - off, p1.Y - T, false);
        break;
    case kBlindValleyValleyPlate:
        Note(s, run, drawing::CTextFX::kLeftBottom, AngleNoteText(bv.PlateAngle), p0.X + off, p0.Y + lift, true);
        Note(s, run, drawing::CTextFX::kRightBottom, AngleNoteText(bv.PlateComplementAngle), p1.X - off, p1.Y - T,
             false);
        break;
    case kBlindValleyRidge:
        Note(s, run, drawing::CTextFX::kLeftBottom, AngleNoteText(bv.MainAngle), p1.X + off, p0.Y, true);
        break;
    default: break;
    }
}

std::string BlindValleyMainSlopeTitle(const document::DocumentState& s, document::PanelFields& panel)
{
    const document::PairField& slope = panel.LWSlope(2);
    if (s.Checked(document::Mark::mnuSettingsRiseOverRun))
        return FieldRiseText(slope.LeftValue(), s.SlopeDenominator) + "/" + slope.RightText();
    const std::string degrees = panel.cboDegrees(2).Text();
    if (const std::optional<double> angle = controls::LocaleNumber(degrees, common::UserDecimalMark()))
        return DegreesText(common::ToSingle(*angle));
    return degrees + kDegreeSign;
}

void BlindValleySlopeHeading(document::DocumentState& s, document::StepRunner& run, document::PanelFields& panel,
                             int tab, const CRezude& r)
{
    if (tab != kBlindValleyJackRezude && tab != kBlindValleyRidge)
        return;
    std::string title;
    run([&] {
        const bool riseOverRun = s.Checked(document::Mark::mnuSettingsRiseOverRun);
        if (tab == kBlindValleyJackRezude)
            title = riseOverRun ? r.Pitch() : DegreesText(r.degrees());
        else
            title = BlindValleyMainSlopeTitle(s, panel);
    });
    const auto text = [&]() -> drawing::CTextFX& { return Need(s.m_TextFX); };
    const auto canvas = [&]() -> drawing::CMetaFile& { return Need(s.m_MetaFile); };
    run([&] { text().SetTextAlign(drawing::CTextFX::kLeftTop); });
    run([&] { text().SetFontBold(true); });
    run([&] { text().SetFontHeight(common::ToInt32(S(double(s.pointheight) * 360))); });
    // The jack's heading hangs from the top left of the recording, as a member's slope title
    // does; where it would cover a text already written (an angle note or a dimension's by
    // the ridge end), it stands on top of the recording instead.
    if (tab == kBlindValleyJackRezude) {
        run([&] { text().TextLine(title, canvas().MinX(), TitleTop(canvas(), title, canvas().MinX())); });
        return;
    }
    // A text height below the top edge, and "Main Roof" one heading line lower; where the two
    // lines would cover a text already written (the bottom edge's length, on a short board),
    // below it, by a quarter of a dimension text's height beside that text's baseline.
    float y = S(double(s.m_Points[1].Y) - s.m_DimTextSize);
    run([&] {
        const drawing::CMetaFile& c = canvas();
        const double width = std::max(c.TextWidth(title), c.TextWidth("Main Roof"));
        const double height = double(text().FontHeight()) + c.TextHeight("Main Roof");
        y = S(ClearY(c, width, height, true, true, c.MinX(), y, false, s.m_DimTextSize / 4.0));
    });
    run([&] { text().TextLine(title, canvas().MinX(), y); });
    run([&] { text().TextLine("Main Roof", canvas().MinX(), S(double(y) - text().FontHeight())); });
}

} // namespace figures
