/*
 * Formats angles, slopes, lengths and lumber sizes as text, and measures how much room a text
 * takes. The length functions first ask whether a cut is possible and put the reason in place of
 * the number when it is not. The character functions work on UTF-8 by skipping continuation bytes.
 */
#include "export/value_texts.h"

#include <cmath>

#include "common/error.h"
#include "common/numtext.h"
#include "document/document.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "figures/rezude_notes.h"

namespace exporting {

namespace {

// A byte that continues a UTF-8 sequence.
bool Continuation(char c)
{
    // The top two bits tell the bytes apart: 0xBA gives 0x80 and continues a character, 0xC2 gives
    // 0xC0 and starts one.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string AngleNumber(double degrees)
{
    return common::FormatPattern(degrees, "#.0###", common::UserDecimalMark());
}

std::string AngleText(float degrees)
{
    return figures::DegreesText(degrees);
}

std::string SlopeText(const std::string& pitch, float degrees)
{
    return pitch + " (" + AngleNumber(degrees) + kDegreeSign + ")";
}

std::string LengthText(const document::DocumentState& state, double length)
{
    return state.MzrConverter1.Inch2Mezur(length);
}

std::string CutLengthText(const document::Document& doc, const CRezude& r, figures::CutMember member,
                          bool seatOrHeel, double length)
{
    // The rezude is recognised by its address, so `r` must be the document's own object; whatever
    // is not Rezude2 counts as 1.
    const int rezude = &r == doc.state.Rezude2.get() ? 2 : 1;
    if (const std::optional<std::string> why = figures::CutWhy(doc, rezude, member, seatOrHeel))
        return *why;
    return LengthText(doc.state, length);
}

std::string GambrelSeatText(const document::Document& doc)
{
    if (const std::optional<std::string> why = figures::CutWhy(doc, 1, figures::CutMember::Common, true))
        return *why;
    return doc.panel.FtSeat(0).Text();
}

std::string LumberText(const document::PairField& combo)
{
    return combo.LeftText() + " x " + combo.RightText();
}

std::string WithoutLastCharacter(std::string_view text)
{
    if (text.empty())
        throw common::AppError(common::ErrInvalidCall);
    // "45º" is four bytes, the sign being C2 BA: `end` starts at 3 on BA, steps back to 2 on C2,
    // and "45" is kept.
    std::size_t end = text.size() - 1;
    while (end > 0 && Continuation(text[end]))
        --end;
    return std::string(text.substr(0, end));
}

int CharacterCount(std::string_view text)
{
    int n = 0;
    for (char c : text)
        n += !Continuation(c);
    return n;
}

drawing::TurnedBox TextBoxOf(std::string_view text, double x, double y, double height, double rotation, int align)
{
    const double length = drawing::DxfTextLength(text, height);
    // The shift along the baseline: a text 10 long gives 0, -5 or -10 for `align` 0, 1 or 2.
    const double from = align == 1 ? -length / 2 : align == 2 ? -length : 0;
    return drawing::TextBoxAt(x, y, rotation, length, height, from);
}

TextBounds BoundsOf(std::string_view text, double x, double y, double height, double rotation, int align)
{
    const drawing::TurnedBox box = TextBoxOf(text, x, y, height, rotation, align);
    TextBounds b{x, y, x, y};
    bool first = true;
    for (const double u : {0.0, box.length})
        for (const double v : {0.0, box.height}) {
            // `u` runs along the text and `v` up its height. Length 10 and height 2 with (ux, uy)
            // = (0, 1) and (vx, vy) = (-1, 0) from (0, 0) span x -2 to 0 and y 0 to 10.
            const double px = box.x + u * box.ux + v * box.vx, py = box.y + u * box.uy + v * box.vy;
            if (first || px < b.left) b.left = px;
            if (first || px > b.right) b.right = px;
            if (first || py < b.bottom) b.bottom = py;
            if (first || py > b.top) b.top = py;
            first = false;
        }
    return b;
}

} // namespace exporting
