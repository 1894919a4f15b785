#pragma once
// What the bay rezude diagram (DrawBayRezude) and the printed bay rezude sheet compute alike
// for the bay or dutch common (member type 10), hip (11) and bay ledger (12). Their top edge
// and tail cut are not shared: the sheet takes the overhang step from the run difference and
// the common's rise, the hip's cut corner as (unit run / SlopeDenominator) x run, and the
// level cut from the unit run and the roof slope, where the screen takes the member's own
// overhang and rise, the run x unit run / SlopeDenominator, and the member's own slope.
//
// Member values: P the plumb cut (PlumbCut, HipValPlumbCut, LedgerPlumbCut), H the heel
// (Heel, HipHeel, LedgerHeel), R the rise (m_Rise, m_HipRise, m_LedgerRise), U the unit run
// (SlopeDenominator, R37, R36).

#include <string>

#include "document/step_runner.h"

class CRezude;

namespace document {
struct DocumentState;
}

namespace figures {

// The ridge end of the outline, after the birdsmouth (HeelCut), from P0 and P5:
//   the seat from P5, (P - H) x U / slope long, never past P0.X; P7 := its end;
//   the plumb cut down from P0, P long; when R + H < P the rezude is too short for it: R + H
//   is handed to the member's plumb-cut setter (PlumbCut, HipValPlumbCut; the ledger's
//   setter keeps nothing) and the cut ends at the seat's level, (P0.X, P5.Y); P8 := its end;
//   the lower edge from P8 to P7.
// `slope` is the rezude's Slope as the caller read it at its start. The line object ends in
// absolute mode, last point P7; the pen is not changed.
void BayRidgeEnd(document::DocumentState& state, document::StepRunner& run, CRezude& rezude, float slope);

// The bevel of a bay hip's end cuts, half the bay angle, as its sketch notes write it: the
// number in the sign-place form (a blank before it, up to 15 digits, "." whatever the locale)
// and "º": 45 -> " 22.5º", 67.5 -> " 33.75º".
std::string BayHipBevelText(double bayAngle);

// The bay ledger's bevel note: the bay-angle field's text as shown, "º" and " bevel":
// "22.5" -> "22.5º bevel", "" -> "º bevel".
std::string BayLedgerBevelText(const std::string& bayAngleText);

} // namespace figures
