#include "sheets/value_texts.h"

#include "common/numtext.h"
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

} // namespace sheets
