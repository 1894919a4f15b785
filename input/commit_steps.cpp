/*
 * Reads numbers out of typed text, writes them back with the locale's decimal mark, and turns the
 * field rules' verdicts into status messages. Both readings settle the decimal mark first and then
 * parse. The fault functions change no state, so a commit can test the figures it would take
 * before it stores them.
 */
#include "input/commit_steps.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/kinds.h"
#include "common/numtext.h"
#include "controls/core/locale_number.h"
#include "document/field_rules.h"
#include "document/roof_runs.h"
#include "engine/angles.h"

namespace input::commit {

namespace {

// The text with the locale's decimal mark read as a point: the degree lists hold texts
// written either way (the list file's with points, the commits' own with the locale's mark).
std::string WithPoint(const document::Document& doc, const QString& text)
{
    std::string plain = text.toStdString();
    const char mark = doc.state.MzrConverter1.LocaleDecimalMark();
    // Every mark is replaced, not just the last: with a comma as the mark, 12,5 becomes 12.5 and
    // 1.234,5 becomes 1.234.5.
    if (mark != '.')
        std::replace(plain.begin(), plain.end(), mark, '.');
    return plain;
}

} // namespace

double LeadingNumber(const document::Document& doc, const QString& text)
{
    return common::LeadingNumber(WithPoint(doc, text));
}

double WholeNumber(const document::Document& doc, const QString& text)
{
    // The point is passed as the mark because WithPoint has already converted the text.
    const std::optional<double> value = controls::LocaleNumber(WithPoint(doc, text), '.');
    if (!value)
        throw common::AppError(common::ErrTypeMismatch);
    return *value;
}

QString NumberText(const document::Document& doc, double value)
{
    return QString::fromStdString(
        common::GeneralNumber(value, common::kDoubleDigits, doc.state.MzrConverter1.LocaleDecimalMark()));
}

JackFigures JacksOf(const document::DocumentState& s)
{
    JackFigures f;
    // With no first rezude every figure stays 0.
    if (!s.Rezude1)
        return f;
    const CRezude& r = *s.Rezude1;
    // Filled by position: Slope() lands in rise and HipEndSlope() in hipEndRise, so reordering the
    // members of JackFigures would silently swap values.
    f = {r.Span(), r.Overhang(), r.Slope(), r.HipEndSlope(), r.spacing()};
    return f;
}

const char* JackFault(const document::DocumentState& s, const JackFigures& f)
{
    using common::RoofType;
    using common::Stored;
    if (!document::LaysOutJacks(s.RoofType))
        return nullptr;
    // The octagon passes its one rise for both sides, so hipEndRise is ignored and the hip end
    // test below is not reached.
    if (s.RoofType == Stored(RoofType::Octagon))
        return document::JackFault(f.run, f.overhang, f.rise, f.rise, f.spacing);
    if (const char* reason = document::JackFault(f.run, f.overhang, f.rise, f.hipEndRise, f.spacing))
        return reason;
    return document::HipEndFault(f.run, f.overhang, f.rise, f.hipEndRise, Millimetres(s),
                                 s.Checked(document::Mark::mnuHipLayoutOverhangsEqual));
}

// Never returns null, so call it only once the text has been found to give no angle.
const char* NotAnAngle(const document::Document& doc, const QString& text)
{
    if (document::LengthTextFault(text.toStdString(), doc.state.MzrConverter1) == document::TextFault::Comma)
        return kRiseFaults.comma.c_str();
    return kNotAnAngle;
}

const char* LengthFault(const QString& typed, const controls::MzrConverter& converter, const LengthFaults& faults)
{
    switch (document::LengthTextFault(typed.toStdString(), converter)) {
    case document::TextFault::NotALength: return faults.notALength.c_str();
    case document::TextFault::Comma: return faults.comma.c_str();
    case document::TextFault::Point: return faults.point.c_str();
    case document::TextFault::TooLarge: return faults.tooLarge.c_str();
    case document::TextFault::None: break;
    }
    return nullptr;
}

} // namespace input::commit

