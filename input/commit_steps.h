#pragma once
// What the panel's commits share besides the panel's own members: the rezudes as a step
// reads them, the number readings of a typed text, and the messages of a refused entry.

#include <QString>

#include <string>

#include "common/error.h"
#include "controls/core/mzr_converter.h"
#include "document/document.h"
#include "document/document_state.h"
#include "document/field_rules.h"
#include "engine/angles.h"
#include "engine/rezude.h"

namespace input::commit {

// Rezude1 and Rezude2; error 91 while the window has not created them.
inline CRezude& Rezude(document::DocumentState& s, int which)
{
    return common::Need(which == 1 ? s.Rezude1 : s.Rezude2);
}

// The number at the start of a text (0 when it begins with none), with the locale's decimal
// mark or a point.
double LeadingNumber(const document::Document& doc, const QString& text);
// The whole text as a number, blanks around it allowed, with the locale's decimal mark or a
// point; error 13 "Type mismatch" for any other text.
double WholeNumber(const document::Document& doc, const QString& text);
// A number in its shortest form, up to fifteen significant digits, the locale's mark.
QString NumberText(const document::Document& doc, double value);

// Whether the lengths are millimetres (the metric unit system), for the fields' rules.
inline bool Millimetres(const document::DocumentState& s)
{
    return s.SlopeDenominator != 12;
}

// What the jacks of a hip or an octagon are laid out over, as the first rezude holds it; a
// commit replaces the value it would take.
struct JackFigures {
    double run = 0, overhang = 0, rise = 0, hipEndRise = 0, spacing = 0;
};
JackFigures JacksOf(const document::DocumentState& s);
// The reason the roof type shown refuses those jacks (document::JackFault) or a hip's end
// (document::HipEndFault); null when taken or when the roof lays out no jacks.
const char* JackFault(const document::DocumentState& s, const JackFigures& f);

// The rise over the unit run of an angle in degrees, and back.
using engine::AngleOfRise;
using engine::RiseOfAngle;

// The status lines of refused entries whose reasons the field rules do not give, made as
// document::RefusalOf makes every refusal; the field shows the value in use again.
inline const std::string kZeroRunText = document::RefusalOf("A slope needs a run other than 0", "slope");
inline const std::string kZeroAngleText = document::RefusalOf(document::kSlopeAngleZero, "slope");
inline const std::string kAngleRangeText = document::RefusalOf(document::kSlopeAngleRange, "slope");
inline const std::string kNotAnAngleText = document::RefusalOf(document::kNotDegrees, "slope");
inline const std::string kNoHipEndSlopeText =
    document::RefusalOf("The hip end has no slope", document::kLastCommonWords.what);
inline const char* const kZeroRun = kZeroRunText.c_str();
inline const char* const kZeroAngle = kZeroAngleText.c_str();
inline const char* const kAngleRange = kAngleRangeText.c_str();
inline const char* const kNotAnAngle = kNotAnAngleText.c_str();
inline const char* const kNoHipEndSlope = kNoHipEndSlopeText.c_str();
inline constexpr const char* kHeelNotLocked =
    "The heel is not locked: check the box beside it to keep a heel of your own.";
inline constexpr const char* kSeatNotLocked =
    "The seat cut is not locked: check the box beside it to keep a seat cut of your own.";

// A length typed wrong: the status line of each way, for each kind of length field, in the
// words of document/field_rules.h that the project loader gives as well.
struct LengthFaults {
    explicit LengthFaults(const document::LengthWords& words)
        : notALength(document::RefusalOf(words, document::TextFault::NotALength)),
          comma(document::RefusalOf(words, document::TextFault::Comma)),
          point(document::RefusalOf(words, document::TextFault::Point)),
          tooLarge(document::RefusalOf(words, document::TextFault::TooLarge))
    {
    }
    std::string notALength;
    std::string comma;
    std::string point;
    std::string tooLarge;
};
inline const LengthFaults kRunFaults{document::kRunWords};
inline const LengthFaults kOverhangFaults{document::kOverhangWords};
inline const LengthFaults kHeelFaults{document::kHeelWords};
inline const LengthFaults kSeatFaults{document::kSeatWords};
inline const LengthFaults kRidgeFaults{document::kRidgeWords};
inline const LengthFaults kKneewallFaults{document::kKneewallWords};
inline const LengthFaults kLastCommonFaults{document::kLastCommonWords};
inline const LengthFaults kBayFaults{document::kBayWords};
inline const LengthFaults kLumberFaults{document::kLumberWords};
inline const LengthFaults kUpperFasciaFaults{document::kUpperFasciaWords};
inline const LengthFaults kSpacingFaults{document::kSpacingWords};
inline const LengthFaults kRiseFaults{document::kRiseWords};
inline const LengthFaults kSlopeRunFaults{document::kSlopeRunWords};
inline const LengthFaults kBayAngleFaults{document::kBayAngleWords};

// The status line of a degree text that gives no angle: a comma that groups no three digits
// beside a decimal point was meant as the point (12,5, 0,087), as in a length; else no angle.
const char* NotAnAngle(const document::Document& doc, const QString& text);

// The status line of the fault a typed length text has (document::LengthTextFault, as the
// converter that read it sees it), or null; it lives as long as `faults`.
const char* LengthFault(const QString& typed, const controls::MzrConverter& converter, const LengthFaults& faults);

} // namespace input::commit
