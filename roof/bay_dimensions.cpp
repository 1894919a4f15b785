// The bay dimensions solver: of projection, face, back and bay angle the user enters three;
// the fourth is derived into its field, shown as a calculated value, and the bay goes to
// the rezude that carries it (Rezude1 for the bay roof, Rezude2 for the dutch hip's end).
//
// Every value is read from its field at each use, so what a derivation writes, the
// intermediate value too, carries the field's display rounding before it is used again.
#include <cmath>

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

// `recalculated` is true on the run that follows the dutch hip's adjustment of its run.
void SolveBay(document::Document& doc, bool recalculated)
{
    document::DocumentState& s = doc.state;
    if (!s.Rezude1 || !s.Rezude2)
        return;
    document::PanelFields& p = doc.panel;
    document::StepRunner run = document::Steps(doc, "CalculateBayDimensions");
    LengthField& projection = p.FtProjection();
    LengthField& face = p.FtFace();
    LengthField& back = p.FtBack();
    LengthField& angle = p.FtBayAngle();
    const auto P = [&] { return projection.Value(); };
    const auto F = [&] { return face.Value(); };
    const auto B = [&] { return back.Value(); };
    const auto A = [&] { return angle.Value(); };
    const auto incomplete = [&] { return run.Condition([&] { return P() * F() * B() * A() == 0; }); };
    const auto message = [&](const char* text, const char* title) {
        run([&] { doc.prompts.MessageBox(text, platform::MsgButtons::OkOnly, platform::MsgIcon::None, title); });
    };
    // The derived field: shown in the calculated colour and italics, its value written,
    // then locked against typing.
    const auto derive = [&](LengthField& field, int16_t which, auto&& write) {
        run([&] { field.SetForeColor(s.m_CtlCalcColor); });
        run([&] { field.SetFontItalic(true); });
        write();
        run([&] { field.SetLocked(true); });
        s.m_BayDerivedField = which;
    };

    // 1. The missing dimension.
    if (run.Condition([&] { return P() == 0; })) {
        if (run.Condition([&] { return B() * A() * F() == 0; }))
            return;
        if (run.Condition([&] { return A() == 90; })) {
            message("Projection must be entered if bay angle = 90\u00BA", detail::kAppTitle);
            run([&] { p.Command1_Click(); });
            return;
        }
        derive(projection, 1, [&] {
            run([&] { projection.SetValue((B() - F()) / 2); });
            run([&] { projection.SetValue(P() / std::tan(engine::kHalfPi - A() * kDegToRad)); });
        });
        if (incomplete())
            return;
    } else if (run.Condition([&] { return F() == 0; })) {
        if (run.Condition([&] { return B() * A() * P() == 0; }))
            return;
        derive(face, 2, [&] {
            run([&] { face.SetValue(P() * TanDeg(90 - A())); });
            run([&] { face.SetValue(B() - 2 * F()); });
        });
        if (incomplete())
            return;
    } else if (run.Condition([&] { return B() == 0; })) {
        if (run.Condition([&] { return P() * A() * F() == 0; }))
            return;
        derive(back, 3, [&] {
            run([&] { back.SetValue(P() * TanDeg(90 - A())); });
            run([&] { back.SetValue(2 * B() + F()); });
        });
        if (incomplete())
            return;
    } else if (run.Condition([&] { return A() == 0; })) {
        if (run.Condition([&] { return P() * B() * F() == 0; }))
            return;
        derive(angle, 4, [&] {
            if (run.Condition([&] { return B() == F(); })) {
                run([&] { angle.SetValue(90); });
            } else {
                run([&] { angle.SetValue(P() / ((B() - F()) / 2)); });
                run([&] { angle.SetValue(std::atan(A())); });
                run([&] { angle.SetValue(A() * engine::kRadToDeg); });
            }
        });
    }

    // 2. The Design view of a bay shows the new values at once.
    if (run.Condition([&] { return p.VSTab(0).CurrentTab() == 0 && s.RoofType != 8; })) {
        run([&] {
            if (s.Picture1)
                s.Picture1->update();
        });
    }

    // 3, 4. All four entered, the angle within its range.
    if (incomplete())
        return;
    if (run.Condition([&] { return A() <= 0 || A() > 90; })) {
        message("Bay Angle must be between 0 and 90 degrees.", "Bay dimensions");
        return;
    }

    // 5, 6. The plan runs of the ledger and the hip per unit run of the common, the side
    // wall and what the back leaves beside the two side walls.
    const double u = s.SlopeDenominator;
    float r36 = 0, r37 = 0, r30 = 0, r31 = 0;
    run([&] { r36 = ToSingle(u / SinDeg(A())); });
    run([&] {
        const float halfAngle = ToSingle(90 - A() / 2);
        r37 = ToSingle(u / SinDeg(halfAngle));
    });
    run([&] {
        if (A() == 90) {
            r30 = ToSingle(P());
        } else {
            float t = ToSingle(90 - A());
            t = ToSingle(P() * TanDeg(t));
            r30 = ToSingle(std::sqrt(static_cast<double>(t) * t + P() * P()));
        }
    });
    run([&] { r31 = ToSingle(B() - 2.0 * r30); });

    // 7. Hips running in from the face corners must not meet before the main wall.
    if (run.Condition([&] { return B() < 2.0 * r30; })) {
        if (s.RoofType == 5) {
            message(kCrossing, "Bay Dimensions");
            run([&] { p.Command1_Click(); });
        } else if (s.RoofType == 8 && !recalculated) {
            // The dutch run gives way to two thirds of the main run; the dutch rezude is
            // then calculated from what the fields show, so the two agree.
            message(kCrossing, "Dutch Hip Dimensions");
            run([&] { p.FtSpan(2).SetValue(2 * p.FtSpan(0).Value() / 3); });
            run([&] { projection.SetValue(p.FtSpan(2).Value()); });
            run([&] { SolveBay(doc, true); });
        }
        return;
    }

    // 8. The bay into the rezude that carries it.
    const bool dutch = s.RoofType == 8;
    CRezude& r = dutch ? *s.Rezude2 : *s.Rezude1;
    run([&] { r.m_Back = ToSingle(B()); });
    run([&] { r.m_Face = ToSingle(F()); });
    run([&] { r.m_BayAngle = ToSingle(A()); });
    run([&] { r.m_Projection = ToSingle(P()); });
    r.R30 = r30;
    r.R31 = r31;
    r.R36 = r36;
    r.R37 = r37;

    // 9. The bay plan shows the new values before the calculation draws it again.
    if (!dutch)
        run([&] { views::DrawBayPlan(doc, r); });
    run([&] { r.CalculateBay(); });
}

} // namespace

void CalculateBayDimensions(document::Document& doc)
{
    SolveBay(doc, false);
}

} // namespace roof
