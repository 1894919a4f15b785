/*
 * Builds the text of table cells and rows. Slope and lumber texts are made at once, while the row
 * and length functions return closures that read the value and units only when called.
 */
#include "sheets/value_texts.h"

#include "common/numtext.h"
#include "document/document.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "figures/rezude_notes.h"

namespace sheets {

std::string SlopeText(const std::string& pitch, double degrees)
{
    return pitch + " (" + common::FormatPattern(degrees, "#.0###", common::UserDecimalMark()) + figures::kDegreeSign +
           ")";
}

std::string LumberText(const document::PairField& combo)
{
    return combo.LeftText() + " x " + combo.RightText();
}

RowText Row(const std::string& label, RowText value)
{
    // The label is copied into the closure, so a temporary passed by the caller may be gone by
    // then.
    return [label, value = std::move(value)] { return label + value(); };
}

RowText LengthText(const document::DocumentState& state, std::function<double()> value)
{
    // Only a reference to the state is held, so it must outlive the row.
    return [&state, value = std::move(value)] { return state.MzrConverter1.Inch2Mezur(value()); };
}

RowText CutLengthText(const document::Document& doc, const CRezude& r, figures::CutMember member, bool seatOrHeel,
                      std::function<double()> value)
{
    return [&doc, &r, member, seatOrHeel, value = std::move(value)] {
        // Identity is by address: a copy of Rezude2 would count as 1.
        const int rezude = &r == doc.state.Rezude2.get() ? 2 : 1;
        // When a reason comes back, value() is not called.
        if (const std::optional<std::string> why = figures::CutWhy(doc, rezude, member, seatOrHeel))
            return *why;
        return doc.state.MzrConverter1.Inch2Mezur(value());
    };
}

} // namespace sheets
