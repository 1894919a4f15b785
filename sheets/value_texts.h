#pragma once
// The value texts of the sheets' tables.

#include <functional>
#include <string>

#include "figures/cut_faults.h"

class CRezude;

namespace document {
class PairField;
struct Document;
struct DocumentState;
} // namespace document

namespace sheets {

// A slope: the pitch text as the rezude gives it (its leading blank kept), " (", the angle
// in degrees in the form "#.0###" (one to four decimals, the user's decimal mark, no digit
// before it for an angle under 1: "33.6901", "45.0", ".5"), "º" and ")".
std::string SlopeText(const std::string& pitch, double degrees);

// A lumber combo as shown: its left text, " x ", its right text.
std::string LumberText(const document::PairField& combo);

// A row of a table, made when the table prints: the label, then its value's text.
using RowText = std::function<std::string()>;
RowText Row(const std::string& label, RowText value);
// A length's text: MzrConverter1.Inch2Mezur of the value, in the converter's units when the
// table prints. A Single as the rezude stores it; a Double the sheet works out beside it
// (a valley's run by the factor, a ridge allowance on the diagonal) is passed on whole.
RowText LengthText(const document::DocumentState& state, std::function<double()> value);
// The same for a figure of member `member` of rezude `r` (its heel or seat, else its run past
// the ridge allowance), but for one no one can cut: why, in its place (figures::CutWhy).
RowText CutLengthText(const document::Document& doc, const CRezude& r, figures::CutMember member, bool seatOrHeel,
                      std::function<double()> value);

} // namespace sheets
