// The bay dimensions solver: of projection, face, back and bay angle the user enters three;
// the fourth is derived into its field, shown as a calculated value, and the bay goes to
// the rezude that carries it (Rezude1 for the bay roof, Rezude2 for the dutch hip's end).
//
// Every value is read from its field at each use, so what a derivation writes, the
// intermediate value too, carries the field's display rounding before it is used again;
// only a length or, in the angle field's decimals, the angle's ratio and radians go through
// a field (the metric angle field, in whole numbers, takes the angle alone).
#include <cmath>
#include <string>

#include "common/kinds.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "document/step_runner.h"
#include "engine/angles.h"
#include "platform/picture_box.h"
#include "platform/prompts.h"
#include "roof/roof.h"
#include "roof/roof_shared.h"
#include "views/draw_bay_plan.h"

namespace roof {

namespace {

using common::ToSingle;
using document::LengthField;
using engine::kDegToRad;

constexpr const char* kCrossing = "Not possible... Hip rezudes will cross!";

double SinDeg(double degrees) { return std::sin(degrees * kDegToRad); }
double TanDeg(double degrees) { return std::tan(degrees * kDegToRad); }

bool SolveBay(document::Document& doc, bool recalculated);

// The plan runs of the ledger and the hip per unit run of the common, the side wall and what
// the back leaves beside the two side walls.
struct BayRuns {
    float r36 = 0, r37 = 0, r30 = 0, r31 = 0;
};

// One run of the solver over the panel's four bay fields.
class BaySolver {
public:
    explicit BaySolver(document::Document& doc)
        : doc_(doc), s_(doc.state), p_(doc.panel), run_(document::Steps(doc, "CalculateBayDimensions")),
          projection_(p_.FtProjection()), face_(p_.FtFace()), back_(p_.FtBack()), angle_(p_.FtBayAngle())
    {
    }

    // `recalculated` is true on the run that follows the dutch hip's adjustment of its run.
    // True when the bay roof was refused because its hips would cross.
    bool Solve(bool recalculated)
    {
        if (!DeriveMissing())
            return false;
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
        if (HipsCross(runs, recalculated))
            return s_.RoofType == common::RoofType::Bay;
        CarryBay(runs);
        return false;
    }

private:
    double P() { return projection_.Value(); }
    double F() { return face_.Value(); }
    double B() { return back_.Value(); }
    double A() { return angle_.Value(); }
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

    bool DeriveMissing();
    bool CompleteAndInRange();
    BayRuns Runs();
    bool HipsCross(const BayRuns& runs, bool recalculated);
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

// The missing dimension, derived into its field; false when the solver ends here.
bool BaySolver::DeriveMissing()
{
    if (run_.Condition([&] { return P() == 0; })) {
        if (run_.Condition([&] { return B() * A() * F() == 0; }))
            return false;
        if (run_.Condition([&] { return A() == 90; })) {
            Message("Projection must be entered if bay angle = 90\u00BA", detail::kAppTitle);
            run_([&] { p_.Command1_Click(); });
            return false;
        }
        Derive(projection_, 1, [&] {
            run_([&] { projection_.SetValue((B() - F()) / 2); });
            run_([&] { projection_.SetValue(P() / std::tan(engine::kHalfPi - A() * kDegToRad)); });
        });
        return !Incomplete();
    }
    if (run_.Condition([&] { return F() == 0; })) {
        if (run_.Condition([&] { return B() * A() * P() == 0; }))
            return false;
        Derive(face_, 2, [&] {
            run_([&] { face_.SetValue(P() * TanDeg(90 - A())); });
            run_([&] { face_.SetValue(B() - 2 * F()); });
        });
        return !Incomplete();
    }
    if (run_.Condition([&] { return B() == 0; })) {
        if (run_.Condition([&] { return P() * A() * F() == 0; }))
            return false;
        Derive(back_, 3, [&] {
            run_([&] { back_.SetValue(P() * TanDeg(90 - A())); });
            run_([&] { back_.SetValue(2 * B() + F()); });
        });
        return !Incomplete();
    }
    if (run_.Condition([&] { return A() == 0; })) {
        if (run_.Condition([&] { return P() * B() * F() == 0; }))
            return false;
        Derive(angle_, 4, [&] {
            if (run_.Condition([&] { return B() == F(); })) {
                run_([&] { angle_.SetValue(90); });
            } else if (s_.Checked(document::Mark::mnuMetric)) {
                // The metric angle field shows whole numbers: the ratio and its arctangent
                // in radians are no degrees, so they are carried in full, not through it.
                run_([&] { angle_.SetValue(std::atan(P() / ((B() - F()) / 2)) * engine::kRadToDeg); });
            } else {
                run_([&] { angle_.SetValue(P() / ((B() - F()) / 2)); });
                run_([&] { angle_.SetValue(std::atan(A())); });
                run_([&] { angle_.SetValue(A() * engine::kRadToDeg); });
            }
        });
    }
    return true;
}

// All four entered, the angle within its range.
bool BaySolver::CompleteAndInRange()
{
    if (Incomplete())
        return false;
    if (run_.Condition([&] { return A() <= 0 || A() > 90; })) {
        Message("Bay Angle must be between 0 and 90 degrees.", "Bay dimensions");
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
    run_([&] {
        if (A() == 90) {
            b.r30 = ToSingle(P());
        } else {
            float t = ToSingle(90 - A());
            t = ToSingle(P() * TanDeg(t));
            b.r30 = ToSingle(std::sqrt(static_cast<double>(t) * t + P() * P()));
        }
    });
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
        Message(kCrossing, "Bay Dimensions");
        run_([&] { p_.Command1_Click(); });
        s_.m_BayNotBuilt = cause;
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

// The bay into the rezude that carries it; the bay plan shows the new values before the
// calculation draws it again.
void BaySolver::CarryBay(const BayRuns& runs)
{
    const bool dutch = s_.RoofType == common::RoofType::DutchHip;
    CRezude& r = dutch ? *s_.Rezude2 : *s_.Rezude1;
    if (!dutch)
        s_.m_BayNotBuilt.clear();
    run_([&] { r.m_Back = ToSingle(B()); });
    run_([&] { r.m_Face = ToSingle(F()); });
    run_([&] { r.m_BayAngle = ToSingle(A()); });
    run_([&] { r.m_Projection = ToSingle(P()); });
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

} // namespace roof
