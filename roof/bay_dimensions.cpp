// The bay dimensions solver: of projection, face, back and bay angle the user enters three;
// the fourth is derived into its field, shown as a calculated value, and the bay goes to
// the rezude that carries it (Rezude1 for the bay roof, Rezude2 for the dutch hip's end).
//
// Every value is read from its field at each use, so what a derivation writes, the
// intermediate value too, carries the field's display rounding before it is used again;
// only a length or, in the angle field's decimals, the angle's ratio and radians go through
// a field (the metric angle field, in whole numbers, takes the angle alone).
#include <cctype>
#include <cmath>
#include <string>

#include "common/kinds.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "document/field_rules.h"
#include "document/panel_fields.h"
#include "document/step_runner.h"
#include "engine/angles.h"
#include "platform/picture_box.h"
#include "platform/prompts.h"
#include "platform/step_runner.h"
#include "roof/roof.h"
#include "roof/roof_shared.h"
#include "views/draw_bay_plan.h"

namespace roof {

namespace {

using common::ToSingle;
using document::LengthField;
using engine::kDegToRad;

constexpr const char* kCrossing = "Not possible... Hip rezudes will cross!";
constexpr const char* kAngleRange = "Bay Angle must be between 0 and 90 degrees.";

double SinDeg(double degrees) { return std::sin(degrees * kDegToRad); }
double TanDeg(double degrees) { return std::tan(degrees * kDegToRad); }

bool SolveBay(document::Document& doc, bool recalculated);

// The plan runs of the ledger and the hip per unit run of the common, the side wall and what
// the back leaves beside the two side walls.
struct BayRuns {
    float r36 = 0, r37 = 0, r30 = 0, r31 = 0;
};

// What the fields hold once the missing dimension is worked out: a bay to check and carry,
// one not entered in full, one reset without a cause, or one refused (and reset).
enum class Entered : int8_t { Complete, Incomplete, Reset, Refused };

// One run of the solver over the panel's four bay fields.
class BaySolver {
public:
    explicit BaySolver(document::Document& doc)
        : doc_(doc), s_(doc.state), p_(doc.panel), run_(document::Steps(doc, "CalculateBayDimensions")),
          projection_(p_.FtProjection()), face_(p_.FtFace()), back_(p_.FtBack()), angle_(p_.FtBayAngle())
    {
    }

    // `recalculated` is true on the run that follows the dutch hip's adjustment of its run.
    // True when the bay roof was refused: its hips would cross, or the dimension worked out is
    // no bay's.
    bool Solve(bool recalculated)
    {
        const Entered entered = DeriveMissing();
        if (entered != Entered::Complete) {
            Hold(entered == Entered::Incomplete);
            return entered == Entered::Refused && s_.RoofType == common::RoofType::Bay;
        }
        // The Design view of a bay shows the new values at once.
        if (run_.Condition([&] { return p_.VSTab(0).CurrentTab() == 0 && s_.RoofType != common::RoofType::DutchHip; })) {
            run_([&] {
                if (s_.Picture1)
                    s_.Picture1->update();
            });
        }
        if (!CompleteAndInRange())
            return false;
        const BayRuns runs = Runs();
        if (HipsCross(runs, recalculated)) {
            // The dutch rezude keeps the bay the adjusted run gave it.
            if (s_.RoofType == common::RoofType::Bay)
                Hold(false);
            return s_.RoofType == common::RoofType::Bay;
        }
        if (NotOpenedAgain() || LeavesNoCut(runs)) {
            Hold(false);
            return true;
        }
        CarryBay(runs);
        return false;
    }

private:
    double P() { return projection_.Value(); }
    double F() { return face_.Value(); }
    double B() { return back_.Value(); }
    double A() { return angle_.Value(); }
    bool Metric() { return s_.Checked(document::Mark::mnuMetric); }
    bool Incomplete()
    {
        return run_.Condition([&] { return P() * F() * B() * A() == 0; });
    }
    void Message(const char* text, const char* title)
    {
        run_([&] { doc_.prompts.MessageBox(text, platform::MsgButtons::OkOnly, platform::MsgIcon::None, title); });
    }
    // The derived field: shown in the calculated colour and italics, its value written,
    // then locked against typing.
    template <class Write>
    void Derive(LengthField& field, int16_t which, Write&& write)
    {
        run_([&] { field.SetForeColor(s_.m_CtlCalcColor); });
        run_([&] { field.SetFontItalic(true); });
        write();
        run_([&] { field.SetLocked(true); });
        s_.m_BayDerivedField = which;
    }

    CRezude& Carrier() { return s_.RoofType == common::RoofType::DutchHip ? *s_.Rezude2 : *s_.Rezude1; }
    // The bay refused: the message, the Reset that empties the fields, and the cause kept.
    void Refuse(const char* message, const char* title, const std::string& cause);

    Entered DeriveMissing();
    Entered Worked(int16_t which);
    bool CompleteAndInRange();
    void Hold(bool entered);
    BayRuns Runs();
    bool HipsCross(const BayRuns& runs, bool recalculated);
    bool NotOpenedAgain();
    bool LeavesNoCut(const BayRuns& runs);
    void CarryBay(const BayRuns& runs);

    document::Document& doc_;
    document::DocumentState& s_;
    document::PanelFields& p_;
    document::StepRunner run_;
    LengthField& projection_;
    LengthField& face_;
    LengthField& back_;
    LengthField& angle_;
};

// The missing dimension, derived into its field.
Entered BaySolver::DeriveMissing()
{
    if (run_.Condition([&] { return P() == 0; })) {
        if (run_.Condition([&] { return B() * A() * F() == 0; }))
            return Entered::Incomplete;
        if (run_.Condition([&] { return A() == 90; })) {
            Message(document::kBayRightAngleProjection, detail::kAppTitle);
            run_([&] { p_.Command1_Click(); });
            return Entered::Reset;
        }
        Derive(projection_, 1, [&] {
            run_([&] { projection_.SetValue((B() - F()) / 2); });
            run_([&] { projection_.SetValue(P() / std::tan(engine::kHalfPi - A() * kDegToRad)); });
        });
        return Worked(1);
    }
    if (run_.Condition([&] { return F() == 0; })) {
        if (run_.Condition([&] { return B() * A() * P() == 0; }))
            return Entered::Incomplete;
        Derive(face_, 2, [&] {
            run_([&] { face_.SetValue(P() * TanDeg(90 - A())); });
            run_([&] { face_.SetValue(B() - 2 * F()); });
        });
        return Worked(2);
    }
    if (run_.Condition([&] { return B() == 0; })) {
        if (run_.Condition([&] { return P() * A() * F() == 0; }))
            return Entered::Incomplete;
        Derive(back_, 3, [&] {
            run_([&] { back_.SetValue(P() * TanDeg(90 - A())); });
            run_([&] { back_.SetValue(2 * B() + F()); });
        });
        return Worked(3);
    }
    if (run_.Condition([&] { return A() == 0; })) {
        if (run_.Condition([&] { return P() * B() * F() == 0; }))
            return Entered::Incomplete;
        Derive(angle_, 4, [&] {
            if (run_.Condition([&] { return B() == F(); })) {
                run_([&] { angle_.SetValue(90); });
            } else if (Metric()) {
                // The metric angle field shows whole numbers: the ratio and its arctangent
                // in radians are no degrees, so they are carried in full, not through it.
                run_([&] { angle_.SetValue(std::atan(P() / ((B() - F()) / 2)) * engine::kRadToDeg); });
            } else {
                run_([&] { angle_.SetValue(P() / ((B() - F()) / 2)); });
                run_([&] { angle_.SetValue(std::atan(A())); });
                run_([&] { angle_.SetValue(A() * engine::kRadToDeg); });
            }
        });
        return Worked(4);
    }
    return Entered::Complete;
}

// A dimension worked out is held to the rules of a typed one: a length above 0 and no longer
// than a field takes, an angle above 0 and at most 90 (a face as wide as the back or wider
// gives neither). One that breaks them refuses the bay, as crossing hips do.
Entered BaySolver::Worked(int16_t which)
{
    static constexpr const char* kWhat[] = {"", "projection", "face", "back", "bay angle"};
    LengthField& field = which == 1 ? projection_ : which == 2 ? face_ : which == 3 ? back_ : angle_;
    double value = 0;
    bool metric = false;
    if (!run_.Condition([&] {
            value = field.Value();
            metric = Metric();
            return true;
        }))
        return Entered::Incomplete;
    const bool angle = which == 4;
    const auto aLength = [&] {
        return value > 0 && document::FaultOf(document::Field::BayLength, value, metric) == document::Fault::None;
    };
    if (angle ? value > 0 && value <= 90 : aLength())
        return Incomplete() ? Entered::Incomplete : Entered::Complete;
    std::string shown;
    run_([&] { shown = angle ? field.Text() : s_.MzrConverter1.Inch2Mezur(value); });
    const std::string cause = std::string("its ") + kWhat[which] + " would be " + shown + (angle ? " degrees" : "");
    if (angle)
        Refuse(kAngleRange, "Bay dimensions", cause);
    else
        Refuse(("Not possible... The " + std::string(kWhat[which]) + " would be " + shown + "!").c_str(),
               "Bay Dimensions", cause);
    return Entered::Refused;
}

void BaySolver::Refuse(const char* message, const char* title, const std::string& cause)
{
    Message(message, title);
    run_([&] { p_.Command1_Click(); });
    if (s_.RoofType == common::RoofType::Bay)
        s_.m_BayNotBuilt = cause;
}

// The rezude that carries the bay holds what its fields show (`entered`), a bay not entered
// in full too, or no bay once it was reset: a project saves it and opens it again as the
// panel shows it. The dutch rezude's run is its projection.
void BaySolver::Hold(bool entered)
{
    CRezude& r = Carrier();
    const auto value = [entered](double shown) { return entered ? ToSingle(shown) : 0.0f; };
    run_([&] { r.m_Back = value(B()); });
    run_([&] { r.m_Face = value(F()); });
    run_([&] { r.m_BayAngle = value(A()); });
    run_([&] { r.m_Projection = value(P()); });
    if (s_.RoofType == common::RoofType::DutchHip)
        run_([&] { r.Span(value(P())); });
}

// All four entered, the angle within its range.
bool BaySolver::CompleteAndInRange()
{
    if (Incomplete())
        return false;
    if (run_.Condition([&] { return A() <= 0 || A() > 90; })) {
        Message(kAngleRange, "Bay dimensions");
        return false;
    }
    return true;
}

BayRuns BaySolver::Runs()
{
    const double u = s_.SlopeDenominator;
    BayRuns b;
    run_([&] { b.r36 = ToSingle(u / SinDeg(A())); });
    run_([&] {
        const float halfAngle = ToSingle(90 - A() / 2);
        b.r37 = ToSingle(u / SinDeg(halfAngle));
    });
    run_([&] { b.r30 = document::BaySideWall(P(), A()); });
    run_([&] { b.r31 = ToSingle(B() - 2.0 * b.r30); });
    return b;
}

// Hips running in from the face corners must not meet before the main wall; true when they
// would (the bay roof refuses, the dutch hip gives way once and solves again).
bool BaySolver::HipsCross(const BayRuns& runs, bool recalculated)
{
    if (!run_.Condition([&] { return B() < 2.0 * runs.r30; }))
        return false;
    if (s_.RoofType == common::RoofType::Bay) {
        // The cause in the fields' format, before the Reset empties them.
        std::string cause;
        run_([&] {
            const controls::MzrConverter& units = s_.MzrConverter1;
            cause = "its back, " + units.Inch2Mezur(B()) + ", is shorter than twice its side wall, " +
                    units.Inch2Mezur(2.0 * runs.r30) + ", so its hips would cross";
        });
        Refuse(kCrossing, "Bay Dimensions", cause);
    } else if (s_.RoofType == common::RoofType::DutchHip && !recalculated) {
        // The dutch run gives way to two thirds of the main run; the dutch rezude is
        // then calculated from what the fields show, so the two agree.
        Message(kCrossing, "Dutch Hip Dimensions");
        run_([&] { p_.FtSpan(2).SetValue(2 * p_.FtSpan(0).Value() / 3); });
        run_([&] { projection_.SetValue(p_.FtSpan(2).Value()); });
        run_([&] { SolveBay(doc_, true); });
    }
    return true;
}

// The bay roof as a project opens it again (document::BayFault): its projection worked out
// again from the face, back and angle as the fields show them, as the bay opened has it
// standing, is one whose hips stay apart too. One that is not would be saved as a file that
// does not open: it is refused here, with the reason opening that file would give.
bool BaySolver::NotOpenedAgain()
{
    if (s_.RoofType != common::RoofType::Bay)
        return false;
    const char* reason = nullptr;
    if (!run_.Condition([&] {
            reason = document::BayFault(P(), F(), B(), A(), Metric());
            return reason != nullptr;
        }))
        return false;
    std::string cause = reason;
    cause[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(cause[0])));
    Refuse(reason, "Bay Dimensions", cause);
    return true;
}

// A bay whose angle leaves its hip or ledger no seat or no heel at the common's heel, or its
// projection a member no run past its ridge allowance (figures/cut_faults.h), is refused as
// a bay whose hips cross is, in the rule's words.
bool BaySolver::LeavesNoCut(const BayRuns& runs)
{
    if (s_.RoofType != common::RoofType::Bay)
        return false;
    std::string reason;
    run_([&] {
        const float p = ToSingle(P()), f = ToSingle(F()), b = ToSingle(B()), a = ToSingle(A());
        reason = CutReason(doc_, [&](figures::RoofInputs& in) {
            CRezude& r = in.first;
            r.m_Projection = p;
            r.m_Face = f;
            r.m_Back = b;
            r.m_BayAngle = a;
            r.R30 = runs.r30;
            r.R31 = runs.r31;
            r.R36 = runs.r36;
            r.R37 = runs.r37;
        });
    });
    if (reason.empty())
        return false;
    std::string cause = reason;
    cause[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(cause[0])));
    Refuse((reason + ".").c_str(), "Bay Dimensions", cause);
    return true;
}

// The bay into the rezude that carries it; the bay plan shows the new values before the
// calculation draws it again.
void BaySolver::CarryBay(const BayRuns& runs)
{
    const bool dutch = s_.RoofType == common::RoofType::DutchHip;
    CRezude& r = Carrier();
    if (!dutch)
        s_.m_BayNotBuilt.clear();
    Hold(true);
    r.R30 = runs.r30;
    r.R31 = runs.r31;
    r.R36 = runs.r36;
    r.R37 = runs.r37;
    if (!dutch)
        run_([&] { views::DrawBayPlan(doc_, r); });
    run_([&] { r.CalculateBay(); });
}

bool SolveBay(document::Document& doc, bool recalculated)
{
    if (!doc.state.Rezude1 || !doc.state.Rezude2)
        return false;
    return BaySolver(doc).Solve(recalculated);
}

} // namespace

bool CalculateBayDimensions(document::Document& doc)
{
    return SolveBay(doc, false);
}

void CalculateBayRoof(document::Document& doc)
{
    if (!doc.state.Rezude1)
        return;
    CRezude& r = *doc.state.Rezude1;
    if (r.m_Projection != 0 && r.m_Face != 0 && r.m_Back != 0 && r.m_BayAngle != 0) {
        r.CalculateBay();
        return;
    }
    platform::StepRunner run = platform::StepRunner::Silent();
    run([&] { r.CalculateBayHeelAndSeat(); });
    bool again = false;
    run([&] { again = detail::TakeLockedAsShown(doc, r, 0); });
    if (again)
        run([&] { r.CalculateBayHeelAndSeat(); });
    ShowFirstRezude(doc);
}

void ShowUncalculatedBay(document::Document& doc)
{
    CRezude& r = common::Need(doc.state.Rezude1);
    // A locked heel or seat is the value its field shows, as once the bay is calculated: a
    // file's value off the field's step would otherwise stand until the next calculation.
    platform::StepRunner run = platform::StepRunner::Silent();
    bool again = false;
    run([&] { again = detail::TakeLockedAsShown(doc, r, 0); });
    if (again)
        run([&] { r.CalculateBayHeelAndSeat(); });
    ShowFirstRezude(doc);
}

void ShowBayFieldWorkedOut(document::Document& doc, int16_t number)
{
    document::PanelFields& p = doc.panel;
    LengthField* const fields[] = {&p.FtProjection(), &p.FtFace(), &p.FtBack(), &p.FtBayAngle()};
    if (number < 1 || number > 4)
        return;
    LengthField& field = *fields[number - 1];
    platform::StepRunner run = platform::StepRunner::Silent();
    run([&] { field.SetForeColor(doc.state.m_CtlCalcColor); });
    run([&] { field.SetFontItalic(true); });
    run([&] { field.SetLocked(true); });
    doc.state.m_BayDerivedField = number;
}

} // namespace roof
