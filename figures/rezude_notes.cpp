#include "figures/rezude_notes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/error.h"
#include "common/kinds.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "document/document_state.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "drawing/text_room.h"
#include "engine/angles.h"
#include "engine/pitch.h"
#include "engine/rezude.h"

namespace figures {

using common::RezudeKind;

namespace {

using common::Need;

// The columns of a family's row for one member type.
enum class Title : int8_t { None, Common, Hip, Ledger, HipEnd };
struct NoteRow {
    double run;    // the run over which the ridge cut's angle is taken
    float slope;   // the rise it divides
    bool tailNote;
    Title title;
};

NoteRow RowOf(const document::DocumentState& state, const CRezude& r, float slope, NoteMembers members)
{
    const double sd = state.SlopeDenominator;
    const int32_t type = r.RezudeType();
    switch (members) {
    case NoteMembers::Rezude:
        if (common::IsCommonOrShed(type))
            return {sd, slope, false, Title::Common};
        return {state.HIPVAL, slope, common::IsHipOrValley(type), common::IsHipOrValley(type) ? Title::Hip : Title::None};
    case NoteMembers::Bay:
        switch (type) {
        case Stored(RezudeKind::BayHip): return {r.R37, slope, true, Title::Hip};
        case Stored(RezudeKind::BayLedger): return {r.R36, slope, true, Title::Ledger};
        default: return {sd, slope, false, Title::Common};
        }
    case NoteMembers::BastardHip:
        switch (type) {
        case Stored(RezudeKind::Common): return {sd, r.Slope(), false, Title::Common};
        case Stored(RezudeKind::HipEndCommon): return {sd, r.HipEndSlope(), true, Title::HipEnd};
        case Stored(RezudeKind::BastardHip): return {sd, r.HipValSlope(), true, Title::Hip};
        default: return {sd, r.Slope(), false, Title::None};
        }
    }
    return {sd, slope, false, Title::None};
}

std::string TitleOf(const document::DocumentState& state, const CRezude& r, Title title)
{
    const bool riseOverRun = state.Checked(document::Mark::mnuSettingsRiseOverRun);
    switch (title) {
    case Title::Common: return riseOverRun ? r.Pitch() : DegreesText(r.degrees());
    case Title::Hip: return riseOverRun ? r.HipPitch() : DegreesText(r.HipDegrees());
    case Title::Ledger: return riseOverRun ? r.LedgerPitch() : DegreesText(r.LedgerDegrees());
    case Title::HipEnd: return riseOverRun ? r.HipEndPitch() : DegreesText(r.HipEndDegrees());
    case Title::None: break;
    }
    return {};
}

} // namespace

std::string FieldRiseText(double rise, int32_t slopeDenominator)
{
    return common::DecimalNumber(engine::PitchRise(common::ToSingle(rise), slopeDenominator), common::kSingleDigits,
                                 common::UserDecimalMark());
}

std::string DegreesText(float degrees)
{
    return common::DecimalNumber(degrees, common::kSingleDigits, common::UserDecimalMark()) + kDegreeSign;
}

std::string AngleNoteText(double degrees)
{
    return common::FormatPattern(degrees, "0.00", common::UserDecimalMark()) + kDegreeSign;
}

float RidgeCutAngle(const document::DocumentState& state, int32_t rezudeType, float slope)
{
    const double run = common::IsCommonOrShed(rezudeType) ? double(state.SlopeDenominator) : state.HIPVAL;
    return common::ToSingle(engine::kRadToDeg * std::atan(run / slope));
}

float RidgeCutAngle(const document::DocumentState& state, const CRezude& rezude, float slope, NoteMembers members)
{
    const NoteRow row = RowOf(state, rezude, slope, members);
    return common::ToSingle(engine::kRadToDeg * std::atan(row.run / row.slope));
}

float TitleTop(const drawing::CMetaFile& canvas, const std::string& title, double left)
{
    const double up = canvas.ScaleHeight() < 0 ? 1 : -1;
    const double right = left + canvas.TextWidth(title);
    const double top = canvas.MaxY(), height = canvas.TextHeight(title);
    // Screen and page write each text at its whole canvas units: the title keeps the slack and a
    // unit from the texts, as one within the slack alone can print into it.
    const double apart = drawing::ApartOnGrid(drawing::LevelBox(0, 0, right - left, height), 1);
    if (canvas.TextBoxOver(left - apart, top + up * apart, right + apart, top - up * (height + apart)))
        return common::ToSingle(top + up * 1.1 * height);
    return canvas.MaxY();
}

float NoteClearX(const drawing::CMetaFile& canvas, const std::string& note, bool rightward, bool hangs, double x,
                 double y, double gap)
{
    const double up = canvas.ScaleHeight() < 0 ? 1 : -1;
    const double width = canvas.TextWidth(note), height = canvas.TextHeight(note);
    // Screen and page write each text at its whole canvas units: the note keeps the slack and a
    // unit from the texts, as one within the slack alone can print into it.
    const double apart = drawing::ApartOnGrid(drawing::LevelBox(0, 0, width, height), 1);
    const double past = std::max(gap, apart);
    const double top = hangs ? y + up * apart : y - up * apart;
    const double other = hangs ? y - up * (height + apart) : y + up * (height + apart);
    // Each move clears one text, as it prints (a note over a text's descent covers its
    // letters' tails on the page); a few are enough beside a rezude's end.
    for (int tries = 0; tries < 8; ++tries) {
        const double from = rightward ? x : x - width;
        const std::optional<drawing::CMetaFile::TextBox> box =
            canvas.InkedTextOver(from - apart, top, from + width + apart, other);
        if (!box)
            break;
        x = rightward ? std::max(box->x1, box->x2) + past : std::min(box->x1, box->x2) - past;
    }
    return common::ToSingle(x);
}

NotePlace NoteClearPlace(const drawing::CMetaFile& canvas, const std::string& note, double x, double y)
{
    const double up = canvas.ScaleHeight() < 0 ? 1 : -1;
    const double width = canvas.TextWidth(note), height = canvas.TextHeight(note);
    std::vector<drawing::TurnedBox> texts;
    for (const drawing::CMetaFile::WrittenText& t : canvas.WrittenTexts())
        texts.push_back(t.Inked());
    const drawing::NotePlace at =
        drawing::ClearNotePlace(drawing::LevelBox(x, y, x + width, y - up * height), texts, x, y, height,
                                drawing::Reach{canvas.MinX(), canvas.MinY(), canvas.MaxX(), canvas.MaxY()});
    return {common::ToSingle(at.x), common::ToSingle(at.y)};
}

void RezudeNotes(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude, float slope,
                 std::optional<float> tailCutAngle, NoteMembers members)
{
    auto text = [&]() -> drawing::CTextFX& { return Need(state.m_TextFX); };
    document::PointXY& p0 = state.m_Points[0];
    document::PointXY& p2 = state.m_Points[2];
    document::PointXY& p10 = state.m_Points[10];

    auto clearX = [&](const std::string& note, bool rightward, bool hangs, double x, double y) {
        if (!state.m_MetaFile)
            return common::ToSingle(x);
        return NoteClearX(*state.m_MetaFile, note, rightward, hangs, x, y, state.m_DimOffset);
    };

    // The ridge note, right of the ridge end and above it.
    run([&] { state.m_AngleText1 = AngleNoteText(RidgeCutAngle(state, rezude, slope, members)); });
    run([&] { text().SetTextAlign(drawing::CTextFX::kLeftBottom); });
    run([&] {
        const double y = common::ToSingle(double(p0.Y) + state.FontSize);
        const double x = common::ToSingle(double(p0.X) + state.m_DimOffset);
        p10 = {clearX(state.m_AngleText1, true, false, x, y), common::ToSingle(y)};
        text().TextLine(state.m_AngleText1, p10.X, p10.Y);
    });

    // The tail note, left of the tail end and below it. Without the cut's angle (its step
    // failed and was reported) there is nothing true to write.
    if (run.Condition([&] {
            return state.Checked(document::Mark::mnuSettingsSquareCut) &&
                   RowOf(state, rezude, slope, members).tailNote;
        }) &&
        tailCutAngle) {
        run([&] { state.m_AngleText2 = AngleNoteText(*tailCutAngle); });
        run([&] { text().SetTextAlign(drawing::CTextFX::kRightTop); });
        run([&] {
            const double x = common::ToSingle(double(p2.X) - state.m_DimOffset);
            text().TextLine(state.m_AngleText2, clearX(state.m_AngleText2, false, true, x, p2.Y), p2.Y);
        });
    }

    // The slope title, hanging from the top left of everything recorded so far.
    std::string title;
    run([&] { title = TitleOf(state, rezude, RowOf(state, rezude, slope, members).title); });
    run([&] { text().SetTextAlign(drawing::CTextFX::kLeftTop); });
    run([&] { text().SetFontBold(true); });
    run([&] { text().SetFontHeight(common::ToInt32(common::ToSingle(double(state.pointheight) * 360))); });
    run([&] {
        const drawing::CMetaFile& canvas = Need(state.m_MetaFile);
        text().TextLine(title, canvas.MinX(), TitleTop(canvas, title, canvas.MinX()));
    });
}

} // namespace figures
