// The bay dimensions solver on a bay roof and a dutch hip: the derived field with its look,
// the read-back rounding of the fields, the checks with their messages and titles, and the
// bay handed to the rezude.
//
// Expected figures worked in python apart from this code: R36 = 12 / sin A, R37 =
// 12 / sin(90 - A/2), R30 = P / sin A, R31 = back - 2 R30, each a float32; for back 96,
// face 48, angle 45 and projection 24: 16.970562, 12.988707, 33.941124, 28.117752. A derived
// angle goes through the angle field three times (ratio, radians, degrees), each time
// rounded to the field's four places: 24 / 24 = 1 -> 0.7854 -> 45.0001; 24 / 16 -> 0.9828
// -> 56.3103 (56.3099 unrounded).
#include <array>

#include "document/document_state.h"
#include "document/field_rules.h"
#include "roof_fixture.h"

namespace {

using roof_test::RoofFixture;

class Bay : public RoofFixture {
protected:
    Bay()
    {
        state.RoofType = 5;
        R1().RezudeType(10);
        R1().Slope(8);
        Reset();
    }

    // The four fields as the user left them; 0 is an empty field.
    void Enter(double projection, double face, double back, double angle)
    {
        const auto set = [](document::LengthField& field, double value) {
            if (value == 0)
                field.SetText("");
            else
                field.SetValue(value);
        };
        set(panel.FtProjection(), projection);
        set(panel.FtFace(), face);
        set(panel.FtBack(), back);
        set(panel.FtBayAngle(), angle);
        Reset();
    }

    // The window in metric, as the unit switch leaves it: whole millimetres, whole degrees.
    void UseMetric()
    {
        state.SetChecked(document::Mark::mnuMetric, true);
        state.SetChecked(document::Mark::mnuImperial, false);
        state.SlopeDenominator = 1000;
        for (controls::MzrConverter* c : {&panel.Converter(), &panel.AngleConverter(), &state.MzrConverter1}) {
            c->SetBaseUnits(controls::MillimeterBase);
            c->SetUnits(controls::Millimeters);
            c->SetDecimalPlaces(0);
            c->SetShowUnits(false);
        }
    }

    void ExpectCalculatedLook(document::LengthField& field)
    {
        EXPECT_EQ(field.ForeColor(), state.m_CtlCalcColor);
        EXPECT_TRUE(field.FontItalic());
        EXPECT_TRUE(field.Locked());
    }
};

TEST_F(Bay, WorkedExampleDerivesTheProjectionAndHandsTheBayToRezude1)
{
    Enter(0, 48, 96, 45);
    roof::CalculateBayDimensions(doc);

    EXPECT_EQ(panel.FtProjection().Value(), 24);
    ExpectCalculatedLook(panel.FtProjection());
    EXPECT_EQ(state.m_BayDerivedField, 1);
    // The look first, then the half difference, then the projection, then the lock.
    const std::vector<std::string> derivation(log.begin(), log.begin() + 5);
    EXPECT_EQ(derivation, (std::vector<std::string>{"FtProjection.ForeColor=255", "FtProjection.FontItalic=True",
                                                    "FtProjection.Value=24", "FtProjection.Value=24",
                                                    "FtProjection.Locked=True"}));
    EXPECT_EQ(R1().m_Back, 96.0f);
    EXPECT_EQ(R1().m_Face, 48.0f);
    EXPECT_EQ(R1().m_BayAngle, 45.0f);
    EXPECT_EQ(R1().m_Projection, 24.0f);
    EXPECT_FLOAT_EQ(R1().R36, 16.970562f);
    EXPECT_FLOAT_EQ(R1().R37, 12.988707f);
    EXPECT_FLOAT_EQ(R1().R30, 33.941124f);
    EXPECT_FLOAT_EQ(R1().R31, 28.117752f);
    EXPECT_EQ(calculated1, 1); // CalculateBay ran and raised its event
    EXPECT_EQ(calculated2, 0);
    EXPECT_TRUE(prompts.calls().empty());
}

// Once the projection is derived, the solver draws the plan of the four fields, and the
// bay calculation's event draws it again with the new rezude: P1 (960, 0), P2 (720, -240),
// P3 (240, -240), the dotted lines from 240 / sin 45 = 339.41 along the wall line from each
// corner.
TEST_F(Bay, DerivedBayIsDrawnAsThePlan)
{
    Enter(0, 48, 96, 45);
    roof::CalculateBayDimensions(doc);
    const auto expect = [&](int n, double x, double y) {
        EXPECT_NEAR(state.m_Points[n].X, x, 1e-3) << n;
        EXPECT_NEAR(state.m_Points[n].Y, y, 1e-3) << n;
    };
    expect(0, 0, 0);
    expect(1, 960, 0);
    expect(2, 720, -240);
    expect(3, 240, -240);
    expect(11, 339.411, 0);
    expect(18, 620.589, 0);
    ASSERT_TRUE(state.colDimPoints.has_value());
    EXPECT_EQ(state.colDimPoints->size(), 4 * dxfwriter::kDimRecordItems);
    EXPECT_TRUE(Picture1.HasPicture());
    EXPECT_NE(state.m_PlanDimSizes[6], 0);
    EXPECT_TRUE(prompts.calls().empty());
}

TEST_F(Bay, DerivesWhicheverFieldIsMissingThroughTheFieldsRounding)
{
    struct Case {
        double projection, face, back, angle;
        int derived;
        double value;
    };
    const Case cases[] = {
        {24, 48, 96, 0, 4, 45.0001},
        {24, 64, 96, 0, 4, 56.3103},
        {24, 96, 96, 0, 4, 90},
        {24, 48, 0, 45, 3, 96},
        {24, 0, 96, 45, 2, 48},
        // The half difference 10 / 2 = 5 over tan 30 = 8.660254 shows as 8 11/16.
        {0, 86, 96, 60, 1, 8.6875},
    };
    for (const Case& c : cases) {
        Enter(c.projection, c.face, c.back, c.angle);
        state.m_BayDerivedField = 0;
        roof::CalculateBayDimensions(doc);
        document::LengthField* fields[] = {nullptr, &panel.FtProjection(), &panel.FtFace(), &panel.FtBack(),
                                           &panel.FtBayAngle()};
        document::LengthField& field = *fields[c.derived];
        EXPECT_NEAR(field.Value(), c.value, 1e-9) << c.derived << " " << c.value;
        ExpectCalculatedLook(field);
        EXPECT_EQ(state.m_BayDerivedField, c.derived);
        EXPECT_EQ(calculated1, 1) << c.derived << " " << c.value;
        EXPECT_FLOAT_EQ(R1().m_BayAngle, static_cast<float>(panel.FtBayAngle().Value()));
        EXPECT_TRUE(prompts.calls().empty());
        // Reset as the button does, for the next case.
        for (document::LengthField* f : {&panel.FtProjection(), &panel.FtFace(), &panel.FtBack(), &panel.FtBayAngle()})
            f->SetLocked(false);
    }
}

// Each of the four derived in either unit system. The metric fields show whole millimetres
// and the metric angle field whole degrees; a length worked out on the way is a length and
// is shown so, but the angle's ratio and its arctangent in radians are not.
//   Angle:  P / ((B - F) / 2), atan, degrees. Metric 1000 / 1000 = 1 -> 45 (not atan of 1
//           rounded to 1 rad = 57); 1000 / 500 = 2 -> 63.43 -> 63; 500 / 1500 = 1/3 ->
//           18.43 -> 18 (not a ratio rounded to 0, an angle of 0). Imperial to four places:
//           1/3 -> 0.3333 -> 0.3217 rad -> 18.4321; 2 -> 1.1071 rad -> 63.4322; 46 / 46
//           -> 0.7854 rad -> 45.0001.
//   Projection: (B - F) / 2 x tan A: (3000 - 1000) / 2 x tan 30 = 577.35 -> 577.
//   Face:   B - 2 x P tan(90 - A), P tan 30 shown first: 1000 x 0.57735 = 577.35 -> 577,
//           3000 - 1154 = 1846.
//   Back:   F + 2 x P tan(90 - A): 500 x 0.57735 = 288.68 -> 289, 1000 + 578 = 1578.
// Built when the back is at least twice the side wall P / sin A, else refused: metric
// 2 x 1000 / sin 45 = 2828.4 > 2500, imperial 2 x 46 / sin 45 = 130.1 > 129 (10'-9").
TEST_F(Bay, DerivesEachFieldInEitherUnitSystem)
{
    struct Case {
        const char* name;
        bool metric;
        double projection, face, back, angle;
        int derived;
        double value;
        bool built;
    };
    const Case cases[] = {
        // Imperial first: a case in metric leaves the window so.
        {"imperial angle, ratio 1, hips cross", false, 46, 37, 129, 0, 4, 45.0001, false},
        {"imperial angle, ratio 2", false, 24, 48, 72, 0, 4, 63.4322, true},
        {"imperial angle, ratio 1/3", false, 12, 24, 96, 0, 4, 18.4321, true},
        {"metric angle, ratio 1, hips cross", true, 1000, 500, 2500, 0, 4, 45, false},
        {"metric angle, ratio 1", true, 1000, 3000, 5000, 0, 4, 45, true},
        {"metric angle, ratio 2", true, 1000, 2000, 3000, 0, 4, 63, true},
        {"metric angle, ratio 1/3", true, 500, 1000, 4000, 0, 4, 18, true},
        {"metric projection", true, 0, 1000, 3000, 30, 1, 577, true},
        {"metric face", true, 1000, 0, 3000, 60, 2, 1846, true},
        {"metric back", true, 500, 1000, 0, 60, 3, 1578, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.metric)
            UseMetric();
        for (document::LengthField* f : {&panel.FtProjection(), &panel.FtFace(), &panel.FtBack(), &panel.FtBayAngle()})
            f->SetLocked(false);
        Enter(c.projection, c.face, c.back, c.angle);
        state.m_BayDerivedField = 0;
        panel.command1Clicks = 0;
        R1().m_BayAngle = 0;
        roof::CalculateBayDimensions(doc);
        document::LengthField* fields[] = {nullptr, &panel.FtProjection(), &panel.FtFace(), &panel.FtBack(),
                                           &panel.FtBayAngle()};
        EXPECT_NEAR(fields[c.derived]->Value(), c.value, 1e-9);
        EXPECT_EQ(state.m_BayDerivedField, c.derived);
        if (c.built) {
            EXPECT_TRUE(prompts.calls().empty());
            EXPECT_EQ(calculated1, 1);
            EXPECT_FLOAT_EQ(R1().m_BayAngle, static_cast<float>(panel.FtBayAngle().Value()));
        } else {
            EXPECT_EQ(Messages(), std::vector<std::string>{"Bay Dimensions: Not possible... Hip rezudes will cross!"});
            EXPECT_EQ(panel.command1Clicks, 1);
            EXPECT_EQ(calculated1, 0);
            EXPECT_EQ(R1().m_BayAngle, 0.0f);
        }
    }
}

// Four that agree: (100 - 40) / 2 x tan 45 = 30, side walls 30 / sin 45 = 42.43, twice 84.85
// within the back.
TEST_F(Bay, AllFourEnteredChangeNoLookAndGoToTheRezudeAsTyped)
{
    state.m_BayDerivedField = 3;
    Enter(30, 40, 100, 45);
    roof::CalculateBayDimensions(doc);
    EXPECT_FALSE(WroteAny("FtProjection."));
    EXPECT_FALSE(WroteAny("FtBack."));
    EXPECT_EQ(state.m_BayDerivedField, 3);
    EXPECT_EQ(R1().m_Projection, 30.0f);
    EXPECT_EQ(R1().m_BayAngle, 45.0f);
    EXPECT_EQ(calculated1, 1);
}

// Four that do not agree are the bay a project opens as no bay: opened, its projection is
// worked out again from the others, (100 - 40) / 2 x tan 30 = 51.96, whose side walls,
// 51.96 / sin 60 = 60, twice 120, cross within the back of 100 (the 30 given would not:
// twice 30 / sin 60 = 69.3). Refused for that reason, the bay reset, nothing calculated.
TEST_F(Bay, AllFourThatAFileWouldBeRefusedForAreRefused)
{
    state.m_BayDerivedField = 3;
    Enter(30, 40, 100, 60);
    roof::CalculateBayDimensions(doc);
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string("Bay Dimensions: ") + document::kBayHipsCross});
    EXPECT_EQ(panel.command1Clicks, 1);
    EXPECT_EQ(calculated1, 0);
    EXPECT_EQ(state.m_BayNotBuilt,
              "a bay's back cannot be shorter than twice its side wall, or its hips would cross");
}

TEST_F(Bay, RightAngleGivesTheProjectionAsSideWallAndTheUnitRunAsLedgerRun)
{
    Enter(30, 100, 100, 90);
    roof::CalculateBayDimensions(doc);
    EXPECT_EQ(R1().R30, 30.0f);
    EXPECT_EQ(R1().R36, 12.0f);
    EXPECT_EQ(R1().R31, 40.0f);
    EXPECT_TRUE(prompts.calls().empty());
}

TEST_F(Bay, MetricUnitRun)
{
    state.SlopeDenominator = 1000;
    Enter(30, 100, 100, 90);
    roof::CalculateBayDimensions(doc);
    EXPECT_EQ(R1().R36, 1000.0f);
    // 1000 / sin 45
    EXPECT_FLOAT_EQ(R1().R37, 1414.2136f);
}

TEST_F(Bay, TwoFieldsOrFewerDoNothing)
{
    for (const auto& c : {std::array<double, 4>{0, 0, 96, 45}, {24, 0, 0, 45}, {0, 48, 96, 0}, {0, 0, 0, 0}}) {
        Enter(c[0], c[1], c[2], c[3]);
        roof::CalculateBayDimensions(doc);
        EXPECT_TRUE(log.empty());
        EXPECT_TRUE(prompts.calls().empty());
        EXPECT_EQ(calculated1, 0);
    }
}

TEST_F(Bay, ProjectionCannotBeDerivedAtARightAngle)
{
    Enter(0, 48, 96, 90);
    roof::CalculateBayDimensions(doc);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Sparvik: Projection must be entered if bay angle = 90\u00BA"});
    EXPECT_EQ(prompts.Messages()[0].buttons, platform::MsgButtons::OkOnly);
    EXPECT_EQ(panel.command1Clicks, 1);
    EXPECT_EQ(calculated1, 0);
    EXPECT_EQ(R1().m_Projection, 0.0f);
}

// A face wider than the back works the angle out at about -45 (24 / -24 = -1 -> -0.7854 ->
// -45.0001): no bay has it, and the bay is refused as crossing hips are, the message, the
// Reset and the cause kept. All four entered with an angle outside the range are told so.
TEST_F(Bay, ADerivedAngleOutsideItsRangeRefusesTheBay)
{
    Enter(24, 96, 48, 0);
    EXPECT_TRUE(roof::CalculateBayDimensions(doc));
    EXPECT_NEAR(panel.FtBayAngle().Value(), -45.0001, 1e-9);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Bay dimensions: Bay Angle must be between 0 and 90 degrees."});
    EXPECT_EQ(panel.command1Clicks, 1);
    EXPECT_EQ(state.m_BayNotBuilt, "its bay angle would be -45.0001 degrees");
    EXPECT_EQ(calculated1, 0);
    EXPECT_EQ(R1().m_BayAngle, 0.0f);
    EXPECT_EQ(R1().m_Face, 0.0f);

    Enter(24, 48, 96, 95);
    roof::CalculateBayDimensions(doc);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Bay dimensions: Bay Angle must be between 0 and 90 degrees."});
    EXPECT_EQ(calculated1, 0);
}

// The projection worked out from a face no narrower than the back: (48 - 96) / 2 = -24" and
// (48 - 48) / 2 = 0, over tan(90 - 45) = 1. No bay has either: refused as crossing hips are,
// and the rezude holds no bay.
TEST_F(Bay, ADerivedProjectionOfNoBayRefusesTheBay)
{
    struct Case {
        double face, back;
        const char* shown;
    };
    for (const Case& c : {Case{96, 48, "-2'-0\""}, Case{48, 48, "0\""}}) {
        SCOPED_TRACE(c.shown);
        R1().m_Projection = 30;
        panel.command1Clicks = 0;
        Enter(0, c.face, c.back, 45);
        EXPECT_TRUE(roof::CalculateBayDimensions(doc));
        const std::string message = std::string("Bay Dimensions: Not possible... The projection would be ") + c.shown;
        EXPECT_EQ(Messages(), std::vector<std::string>{message + "!"});
        EXPECT_EQ(panel.command1Clicks, 1);
        EXPECT_EQ(state.m_BayNotBuilt, std::string("its projection would be ") + c.shown);
        EXPECT_EQ(calculated1, 0);
        for (const float held : {R1().m_Projection, R1().m_Face, R1().m_Back, R1().m_BayAngle})
            EXPECT_EQ(held, 0.0f);
    }
}

// A bay not entered in full is not calculated, but its rezude holds what the fields show, so
// that a project saves it as the panel shows it: a face alone, a face and an angle, and
// nothing after a whole bay.
TEST_F(Bay, ABayNotEnteredInFullHoldsWhatItsFieldsShow)
{
    Enter(0, 48, 0, 0);
    roof::CalculateBayDimensions(doc);
    EXPECT_EQ(R1().m_Face, 48.0f);
    EXPECT_EQ(R1().m_Projection, 0.0f);
    Enter(0, 48, 0, 30);
    roof::CalculateBayDimensions(doc);
    EXPECT_EQ(R1().m_Face, 48.0f);
    EXPECT_EQ(R1().m_BayAngle, 30.0f);
    EXPECT_EQ(calculated1, 0);

    Enter(24, 48, 96, 45);
    roof::CalculateBayDimensions(doc);
    ASSERT_EQ(calculated1, 1);
    Enter(0, 0, 96, 0);
    roof::CalculateBayDimensions(doc);
    EXPECT_EQ(R1().m_Back, 96.0f);
    for (const float held : {R1().m_Projection, R1().m_Face, R1().m_BayAngle})
        EXPECT_EQ(held, 0.0f);
    EXPECT_EQ(calculated1, 0);
    EXPECT_TRUE(prompts.calls().empty());
}

TEST_F(Bay, HipsThatWouldCrossEmptyTheBayFields)
{
    // Back derived as 10 + 2 x 24 = 58, shorter than the two side walls 2 x 33.94.
    Enter(24, 10, 0, 45);
    roof::CalculateBayDimensions(doc);
    EXPECT_EQ(panel.FtBack().Value(), 58);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Bay Dimensions: Not possible... Hip rezudes will cross!"});
    EXPECT_EQ(panel.command1Clicks, 1);
    EXPECT_EQ(calculated1, 0);
    EXPECT_EQ(R1().m_Back, 0.0f);
}

// A bay whose hips would cross keeps why it cannot be built, its figures in the fields'
// format taken before the Reset empties the fields, for the member tabs' print and export to
// give; the next bay built takes it off. The side wall is projection / sin(angle):
//   Imperial: projection 3'-10" = 46", face 37", 45 degrees: back 37 + 2 x 46 tan 45 = 129" =
//   10'-9"; side wall 46 x sqrt(2) = 65.054", twice 130.108" = 10'-10 1/8" to the sixteenth
//   (2/16 = 0.125 is 0.017 away, 1/16 is 0.045).
//   Metric: projection 1000, face 500, back 2500, 45 degrees: twice 1000 x sqrt(2) = 2828.4,
//   2828 to the millimetre the fields show.
// A bay built: face 48", back 96", 45 degrees, projection 24": side wall 33.94", twice 67.9"
// within the back.
TEST_F(Bay, AnUnbuiltBayKeepsWhyUntilABayIsBuilt)
{
    struct Case {
        const char* name;
        bool metric;
        double projection, face, back, angle;
        const char* cause;
    };
    const Case cases[] = {
        {"imperial", false, 46, 37, 129, 45,
         "its back, 10'-9\", is shorter than twice its side wall, 10'-10 1/8\", so its hips would cross"},
        {"metric", true, 1000, 500, 2500, 45,
         "its back, 2500, is shorter than twice its side wall, 2828, so its hips would cross"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.metric)
            UseMetric();
        Enter(c.projection, c.face, c.back, c.angle);
        roof::CalculateBayDimensions(doc);
        EXPECT_EQ(Messages(), std::vector<std::string>{"Bay Dimensions: Not possible... Hip rezudes will cross!"});
        EXPECT_EQ(state.m_BayNotBuilt, c.cause);

        // Asked again, the same bay keeps the same cause.
        Enter(c.projection, c.face, c.back, c.angle);
        roof::CalculateBayDimensions(doc);
        EXPECT_EQ(state.m_BayNotBuilt, c.cause);

        const double inch = c.metric ? 25.4 : 1;
        Enter(24 * inch, 48 * inch, 96 * inch, 45);
        roof::CalculateBayDimensions(doc);
        EXPECT_TRUE(prompts.calls().empty());
        EXPECT_EQ(calculated1, 1);
        EXPECT_EQ(state.m_BayNotBuilt, "") << "a bay built still says it cannot be built";
    }
}

class DutchHip : public RoofFixture {
protected:
    DutchHip()
    {
        state.RoofType = 8;
        R1().Span(144);
        R2().RezudeType(10);
        R2().Slope(8);
        R2().Depth(7.25f);
        panel.FtSpan(0).SetValue(144);
        panel.FtBack().SetValue(288);
        panel.FtFace().SetValue(288);
        panel.FtBayAngle().SetValue(90);
    }
};

TEST_F(DutchHip, TheDutchEndGoesToRezude2)
{
    panel.FtSpan(2).SetValue(96);
    panel.FtProjection().SetValue(96);
    Reset();
    roof::CalculateBayDimensions(doc);
    EXPECT_EQ(R2().m_Back, 288.0f);
    EXPECT_EQ(R2().m_Face, 288.0f);
    EXPECT_EQ(R2().m_BayAngle, 90.0f);
    EXPECT_EQ(R2().m_Projection, 96.0f);
    // The dutch rezude's run is its projection, the dutch run shown.
    EXPECT_EQ(R2().Span(), 96.0f);
    EXPECT_EQ(R2().R30, 96.0f);
    EXPECT_EQ(R2().R31, 96.0f);
    EXPECT_EQ(R2().R36, 12.0f);
    EXPECT_FLOAT_EQ(R2().R37, 16.970562f);
    EXPECT_EQ(calculated2, 1);
    EXPECT_EQ(calculated1, 0);
    EXPECT_EQ(R1().m_Projection, 0.0f);
    EXPECT_TRUE(prompts.calls().empty());
}

// The dutch run gives way when the hips would cross; the dutch rezude is then calculated
// with the run the fields show, so the panel and Rezude2 agree.
TEST_F(DutchHip, CrossingHipsRecalculateAfterTheAdjustment)
{
    panel.FtSpan(2).SetValue(150);
    panel.FtProjection().SetValue(150);
    Reset();
    roof::CalculateBayDimensions(doc);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Dutch Hip Dimensions: Not possible... Hip rezudes will cross!"});
    EXPECT_EQ(panel.FtSpan(2).Value(), 96);
    EXPECT_EQ(panel.FtProjection().Value(), 96);
    EXPECT_EQ(panel.command1Clicks, 0);
    EXPECT_EQ(calculated2, 1);
    EXPECT_EQ(R2().m_Projection, 96.0f);
    EXPECT_EQ(R2().Span(), 96.0f);
    EXPECT_EQ(R2().R30, 96.0f);
    EXPECT_EQ(R2().R31, 96.0f);
}

// A back too short even for two thirds of the main run: one message, the run adjusted once,
// nothing calculated.
TEST_F(DutchHip, CrossingThatTheAdjustmentCannotMendIsReportedOnce)
{
    panel.FtBack().SetValue(150);
    panel.FtFace().SetValue(150);
    panel.FtSpan(2).SetValue(120);
    panel.FtProjection().SetValue(120);
    Reset();
    roof::CalculateBayDimensions(doc);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Dutch Hip Dimensions: Not possible... Hip rezudes will cross!"});
    EXPECT_EQ(panel.FtProjection().Value(), 96);
    EXPECT_EQ(calculated2, 0);
    // Its dutch run gave way: no bay was refused, so none says why.
    EXPECT_EQ(state.m_BayNotBuilt, "");
}

} // namespace
