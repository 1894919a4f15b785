#include "figures/rezude_notes.h"

#include <cmath>

#include "common/error.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "document/document_state.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "engine/angles.h"
#include "engine/rezude.h"

namespace figures {

namespace {

bool CommonOrShed(int32_t type) { return type == 0 || type == 3; }
bool HipOrValley(int32_t type) { return type == 1 || type == 2 || type == 14 || type == 15; }

template <class T>
T& Need(const std::shared_ptr<T>& object)
{
    if (!object)
        throw common::AppError(91);
    return *object;
}

} // namespace

std::string AngleNoteText(double degrees)
{
    return common::FormatPattern(degrees, "0.00", common::UserDecimalMark()) + kDegreeSign;
}

float RidgeCutAngle(const document::DocumentState& state, int32_t rezudeType, float slope)
{
    const double run = CommonOrShed(rezudeType) ? double(state.SlopeDenominator) : state.HIPVAL;
    return common::ToSingle(engine::kRadToDeg * std::atan(run / slope));
}

void RezudeNotes(document::DocumentState& state, document::StepRunner& run, const CRezude& rezude, float slope,
                 std::optional<float> tailCutAngle)
{
    auto text = [&]() -> drawing::CTextFX& { return Need(state.m_TextFX); };
    document::PointXY& p0 = state.m_Points[0];
    document::PointXY& p2 = state.m_Points[2];
    document::PointXY& p10 = state.m_Points[10];

    // The ridge note, right of the ridge end and above it.
    run([&] { state.m_AngleText1 = AngleNoteText(RidgeCutAngle(state, rezude.RezudeType(), slope)); });
    run([&] { text().SetTextAlign(drawing::CTextFX::kLeftBottom); });
    run([&] {
        p10 = {common::ToSingle(double(p0.X) + state.m_DimOffset), common::ToSingle(double(p0.Y) + state.FontSize)};
        text().TextLine(state.m_AngleText1, p10.X, p10.Y);
    });

    // The tail note, left of the tail end and below it. Without the cut's angle (its step
    // failed and was reported) there is nothing true to write.
    if (run.Condition([&] {
            return state.Checked(document::Mark::mnuSettingsSquareCut) && HipOrValley(rezude.RezudeType());
        }) &&
        tailCutAngle) {
        run([&] { state.m_AngleText2 = AngleNoteText(*tailCutAngle); });
        run([&] { text().SetTextAlign(drawing::CTextFX::kRightTop); });
        run([&] {
            text().TextLine(state.m_AngleText2, common::ToSingle(double(p2.X) - state.m_DimOffset), p2.Y);
        });
    }

    // The slope title, hanging from the top left of everything recorded so far.
    std::string title;
    run([&] {
        const int32_t type = rezude.RezudeType();
        const bool riseOverRun = state.Checked(document::Mark::mnuSettingsRiseOverRun);
        const char mark = common::UserDecimalMark();
        if (CommonOrShed(type))
            title = riseOverRun ? rezude.Pitch()
                                : common::GeneralNumber(rezude.degrees(), common::kSingleDigits, mark) + kDegreeSign;
        else if (HipOrValley(type))
            title = riseOverRun ? rezude.HipPitch()
                                : common::GeneralNumber(rezude.HipDegrees(), common::kSingleDigits, mark) + kDegreeSign;
    });
    run([&] { text().SetTextAlign(drawing::CTextFX::kLeftTop); });
    run([&] { text().SetFontBold(true); });
    run([&] { text().SetFontHeight(common::ToInt32(common::ToSingle(double(state.pointheight) * 360))); });
    run([&] {
        const drawing::CMetaFile& canvas = Need(state.m_MetaFile);
        text().TextLine(title, canvas.MinX(), canvas.MaxY());
    });
}

} // namespace figures
