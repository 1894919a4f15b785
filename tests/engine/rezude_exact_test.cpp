// Exact figures: every listed result must equal, to the last bit of its float, the figure of a
// separate model of the calculations. The looser figure tables of the other engine tests let a
// step that reads an unrounded double where the stored float is meant, or that computes in
// another order, pass with an error of a few units in the last place; this table does not.
//
// Where the figures come from: a small float32 model of the general, bastard-hip, octagon,
// bay and gambrel routines, written from the calculation rules of each member kind and not
// from this code. It works each step in double and rounds every value that is stored to a
// float32 before any later step reads it; 9 significant digits identify a float exactly, so
// the literals below are the model's floats. The model agreed with this code bit for bit on
// some 21,000 random cases before the table was drawn from it. The model is
// rezude_float32_model.py beside this file: run as it is, it checks every row below (a ctest
// of this folder does so); given row names, it prints their figures in this table's form. A
// row's inputs not written are 0 (imperial unless Units = 1). A figure that the routine
// leaves as a fresh rezude holds it (0, or the input as given) is not listed, except Heel
// and Seat.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "engine/rezude.h"
#include "rezude_figures.h"

namespace {

using rezude_test::EventCounter;

// The figures compared, each with how it is read.
#define EXACT_MEMBERS(X) \
    X(HipEndSpan, r.HipEndSpan()) \
    X(HipEndSlope, r.HipEndSlope()) \
    X(HipEndOverhang, r.HipEndOverhang()) \
    X(HipValSlope, r.HipValSlope()) \
    X(HipValOverhang, r.HipValOverhang()) \
    X(HipDegrees, r.HipDegrees()) \
    X(HipEndDegrees, r.HipEndDegrees()) \
    X(HipAngle1, r.HipAngle1()) \
    X(HipAngle2, r.HipAngle2()) \
    X(PlumbCut, r.PlumbCut()) \
    X(HipValPlumbCut, r.HipValPlumbCut()) \
    X(HipRidgeAllowance, r.HipRidgeAllowance()) \
    X(RidgeAllowance, r.RidgeAllowance()) \
    X(Heel, r.Heel()) \
    X(Seat, r.Seat()) \
    X(CommonHeel, r.CommonHeel()) \
    X(CommonSeat, r.CommonSeat()) \
    X(m_FasciaCut, r.m_FasciaCut) \
    X(HipValSpan, r.HipValSpan()) \
    X(AdjSpan, r.AdjSpan()) \
    X(AdjHipSpan, r.AdjHipSpan()) \
    X(AdjValSpan, r.AdjValSpan()) \
    X(m_AdjSpanWithOverhang, r.m_AdjSpanWithOverhang) \
    X(m_AdjHipSpanWithOverhang, r.m_AdjHipSpanWithOverhang) \
    X(m_AdjValSpanWithOverhang, r.m_AdjValSpanWithOverhang) \
    X(m_Rise, r.m_Rise) \
    X(m_RiseWithOverhang, r.m_RiseWithOverhang) \
    X(KneewallRise, r.KneewallRise()) \
    X(CommonLength1, r.CommonLength1()) \
    X(HipEndLength1, r.HipEndLength1()) \
    X(CommonLength2, r.CommonLength2()) \
    X(HipEndLength2, r.HipEndLength2()) \
    X(Length1, r.Length1()) \
    X(Length2, r.Length2()) \
    X(CommonDifference, r.CommonDifference()) \
    X(HipEndCommonDifference, r.HipEndCommonDifference()) \
    X(CommonDifference16, r.CommonDifference16()) \
    X(HipEndCommonDifference16, r.HipEndCommonDifference16()) \
    X(CommonDifference24, r.CommonDifference24()) \
    X(HipEndCommonDifference24, r.HipEndCommonDifference24()) \
    X(Overhang, r.Overhang()) \
    X(HipDrop, r.HipDrop()) \
    X(HipHeel, r.HipHeel()) \
    X(HipValSeat, r.HipValSeat()) \
    X(m_BottomBevelAngle, r.m_BottomBevelAngle) \
    X(m_TopBevelAngle, r.m_TopBevelAngle) \
    X(ValRidgeAllowance, r.ValRidgeAllowance()) \
    X(HipEndRidgeAllowance, r.HipEndRidgeAllowance()) \
    X(AdjHipEndSpan, r.AdjHipEndSpan()) \
    X(AdjHipEndSpanWithOverhang, r.AdjHipEndSpanWithOverhang()) \
    X(HipEndPlumbCut, r.HipEndPlumbCut()) \
    X(HipEndFasciaCut, r.HipEndFasciaCut()) \
    X(HipEndSeat, r.HipEndSeat()) \
    X(HipFasciaCut, r.HipFasciaCut()) \
    X(m_HipRise, r.m_HipRise) \
    X(m_HipEndRise, r.m_HipEndRise) \
    X(m_HipRiseWithOverhang, r.m_HipRiseWithOverhang) \
    X(m_HipEndRiseWithOverhang, r.m_HipEndRiseWithOverhang) \
    X(m_OverhangDifference, r.m_OverhangDifference) \
    X(m_WallHeightDifference, r.m_WallHeightDifference) \
    X(m_HipOffset, r.m_HipOffset) \
    X(Span, r.Span()) \
    X(LedgerSlope, r.LedgerSlope()) \
    X(LedgerDegrees, r.LedgerDegrees()) \
    X(LedgerRidgeAllowance, r.LedgerRidgeAllowance()) \
    X(R32, r.R32) \
    X(LedgerDrop, r.LedgerDrop()) \
    X(LedgerOverhang, r.LedgerOverhang()) \
    X(LedgerHeel, r.LedgerHeel()) \
    X(LedgerPlumbCut, r.LedgerPlumbCut()) \
    X(LedgerSeat, r.LedgerSeat()) \
    X(m_HipValFasciaCut, r.m_HipValFasciaCut) \
    X(m_LedgerFasciaCut, r.m_LedgerFasciaCut) \
    X(LedgerSpan, r.LedgerSpan()) \
    X(AdjLedgerSpan, r.AdjLedgerSpan()) \
    X(m_AdjLedgerSpanWithOverhang, r.m_AdjLedgerSpanWithOverhang) \
    X(m_LedgerRise, r.m_LedgerRise) \
    X(m_LedgerRiseWithOverhang, r.m_LedgerRiseWithOverhang) \
    X(HipLength1, r.HipLength1()) \
    X(HipLength2, r.HipLength2()) \
    X(LedgerLength1, r.LedgerLength1()) \
    X(LedgerLength2, r.LedgerLength2()) \
    X(HipCommonDifference16, r.HipCommonDifference16()) \
    X(HipCommonDifference24, r.HipCommonDifference24()) \
    X(LedgerCommonDifference16, r.LedgerCommonDifference16()) \
    X(LedgerCommonDifference24, r.LedgerCommonDifference24()) \
    X(MaxSeat, r.MaxSeat()) \
    X(Purlin_angle, r.Purlin_angle) \
    X(m_TopAngle, r.m_TopAngle) \
    X(m_PurlinCut, r.m_PurlinCut) \
    X(m_ActualRise, r.m_ActualRise) \
    X(m_ActualRiseWithOverhang, r.m_ActualRiseWithOverhang) \
    X(m_LowerRidgeAllowance, r.m_LowerRidgeAllowance) \
    X(m_BottomAngle, r.m_BottomAngle)

// The enumerators come from the same list as the two switches below, so a figure added to
// EXACT_MEMBERS gets its identifier, its printed name and its reader together. The enum is
// unscoped so that a table row can write {Heel, 4.5f} without a prefix. A name listed twice does
// not compile, because it would declare the same enumerator again.
enum Member {
// Here X keeps the name and drops the read expression, so each list entry turns into one
// enumerator followed by a comma. X is undefined again after each use because the two functions
// below give it other meanings.
#define X(name, read) name,
    // Values run from 0 in list order. Nothing in this file depends on the numbers themselves:
    // rows refer to members by name and both switches are generated from the same list, so entries
    // can be moved or inserted freely.
    EXACT_MEMBERS(X)
#undef X
};

// Gives the text for a failure message. The names are string literals, so the returned pointer
// stays valid for the whole run and the caller has nothing to free.
const char* NameOf(Member m)
{
    // There is no default label, so a compiler that checks switches over enums can report an
    // enumerator without a case. As both sides are generated from one list, that can happen only
    // if an enumerator is added by hand.
    switch (m) {
// The # operator turns the list's first argument into text, so PlumbCut becomes "PlumbCut" and
// m_Rise becomes "m_Rise". A failure therefore prints the very word to search for in the table.
// The read argument is not used here.
#define X(name, read) \
    case name:        \
        return #name;
        EXACT_MEMBERS(X)
#undef X
    }
    // Reached only for a value outside the enum, for instance one made by a cast. It keeps the
    // function from running off its end and still gives the message something printable.
    return "?";
}

// Fetches one figure from a calculated rezude. The parameter has to be called r, because the read
// expressions in EXACT_MEMBERS are pasted in as they stand and name r themselves. Some of them
// call an accessor and others read a public field; callers see no difference.
float Read(const CRezude& r, Member m)
{
    switch (m) {
// The cast makes the result a float whatever type the expression has, so the comparison in the
// test is between two floats. It also means that a member widened to double would be rounded here
// before it is compared, and this table would not notice the wider type.
#define X(name, read) \
    case name:        \
        return static_cast<float>(read);
        EXACT_MEMBERS(X)
#undef X
    }
    // NaN compares unequal to everything, itself included, so an identifier without a case makes
    // its check fail. Returning 0 instead would let such a check pass wherever the expected figure
    // is 0.
    return NAN;
}

// Names the entry point a row is run through, which is separate from its RezudeType. The table
// uses kCalculate with types 0, 1, 2, 3, 14 and 15, the bastard-hip entries with 16 and 17,
// kOctagon with 9 and 18, kBay with 10 to 13 and kGambrel with 19 and 20.
enum Routine { kCalculate, kBastardHip, kAdjustedBastardHip, kOctagon, kBay, kGambrel };

// The inputs of a case; what a row leaves out is 0 (or false).
struct ExactInputs {
    // Rows fill this struct with designated initializers, which C++ accepts only in declaration
    // order. Moving a field therefore breaks the rows that name it together with a neighbour it
    // has passed, while a new field with a default value can be added without touching any row.
    int16_t Units = 0;
    // Picks the member the results are for, and with it the lengths that end up in Length1 and
    // Length2. With type 0 they repeat the common lengths. With type 1 the first hip row gets
    // 252.500717 and 280.643219, while its CommonLength1 stays at 194.098846.
    int32_t RezudeType = 0;
    // Slopes are rise per 12 in imperial rows and rise per 1000 in metric ones. HipEndSlope is
    // given for the bastard-hip rows alone; the kCalculate rows leave it at 0 and expect the
    // routine to fill in Slope, as 8 in the first row.
    float Span = 0, Slope = 0, HipEndSlope = 0, Overhang = 0;
    // Thickness and Depth are the member's own section, HipValThickness and HipValDepth that of
    // the hip or valley. Rows such as HipImperialDefaultHeel set the two apart (1.5 by 7.25
    // against 3 by 9.25), so a step that takes the wrong one of a pair shows up.
    float Depth = 0, Thickness = 0, HipValThickness = 0, HipValDepth = 0;
    // Most rows give the ridge the same thickness as the member. ValleyImperialDefaultHeel uses 3
    // against 1.5, which separates the figures that come from the ridge (RidgeAllowance 1.5) from
    // those that do not (HipRidgeAllowance 1.06066012).
    float RidgeThickness = 0, RidgeDepth = 0, FasciaHeight = 0;
    // Both are inputs and results. Where neither is locked, the kCalculate rows leave them at 0
    // and expect a heel of two thirds of the plumb cut: 6.61017752 x 2 / 3 = 4.40678501 in the
    // first row. The seat then follows from what is left of the plumb cut.
    float Heel = 0, Seat = 0;
    // The table locks the heel or the seat but not both in one row. OverhangsEqual matters to the
    // bastard-hip rows and Purlins to the gambrel rows; elsewhere both stay false.
    bool HeelLocked = false, SeatLocked = false, OverhangsEqual = false, Purlins = false;
    // HipValSpan and HipValSlope are inputs for a few member kinds only: two octagon rows give the
    // hip run, and the gambrel rows give the slope of the other roof plane. For the remaining
    // kinds they start at 0 and, where listed, are results.
    float HipValSpan = 0, HipValSlope = 0, spacing = 0, Kneewall = 0, degrees = 0;
    // Bay values, as the dimension solver leaves them.
    float BayAngle = 0, Back = 0, Face = 0, Projection = 0, R31 = 0, R36 = 0, R37 = 0;
};

// One expected result. A row holds as many of these as its routine has figures to check, so rows
// of different routines need not share a layout.
struct Figure {
    // Says which value to fetch; Read does the fetching after the routine has run.
    Member member;
    // Stored as a float so that the literal is rounded once, to the same type as the result. A
    // literal that shows more digits than a float can hold, such as 414.213562f, still stands for
    // a single float.
    float expected;
};

// Pitch texts a routine writes; nullptr where it writes none.
struct Texts {
    // The texts are compared character for character, leading blank included. Most rows expect
    // one, as in " 8/12", but several bay rows do not: BayCommonImperial60HeelLocked has "10/12".
    const char* pitch = nullptr;
    // Imperial hip texts are cut, not rounded: a slope of 5.65685463 gives " 5.65/12" and
    // 8.48528194 gives " 8.48/12". Metric ones are rounded to a whole number, so 292.893219 gives
    // " 293/1000".
    const char* hipPitch = nullptr;
    // In the kCalculate rows this repeats the main pitch, since the end slope is taken from Slope.
    // In the bastard-hip rows it shows the end slope given, such as " 12/12" beside a main pitch
    // of " 6/12".
    const char* hipEndPitch = nullptr;
    // Set by the two rows of type 12. The metric one expects "288.3/1000" for a ledger slope of
    // 288.386444, so this text keeps one decimal and cuts the rest, unlike the whole-number metric
    // hip texts.
    const char* ledgerPitch = nullptr;
};

// A row ties together what goes in, which routine runs and what must come out. It is a plain
// aggregate, so the table can be written with nested braces and no constructor.
struct ExactCase {
    // Becomes the last part of the GoogleTest name, so it has to be unique within the table and
    // made of letters, digits and underscores. A repeated or malformed name is rejected when the
    // tests are registered, before any row runs.
    const char* name;
    Routine routine;
    // Each row carries its full set of inputs, so rows can be reordered or run alone with a filter
    // and give the same result.
    ExactInputs in;
    // Figures that are not listed are not compared. Such a figure may change without failing the
    // row, so a new result needs an entry in the list above and a value in the rows it concerns.
    std::vector<Figure> figures;
    // Left as {} by the two rows of type 13. All four pointers are then null and the test makes no
    // text comparison for them.
    Texts texts;
};

// A failing case is named, not dumped as bytes.
void PrintTo(const ExactCase& c, std::ostream* os) { *os << c.name; }

// Loads a row into a fresh rezude, zeros included, so that the state before the routine is the
// row's and does not rest on constructor defaults. Most values go through setters; the bay values
// are written straight to public fields. An input added to ExactInputs has no effect until it is
// passed on here.
void ApplyExact(CRezude& r, const ExactInputs& in)
{
    // The unit system also changes the two fixed spacings behind the 16 and 24 differences. The
    // first imperial row has 1.20185041 x 16 = 19.2296066. The first metric row has 1.08239222 x
    // 406.4 = 439.884186, which is 16 inches in millimetres and not the 400 given as spacing.
    r.Units(in.Units); // first: it switches the unit constants
    // The type also decides how much the ridge takes off the span. With a 1.5 ridge, type 0 loses
    // half of it (0.75) and type 3 the whole 1.5: ShedImperialSeatLocked goes from 110 to 108.5,
    // where a common member of the same span would go to 109.25.
    r.RezudeType(in.RezudeType);
    // In the first row 150 less the allowance of 0.75 gives an AdjSpan of 149.25, and the length
    // along the slope is 149.25 x sqrt(208) / 12 = 179.376175. The bay rows leave the span at 0,
    // because their run comes from the projection.
    r.Span(in.Span);
    // At 8 in 12 the adjusted span of 149.25 rises 149.25 x 8 / 12 = 99.5. A regular hip covers
    // sqrt(2) times the run for the same rise, so its slope is 8 x 0.7071 = 5.65685463, and the
    // angle is stored to two decimals as 25.24.
    r.Slope(in.Slope);
    // Both roof planes of a bastard hip meet at the same height, so the end run is the main run
    // scaled by the two slopes. With span 150, slope 10 and end slope 6 it is 150 x 10 / 6 = 250;
    // the overhang of 18 becomes 30 and the ridge allowance of 0.75 becomes 1.25 in the same way.
    r.HipEndSlope(in.HipEndSlope);
    // The overhang is added to the adjusted span, 149.25 + 18 = 167.25, and the second set of
    // lengths is worked from that sum. It can also be changed by the routine:
    // CommonImperialZeroHeelClearsOverhang puts in 12 and expects 0 back, so its two common
    // lengths are equal at 133.325546.
    r.Overhang(in.Overhang);
    // The plumb cut is the depth measured vertically across the sloped member: 5.5 x sqrt(208) /
    // 12 = 6.61017752 at 8 in 12. Heel and seat are both worked from it, so an error in this step
    // spreads to many later figures of the row.
    r.Depth(in.Depth);
    // HipRidgeAllowance fits half of this value times sqrt(2): 0.75 x 1.41421 = 1.06066012. It
    // stays the same in HipImperialDefaultHeel, where only HipValThickness is 3, and in
    // ValleyImperialDefaultHeel, where only RidgeThickness is 3.
    r.Thickness(in.Thickness);
    // Half of this thickness sets how far a hip is dropped so that its top edges meet the roof
    // planes. HipImperialDefaultHeel has 1.5 x 5.65685463 / 12 = 0.707106829. In the type 15 rows
    // the same half is the valley's ridge allowance: a thickness of 3 gives 1.5, and 95.4594116
    // becomes 93.9594116.
    r.HipValThickness(in.HipValThickness);
    // Used with the hip's own flatter slope and not with the common one: 7.25 x sqrt(144 + 32) /
    // 12 = 8.01517677 in the first row. Mixing up the two slopes there would give about 8.71.
    r.HipValDepth(in.HipValDepth);
    // Half of it comes off a common span, and a type 2 valley loses that half times sqrt(2): with
    // a ridge of 3, 1.5 x 1.41421 = 2.12132025, so 203.646744 becomes 201.525421. The bay rows
    // take off the whole thickness instead, 24 - 1.5 = 22.5 in BayHipImperial45.
    r.RidgeThickness(in.RidgeThickness);
    r.RidgeDepth(in.RidgeDepth);
    // For a common member m_FasciaCut is this height unchanged. For a type 1 hip the drop is taken
    // off first, 5.5 - 0.707106829 = 4.79289341. In BayCentreLedgerImperial90NoOverhang, which has
    // no overhang, the figure equals the heel of 4.58333349 instead.
    r.FasciaHeight(in.FasciaHeight);
    // A heel deeper than the plumb cut is brought down to it. CommonImperialHeelPastPlumbCut asks
    // for 20 with a plumb cut of 7.7781744 and expects that value as the heel and a seat of 0.
    // BayLedgerMetric60HeelLocked does the same with 150 against 147.558212.
    r.Heel(in.Heel);
    // Heel and seat share the plumb cut. A given seat of 3.5 at 9.5 in 12 uses 3.5 x 9.5 / 12 =
    // 2.7708 of it, so the heel in CommonImperialSeatLocked is 7.01489592 - 2.7708 = 4.24406242.
    r.Seat(in.Seat);
    // A locked heel is kept and the seat is worked from it: (6.36737013 - 3.25) x 12 / 7 =
    // 5.34406328. Zero counts as a value when locked, so the seat then takes the whole plumb cut.
    // The type 20 rows also keep an unlocked heel, such as 2 with a seat of 9.5, where other kinds
    // would use their default.
    r.HeelLocked(in.HeelLocked);
    // With the seat locked the order turns round: the seat stays as given and the heel is the
    // result. Were the flag not passed on, the rows would fall back to the default heel, and
    // CommonImperialSeatLocked would expect 4.24406242 but get about 4.68.
    r.SeatLocked(in.SeatLocked);
    // EqualOverhangsImperialSteeperEnd has the inputs of BastardHipImperialSteeperEnd plus this
    // flag. Without it the end overhang is 12 x 6 / 12 = 6 and the end run 60. With it the end
    // overhang stays at 12, the extra 6 comes off the run to leave 54, and the end wall stands 6
    // higher.
    r.OverhangsEqual(in.OverhangsEqual);
    // Decides how the two gambrel slopes meet. With it, GambrelWallImperialOnPurlin has a
    // Purlin_angle of 45 and an allowance of 0.353553355 off the span. The wall rows without it
    // expect no change in the span: 84 and 2100 come back as AdjSpan.
    r.Purlins(in.Purlins);
    // An octagon can be given by its span, by its hip run or by both. From a hip run of 110 the
    // span is 110 x cos 22.5 = 101.626747; from a span of 96 the hip run is 96 / cos 22.5 =
    // 103.909653. OctagonHipMetricBothRuns gives 2400 and 2650, and neither is replaced.
    r.HipValSpan(in.HipValSpan);
    // For a gambrel this is the slope of the other plane. With 24 and 6 in 12 the two planes stand
    // at 63.435 and 26.565 degrees, and half their sum is the Purlin_angle of 45. With 1800 and
    // 500 in 1000 it is (60.945 + 26.565) / 2 = 43.755.
    r.HipValSlope(in.HipValSlope);
    // In the octagon rows CommonDifference is for the spacing given: 1.20185 x 16 x 2.41421 =
    // 46.4243774, where 2.41421 is the tangent of 67.5 degrees. In the kCalculate and bastard-hip
    // rows the same member is a factor per unit of spacing, such as 1.20185041.
    r.spacing(in.spacing);
    // Set in two rows. KneewallRise is the roof's rise over this distance: 36 x 8 / 12 = 24 in
    // imperial and 900 x 414.21356 / 1000 = 372.792206 in metric.
    r.Kneewall(in.Kneewall);
    // Given in the first row alone, as the angle that belongs to 8 in 12. It comes back as
    // HipEndDegrees, 33.6899986, which is the float nearest to 33.69. The other kCalculate rows
    // leave it at 0 and do not list the result.
    r.degrees(in.degrees);
    // The bay fields are set by hand because the dimension solver is not run here. Nothing checks
    // that they agree with each other, so a new row must supply a matching set: the angle, the
    // projection and the three R values all have to describe the same bay.
    r.m_BayAngle = in.BayAngle;
    r.m_Back = in.Back;
    r.m_Face = in.Face;
    // Takes the place of the span in the bay rows. In BayHipImperial45 the common run is 24 - 1.5
    // = 22.5, the hip run 24 x 12.988707 / 12 = 25.9774132 and the ledger run 24 x 16.970562 / 12
    // = 33.941124.
    r.m_Projection = in.Projection;
    // R32 is this value plus twice the ledger's ridge allowance, once for each side: 28.11775 + 2
    // x 0.621320367 = 29.3603916 in the first bay row, and 40 + 2 x 1.5 = 43 in the row at 90
    // degrees.
    r.R31 = in.R31;
    // In the rows this is the unit run, 12 or 1000, divided by the sine of the bay angle: 12 / sin
    // 45 = 16.970562 and 12 / sin 30 = 24. It flattens the slope along the ledger, so 6 in 12 at
    // 30 degrees becomes 6 x 12 / 24 = 3.
    r.R36 = in.R36;
    // The unit run divided by the cosine of half the bay angle: 12 / cos 22.5 = 12.988707 for 45
    // degrees and 1000 / cos 15 = 1035.2761 for 30. The hip slope follows from it, 8 x 12 /
    // 12.988707 = 7.39103603. At 60 degrees it equals R36, so hip and ledger slopes coincide
    // there.
    r.R37 = in.R37;
}

// Calls the row's entry point directly, so a failure points at one routine and not at the choice
// Calculate makes from the type. The rezude must already hold the row's inputs, and the results
// are left in it for Read.
void RunRoutine(CRezude& r, Routine routine)
{
    // A Routine value without a case would run nothing. The row would then fail at the event
    // count, which would be 0 and not 1, even before its figures are compared.
    switch (routine) {
    // The type chooses the run behind Length1: the common one for types 0 and 3, the hip's for 1,
    // the valley's for 2, 14 and 15. In ValleyImperialDefaultHeel that is 201.525421 x sqrt(194) /
    // 12 = 233.91037.
    case kCalculate: r.Calculate(); break;
    // The hip runs diagonally over both runs. With 120 and 60 it covers sqrt(120 x 120 + 60 x 60)
    // = 134.164078 at a slope of 6 x 120 / 134.164 = 5.36656332. Type 16 reports the hip in
    // Length1 (146.050827); type 17 reports the end common member there, 136.679367 in its
    // imperial row.
    case kBastardHip: r.CalculateBastardHip(); break; // hands on to the equal-overhang way when set
    // Called directly, this way keeps the overhangs equal even with the flag off. In its row the
    // end overhang stays 12 where the slopes alone would give 7.5. The difference of 4.5 comes off
    // the end run, 60 - 4.5 = 55.5, and at 8 in 12 it lifts the end wall by 3.
    case kAdjustedBastardHip: r.CalculateAdjustedBastardHip(); break;
    // Type 9 reports the hip and type 18 the common member. The hip's rise uses the whole span, 96
    // x 8 / 12 = 64, while type 18 uses the shortened AdjSpan: 54.8802528 at 12 in 12 rises the
    // same 54.8802528 and has a length of 77.6123962.
    case kOctagon: r.CalculateOctagon(); break;
    // Works three members side by side: common, hip and ledger, each with its own slope, run and
    // length. In BayHipImperial45 their first lengths are 27.0416355, 28.6026001 and 36.8364296.
    // The four bay types share these steps and differ in which pitch texts they expect.
    case kBay: r.CalculateBay(); break;
    // Two rises are kept. m_ActualRise uses the span as given, 96 x 24 / 12 = 192, and m_Rise the
    // span after the allowance, 95.6464462 x 2 = 191.292892. Unlike the kCalculate rows, an
    // unlocked wall heel defaults to half the plumb cut: 12.2983742 / 2 = 6.14918709.
    case kGambrel: r.CalculateGambrel(); break;
    }
}

// How many floats lie between a and b (0 when equal); for the failure message only.
int64_t UlpsApart(float a, float b)
{
    // Maps a float to an integer that grows by 1 from each float to the next, so that a plain
    // subtraction counts the steps between two of them. This works because the bit patterns of
    // positive IEEE floats, read as integers, are in the same order as the floats.
    auto key = [](float f) {
        int32_t bits;
        // memcpy is the defined way to look at the bits of a float; reading them through a cast
        // pointer would break the aliasing rules. It needs both types to have the same size, which
        // holds for the 32-bit IEEE float used here.
        std::memcpy(&bits, &f, sizeof bits);
        // Negative floats have the sign bit set and their patterns run the wrong way, so they are
        // mirrored below zero. The pattern of -0 is INT32_MIN and maps to 0, the same key as +0;
        // that of -1 maps to minus the key of +1.
        return bits < 0 ? int64_t{INT32_MIN} - bits : int64_t{bits};
    };
    // The keys are 64 bits wide because the distance between a large positive and a large negative
    // float does not fit in 32. Neighbouring floats give 1: 22.9999981f and 23.0f are such a pair.
    // For a NaN the count has no meaning, but the check has failed by then all the same.
    return std::llabs(key(a) - key(b));
}

// Prints a float so that no two different values look alike. The usual six digits would show
// 22.9999981 and 23 both as 23, and a failure by one step would seem to compare equal numbers.
std::string Exact(float v)
{
    // The longest text takes about 35 characters: up to 15 for the decimal form, up to 16 for the
    // hexadecimal one, and the blank, brackets and terminator. snprintf would cut a longer text
    // rather than write past the end.
    char text[64];
    // The decimal form has the nine digits used in the table, so a printed value can be compared
    // with a row directly. The %a form shows the bits: 23 prints as 0x1.7p+4 and the float just
    // below it as 0x1.6ffffep+4. Widening to double changes neither value.
    std::snprintf(text, sizeof text, "%.9g (%a)", static_cast<double>(v), static_cast<double>(v));
    // The characters are copied into the returned string, so the local buffer may go out of scope.
    return text;
}

// clang-format off
const ExactCase kCases[] = {
    {"CommonImperialDefaultHeel", kCalculate,
     {.Span = 150.0f, .Slope = 8.0f, .Overhang = 18.0f, .Depth = 5.5f, .Thickness = 1.5f,
      .HipValThickness = 1.5f, .HipValDepth = 7.25f, .RidgeThickness = 1.5f, .RidgeDepth = 7.25f,
      .FasciaHeight = 5.5f, .spacing = 16.0f, .Kneewall = 36.0f, .degrees = 33.69f},
     {{HipEndSpan, 150.0f}, {HipEndSlope, 8.0f}, {HipEndOverhang, 18.0f},
      {HipValSlope, 5.65685463f}, {HipValOverhang, 25.455843f}, {HipDegrees, 25.2399998f},
      {HipEndDegrees, 33.6899986f}, {HipAngle1, 45.0f}, {HipAngle2, 45.0f},
      {PlumbCut, 6.61017752f}, {HipValPlumbCut, 8.01517677f}, {HipRidgeAllowance, 1.06066012f},
      {RidgeAllowance, 0.75f}, {Heel, 4.40678501f}, {Seat, 3.30508876f}, {CommonHeel, 4.40678501f},
      {CommonSeat, 3.30508876f}, {m_FasciaCut, 5.5f}, {HipValSpan, 212.132019f},
      {AdjSpan, 149.25f}, {AdjHipSpan, 211.071365f}, {AdjValSpan, 212.132019f},
      {m_AdjSpanWithOverhang, 167.25f}, {m_AdjHipSpanWithOverhang, 236.527206f},
      {m_AdjValSpanWithOverhang, 237.58786f}, {m_Rise, 99.5f}, {m_RiseWithOverhang, 111.5f},
      {KneewallRise, 24.0f}, {CommonLength1, 179.376175f}, {HipEndLength1, 179.376175f},
      {CommonLength2, 201.009491f}, {HipEndLength2, 201.009491f}, {Length1, 179.376175f},
      {Length2, 201.009491f}, {CommonDifference, 1.20185041f},
      {HipEndCommonDifference, 1.20185041f}, {CommonDifference16, 19.2296066f},
      {HipEndCommonDifference16, 19.2296066f}, {CommonDifference24, 28.8444099f},
      {HipEndCommonDifference24, 28.8444099f}},
     {.pitch = " 8/12", .hipPitch = " 5.65/12", .hipEndPitch = " 8/12"}},
    {"CommonImperialHeelLocked", kCalculate,
     {.Span = 137.5f, .Slope = 7.0f, .Overhang = 12.0f, .Depth = 5.5f, .Thickness = 1.5f,
      .HipValThickness = 1.5f, .HipValDepth = 7.25f, .RidgeThickness = 1.5f, .RidgeDepth = 7.25f,
      .FasciaHeight = 5.5f, .Heel = 3.25f, .HeelLocked = true, .spacing = 16.0f},
     {{HipEndSpan, 137.5f}, {HipEndSlope, 7.0f}, {HipEndOverhang, 12.0f},
      {HipValSlope, 4.94974756f}, {HipValOverhang, 16.970562f}, {HipDegrees, 22.4200001f},
      {HipAngle1, 45.0f}, {HipAngle2, 45.0f}, {PlumbCut, 6.36737013f},
      {HipValPlumbCut, 7.84253931f}, {HipRidgeAllowance, 1.06066012f}, {RidgeAllowance, 0.75f},
      {Heel, 3.25f}, {Seat, 5.34406328f}, {CommonHeel, 3.25f}, {CommonSeat, 5.34406328f},
      {m_FasciaCut, 5.5f}, {HipValSpan, 194.454361f}, {AdjSpan, 136.75f},
      {AdjHipSpan, 193.393707f}, {AdjValSpan, 194.454361f}, {m_AdjSpanWithOverhang, 148.75f},
      {m_AdjHipSpanWithOverhang, 210.364273f}, {m_AdjValSpanWithOverhang, 211.424927f},
      {m_Rise, 79.7708359f}, {m_RiseWithOverhang, 86.7708359f}, {CommonLength1, 158.315979f},
      {HipEndLength1, 158.315979f}, {CommonLength2, 172.20842f}, {HipEndLength2, 172.20842f},
      {Length1, 158.315979f}, {Length2, 172.20842f}, {CommonDifference, 1.15770364f},
      {HipEndCommonDifference, 1.15770364f}, {CommonDifference16, 18.5232582f},
      {HipEndCommonDifference16, 18.5232582f}, {CommonDifference24, 27.7848873f},
      {HipEndCommonDifference24, 27.7848873f}},
     {.pitch = " 7/12", .hipPitch = " 4.94/12", .hipEndPitch = " 7/12"}},
    {"CommonImperialSeatLocked", kCalculate,
     {.Span = 96.75f, .Slope = 9.5f, .Overhang = 16.0f, .Depth = 5.5f, .Thickness = 1.5f,
      .HipValThickness = 1.5f, .HipValDepth = 7.25f, .RidgeThickness = 1.5f, .RidgeDepth = 7.25f,
      .FasciaHeight = 5.5f, .Seat = 3.5f, .SeatLocked = true, .spacing = 16.0f},
     {{HipEndSpan, 96.75f}, {HipEndSlope, 9.5f}, {HipEndOverhang, 16.0f},
      {HipValSlope, 6.71751451f}, {HipValOverhang, 22.6274166f}, {HipDegrees, 29.2399998f},
      {HipAngle1, 45.0f}, {HipAngle2, 45.0f}, {PlumbCut, 7.01489592f},
      {HipValPlumbCut, 8.30866432f}, {HipRidgeAllowance, 1.06066012f}, {RidgeAllowance, 0.75f},
      {Heel, 4.24406242f}, {Seat, 3.5f}, {CommonHeel, 4.24406242f}, {CommonSeat, 3.5f},
      {m_FasciaCut, 5.5f}, {HipValSpan, 136.82515f}, {AdjSpan, 96.0f}, {AdjHipSpan, 135.764496f},
      {AdjValSpan, 136.82515f}, {m_AdjSpanWithOverhang, 112.0f},
      {m_AdjHipSpanWithOverhang, 158.391907f}, {m_AdjValSpanWithOverhang, 159.45256f},
      {m_Rise, 76.0f}, {m_RiseWithOverhang, 88.6666641f}, {CommonLength1, 122.441826f},
      {HipEndLength1, 122.441826f}, {CommonLength2, 142.848785f}, {HipEndLength2, 142.848785f},
      {Length1, 122.441826f}, {Length2, 142.848785f}, {CommonDifference, 1.27543569f},
      {HipEndCommonDifference, 1.27543569f}, {CommonDifference16, 20.406971f},
      {HipEndCommonDifference16, 20.406971f}, {CommonDifference24, 30.6104565f},
      {HipEndCommonDifference24, 30.6104565f}},
     {.pitch = " 9.5/12", .hipPitch = " 6.71/12", .hipEndPitch = " 9.5/12"}},
    {"CommonImperialZeroHeelClearsOverhang", kCalculate,
     {.Span = 120.0f, .Slope = 6.0f, .Overhang = 12.0f, .Depth = 5.5f, .Thickness = 1.5f,
      .HipValThickness = 1.5f, .HipValDepth = 7.25f, .RidgeThickness = 1.5f, .RidgeDepth = 7.25f,
      .FasciaHeight = 5.5f, .HeelLocked = true, .spacing = 16.0f},
     {{HipEndSpan, 120.0f}, {HipEndSlope, 6.0f}, {HipEndOverhang, 12.0f},
      {HipValSlope, 4.24264097f}, {HipValOverhang, 16.970562f}, {HipDegrees, 19.4699993f},
      {HipAngle1, 45.0f}, {HipAngle2, 45.0f}, {PlumbCut, 6.14918709f},
      {HipValPlumbCut, 7.68978643f}, {HipRidgeAllowance, 1.06066012f}, {RidgeAllowance, 0.75f},
      {Heel, 0.0f}, {Seat, 12.2983742f}, {Overhang, 0.0f}, {CommonSeat, 12.2983742f},
      {HipValSpan, 169.705627f}, {AdjSpan, 119.25f}, {AdjHipSpan, 168.644974f},
      {AdjValSpan, 169.705627f}, {m_AdjSpanWithOverhang, 119.25f},
      {m_AdjHipSpanWithOverhang, 185.61554f}, {m_AdjValSpanWithOverhang, 186.676193f},
      {m_Rise, 59.625f}, {m_RiseWithOverhang, 59.625f}, {CommonLength1, 133.325546f},
      {HipEndLength1, 133.325546f}, {CommonLength2, 133.325546f}, {HipEndLength2, 133.325546f},
      {Length1, 133.325546f}, {Length2, 133.325546f}, {CommonDifference, 1.11803401f},
      {HipEndCommonDifference, 1.11803401f}, {CommonDifference16, 17.8885441f},
      {HipEndCommonDifference16, 17.8885441f}, {CommonDifference24, 26.8328152f},
      {HipEndCommonDifference24, 26.8328152f}},
     {.pitch = " 6/12", .hipPitch = " 4.24/12", .hipEndPitch = " 6/12"}},
    {"CommonImperialHeelPastPlumbCut", kCalculate,
     {.Span = 120.0f, .Slope = 12.0f, .Overhang = 12.0f, .Depth = 5.5f, .Thickness = 1.5f,
      .HipValThickness = 1.5f, .HipValDepth = 7.25f, .RidgeThickness = 1.5f, .RidgeDepth = 7.25f,
      .FasciaHeight = 5.5f, .Heel = 20.0f, .HeelLocked = true, .spacing = 16.0f},
     {{HipEndSpan, 120.0f}, {HipEndSlope, 12.0f}, {HipEndOverhang, 12.0f},
      {HipValSlope, 8.48528194f}, {HipValOverhang, 16.970562f}, {HipDegrees, 35.2599983f},
      {HipAngle1, 45.0f}, {HipAngle2, 45.0f}, {PlumbCut, 7.7781744f},
      {HipValPlumbCut, 8.87940025f}, {HipRidgeAllowance, 1.06066012f}, {RidgeAllowance, 0.75f},
      {Heel, 7.7781744f}, {Seat, 0.0f}, {CommonHeel, 7.7781744f}, {m_FasciaCut, 5.5f},
      {HipValSpan, 169.705627f}, {AdjSpan, 119.25f}, {AdjHipSpan, 168.644974f},
      {AdjValSpan, 169.705627f}, {m_AdjSpanWithOverhang, 131.25f},
      {m_AdjHipSpanWithOverhang, 185.61554f}, {m_AdjValSpanWithOverhang, 186.676193f},
      {m_Rise, 119.25f}, {m_RiseWithOverhang, 131.25f}, {CommonLength1, 168.644974f},
      {HipEndLength1, 168.644974f}, {CommonLength2, 185.615524f}, {HipEndLength2, 185.615524f},
      {Length1, 168.644974f}, {Length2, 185.615524f}, {CommonDifference, 1.41421354f},
      {HipEndCommonDifference, 1.41421354f}, {CommonDifference16, 22.6274166f},
      {HipEndCommonDifference16, 22.6274166f}, {CommonDifference24, 33.941124f},
      {HipEndCommonDifference24, 33.941124f}},
     {.pitch = " 12/12", .hipPitch = " 8.48/12", .hipEndPitch = " 12/12"}},
    {"CommonMetricDefaultHeel", kCalculate,
     {.Units = 1, .Span = 3650.0f, .Slope = 414.21356f, .Overhang = 450.0f, .Depth = 140.0f,
      .Thickness = 38.0f, .HipValThickness = 38.0f, .HipValDepth = 184.0f, .RidgeThickness = 38.0f,
      .RidgeDepth = 184.0f, .FasciaHeight = 140.0f, .spacing = 400.0f, .Kneewall = 900.0f},
     {{HipEndSpan, 3650.0f}, {HipEndSlope, 414.213562f}, {HipEndOverhang, 450.0f},
      {HipValSlope, 292.893219f}, {HipValOverhang, 636.396057f}, {HipDegrees, 16.3199997f},
      {HipAngle1, 45.0f}, {HipAngle2, 45.0f}, {PlumbCut, 151.534912f},
      {HipValPlumbCut, 191.72998f}, {HipRidgeAllowance, 26.8700581f}, {RidgeAllowance, 19.0f},
      {Heel, 101.023277f}, {Seat, 121.945877f}, {CommonHeel, 101.023277f},
      {CommonSeat, 121.945877f}, {m_FasciaCut, 140.0f}, {HipValSpan, 5161.87939f},
      {AdjSpan, 3631.0f}, {AdjHipSpan, 5135.00928f}, {AdjValSpan, 5161.87939f},
      {m_AdjSpanWithOverhang, 4081.0f}, {m_AdjHipSpanWithOverhang, 5771.40527f},
      {m_AdjValSpanWithOverhang, 5798.27539f}, {m_Rise, 1504.0094f},
      {m_RiseWithOverhang, 1690.40552f}, {KneewallRise, 372.792206f}, {CommonLength1, 3930.16602f},
      {HipEndLength1, 3930.16602f}, {CommonLength2, 4417.24268f}, {HipEndLength2, 4417.24268f},
      {Length1, 3930.16602f}, {Length2, 4417.24268f}, {CommonDifference, 1.08239222f},
      {HipEndCommonDifference, 1.08239222f}, {CommonDifference16, 439.884186f},
      {HipEndCommonDifference16, 439.884186f}, {CommonDifference24, 659.826294f},
      {HipEndCommonDifference24, 659.826294f}},
     {.pitch = " 414/1000", .hipPitch = " 293/1000", .hipEndPitch = " 414/1000"}},
    {"CommonMetricSeatLocked", kCalculate,
     {.Units = 1, .Span = 4200.0f, .Slope = 577.0f, .Overhang = 600.0f, .Depth = 140.0f,
      .Thickness = 38.0f, .HipValThickness = 38.0f, .HipValDepth = 184.0f, .RidgeThickness = 38.0f,
      .RidgeDepth = 184.0f, .FasciaHeight = 140.0f, .Seat = 89.0f, .SeatLocked = true,
      .spacing = 400.0f},
     {{HipEndSpan, 4200.0f}, {HipEndSlope, 577.0f}, {HipEndOverhang, 600.0f},
      {HipValSlope, 408.000641f}, {HipValOverhang, 848.528076f}, {HipDegrees, 22.2000008f},
      {HipAngle1, 45.0f}, {HipAngle2, 45.0f}, {PlumbCut, 161.63356f},
      {HipValPlumbCut, 198.725494f}, {HipRidgeAllowance, 26.8700581f}, {RidgeAllowance, 19.0f},
      {Heel, 110.280563f}, {Seat, 89.0f}, {CommonHeel, 110.280563f}, {CommonSeat, 89.0f},
      {m_FasciaCut, 140.0f}, {HipValSpan, 5939.69678f}, {AdjSpan, 4181.0f},
      {AdjHipSpan, 5912.82666f}, {AdjValSpan, 5939.69678f}, {m_AdjSpanWithOverhang, 4781.0f},
      {m_AdjHipSpanWithOverhang, 6761.35449f}, {m_AdjValSpanWithOverhang, 6788.22461f},
      {m_Rise, 2412.43701f}, {m_RiseWithOverhang, 2758.63696f}, {CommonLength1, 4827.0708f},
      {HipEndLength1, 4827.0708f}, {CommonLength2, 5519.78613f}, {HipEndLength2, 5519.78613f},
      {Length1, 4827.0708f}, {Length2, 5519.78613f}, {CommonDifference, 1.1545254f},
      {HipEndCommonDifference, 1.1545254f}, {CommonDifference16, 469.199127f},
      {HipEndCommonDifference16, 469.199127f}, {CommonDifference24, 703.798706f},
      {HipEndCommonDifference24, 703.798706f}},
     {.pitch = " 577/1000", .hipPitch = " 408/1000", .hipEndPitch = " 577/1000"}},
    {"HipImperialDefaultHeel", kCalculate,
     {.RezudeType = 1, .Span = 162.25f, .Slope = 8.0f, .Overhang = 18.0f, .Depth = 7.25f,
      .Thickness = 1.5f, .HipValThickness = 3.0f, .HipValDepth = 9.25f, .RidgeThickness = 1.5f,
      .RidgeDepth = 7.25f, .FasciaHeight = 5.5f, .spacing = 16.0f},
     {{HipEndSpan, 162.25f}, {HipEndSlope, 8.0f}, {HipEndOverhang, 18.0f},
      {HipValSlope, 5.65685463f}, {HipValOverhang, 25.455843f}, {HipDegrees, 25.2399998f},
      {HipAngle1, 45.0f}, {HipAngle2, 45.0f}, {PlumbCut, 8.7134161f},
      {HipValPlumbCut, 10.2262602f}, {HipRidgeAllowance, 1.06066012f}, {RidgeAllowance, 0.75f},
      {Heel, 5.80894423f}, {Seat, 4.35670757f}, {CommonHeel, 5.80894423f},
      {CommonSeat, 4.35670757f}, {HipDrop, 0.707106829f}, {HipHeel, 5.10183716f},
      {HipValSeat, 10.8705425f}, {m_FasciaCut, 4.79289341f}, {HipValSpan, 229.456146f},
      {AdjSpan, 161.5f}, {AdjHipSpan, 228.395493f}, {AdjValSpan, 229.456146f},
      {m_AdjSpanWithOverhang, 179.5f}, {m_AdjHipSpanWithOverhang, 253.851334f},
      {m_AdjValSpanWithOverhang, 254.911987f}, {m_Rise, 107.666664f},
      {m_RiseWithOverhang, 119.666664f}, {CommonLength1, 194.098846f},
      {HipEndLength1, 194.098846f}, {CommonLength2, 215.732147f}, {HipEndLength2, 215.732147f},
      {Length1, 252.500717f}, {Length2, 280.643219f}, {CommonDifference, 1.20185041f},
      {HipEndCommonDifference, 1.20185041f}, {CommonDifference16, 19.2296066f},
      {HipEndCommonDifference16, 19.2296066f}, {CommonDifference24, 28.8444099f},
      {HipEndCommonDifference24, 28.8444099f}, {m_BottomBevelAngle, 45.0f},
      {m_TopBevelAngle, 45.0f}},
     {.pitch = " 8/12", .hipPitch = " 5.65/12", .hipEndPitch = " 8/12"}},
    {"HipImperialHeelLocked", kCalculate,
     {.RezudeType = 1, .Span = 88.0f, .Slope = 4.5f, .Overhang = 6.0f, .Depth = 5.5f,
      .Thickness = 1.5f, .HipValThickness = 1.5f, .HipValDepth = 7.25f, .RidgeThickness = 1.5f,
      .RidgeDepth = 7.25f, .FasciaHeight = 5.5f, .Heel = 4.0f, .HeelLocked = true, .spacing = 16.0f},
     {{HipEndSpan, 88.0f}, {HipEndSlope, 4.5f}, {HipEndOverhang, 6.0f}, {HipValSlope, 3.18198061f},
      {HipValOverhang, 8.48528099f}, {HipDegrees, 14.8500004f}, {HipAngle1, 45.0f},
      {HipAngle2, 45.0f}, {PlumbCut, 5.87400246f}, {HipValPlumbCut, 7.50055361f},
      {HipRidgeAllowance, 1.06066012f}, {RidgeAllowance, 0.75f}, {Heel, 4.0f}, {Seat, 4.99733973f},
      {CommonHeel, 4.0f}, {CommonSeat, 4.99733973f}, {HipDrop, 0.198873788f},
      {HipHeel, 3.80112624f}, {HipValSeat, 13.9514141f}, {m_FasciaCut, 5.301126f},
      {HipValSpan, 124.45079f}, {AdjSpan, 87.25f}, {AdjHipSpan, 123.390129f},
      {AdjValSpan, 124.45079f}, {m_AdjSpanWithOverhang, 93.25f},
      {m_AdjHipSpanWithOverhang, 131.875412f}, {m_AdjValSpanWithOverhang, 132.936066f},
      {m_Rise, 32.71875f}, {m_RiseWithOverhang, 34.96875f}, {CommonLength1, 93.1830444f},
      {HipEndLength1, 93.1830444f}, {CommonLength2, 99.5910416f}, {HipEndLength2, 99.5910416f},
      {Length1, 127.654381f}, {Length2, 136.432907f}, {CommonDifference, 1.06800044f},
      {HipEndCommonDifference, 1.06800044f}, {CommonDifference16, 17.088007f},
      {HipEndCommonDifference16, 17.088007f}, {CommonDifference24, 25.6320114f},
      {HipEndCommonDifference24, 25.6320114f}, {m_BottomBevelAngle, 45.0f},
      {m_TopBevelAngle, 45.0f}},
     {.pitch = " 4.5/12", .hipPitch = " 3.18/12", .hipEndPitch = " 4.5/12"}},
    {"HipMetricSeatLocked", kCalculate,
     {.Units = 1, .RezudeType = 1, .Span = 5150.0f, .Slope = 700.0f, .Overhang = 500.0f,
      .Depth = 140.0f, .Thickness = 38.0f, .HipValThickness = 38.0f, .HipValDepth = 184.0f,
      .RidgeThickness = 38.0f, .RidgeDepth = 184.0f, .FasciaHeight = 140.0f, .Seat = 100.0f,
      .SeatLocked = true, .spacing = 400.0f},
     {{HipEndSpan, 5150.0f}, {HipEndSlope, 700.0f}, {HipEndOverhang, 500.0f},
      {HipValSlope, 494.974762f}, {HipValOverhang, 707.10675f}, {HipDegrees, 26.3299999f},
      {HipAngle1, 45.0f}, {HipAngle2, 45.0f}, {PlumbCut, 170.891785f},
      {HipValPlumbCut, 205.306412f}, {HipRidgeAllowance, 26.8700581f}, {RidgeAllowance, 19.0f},
      {Heel, 100.891785f}, {Seat, 100.0f}, {CommonHeel, 100.891785f}, {CommonSeat, 100.0f},
      {HipDrop, 9.40452099f}, {HipHeel, 91.4872665f}, {HipValSeat, 229.949387f},
      {m_FasciaCut, 130.595474f}, {HipValSpan, 7283.19971f}, {AdjSpan, 5131.0f},
      {AdjHipSpan, 7256.32959f}, {AdjValSpan, 7283.19971f}, {m_AdjSpanWithOverhang, 5631.0f},
      {m_AdjHipSpanWithOverhang, 7963.43652f}, {m_AdjValSpanWithOverhang, 7990.30664f},
      {m_Rise, 3591.69995f}, {m_RiseWithOverhang, 3941.69995f}, {CommonLength1, 6263.18359f},
      {HipEndLength1, 6263.18359f}, {CommonLength2, 6873.51123f}, {HipEndLength2, 6873.51123f},
      {Length1, 8096.58105f}, {Length2, 8885.56836f}, {CommonDifference, 1.22065556f},
      {HipEndCommonDifference, 1.22065556f}, {CommonDifference16, 496.074432f},
      {HipEndCommonDifference16, 496.074432f}, {CommonDifference24, 744.111633f},
      {HipEndCommonDifference24, 744.111633f}, {m_BottomBevelAngle, 45.0f},
      {m_TopBevelAngle, 45.0f}},
     {.pitch = " 700/1000", .hipPitch = " 495/1000", .hipEndPitch = " 700/1000"}},
    {"ValleyImperialDefaultHeel", kCalculate,
     {.RezudeType = 2, .Span = 144.0f, .Slope = 10.0f, .Overhang = 12.0f, .Depth = 5.5f,
      .Thickness = 1.5f, .HipValThickness = 1.5f, .HipValDepth = 7.25f, .RidgeThickness = 3.0f,
      .RidgeDepth = 7.25f, .FasciaHeight = 5.5f, .spacing = 16.0f},
     {{HipEndSpan, 144.0f}, {HipEndSlope, 10.0f}, {HipEndOverhang, 12.0f},
      {HipValSlope, 7.07106829f}, {HipValOverhang, 16.970562f}, {HipDegrees, 30.5100002f},
      {HipAngle1, 45.0f}, {HipAngle2, 45.0f}, {PlumbCut, 7.15939569f},
      {HipValPlumbCut, 8.41506767f}, {HipRidgeAllowance, 1.06066012f},
      {ValRidgeAllowance, 2.12132025f}, {RidgeAllowance, 1.5f}, {Heel, 4.77293062f},
      {Seat, 2.86375809f}, {CommonHeel, 4.77293062f}, {CommonSeat, 2.86375809f},
      {HipValSeat, 6.18091106f}, {m_FasciaCut, 5.5f}, {HipValSpan, 203.646744f}, {AdjSpan, 142.5f},
      {AdjHipSpan, 202.58609f}, {AdjValSpan, 201.525421f}, {m_AdjSpanWithOverhang, 154.5f},
      {m_AdjHipSpanWithOverhang, 219.556656f}, {m_AdjValSpanWithOverhang, 218.495987f},
      {m_Rise, 118.75f}, {m_RiseWithOverhang, 128.75f}, {CommonLength1, 185.493423f},
      {HipEndLength1, 185.493423f}, {CommonLength2, 201.113922f}, {HipEndLength2, 201.113922f},
      {Length1, 233.91037f}, {Length2, 253.608078f}, {CommonDifference, 1.30170822f},
      {HipEndCommonDifference, 1.30170822f}, {CommonDifference16, 20.8273315f},
      {HipEndCommonDifference16, 20.8273315f}, {CommonDifference24, 31.2409992f},
      {HipEndCommonDifference24, 31.2409992f}, {m_BottomBevelAngle, 45.0f},
      {m_TopBevelAngle, 45.0f}},
     {.pitch = " 10/12", .hipPitch = " 7.07/12", .hipEndPitch = " 10/12"}},
    {"ValleyMetricHeelLocked", kCalculate,
     {.Units = 1, .RezudeType = 2, .Span = 2750.0f, .Slope = 1000.0f, .Overhang = 300.0f,
      .Depth = 140.0f, .Thickness = 38.0f, .HipValThickness = 38.0f, .HipValDepth = 184.0f,
      .RidgeThickness = 38.0f, .RidgeDepth = 184.0f, .FasciaHeight = 140.0f, .Heel = 120.0f,
      .HeelLocked = true, .spacing = 400.0f},
     {{HipEndSpan, 2750.0f}, {HipEndSlope, 1000.0f}, {HipEndOverhang, 300.0f},
      {HipValSlope, 707.106812f}, {HipValOverhang, 424.264038f}, {HipDegrees, 35.2599983f},
      {HipAngle1, 45.0f}, {HipAngle2, 45.0f}, {PlumbCut, 197.989899f},
      {HipValPlumbCut, 225.353058f}, {HipRidgeAllowance, 26.8700581f},
      {ValRidgeAllowance, 26.8700581f}, {RidgeAllowance, 19.0f}, {Heel, 120.0f},
      {Seat, 77.9898987f}, {CommonHeel, 120.0f}, {CommonSeat, 77.9898987f},
      {HipValSeat, 148.991714f}, {m_FasciaCut, 140.0f}, {HipValSpan, 3889.08716f},
      {AdjSpan, 2731.0f}, {AdjHipSpan, 3862.21704f}, {AdjValSpan, 3862.21704f},
      {m_AdjSpanWithOverhang, 3031.0f}, {m_AdjHipSpanWithOverhang, 4286.48096f},
      {m_AdjValSpanWithOverhang, 4286.48096f}, {m_Rise, 2731.0f}, {m_RiseWithOverhang, 3031.0f},
      {CommonLength1, 3862.21729f}, {HipEndLength1, 3862.21729f}, {CommonLength2, 4286.48145f},
      {HipEndLength2, 4286.48145f}, {Length1, 4730.23047f}, {Length2, 5249.8457f},
      {CommonDifference, 1.41421354f}, {HipEndCommonDifference, 1.41421354f},
      {CommonDifference16, 574.736389f}, {HipEndCommonDifference16, 574.736389f},
      {CommonDifference24, 862.104614f}, {HipEndCommonDifference24, 862.104614f},
      {m_BottomBevelAngle, 45.0f}, {m_TopBevelAngle, 45.0f}},
     {.pitch = " 1000/1000", .hipPitch = " 707/1000", .hipEndPitch = " 1000/1000"}},
    {"ShedImperialSeatLocked", kCalculate,
     {.RezudeType = 3, .Span = 110.0f, .Slope = 3.0f, .Overhang = 24.0f, .Depth = 5.5f,
      .Thickness = 1.5f, .HipValThickness = 1.5f, .HipValDepth = 7.25f, .RidgeThickness = 1.5f,
      .RidgeDepth = 7.25f, .FasciaHeight = 5.5f, .Seat = 5.5f, .SeatLocked = true, .spacing = 16.0f},
     {{HipEndSpan, 110.0f}, {HipEndSlope, 3.0f}, {HipEndOverhang, 24.0f},
      {HipValSlope, 2.12132049f}, {HipValOverhang, 33.941124f}, {HipDegrees, 10.0200005f},
      {HipAngle1, 45.0f}, {HipAngle2, 45.0f}, {PlumbCut, 5.66927004f},
      {HipValPlumbCut, 7.36240959f}, {HipRidgeAllowance, 1.06066012f}, {RidgeAllowance, 1.5f},
      {Heel, 4.29427004f}, {Seat, 5.5f}, {CommonHeel, 4.29427004f}, {CommonSeat, 5.5f},
      {m_FasciaCut, 5.5f}, {HipValSpan, 155.563492f}, {AdjSpan, 108.5f}, {AdjHipSpan, 154.502838f},
      {AdjValSpan, 155.563492f}, {m_AdjSpanWithOverhang, 132.5f},
      {m_AdjHipSpanWithOverhang, 188.44397f}, {m_AdjValSpanWithOverhang, 189.504608f},
      {m_Rise, 27.125f}, {m_RiseWithOverhang, 33.125f}, {CommonLength1, 111.839241f},
      {HipEndLength1, 111.839241f}, {CommonLength2, 136.577881f}, {HipEndLength2, 136.577881f},
      {Length1, 111.839241f}, {Length2, 136.577881f}, {CommonDifference, 1.03077638f},
      {HipEndCommonDifference, 1.03077638f}, {CommonDifference16, 16.4924221f},
      {HipEndCommonDifference16, 16.4924221f}, {CommonDifference24, 24.7386341f},
      {HipEndCommonDifference24, 24.7386341f}},
     {.pitch = " 3/12", .hipPitch = " 2.12/12", .hipEndPitch = " 3/12"}},
    {"ShedMetricDefaultHeel", kCalculate,
     {.Units = 1, .RezudeType = 3, .Span = 3300.0f, .Slope = 250.0f, .Overhang = 450.0f,
      .Depth = 140.0f, .Thickness = 38.0f, .HipValThickness = 38.0f, .HipValDepth = 184.0f,
      .RidgeThickness = 38.0f, .RidgeDepth = 184.0f, .FasciaHeight = 140.0f, .spacing = 400.0f},
     {{HipEndSpan, 3300.0f}, {HipEndSlope, 250.0f}, {HipEndOverhang, 450.0f},
      {HipValSlope, 176.776703f}, {HipValOverhang, 636.396057f}, {HipDegrees, 10.0200005f},
      {HipAngle1, 45.0f}, {HipAngle2, 45.0f}, {PlumbCut, 144.308701f},
      {HipValPlumbCut, 186.85289f}, {HipRidgeAllowance, 26.8700581f}, {RidgeAllowance, 38.0f},
      {Heel, 96.2058029f}, {Seat, 192.411591f}, {CommonHeel, 96.2058029f},
      {CommonSeat, 192.411591f}, {m_FasciaCut, 140.0f}, {HipValSpan, 4666.90479f},
      {AdjSpan, 3262.0f}, {AdjHipSpan, 4640.03467f}, {AdjValSpan, 4666.90479f},
      {m_AdjSpanWithOverhang, 3712.0f}, {m_AdjHipSpanWithOverhang, 5276.43066f},
      {m_AdjValSpanWithOverhang, 5303.30078f}, {m_Rise, 815.5f}, {m_RiseWithOverhang, 928.0f},
      {CommonLength1, 3362.39258f}, {HipEndLength1, 3362.39258f}, {CommonLength2, 3826.24194f},
      {HipEndLength2, 3826.24194f}, {Length1, 3362.39258f}, {Length2, 3826.24194f},
      {CommonDifference, 1.03077638f}, {HipEndCommonDifference, 1.03077638f},
      {CommonDifference16, 418.907532f}, {HipEndCommonDifference16, 418.907532f},
      {CommonDifference24, 628.361267f}, {HipEndCommonDifference24, 628.361267f}},
     {.pitch = " 250/1000", .hipPitch = " 177/1000", .hipEndPitch = " 250/1000"}},
    {"LongValleyImperialDefaultHeel", kCalculate,
     {.RezudeType = 14, .Span = 175.0f, .Slope = 14.0f, .Overhang = 12.0f, .Depth = 5.5f,
      .Thickness = 1.5f, .HipValThickness = 1.5f, .HipValDepth = 7.25f, .RidgeThickness = 1.5f,
      .RidgeDepth = 7.25f, .FasciaHeight = 7.25f, .spacing = 16.0f},
     {{HipEndSpan, 175.0f}, {HipEndSlope, 14.0f}, {HipEndOverhang, 12.0f},
      {HipValSlope, 9.89949512f}, {HipValOverhang, 16.970562f}, {HipDegrees, 39.5200005f},
      {HipAngle1, 45.0f}, {HipAngle2, 45.0f}, {PlumbCut, 8.45124912f},
      {HipValPlumbCut, 9.39862823f}, {HipRidgeAllowance, 1.06066012f},
      {ValRidgeAllowance, 1.06066012f}, {RidgeAllowance, 0.75f}, {Heel, 5.63416624f},
      {Seat, 2.41464257f}, {CommonHeel, 5.63416624f}, {CommonSeat, 2.41464257f},
      {HipValSeat, 4.56321669f}, {m_FasciaCut, 7.25f}, {HipValSpan, 247.487366f},
      {AdjSpan, 174.25f}, {AdjHipSpan, 246.426712f}, {AdjValSpan, 246.426712f},
      {m_AdjSpanWithOverhang, 186.25f}, {m_AdjHipSpanWithOverhang, 263.397278f},
      {m_AdjValSpanWithOverhang, 263.397278f}, {m_Rise, 203.291672f},
      {m_RiseWithOverhang, 217.291672f}, {CommonLength1, 267.750946f},
      {HipEndLength1, 267.750946f}, {CommonLength2, 286.190033f}, {HipEndLength2, 286.190033f},
      {Length1, 319.458344f}, {Length2, 341.458344f}, {CommonDifference, 1.5365907f},
      {HipEndCommonDifference, 1.5365907f}, {CommonDifference16, 24.5854511f},
      {HipEndCommonDifference16, 24.5854511f}, {CommonDifference24, 36.8781776f},
      {HipEndCommonDifference24, 36.8781776f}, {m_BottomBevelAngle, 45.0f},
      {m_TopBevelAngle, 45.0f}},
     {.pitch = " 14/12", .hipPitch = " 9.89/12", .hipEndPitch = " 14/12"}},
    {"LongValleyMetricSeatLocked", kCalculate,
     {.Units = 1, .RezudeType = 14, .Span = 6100.0f, .Slope = 1192.0f, .Overhang = 600.0f,
      .Depth = 140.0f, .Thickness = 38.0f, .HipValThickness = 38.0f, .HipValDepth = 184.0f,
      .RidgeThickness = 38.0f, .RidgeDepth = 184.0f, .FasciaHeight = 140.0f, .Seat = 60.0f,
      .SeatLocked = true, .spacing = 400.0f},
     {{HipEndSpan, 6100.0f}, {HipEndSlope, 1192.0f}, {HipEndOverhang, 600.0f},
      {HipValSlope, 842.871338f}, {HipValOverhang, 848.528076f}, {HipDegrees, 40.1300011f},
      {HipAngle1, 45.0f}, {HipAngle2, 45.0f}, {PlumbCut, 217.827774f},
      {HipValPlumbCut, 240.641617f}, {HipRidgeAllowance, 26.8700581f},
      {ValRidgeAllowance, 26.8700581f}, {RidgeAllowance, 19.0f}, {Heel, 146.30777f}, {Seat, 60.0f},
      {CommonHeel, 146.30777f}, {CommonSeat, 60.0f}, {HipValSeat, 111.919632f},
      {m_FasciaCut, 140.0f}, {HipValSpan, 8626.70215f}, {AdjSpan, 6081.0f},
      {AdjHipSpan, 8599.83203f}, {AdjValSpan, 8599.83203f}, {m_AdjSpanWithOverhang, 6681.0f},
      {m_AdjHipSpanWithOverhang, 9448.36035f}, {m_AdjValSpanWithOverhang, 9448.36035f},
      {m_Rise, 7248.55176f}, {m_RiseWithOverhang, 7963.75195f}, {CommonLength1, 9461.50391f},
      {HipEndLength1, 9461.50391f}, {CommonLength2, 10395.0518f}, {HipEndLength2, 10395.0518f},
      {Length1, 11247.1602f}, {Length2, 12356.8955f}, {CommonDifference, 1.55591261f},
      {HipEndCommonDifference, 1.55591261f}, {CommonDifference16, 632.322876f},
      {HipEndCommonDifference16, 632.322876f}, {CommonDifference24, 948.484314f},
      {HipEndCommonDifference24, 948.484314f}, {m_BottomBevelAngle, 45.0f}, {m_TopBevelAngle, 45.0f}},
     {.pitch = " 1192/1000", .hipPitch = " 843/1000", .hipEndPitch = " 1192/1000"}},
    {"ShortValleyImperialHeelLocked", kCalculate,
     {.RezudeType = 15, .Span = 67.5f, .Slope = 5.0f, .Overhang = 18.0f, .Depth = 5.5f,
      .Thickness = 1.5f, .HipValThickness = 3.0f, .HipValDepth = 7.25f, .RidgeThickness = 1.5f,
      .RidgeDepth = 7.25f, .FasciaHeight = 5.5f, .Heel = 2.5f, .HeelLocked = true, .spacing = 16.0f},
     {{HipEndSpan, 67.5f}, {HipEndSlope, 5.0f}, {HipEndOverhang, 18.0f},
      {HipValSlope, 3.53553414f}, {HipValOverhang, 25.455843f}, {HipDegrees, 16.4200001f},
      {HipAngle1, 45.0f}, {HipAngle2, 45.0f}, {PlumbCut, 5.95833349f},
      {HipValPlumbCut, 7.55812263f}, {HipRidgeAllowance, 1.06066012f}, {ValRidgeAllowance, 1.5f},
      {RidgeAllowance, 0.75f}, {Heel, 2.5f}, {Seat, 8.30000019f}, {CommonHeel, 2.5f},
      {CommonSeat, 8.30000019f}, {HipValSeat, 17.1678371f}, {m_FasciaCut, 5.5f},
      {HipValSpan, 95.4594116f}, {AdjSpan, 66.75f}, {AdjHipSpan, 94.3987503f},
      {AdjValSpan, 93.9594116f}, {m_AdjSpanWithOverhang, 84.75f},
      {m_AdjHipSpanWithOverhang, 119.854591f}, {m_AdjValSpanWithOverhang, 119.415253f},
      {m_Rise, 27.8125f}, {m_RiseWithOverhang, 35.3125f}, {CommonLength1, 72.3125f},
      {HipEndLength1, 72.3125f}, {CommonLength2, 91.8125f}, {HipEndLength2, 91.8125f},
      {Length1, 97.952652f}, {Length2, 124.490364f}, {CommonDifference, 1.08333337f},
      {HipEndCommonDifference, 1.08333337f}, {CommonDifference16, 17.333334f},
      {HipEndCommonDifference16, 17.333334f}, {CommonDifference24, 26.0f},
      {HipEndCommonDifference24, 26.0f}, {m_BottomBevelAngle, 45.0f}},
     {.pitch = " 5/12", .hipPitch = " 3.53/12", .hipEndPitch = " 5/12"}},
    {"ShortValleyMetricDefaultHeel", kCalculate,
     {.Units = 1, .RezudeType = 15, .Span = 1800.0f, .Slope = 333.0f, .Overhang = 450.0f,
      .Depth = 140.0f, .Thickness = 38.0f, .HipValThickness = 76.0f, .HipValDepth = 184.0f,
      .RidgeThickness = 38.0f, .RidgeDepth = 184.0f, .FasciaHeight = 140.0f, .spacing = 400.0f},
     {{HipEndSpan, 1800.0f}, {HipEndSlope, 333.0f}, {HipEndOverhang, 450.0f},
      {HipValSlope, 235.466568f}, {HipValOverhang, 636.396057f}, {HipDegrees, 13.25f},
      {HipAngle1, 45.0f}, {HipAngle2, 45.0f}, {PlumbCut, 147.558212f},
      {HipValPlumbCut, 189.032089f}, {HipRidgeAllowance, 26.8700581f}, {ValRidgeAllowance, 38.0f},
      {RidgeAllowance, 19.0f}, {Heel, 98.3721466f}, {Seat, 147.705902f}, {CommonHeel, 98.3721466f},
      {CommonSeat, 147.705902f}, {HipValSeat, 385.022552f}, {m_FasciaCut, 140.0f},
      {HipValSpan, 2545.58423f}, {AdjSpan, 1781.0f}, {AdjHipSpan, 2518.71411f},
      {AdjValSpan, 2507.58423f}, {m_AdjSpanWithOverhang, 2231.0f},
      {m_AdjHipSpanWithOverhang, 3155.11011f}, {m_AdjValSpanWithOverhang, 3143.98022f},
      {m_Rise, 593.072998f}, {m_RiseWithOverhang, 742.922974f}, {CommonLength1, 1877.15125f},
      {HipEndLength1, 1877.15125f}, {CommonLength2, 2351.44531f}, {HipEndLength2, 2351.44531f},
      {Length1, 2576.16235f}, {Length2, 3229.96265f}, {CommonDifference, 1.05398715f},
      {HipEndCommonDifference, 1.05398715f}, {CommonDifference16, 428.340393f},
      {HipEndCommonDifference16, 428.340393f}, {CommonDifference24, 642.51062f},
      {HipEndCommonDifference24, 642.51062f}, {m_BottomBevelAngle, 45.0f}},
     {.pitch = " 333/1000", .hipPitch = " 235/1000", .hipEndPitch = " 333/1000"}},
    {"BastardHipImperialSteeperEnd", kBastardHip,
     {.RezudeType = 16, .Span = 120.0f, .Slope = 6.0f, .HipEndSlope = 12.0f, .Overhang = 12.0f,
      .Depth = 5.5f, .Thickness = 1.5f, .HipValThickness = 1.5f, .HipValDepth = 7.25f,
      .RidgeThickness = 1.5f, .RidgeDepth = 7.25f, .FasciaHeight = 5.5f, .spacing = 16.0f},
     {{PlumbCut, 6.14918709f}, {RidgeAllowance, 0.75f}, {AdjSpan, 119.25f},
      {m_AdjSpanWithOverhang, 131.25f}, {HipEndOverhang, 6.0f}, {HipEndSpan, 60.0f},
      {HipEndRidgeAllowance, 0.375f}, {AdjHipEndSpan, 59.625f},
      {AdjHipEndSpanWithOverhang, 65.625f}, {HipEndPlumbCut, 7.7781744f},
      {HipValSlope, 5.36656332f}, {HipDegrees, 24.0900002f}, {HipValPlumbCut, 7.94197702f},
      {HipRidgeAllowance, 0.838525474f}, {HipValOverhang, 13.4164076f}, {HipValSpan, 134.164078f},
      {AdjHipSpan, 133.325546f}, {m_AdjHipSpanWithOverhang, 146.741959f}, {HipAngle1, 63.434948f},
      {HipAngle2, 26.565052f}, {HipEndFasciaCut, 5.5f}, {Heel, 4.09945822f},
      {CommonHeel, 4.09945822f}, {Seat, 4.09945774f}, {CommonSeat, 4.09945774f},
      {m_FasciaCut, 5.5f}, {HipEndSeat, 3.67871618f}, {HipDrop, 0.670820415f},
      {HipHeel, 3.42863774f}, {HipValSeat, 10.0921335f}, {HipFasciaCut, 4.82917976f},
      {m_Rise, 59.625f}, {m_RiseWithOverhang, 65.625f}, {m_HipRise, 59.625f},
      {m_HipEndRise, 59.625f}, {m_HipRiseWithOverhang, 65.625f},
      {m_HipEndRiseWithOverhang, 65.625f}, {CommonLength1, 133.325546f},
      {HipEndLength1, 84.3224869f}, {CommonLength2, 146.741959f}, {HipEndLength2, 92.8077621f},
      {Length1, 146.050827f}, {Length2, 160.747757f}, {HipEndCommonDifference, 0.707106769f},
      {HipEndCommonDifference16, 11.3137083f}, {HipEndCommonDifference24, 16.970562f},
      {CommonDifference, 2.23606801f}, {CommonDifference16, 35.7770882f},
      {CommonDifference24, 53.6656303f}},
     {.pitch = " 6/12", .hipPitch = " 5.36/12", .hipEndPitch = " 12/12"}},
    {"BastardHipImperialFlatterEndHeelLocked", kBastardHip,
     {.RezudeType = 16, .Span = 150.0f, .Slope = 10.0f, .HipEndSlope = 6.0f, .Overhang = 18.0f,
      .Depth = 5.5f, .Thickness = 1.5f, .HipValThickness = 3.0f, .HipValDepth = 7.25f,
      .RidgeThickness = 1.5f, .RidgeDepth = 7.25f, .FasciaHeight = 5.5f, .Heel = 4.5f,
      .HeelLocked = true, .spacing = 16.0f},
     {{PlumbCut, 7.15939569f}, {RidgeAllowance, 0.75f}, {AdjSpan, 149.25f},
      {m_AdjSpanWithOverhang, 167.25f}, {HipEndOverhang, 30.0f}, {HipEndSpan, 250.0f},
      {HipEndRidgeAllowance, 1.25f}, {AdjHipEndSpan, 248.75f},
      {AdjHipEndSpanWithOverhang, 278.75f}, {HipEndPlumbCut, 6.14918709f},
      {HipValSlope, 5.14495754f}, {HipDegrees, 23.2099991f}, {HipValPlumbCut, 7.88826513f},
      {HipRidgeAllowance, 1.45773792f}, {HipValOverhang, 34.9857101f}, {HipValSpan, 291.547607f},
      {AdjHipSpan, 290.089874f}, {m_AdjHipSpanWithOverhang, 325.075592f}, {HipAngle1, 30.9637566f},
      {HipAngle2, 59.0362434f}, {HipEndFasciaCut, 5.5f}, {Heel, 4.5f}, {CommonHeel, 4.5f},
      {Seat, 3.19127488f}, {CommonSeat, 3.19127488f}, {m_FasciaCut, 5.5f},
      {HipEndSeat, 3.29837418f}, {HipDrop, 1.07186615f}, {HipHeel, 3.42813396f},
      {HipValSeat, 10.4027243f}, {HipFasciaCut, 4.42813396f}, {m_Rise, 124.375f},
      {m_RiseWithOverhang, 139.375f}, {m_HipRise, 124.375f}, {m_HipEndRise, 124.375f},
      {m_HipRiseWithOverhang, 139.375f}, {m_HipEndRiseWithOverhang, 139.375f},
      {CommonLength1, 194.279968f}, {HipEndLength1, 278.110962f}, {CommonLength2, 217.710709f},
      {HipEndLength2, 311.651978f}, {Length1, 315.628387f}, {Length2, 353.694122f},
      {HipEndCommonDifference, 1.86338997f}, {HipEndCommonDifference16, 29.8142395f},
      {HipEndCommonDifference24, 44.7213593f}, {CommonDifference, 0.781024992f},
      {CommonDifference16, 12.4963999f}, {CommonDifference24, 18.7445984f}},
     {.pitch = " 10/12", .hipPitch = " 5.14/12", .hipEndPitch = " 6/12"}},
    {"BastardHipMetricSeatLocked", kBastardHip,
     {.Units = 1, .RezudeType = 16, .Span = 4000.0f, .Slope = 600.0f, .HipEndSlope = 900.0f,
      .Overhang = 500.0f, .Depth = 140.0f, .Thickness = 38.0f, .HipValThickness = 38.0f,
      .HipValDepth = 184.0f, .RidgeThickness = 38.0f, .RidgeDepth = 184.0f, .FasciaHeight = 140.0f,
      .Seat = 95.0f, .SeatLocked = true, .spacing = 400.0f},
     {{PlumbCut, 163.266647f}, {RidgeAllowance, 19.0f}, {AdjSpan, 3981.0f},
      {m_AdjSpanWithOverhang, 4481.0f}, {HipEndOverhang, 333.333344f}, {HipEndSpan, 2666.66675f},
      {HipEndRidgeAllowance, 12.666667f}, {AdjHipEndSpan, 2654.0f},
      {AdjHipEndSpanWithOverhang, 2987.33325f}, {HipEndPlumbCut, 188.350739f},
      {HipValSlope, 499.230164f}, {HipDegrees, 26.5300007f}, {HipValPlumbCut, 205.654953f},
      {HipRidgeAllowance, 22.8351574f}, {HipValOverhang, 600.925232f}, {HipValSpan, 4807.40186f},
      {AdjHipSpan, 4784.56689f}, {m_AdjHipSpanWithOverhang, 5385.49219f}, {HipAngle1, 56.3099327f},
      {HipAngle2, 33.6900673f}, {HipEndFasciaCut, 140.0f}, {Heel, 106.266647f},
      {CommonHeel, 106.266647f}, {Seat, 95.0f}, {CommonSeat, 95.0f}, {m_FasciaCut, 140.0f},
      {HipEndSeat, 91.2045441f}, {HipDrop, 14.2280598f}, {HipHeel, 92.0385895f},
      {HipValSeat, 227.58313f}, {HipFasciaCut, 125.771942f}, {m_Rise, 2388.6001f},
      {m_RiseWithOverhang, 2688.6001f}, {m_HipRise, 2388.6001f}, {m_HipEndRise, 2388.6001f},
      {m_HipRiseWithOverhang, 2688.6001f}, {m_HipEndRiseWithOverhang, 2688.6001f},
      {CommonLength1, 4642.604f}, {HipEndLength1, 3570.5918f}, {CommonLength2, 5225.69922f},
      {HipEndLength2, 4019.0459f}, {Length1, 5347.66211f}, {Length2, 6019.31055f},
      {HipEndCommonDifference, 0.896908283f}, {HipEndCommonDifference16, 364.50354f},
      {HipEndCommonDifference24, 546.75531f}, {CommonDifference, 1.74928546f},
      {CommonDifference16, 710.909607f}, {CommonDifference24, 1066.3645f}},
     {.pitch = " 600/1000", .hipPitch = " 499/1000", .hipEndPitch = " 900/1000"}},
    {"BastardHipEndCommonImperial", kBastardHip,
     {.RezudeType = 17, .Span = 132.0f, .Slope = 8.0f, .HipEndSlope = 10.0f, .Overhang = 16.0f,
      .Depth = 5.5f, .Thickness = 1.5f, .HipValThickness = 1.5f, .HipValDepth = 7.25f,
      .RidgeThickness = 1.5f, .RidgeDepth = 7.25f, .FasciaHeight = 5.5f, .spacing = 16.0f},
     {{PlumbCut, 6.61017752f}, {RidgeAllowance, 0.75f}, {AdjSpan, 131.25f},
      {m_AdjSpanWithOverhang, 147.25f}, {HipEndOverhang, 12.8000002f}, {HipEndSpan, 105.599998f},
      {HipEndRidgeAllowance, 0.600000024f}, {AdjHipEndSpan, 105.0f},
      {AdjHipEndSpanWithOverhang, 117.800003f}, {HipEndPlumbCut, 7.15939569f},
      {HipValSlope, 6.24695063f}, {HipDegrees, 27.5f}, {HipValPlumbCut, 8.17356014f},
      {HipRidgeAllowance, 0.96046865f}, {HipValOverhang, 20.4899979f}, {HipValSpan, 169.04248f},
      {AdjHipSpan, 168.082016f}, {m_AdjHipSpanWithOverhang, 188.572021f}, {HipAngle1, 51.3401909f},
      {HipAngle2, 38.6598091f}, {HipEndFasciaCut, 5.5f}, {Heel, 4.40678501f},
      {CommonHeel, 4.40678501f}, {Seat, 3.30508876f}, {CommonSeat, 3.30508876f},
      {m_FasciaCut, 5.5f}, {HipEndSeat, 3.30313277f}, {HipDrop, 0.48804301f},
      {HipHeel, 3.91874194f}, {HipValSeat, 8.17323875f}, {HipFasciaCut, 5.01195717f},
      {m_Rise, 87.5f}, {m_RiseWithOverhang, 98.1666641f}, {m_HipRise, 87.5f},
      {m_HipEndRise, 87.5f}, {m_HipRiseWithOverhang, 98.1666641f},
      {m_HipEndRiseWithOverhang, 98.1666641f}, {CommonLength1, 157.742874f},
      {HipEndLength1, 136.679367f}, {CommonLength2, 176.972473f}, {HipEndLength2, 153.341232f},
      {Length1, 136.679367f}, {Length2, 153.341232f}, {HipEndCommonDifference, 1.04136658f},
      {HipEndCommonDifference16, 16.6618652f}, {HipEndCommonDifference24, 24.9927979f},
      {CommonDifference, 1.50231302f}, {CommonDifference16, 24.0370083f},
      {CommonDifference24, 36.0555115f}},
     {.pitch = " 8/12", .hipPitch = " 6.24/12", .hipEndPitch = " 10/12"}},
    {"EqualOverhangsImperialSteeperEnd", kBastardHip,
     {.RezudeType = 16, .Span = 120.0f, .Slope = 6.0f, .HipEndSlope = 12.0f, .Overhang = 12.0f,
      .Depth = 5.5f, .Thickness = 1.5f, .HipValThickness = 1.5f, .HipValDepth = 7.25f,
      .RidgeThickness = 1.5f, .RidgeDepth = 7.25f, .FasciaHeight = 5.5f, .OverhangsEqual = true,
      .spacing = 16.0f},
     {{PlumbCut, 6.14918709f}, {RidgeAllowance, 0.75f}, {AdjSpan, 119.25f},
      {m_AdjSpanWithOverhang, 131.25f}, {m_OverhangDifference, 6.0f},
      {m_WallHeightDifference, 6.0f}, {HipEndOverhang, 12.0f}, {HipEndSpan, 54.0f},
      {HipEndRidgeAllowance, 0.375f}, {AdjHipEndSpan, 53.625f},
      {AdjHipEndSpanWithOverhang, 65.625f}, {HipEndPlumbCut, 7.7781744f},
      {HipValSlope, 5.36656332f}, {HipDegrees, 24.0900002f}, {HipValPlumbCut, 7.94197702f},
      {m_HipOffset, 12.0f}, {HipRidgeAllowance, 1.67705095f}, {HipValOverhang, 26.8328152f},
      {HipValSpan, 120.747673f}, {AdjHipSpan, 119.070625f},
      {m_AdjHipSpanWithOverhang, 145.903442f}, {HipAngle1, 63.434948f}, {HipAngle2, 26.565052f},
      {HipEndFasciaCut, 5.5f}, {Heel, 4.09945822f}, {CommonHeel, 4.09945822f}, {Seat, 4.09945774f},
      {CommonSeat, 4.09945774f}, {m_FasciaCut, 5.5f}, {HipEndSeat, 3.67871618f},
      {HipDrop, 0.670820415f}, {HipHeel, 3.42863774f}, {HipValSeat, 10.0921335f},
      {HipFasciaCut, 4.82917976f}, {m_Rise, 59.625f}, {m_RiseWithOverhang, 65.625f},
      {m_HipRise, 53.625f}, {m_HipEndRise, 53.625f}, {m_HipRiseWithOverhang, 65.625f},
      {m_HipEndRiseWithOverhang, 65.625f}, {CommonLength1, 133.325546f},
      {HipEndLength1, 80.1921539f}, {CommonLength2, 146.741959f}, {HipEndLength2, 92.8077621f},
      {Length1, 130.588882f}, {Length2, 159.982666f}, {HipEndCommonDifference, 0.707106769f},
      {HipEndCommonDifference16, 11.3137083f}, {HipEndCommonDifference24, 16.970562f},
      {CommonDifference, 2.23606801f}, {CommonDifference16, 35.7770882f},
      {CommonDifference24, 53.6656303f}},
     {.pitch = " 6/12", .hipPitch = " 5.36/12", .hipEndPitch = " 12/12"}},
    {"EqualOverhangsImperialFlatterEndSeatLocked", kBastardHip,
     {.RezudeType = 16, .Span = 144.0f, .Slope = 9.0f, .HipEndSlope = 5.0f, .Overhang = 20.0f,
      .Depth = 5.5f, .Thickness = 1.5f, .HipValThickness = 1.5f, .HipValDepth = 7.25f,
      .RidgeThickness = 1.5f, .RidgeDepth = 7.25f, .FasciaHeight = 5.5f, .Seat = 4.0f,
      .SeatLocked = true, .OverhangsEqual = true, .spacing = 16.0f},
     {{PlumbCut, 6.875f}, {RidgeAllowance, 0.75f}, {AdjSpan, 143.25f},
      {m_AdjSpanWithOverhang, 163.25f}, {m_OverhangDifference, -16.0f},
      {m_WallHeightDifference, -6.66666651f}, {HipEndOverhang, 20.0f}, {HipEndSpan, 275.200012f},
      {HipEndRidgeAllowance, 1.35000002f}, {AdjHipEndSpan, 273.850006f},
      {AdjHipEndSpanWithOverhang, 293.850006f}, {HipEndPlumbCut, 5.95833349f},
      {HipValSlope, 4.37078619f}, {HipDegrees, 20.0100002f}, {HipValPlumbCut, 7.71593857f},
      {m_HipOffset, -16.0f}, {HipRidgeAllowance, 0.857969165f}, {HipValOverhang, 41.1825218f},
      {HipValSpan, 296.51416f}, {AdjHipSpan, 295.656189f}, {m_AdjHipSpanWithOverhang, 336.838715f},
      {HipAngle1, 29.0546036f}, {HipAngle2, 60.9453964f}, {HipEndFasciaCut, 5.5f}, {Heel, 3.875f},
      {CommonHeel, 3.875f}, {Seat, 4.0f}, {CommonSeat, 4.0f}, {m_FasciaCut, 5.5f},
      {HipEndSeat, 5.00000048f}, {HipDrop, 0.491713464f}, {HipHeel, 3.38328648f},
      {HipValSeat, 11.8953028f}, {HipFasciaCut, 5.00828648f}, {m_Rise, 107.4375f},
      {m_RiseWithOverhang, 122.4375f}, {m_HipRise, 107.4375f}, {m_HipEndRise, 114.104164f},
      {m_HipRiseWithOverhang, 122.4375f}, {m_HipEndRiseWithOverhang, 122.4375f},
      {CommonLength1, 179.0625f}, {HipEndLength1, 294.171112f}, {CommonLength2, 204.0625f},
      {HipEndLength2, 318.337494f}, {Length1, 314.571777f}, {Length2, 358.40097f},
      {HipEndCommonDifference, 1.95000005f}, {HipEndCommonDifference16, 31.2000008f},
      {HipEndCommonDifference24, 46.7999992f}, {CommonDifference, 0.694444418f},
      {CommonDifference16, 11.1111107f}, {CommonDifference24, 16.666666f}},
     {.pitch = " 9/12", .hipPitch = " 4.37/12", .hipEndPitch = " 5/12"}},
    {"EqualOverhangsMetricSteeperEndHeelLocked", kBastardHip,
     {.Units = 1, .RezudeType = 16, .Span = 3600.0f, .Slope = 450.0f, .HipEndSlope = 800.0f,
      .Overhang = 600.0f, .Depth = 140.0f, .Thickness = 38.0f, .HipValThickness = 38.0f,
      .HipValDepth = 184.0f, .RidgeThickness = 38.0f, .RidgeDepth = 184.0f, .FasciaHeight = 140.0f,
      .Heel = 110.0f, .HeelLocked = true, .OverhangsEqual = true, .spacing = 400.0f},
     {{PlumbCut, 153.521988f}, {RidgeAllowance, 19.0f}, {AdjSpan, 3581.0f},
      {m_AdjSpanWithOverhang, 4181.0f}, {m_OverhangDifference, 262.5f},
      {m_WallHeightDifference, 210.0f}, {HipEndOverhang, 600.0f}, {HipEndSpan, 1762.5f},
      {HipEndRidgeAllowance, 10.6875f}, {AdjHipEndSpan, 1751.8125f},
      {AdjHipEndSpanWithOverhang, 2351.8125f}, {HipEndPlumbCut, 179.287476f},
      {HipValSlope, 392.208984f}, {HipDegrees, 21.4200001f}, {HipValPlumbCut, 197.646133f},
      {m_HipOffset, 466.666656f}, {HipRidgeAllowance, 38.7548485f}, {HipValOverhang, 1223.8374f},
      {HipValSpan, 3595.02246f}, {AdjHipSpan, 3556.26758f},
      {m_AdjHipSpanWithOverhang, 4780.10498f}, {HipAngle1, 60.6422462f}, {HipAngle2, 29.3577538f},
      {HipEndFasciaCut, 140.0f}, {Heel, 110.0f}, {CommonHeel, 110.0f}, {Seat, 96.7155304f},
      {CommonSeat, 96.7155304f}, {m_FasciaCut, 140.0f}, {HipEndSeat, 86.6093445f},
      {HipDrop, 13.2479477f}, {HipHeel, 96.7520523f}, {HipValSeat, 257.245728f},
      {HipFasciaCut, 126.752052f}, {m_Rise, 1611.44995f}, {m_RiseWithOverhang, 1881.44995f},
      {m_HipRise, 1401.44995f}, {m_HipEndRise, 1401.44995f}, {m_HipRiseWithOverhang, 1881.44995f},
      {m_HipEndRiseWithOverhang, 1881.44995f}, {CommonLength1, 3926.87305f},
      {HipEndLength1, 2380.25586f}, {CommonLength2, 4584.82422f}, {HipEndLength2, 3011.78955f},
      {Length1, 3822.44702f}, {Length2, 5137.04736f}, {HipEndCommonDifference, 0.720351458f},
      {HipEndCommonDifference16, 292.750854f}, {HipEndCommonDifference24, 439.126251f},
      {CommonDifference, 1.94948554f}, {CommonDifference16, 792.270935f},
      {CommonDifference24, 1188.40637f}},
     {.pitch = " 450/1000", .hipPitch = " 392/1000", .hipEndPitch = " 800/1000"}},
    {"EqualOverhangsEndCommonMetric", kBastardHip,
     {.Units = 1, .RezudeType = 17, .Span = 3000.0f, .Slope = 700.0f, .HipEndSlope = 500.0f,
      .Overhang = 450.0f, .Depth = 140.0f, .Thickness = 38.0f, .HipValThickness = 38.0f,
      .HipValDepth = 184.0f, .RidgeThickness = 38.0f, .RidgeDepth = 184.0f, .FasciaHeight = 140.0f,
      .OverhangsEqual = true, .spacing = 400.0f},
     {{PlumbCut, 170.891785f}, {RidgeAllowance, 19.0f}, {AdjSpan, 2981.0f},
      {m_AdjSpanWithOverhang, 3431.0f}, {m_OverhangDifference, -180.0f},
      {m_WallHeightDifference, -90.0f}, {HipEndOverhang, 450.0f}, {HipEndSpan, 4380.0f},
      {HipEndRidgeAllowance, 26.6000004f}, {AdjHipEndSpan, 4353.3999f},
      {AdjHipEndSpanWithOverhang, 4803.3999f}, {HipEndPlumbCut, 156.524765f},
      {HipValSlope, 406.86673f}, {HipDegrees, 22.1399994f}, {HipValPlumbCut, 198.646774f},
      {m_HipOffset, -180.0f}, {HipRidgeAllowance, 23.3491688f}, {HipValOverhang, 774.20929f},
      {HipValSpan, 5161.39502f}, {AdjHipSpan, 5138.0459f}, {m_AdjHipSpanWithOverhang, 5912.25537f},
      {HipAngle1, 35.5376778f}, {HipAngle2, 54.4623222f}, {HipEndFasciaCut, 140.0f},
      {Heel, 113.927864f}, {CommonHeel, 113.927864f}, {Seat, 81.3770294f},
      {CommonSeat, 81.3770294f}, {m_FasciaCut, 140.0f}, {HipEndSeat, 85.1938019f},
      {HipDrop, 10.8226547f}, {HipHeel, 103.105209f}, {HipValSeat, 234.822754f},
      {HipFasciaCut, 129.177338f}, {m_Rise, 2086.69995f}, {m_RiseWithOverhang, 2401.69995f},
      {m_HipRise, 2086.69995f}, {m_HipEndRise, 2176.69995f}, {m_HipRiseWithOverhang, 2401.69995f},
      {m_HipEndRiseWithOverhang, 2401.69995f}, {CommonLength1, 3638.77417f},
      {HipEndLength1, 4827.6709f}, {CommonLength2, 4188.06934f}, {HipEndLength2, 5370.36426f},
      {Length1, 4867.24902f}, {Length2, 5370.36426f}, {HipEndCommonDifference, 1.56524754f},
      {HipEndCommonDifference16, 636.116638f}, {HipEndCommonDifference24, 954.174927f},
      {CommonDifference, 0.871896803f}, {CommonDifference16, 354.338867f},
      {CommonDifference24, 531.508301f}},
     {.pitch = " 700/1000", .hipPitch = " 407/1000", .hipEndPitch = " 500/1000"}},
    {"AdjustedRoutineWithoutEqualOverhangsFlag", kAdjustedBastardHip,
     {.RezudeType = 16, .Span = 96.0f, .Slope = 5.0f, .HipEndSlope = 8.0f, .Overhang = 12.0f,
      .Depth = 5.5f, .Thickness = 1.5f, .HipValThickness = 1.5f, .HipValDepth = 7.25f,
      .RidgeThickness = 1.5f, .RidgeDepth = 7.25f, .FasciaHeight = 5.5f, .spacing = 16.0f},
     {{PlumbCut, 5.95833349f}, {RidgeAllowance, 0.75f}, {AdjSpan, 95.25f},
      {m_AdjSpanWithOverhang, 107.25f}, {m_OverhangDifference, 4.5f},
      {m_WallHeightDifference, 3.0f}, {HipEndOverhang, 12.0f}, {HipEndSpan, 55.5f},
      {HipEndRidgeAllowance, 0.46875f}, {AdjHipEndSpan, 55.03125f},
      {AdjHipEndSpanWithOverhang, 67.03125f}, {HipEndPlumbCut, 6.61017752f},
      {HipValSlope, 4.23999166f}, {HipDegrees, 19.4599991f}, {HipValPlumbCut, 7.68925285f},
      {HipRidgeAllowance, 1.41509712f}, {HipValOverhang, 22.6415539f}, {HipValSpan, 104.717186f},
      {AdjHipSpan, 103.302086f}, {m_AdjHipSpanWithOverhang, 125.943642f}, {HipAngle1, 57.9946175f},
      {HipAngle2, 32.0053825f}, {HipEndFasciaCut, 5.5f}, {Heel, 3.97222257f},
      {CommonHeel, 3.97222257f}, {Seat, 4.76666641f}, {CommonSeat, 4.76666641f},
      {m_FasciaCut, 5.5f}, {HipEndSeat, 3.95693254f}, {HipDrop, 0.423999161f},
      {HipHeel, 3.5482235f}, {HipValSeat, 11.7199173f}, {HipFasciaCut, 5.07600069f},
      {m_Rise, 39.6875f}, {m_RiseWithOverhang, 44.6875f}, {m_HipRise, 36.6875f},
      {m_HipEndRise, 36.6875f}, {m_HipRiseWithOverhang, 44.6875f},
      {m_HipEndRiseWithOverhang, 44.6875f}, {CommonLength1, 103.1875f},
      {HipEndLength1, 67.8493652f}, {CommonLength2, 116.1875f}, {HipEndLength2, 80.5615387f},
      {Length1, 109.623421f}, {Length2, 133.636719f}, {HipEndCommonDifference, 0.751156509f},
      {HipEndCommonDifference16, 12.0185041f}, {HipEndCommonDifference24, 18.0277557f},
      {CommonDifference, 1.73333335f}, {CommonDifference16, 27.7333336f},
      {CommonDifference24, 41.5999985f}},
     {.pitch = " 5/12", .hipPitch = " 4.23/12", .hipEndPitch = " 8/12"}},
    {"OctagonHipImperialFromSpan", kOctagon,
     {.RezudeType = 9, .Span = 96.0f, .Slope = 8.0f, .Overhang = 12.0f, .Depth = 5.5f,
      .Thickness = 1.5f, .HipValThickness = 1.5f, .HipValDepth = 7.25f, .RidgeThickness = 1.5f,
      .RidgeDepth = 7.25f, .FasciaHeight = 5.5f, .spacing = 16.0f},
     {{HipEndSpan, 79.529007f}, {PlumbCut, 6.61017752f}, {AdjSpan, 76.5371094f},
      {m_AdjSpanWithOverhang, 88.5371094f}, {HipValSlope, 7.39103603f}, {HipDegrees, 31.6299992f},
      {HipValOverhang, 12.9887066f}, {HipValSpan, 103.909653f}, {HipValPlumbCut, 8.51483727f},
      {AdjHipSpan, 103.909653f}, {m_AdjHipSpanWithOverhang, 116.898361f}, {HipAngle1, 67.5f},
      {HipAngle2, 22.5f}, {Heel, 4.40678501f}, {CommonHeel, 4.40678501f}, {Seat, 3.30508876f},
      {CommonSeat, 3.30508876f}, {m_FasciaCut, 5.5f}, {HipDrop, 0.191341713f},
      {HipHeel, 4.21544313f}, {HipValSeat, 6.98044634f}, {HipFasciaCut, 5.30865812f},
      {m_Rise, 64.0f}, {m_RiseWithOverhang, 72.0f}, {Length1, 122.037766f}, {Length2, 137.29248f},
      {CommonDifference, 46.4243774f}},
     {.pitch = " 8/12", .hipPitch = " 7.39/12"}},
    {"OctagonHipImperialFromHipRunHeelLocked", kOctagon,
     {.RezudeType = 9, .Slope = 10.0f, .Overhang = 18.0f, .Depth = 5.5f, .Thickness = 1.5f,
      .HipValThickness = 1.5f, .HipValDepth = 7.25f, .RidgeThickness = 1.5f, .RidgeDepth = 7.25f,
      .FasciaHeight = 5.5f, .Heel = 3.75f, .HeelLocked = true, .HipValSpan = 110.0f,
      .spacing = 16.0f},
     {{Span, 101.626747f}, {HipEndSpan, 84.1903534f}, {PlumbCut, 7.15939569f},
      {AdjSpan, 82.1638565f}, {m_AdjSpanWithOverhang, 100.163857f}, {HipValSlope, 9.23879528f},
      {HipDegrees, 37.5900002f}, {HipValOverhang, 19.4830589f}, {HipValPlumbCut, 9.14979172f},
      {AdjHipSpan, 110.0f}, {m_AdjHipSpanWithOverhang, 129.483063f}, {HipAngle1, 67.5f},
      {HipAngle2, 22.5f}, {Heel, 3.75f}, {CommonHeel, 3.75f}, {Seat, 4.09127474f},
      {CommonSeat, 4.09127474f}, {m_FasciaCut, 5.5f}, {HipDrop, 0.239177153f},
      {HipHeel, 3.51082277f}, {HipValSeat, 7.32429123f}, {HipFasciaCut, 5.26082277f},
      {m_Rise, 84.6889572f}, {m_RiseWithOverhang, 99.6889572f}, {Length1, 138.824417f},
      {Length2, 163.412827f}, {CommonDifference, 50.2816315f}},
     {.pitch = " 10/12", .hipPitch = " 9.23/12"}},
    {"OctagonCommonImperialSeatLocked", kOctagon,
     {.RezudeType = 18, .Span = 84.0f, .Slope = 12.0f, .Overhang = 12.0f, .Depth = 5.5f,
      .Thickness = 1.5f, .HipValThickness = 1.5f, .HipValDepth = 7.25f, .RidgeThickness = 1.5f,
      .RidgeDepth = 7.25f, .FasciaHeight = 5.5f, .Seat = 3.0f, .SeatLocked = true, .spacing = 24.0f},
     {{HipEndSpan, 69.5878754f}, {PlumbCut, 7.7781744f}, {AdjSpan, 54.8802528f},
      {m_AdjSpanWithOverhang, 66.880249f}, {HipValSlope, 11.0865545f}, {HipDegrees, 42.7299995f},
      {HipValOverhang, 12.9887066f}, {HipValSpan, 90.9209442f}, {HipValPlumbCut, 9.87053204f},
      {AdjHipSpan, 90.9209442f}, {m_AdjHipSpanWithOverhang, 103.909653f}, {HipAngle1, 67.5f},
      {HipAngle2, 22.5f}, {Heel, 4.7781744f}, {CommonHeel, 4.7781744f}, {Seat, 3.0f},
      {CommonSeat, 3.0f}, {m_FasciaCut, 5.5f}, {HipDrop, 0.287012577f}, {HipHeel, 4.49116182f},
      {HipValSeat, 5.82258844f}, {HipFasciaCut, 5.21298742f}, {m_Rise, 54.8802528f},
      {m_RiseWithOverhang, 66.880249f}, {Length1, 77.6123962f}, {Length2, 94.5829544f},
      {CommonDifference, 81.941124f}},
     {.pitch = " 12/12", .hipPitch = " 11.08/12"}},
    {"OctagonHipMetricBothRuns", kOctagon,
     {.Units = 1, .RezudeType = 9, .Span = 2400.0f, .Slope = 600.0f, .Overhang = 450.0f,
      .Depth = 140.0f, .Thickness = 38.0f, .HipValThickness = 38.0f, .HipValDepth = 184.0f,
      .RidgeThickness = 38.0f, .RidgeDepth = 184.0f, .FasciaHeight = 140.0f, .HipValSpan = 2650.0f,
      .spacing = 400.0f},
     {{HipEndSpan, 1988.2251f}, {PlumbCut, 163.266647f}, {AdjSpan, 1913.37793f},
      {m_AdjSpanWithOverhang, 2363.37793f}, {HipValSlope, 543.39624f}, {HipDegrees, 28.5200005f},
      {HipValOverhang, 496.875f}, {HipValPlumbCut, 209.411041f}, {AdjHipSpan, 2650.0f},
      {m_AdjHipSpanWithOverhang, 3146.875f}, {HipAngle1, 67.5f}, {HipAngle2, 22.5f},
      {Heel, 108.844437f}, {CommonHeel, 108.844437f}, {Seat, 90.7036819f},
      {CommonSeat, 90.7036819f}, {m_FasciaCut, 140.0f}, {HipDrop, 4.36259127f},
      {HipHeel, 104.481842f}, {HipValSeat, 193.098862f}, {HipFasciaCut, 135.637405f},
      {m_Rise, 1440.0f}, {m_RiseWithOverhang, 1710.0f}, {Length1, 3015.97412f},
      {Length2, 3581.46924f}, {CommonDifference, 1126.1731f}},
     {.pitch = " 600/1000", .hipPitch = " 543/1000"}},
    {"OctagonCommonMetricFromSpan", kOctagon,
     {.Units = 1, .RezudeType = 18, .Span = 3100.0f, .Slope = 414.21356f, .Overhang = 300.0f,
      .Depth = 140.0f, .Thickness = 38.0f, .HipValThickness = 38.0f, .HipValDepth = 184.0f,
      .RidgeThickness = 38.0f, .RidgeDepth = 184.0f, .FasciaHeight = 140.0f, .spacing = 600.0f},
     {{HipEndSpan, 2568.12402f}, {PlumbCut, 151.534912f}, {AdjSpan, 2371.95654f},
      {m_AdjSpanWithOverhang, 2671.95654f}, {HipValSlope, 382.683441f}, {HipDegrees, 20.9400005f},
      {HipValOverhang, 324.717651f}, {HipValSpan, 3355.41577f}, {HipValPlumbCut, 197.012939f},
      {AdjHipSpan, 3355.41577f}, {m_AdjHipSpanWithOverhang, 3680.1333f}, {HipAngle1, 67.5f},
      {HipAngle2, 22.5f}, {Heel, 101.023277f}, {CommonHeel, 101.023277f}, {Seat, 121.945877f},
      {CommonSeat, 121.945877f}, {m_FasciaCut, 140.0f}, {HipDrop, 3.01174068f},
      {HipHeel, 98.0115356f}, {HipValSeat, 258.703125f}, {HipFasciaCut, 136.988266f},
      {m_Rise, 982.496582f}, {m_RiseWithOverhang, 1106.76062f}, {Length1, 2567.38721f},
      {Length2, 2892.10498f}, {CommonDifference, 1567.87561f}},
     {.pitch = " 414/1000", .hipPitch = " 383/1000"}},
    {"BayHipImperial45", kBay,
     {.RezudeType = 10, .Slope = 8.0f, .Overhang = 12.0f, .Depth = 5.5f, .Thickness = 1.5f,
      .HipValThickness = 1.5f, .HipValDepth = 7.25f, .RidgeThickness = 1.5f, .RidgeDepth = 7.25f,
      .FasciaHeight = 5.5f, .spacing = 16.0f, .BayAngle = 45.0f, .Back = 96.0f, .Face = 48.0f,
      .Projection = 24.0f, .R31 = 28.11775f, .R36 = 16.970562f, .R37 = 12.988707f},
     {{HipValSlope, 7.39103603f}, {LedgerSlope, 5.65685463f}, {HipDegrees, 31.6299992f},
      {LedgerDegrees, 25.2399998f}, {RidgeAllowance, 1.5f}, {HipRidgeAllowance, 1.62358832f},
      {LedgerRidgeAllowance, 0.621320367f}, {R32, 29.3603916f}, {LedgerDrop, 0.707106829f},
      {HipDrop, 0.191341728f}, {HipValOverhang, 12.9887066f}, {LedgerOverhang, 16.970562f},
      {PlumbCut, 6.61017752f}, {Heel, 4.40678501f}, {Seat, 3.30508876f}, {HipHeel, 4.21544313f},
      {HipValPlumbCut, 8.51483727f}, {HipValSeat, 6.98044634f}, {LedgerHeel, 3.69967818f},
      {LedgerPlumbCut, 8.01517677f}, {LedgerSeat, 9.15455437f}, {m_FasciaCut, 5.5f},
      {m_HipValFasciaCut, 5.30865812f}, {m_LedgerFasciaCut, 4.79289341f},
      {CommonHeel, 4.40678501f}, {CommonSeat, 3.30508876f}, {HipValSpan, 25.9774132f},
      {LedgerSpan, 33.941124f}, {AdjSpan, 22.5f}, {AdjHipSpan, 24.3538246f},
      {AdjLedgerSpan, 33.3198051f}, {m_AdjSpanWithOverhang, 34.5f},
      {m_AdjHipSpanWithOverhang, 37.3425293f}, {m_AdjLedgerSpanWithOverhang, 50.2903671f},
      {m_Rise, 15.0f}, {m_RiseWithOverhang, 23.0f}, {m_HipRise, 15.0f},
      {m_HipRiseWithOverhang, 22.9999981f}, {m_LedgerRise, 15.7071075f},
      {m_LedgerRiseWithOverhang, 23.7071075f}, {Length1, 27.0416355f}, {Length2, 41.4638405f},
      {HipLength1, 28.6026001f}, {HipLength2, 43.8573189f}, {LedgerLength1, 36.8364296f},
      {LedgerLength2, 55.5980949f}, {HipCommonDifference16, 46.4243813f},
      {HipCommonDifference24, 69.6365662f}, {LedgerCommonDifference16, 19.2296066f},
      {LedgerCommonDifference24, 28.8444099f}},
     {.pitch = " 8/12", .hipPitch = "7.39/12"}},
    {"BayCommonImperial60HeelLocked", kBay,
     {.RezudeType = 11, .Slope = 10.0f, .Overhang = 18.0f, .Depth = 5.5f, .Thickness = 1.5f,
      .HipValThickness = 1.5f, .HipValDepth = 7.25f, .RidgeThickness = 1.5f, .RidgeDepth = 7.25f,
      .FasciaHeight = 5.5f, .Heel = 3.0f, .HeelLocked = true, .spacing = 16.0f, .BayAngle = 60.0f,
      .Back = 120.0f, .Face = 60.0f, .Projection = 30.0f, .R31 = 85.35898f, .R36 = 13.856406f,
      .R37 = 13.856406f},
     {{HipValSlope, 8.66025448f}, {LedgerSlope, 8.66025448f}, {HipDegrees, 35.8199997f},
      {LedgerDegrees, 35.8199997f}, {RidgeAllowance, 1.5f}, {HipRidgeAllowance, 1.73205078f},
      {LedgerRidgeAllowance, 0.866025388f}, {R32, 87.0910263f}, {LedgerDrop, 0.625f},
      {HipDrop, 0.3125f}, {HipValOverhang, 20.7846088f}, {LedgerOverhang, 20.7846088f},
      {PlumbCut, 7.15939569f}, {Heel, 3.0f}, {Seat, 4.99127483f}, {HipHeel, 2.6875f},
      {HipValPlumbCut, 8.94085026f}, {HipValSeat, 8.66489601f}, {LedgerHeel, 2.375f},
      {LedgerPlumbCut, 8.94085026f}, {LedgerSeat, 9.09790897f}, {m_FasciaCut, 5.5f},
      {m_HipValFasciaCut, 5.1875f}, {m_LedgerFasciaCut, 4.875f}, {CommonHeel, 3.0f},
      {CommonSeat, 4.99127483f}, {HipValSpan, 34.6410141f}, {LedgerSpan, 34.6410141f},
      {AdjSpan, 28.5f}, {AdjHipSpan, 32.9089622f}, {AdjLedgerSpan, 33.7749901f},
      {m_AdjSpanWithOverhang, 46.5f}, {m_AdjHipSpanWithOverhang, 53.693573f},
      {m_AdjLedgerSpanWithOverhang, 54.5596008f}, {m_Rise, 23.75f}, {m_RiseWithOverhang, 38.75f},
      {m_HipRise, 23.7499981f}, {m_HipRiseWithOverhang, 38.75f}, {m_LedgerRise, 24.375f},
      {m_LedgerRiseWithOverhang, 39.3750038f}, {Length1, 37.0986862f}, {Length2, 60.5294342f},
      {HipLength1, 40.5840149f}, {HipLength2, 66.2160263f}, {LedgerLength1, 41.6520195f},
      {LedgerLength2, 67.2840347f}, {HipCommonDifference16, 36.0739975f},
      {HipCommonDifference24, 54.1109962f}, {LedgerCommonDifference16, 36.0739975f},
      {LedgerCommonDifference24, 54.1109962f}},
     {.pitch = "10/12", .hipPitch = "8.66/12"}},
    {"BayLedgerImperial30SeatLocked", kBay,
     {.RezudeType = 12, .Slope = 6.0f, .Overhang = 16.0f, .Depth = 5.5f, .Thickness = 1.5f,
      .HipValThickness = 1.5f, .HipValDepth = 7.25f, .RidgeThickness = 1.5f, .RidgeDepth = 7.25f,
      .FasciaHeight = 5.5f, .Seat = 4.0f, .SeatLocked = true, .spacing = 16.0f, .BayAngle = 30.0f,
      .Back = 144.0f, .Face = 72.0f, .Projection = 20.0f, .R31 = 74.718f, .R36 = 24.0f,
      .R37 = 12.423314f},
     {{HipValSlope, 5.79555511f}, {LedgerSlope, 3.0f}, {HipDegrees, 25.7800007f},
      {LedgerDegrees, 14.04f}, {RidgeAllowance, 1.5f}, {HipRidgeAllowance, 1.55291426f},
      {LedgerRidgeAllowance, 0.401923776f}, {R32, 75.5218506f}, {LedgerDrop, 0.649519026f},
      {HipDrop, 0.0970571414f}, {HipValOverhang, 16.5644188f}, {LedgerOverhang, 32.0f},
      {PlumbCut, 6.14918709f}, {Heel, 4.14918709f}, {Seat, 4.0f}, {HipHeel, 4.05212975f},
      {HipValPlumbCut, 8.05126476f}, {HipValSeat, 8.2804184f}, {LedgerHeel, 3.49966812f},
      {LedgerPlumbCut, 7.4731288f}, {LedgerSeat, 15.8938427f}, {m_FasciaCut, 5.5f},
      {m_HipValFasciaCut, 5.40294266f}, {m_LedgerFasciaCut, 4.85048103f},
      {CommonHeel, 4.14918709f}, {CommonSeat, 4.0f}, {HipValSpan, 20.7055244f},
      {LedgerSpan, 40.0f}, {AdjSpan, 18.5f}, {AdjHipSpan, 19.1526108f},
      {AdjLedgerSpan, 39.5980759f}, {m_AdjSpanWithOverhang, 34.5f},
      {m_AdjHipSpanWithOverhang, 35.7170296f}, {m_AdjLedgerSpanWithOverhang, 71.5980759f},
      {m_Rise, 9.25f}, {m_RiseWithOverhang, 17.25f}, {m_HipRise, 9.25000095f},
      {m_HipRiseWithOverhang, 17.2500019f}, {m_LedgerRise, 9.89951897f},
      {m_LedgerRiseWithOverhang, 17.899519f}, {Length1, 20.6836281f}, {Length2, 38.5721741f},
      {HipLength1, 21.2693443f}, {HipLength2, 39.6644516f}, {LedgerLength1, 40.816761f},
      {LedgerLength2, 73.8016052f}, {HipCommonDifference16, 66.7609558f},
      {HipCommonDifference24, 100.141434f}, {LedgerCommonDifference16, 10.3279552f},
      {LedgerCommonDifference24, 15.4919329f}},
     {.pitch = "6/12", .ledgerPitch = "3/12"}},
    {"BayCentreLedgerImperial90NoOverhang", kBay,
     {.RezudeType = 13, .Slope = 9.0f, .Depth = 5.5f, .Thickness = 1.5f, .HipValThickness = 1.5f,
      .HipValDepth = 7.25f, .RidgeThickness = 1.5f, .RidgeDepth = 7.25f, .FasciaHeight = 5.5f,
      .spacing = 16.0f, .BayAngle = 90.0f, .Back = 100.0f, .Face = 40.0f, .Projection = 30.0f,
      .R31 = 40.0f, .R36 = 12.0f, .R37 = 16.970562f},
     {{HipValSlope, 6.36396122f}, {LedgerSlope, 9.0f}, {HipDegrees, 27.9400005f},
      {LedgerDegrees, 36.8699989f}, {RidgeAllowance, 1.5f}, {HipRidgeAllowance, 2.12132025f},
      {LedgerRidgeAllowance, 1.5f}, {R32, 43.0f}, {HipDrop, 0.397747576f}, {PlumbCut, 6.875f},
      {Heel, 4.58333349f}, {Seat, 3.05555534f}, {HipHeel, 4.18558598f},
      {HipValPlumbCut, 8.20644283f}, {HipValSeat, 7.58179998f}, {LedgerHeel, 4.58333349f},
      {LedgerPlumbCut, 9.0625f}, {LedgerSeat, 5.97222185f}, {m_FasciaCut, 4.58333349f},
      {m_HipValFasciaCut, 4.18558598f}, {m_LedgerFasciaCut, 4.58333349f},
      {CommonHeel, 4.58333349f}, {CommonSeat, 3.05555534f}, {HipValSpan, 42.4264069f},
      {LedgerSpan, 30.0f}, {AdjSpan, 28.5f}, {AdjHipSpan, 40.305088f}, {AdjLedgerSpan, 28.5f},
      {m_AdjSpanWithOverhang, 28.5f}, {m_AdjHipSpanWithOverhang, 40.305088f},
      {m_AdjLedgerSpanWithOverhang, 28.5f}, {m_Rise, 21.375f}, {m_RiseWithOverhang, 21.375f},
      {m_HipRise, 21.3750019f}, {m_HipRiseWithOverhang, 21.3750019f}, {m_LedgerRise, 21.375f},
      {m_LedgerRiseWithOverhang, 21.375f}, {Length1, 35.625f}, {Length2, 35.625f},
      {HipLength1, 45.622261f}, {HipLength2, 45.622261f}, {LedgerLength1, 35.625f},
      {LedgerLength2, 35.625f}, {HipCommonDifference16, 20.0f}, {HipCommonDifference24, 30.0f}},
     {}},
    {"BayHipMetric45SeatLocked", kBay,
     {.Units = 1, .RezudeType = 10, .Slope = 500.0f, .Overhang = 300.0f, .Depth = 140.0f,
      .Thickness = 38.0f, .HipValThickness = 38.0f, .HipValDepth = 184.0f, .RidgeThickness = 38.0f,
      .RidgeDepth = 184.0f, .FasciaHeight = 140.0f, .Seat = 90.0f, .SeatLocked = true,
      .spacing = 400.0f, .BayAngle = 45.0f, .Back = 2400.0f, .Face = 1200.0f, .Projection = 600.0f,
      .R31 = 702.944f, .R36 = 1414.2136f, .R37 = 1082.3922f},
     {{HipValSlope, 461.939758f}, {LedgerSlope, 353.553375f}, {HipDegrees, 24.7900009f},
      {LedgerDegrees, 19.4699993f}, {RidgeAllowance, 38.0f}, {HipRidgeAllowance, 41.1309052f},
      {LedgerRidgeAllowance, 15.7401152f}, {R32, 734.424194f}, {LedgerDrop, 13.4350281f},
      {HipDrop, 3.63549256f}, {HipValOverhang, 324.717651f}, {LedgerOverhang, 424.264099f},
      {PlumbCut, 156.524765f}, {Heel, 111.524765f}, {Seat, 90.0f}, {HipHeel, 107.889275f},
      {HipValPlumbCut, 202.683197f}, {HipValSeat, 205.208405f}, {LedgerHeel, 98.0897369f},
      {LedgerPlumbCut, 195.161469f}, {LedgerSeat, 274.560333f}, {m_FasciaCut, 140.0f},
      {m_HipValFasciaCut, 136.364502f}, {m_LedgerFasciaCut, 126.564972f},
      {CommonHeel, 111.524765f}, {CommonSeat, 90.0f}, {HipValSpan, 649.435303f},
      {LedgerSpan, 848.528198f}, {AdjSpan, 562.0f}, {AdjHipSpan, 608.304382f},
      {AdjLedgerSpan, 832.788086f}, {m_AdjSpanWithOverhang, 862.0f},
      {m_AdjHipSpanWithOverhang, 933.022034f}, {m_AdjLedgerSpanWithOverhang, 1257.05225f},
      {m_Rise, 281.0f}, {m_RiseWithOverhang, 431.0f}, {m_HipRise, 280.999969f},
      {m_HipRiseWithOverhang, 430.999969f}, {m_LedgerRise, 294.435028f},
      {m_LedgerRiseWithOverhang, 444.435059f}, {Length1, 628.335083f}, {Length2, 963.7453f},
      {HipLength1, 670.071045f}, {HipLength2, 1027.76025f}, {LedgerLength1, 883.305176f},
      {LedgerLength2, 1333.3053f}, {HipCommonDifference16, 1096.94385f},
      {HipCommonDifference24, 1645.41577f}, {LedgerCommonDifference16, 454.369019f},
      {LedgerCommonDifference24, 681.553467f}},
     {.pitch = " 500/1000", .hipPitch = "462/1000"}},
    {"BayCommonMetric30", kBay,
     {.Units = 1, .RezudeType = 11, .Slope = 700.0f, .Overhang = 450.0f, .Depth = 140.0f,
      .Thickness = 38.0f, .HipValThickness = 38.0f, .HipValDepth = 184.0f, .RidgeThickness = 38.0f,
      .RidgeDepth = 184.0f, .FasciaHeight = 140.0f, .spacing = 400.0f, .BayAngle = 30.0f,
      .Back = 3000.0f, .Face = 1500.0f, .Projection = 500.0f, .R31 = 2000.0f, .R36 = 2000.0f,
      .R37 = 1035.2761f},
     {{HipValSlope, 676.148132f}, {LedgerSlope, 350.0f}, {HipDegrees, 34.0600014f},
      {LedgerDegrees, 19.2900009f}, {RidgeAllowance, 38.0f}, {HipRidgeAllowance, 39.3404961f},
      {LedgerRidgeAllowance, 10.1820698f}, {R32, 2020.36414f}, {LedgerDrop, 23.0362759f},
      {HipDrop, 3.44229364f}, {HipValOverhang, 465.874268f}, {LedgerOverhang, 900.0f},
      {PlumbCut, 170.891785f}, {Heel, 113.927864f}, {Seat, 81.3770294f}, {HipHeel, 110.485573f},
      {HipValPlumbCut, 222.112946f}, {HipValSeat, 165.093079f}, {LedgerHeel, 90.8915863f},
      {LedgerPlumbCut, 194.944504f}, {LedgerSeat, 297.294037f}, {m_FasciaCut, 140.0f},
      {m_HipValFasciaCut, 136.557709f}, {m_LedgerFasciaCut, 116.963722f},
      {CommonHeel, 113.927864f}, {CommonSeat, 81.3770294f}, {HipValSpan, 517.638062f},
      {LedgerSpan, 1000.0f}, {AdjSpan, 462.0f}, {AdjHipSpan, 478.297577f},
      {AdjLedgerSpan, 989.817932f}, {m_AdjSpanWithOverhang, 912.0f},
      {m_AdjHipSpanWithOverhang, 944.171875f}, {m_AdjLedgerSpanWithOverhang, 1889.81787f},
      {m_Rise, 323.399994f}, {m_RiseWithOverhang, 638.400024f}, {m_HipRise, 323.400024f},
      {m_HipRiseWithOverhang, 638.400024f}, {m_LedgerRise, 346.436279f},
      {m_LedgerRiseWithOverhang, 661.436279f}, {Length1, 563.942871f}, {Length2, 1113.23792f},
      {HipLength1, 577.370056f}, {HipLength2, 1139.74341f}, {LedgerLength1, 1048.69336f},
      {LedgerLength2, 2002.2262f}, {HipCommonDifference16, 1851.37488f},
      {HipCommonDifference24, 2777.06226f}, {LedgerCommonDifference16, 286.408691f},
      {LedgerCommonDifference24, 429.613068f}},
     {.pitch = "700/1000", .hipPitch = "676/1000"}},
    {"BayLedgerMetric60HeelLocked", kBay,
     {.Units = 1, .RezudeType = 12, .Slope = 333.0f, .Overhang = 400.0f, .Depth = 140.0f,
      .Thickness = 38.0f, .HipValThickness = 38.0f, .HipValDepth = 184.0f, .RidgeThickness = 38.0f,
      .RidgeDepth = 184.0f, .FasciaHeight = 140.0f, .Heel = 150.0f, .HeelLocked = true,
      .spacing = 400.0f, .BayAngle = 60.0f, .Back = 2800.0f, .Face = 1000.0f, .Projection = 700.0f,
      .R31 = 1991.7f, .R36 = 1154.7006f, .R37 = 1154.7006f},
     {{HipValSlope, 288.386444f}, {LedgerSlope, 288.386444f}, {HipDegrees, 16.0900002f},
      {LedgerDegrees, 16.0900002f}, {RidgeAllowance, 38.0f}, {HipRidgeAllowance, 43.8786201f},
      {LedgerRidgeAllowance, 21.9393101f}, {R32, 2035.57861f}, {LedgerDrop, 6.32699966f},
      {HipDrop, 3.16349983f}, {HipValOverhang, 461.880219f}, {LedgerOverhang, 461.880219f},
      {PlumbCut, 147.558212f}, {Heel, 147.558212f}, {Seat, 0.0f}, {HipHeel, 144.394714f},
      {HipValPlumbCut, 191.49855f}, {HipValSeat, 163.335815f}, {LedgerHeel, 141.231216f},
      {LedgerPlumbCut, 191.49855f}, {LedgerSeat, 174.305466f}, {m_FasciaCut, 140.0f},
      {m_HipValFasciaCut, 136.836502f}, {m_LedgerFasciaCut, 133.673004f},
      {CommonHeel, 147.558212f}, {HipValSpan, 808.290405f}, {LedgerSpan, 808.290405f},
      {AdjSpan, 662.0f}, {AdjHipSpan, 764.411804f}, {AdjLedgerSpan, 786.351074f},
      {m_AdjSpanWithOverhang, 1062.0f}, {m_AdjHipSpanWithOverhang, 1226.29199f},
      {m_AdjLedgerSpanWithOverhang, 1248.23132f}, {m_Rise, 220.445999f},
      {m_RiseWithOverhang, 353.645996f}, {m_HipRise, 220.445999f},
      {m_HipRiseWithOverhang, 353.645996f}, {m_LedgerRise, 226.772995f},
      {m_LedgerRiseWithOverhang, 359.972992f}, {Length1, 697.739502f}, {Length2, 1119.33435f},
      {HipLength1, 795.563843f}, {HipLength2, 1276.26709f}, {LedgerLength1, 818.397217f},
      {LedgerLength2, 1299.10046f}, {HipCommonDifference16, 741.907349f},
      {HipCommonDifference24, 1112.86096f}, {LedgerCommonDifference16, 741.907349f},
      {LedgerCommonDifference24, 1112.86096f}},
     {.pitch = "333/1000", .ledgerPitch = "288.3/1000"}},
    {"BayCentreLedgerMetric45", kBay,
     {.Units = 1, .RezudeType = 13, .Slope = 600.0f, .Overhang = 300.0f, .Depth = 140.0f,
      .Thickness = 38.0f, .HipValThickness = 38.0f, .HipValDepth = 184.0f, .RidgeThickness = 38.0f,
      .RidgeDepth = 184.0f, .FasciaHeight = 140.0f, .spacing = 400.0f, .BayAngle = 45.0f,
      .Back = 2000.0f, .Face = 800.0f, .Projection = 400.0f, .R31 = 868.63f, .R36 = 1414.2136f,
      .R37 = 1082.3922f},
     {{HipValSlope, 554.327698f}, {LedgerSlope, 424.264038f}, {HipDegrees, 29.0f},
      {LedgerDegrees, 22.9899998f}, {RidgeAllowance, 38.0f}, {HipRidgeAllowance, 41.1309052f},
      {LedgerRidgeAllowance, 15.7401152f}, {R32, 900.110229f}, {LedgerDrop, 16.1220341f},
      {HipDrop, 4.36259079f}, {HipValOverhang, 324.717651f}, {LedgerOverhang, 424.264099f},
      {PlumbCut, 163.266647f}, {Heel, 108.844437f}, {Seat, 90.7036819f}, {HipHeel, 104.481842f},
      {HipValPlumbCut, 210.378815f}, {HipValSeat, 191.036774f}, {LedgerHeel, 92.7224045f},
      {LedgerPlumbCut, 199.875153f}, {LedgerSeat, 252.561462f}, {m_FasciaCut, 140.0f},
      {m_HipValFasciaCut, 135.637405f}, {m_LedgerFasciaCut, 123.877968f},
      {CommonHeel, 108.844437f}, {CommonSeat, 90.7036819f}, {HipValSpan, 432.956879f},
      {LedgerSpan, 565.685425f}, {AdjSpan, 362.0f}, {AdjHipSpan, 391.825989f},
      {AdjLedgerSpan, 549.945312f}, {m_AdjSpanWithOverhang, 662.0f},
      {m_AdjHipSpanWithOverhang, 716.54364f}, {m_AdjLedgerSpanWithOverhang, 974.209412f},
      {m_Rise, 217.199997f}, {m_RiseWithOverhang, 397.200012f}, {m_HipRise, 217.199997f},
      {m_HipRiseWithOverhang, 397.199982f}, {m_LedgerRise, 233.322021f},
      {m_LedgerRiseWithOverhang, 413.322021f}, {Length1, 422.160919f}, {Length2, 772.018066f},
      {HipLength1, 447.99939f}, {HipLength2, 819.269531f}, {LedgerLength1, 597.393494f},
      {LedgerLength2, 1058.26233f}, {HipCommonDifference16, 1144.19189f},
      {HipCommonDifference24, 1716.28772f}, {LedgerCommonDifference16, 473.939758f},
      {LedgerCommonDifference24, 710.909607f}},
     {}},
    {"GambrelWallImperialOnPurlin", kGambrel,
     {.RezudeType = 19, .Span = 96.0f, .Slope = 24.0f, .Overhang = 12.0f, .Depth = 5.5f,
      .Thickness = 1.5f, .HipValThickness = 1.5f, .HipValDepth = 7.25f, .RidgeThickness = 1.5f,
      .RidgeDepth = 7.25f, .FasciaHeight = 5.5f, .Purlins = true, .HipValSlope = 6.0f,
      .spacing = 16.0f},
     {{PlumbCut, 12.2983742f}, {MaxSeat, 6.14918709f}, {Purlin_angle, 45.0f},
      {m_TopAngle, 71.5650482f}, {m_PurlinCut, 5.79750919f}, {RidgeAllowance, 0.353553355f},
      {Heel, 6.14918709f}, {CommonHeel, 6.14918709f}, {Seat, 3.07459354f},
      {CommonSeat, 3.07459354f}, {m_FasciaCut, 5.5f}, {AdjSpan, 95.6464462f},
      {m_AdjSpanWithOverhang, 107.646446f}, {m_ActualRise, 192.0f},
      {m_ActualRiseWithOverhang, 216.0f}, {m_Rise, 191.292892f}, {m_RiseWithOverhang, 215.292892f},
      {CommonLength1, 213.871948f}, {Length1, 213.871948f}, {CommonLength2, 240.704773f},
      {Length2, 240.704773f}},
     {.pitch = " 24/12"}},
    {"GambrelWallImperialNoPurlinHeelLocked", kGambrel,
     {.RezudeType = 19, .Span = 84.0f, .Slope = 28.970564f, .Overhang = 8.0f, .Depth = 5.5f,
      .Thickness = 1.5f, .HipValThickness = 1.5f, .HipValDepth = 7.25f, .RidgeThickness = 1.5f,
      .RidgeDepth = 7.25f, .FasciaHeight = 5.5f, .Heel = 5.0f, .HeelLocked = true,
      .HipValSlope = 4.970563f, .spacing = 16.0f},
     {{PlumbCut, 14.3721933f}, {MaxSeat, 5.95315695f}, {m_TopAngle, 22.5f},
      {m_PurlinCut, 14.3721933f}, {Heel, 5.0f}, {CommonHeel, 5.0f}, {Seat, 3.88208938f},
      {CommonSeat, 3.88208938f}, {m_FasciaCut, 5.5f}, {AdjSpan, 84.0f},
      {m_AdjSpanWithOverhang, 92.0f}, {m_ActualRise, 202.793945f},
      {m_ActualRiseWithOverhang, 222.107651f}, {m_Rise, 202.793945f},
      {m_RiseWithOverhang, 222.107651f}, {CommonLength1, 219.502579f}, {Length1, 219.502579f},
      {CommonLength2, 240.407593f}, {Length2, 240.407593f}},
     {.pitch = " 28.97056/12"}},
    {"GambrelWallMetricSeatLocked", kGambrel,
     {.Units = 1, .RezudeType = 19, .Span = 2100.0f, .Slope = 2000.0f, .Overhang = 300.0f,
      .Depth = 140.0f, .Thickness = 38.0f, .HipValThickness = 38.0f, .HipValDepth = 184.0f,
      .RidgeThickness = 38.0f, .RidgeDepth = 184.0f, .FasciaHeight = 140.0f, .Seat = 60.0f,
      .SeatLocked = true, .HipValSlope = 450.0f, .spacing = 400.0f},
     {{PlumbCut, 313.04953f}, {MaxSeat, 156.524765f}, {m_TopAngle, 26.565052f},
      {m_PurlinCut, 313.04953f}, {Heel, 193.04953f}, {CommonHeel, 193.04953f}, {Seat, 60.0f},
      {CommonSeat, 60.0f}, {m_FasciaCut, 140.0f}, {AdjSpan, 2100.0f},
      {m_AdjSpanWithOverhang, 2400.0f}, {m_ActualRise, 4200.0f},
      {m_ActualRiseWithOverhang, 4800.0f}, {m_Rise, 4200.0f}, {m_RiseWithOverhang, 4800.0f},
      {CommonLength1, 4695.74268f}, {Length1, 4695.74268f}, {CommonLength2, 5366.56299f},
      {Length2, 5366.56299f}},
     {.pitch = " 2000/1000"}},
    {"GambrelWallMetricOnPurlin", kGambrel,
     {.Units = 1, .RezudeType = 19, .Span = 2400.0f, .Slope = 1800.0f, .Overhang = 200.0f,
      .Depth = 140.0f, .Thickness = 38.0f, .HipValThickness = 38.0f, .HipValDepth = 184.0f,
      .RidgeThickness = 38.0f, .RidgeDepth = 184.0f, .FasciaHeight = 140.0f, .Purlins = true,
      .HipValSlope = 500.0f, .spacing = 400.0f},
     {{PlumbCut, 288.277649f}, {MaxSeat, 160.154251f}, {Purlin_angle, 43.7552223f},
      {m_TopAngle, 72.8098297f}, {m_PurlinCut, 146.546356f}, {RidgeAllowance, 9.65867805f},
      {Heel, 144.138824f}, {CommonHeel, 144.138824f}, {Seat, 80.0771255f},
      {CommonSeat, 80.0771255f}, {m_FasciaCut, 140.0f}, {AdjSpan, 2390.34131f},
      {m_AdjSpanWithOverhang, 2590.34131f}, {m_ActualRise, 4320.0f},
      {m_ActualRiseWithOverhang, 4680.0f}, {m_Rise, 4302.61426f},
      {m_RiseWithOverhang, 4662.61426f}, {CommonLength1, 4922.01416f}, {Length1, 4922.01416f},
      {CommonLength2, 5333.83936f}, {Length2, 5333.83936f}},
     {.pitch = " 1800/1000"}},
    {"GambrelPurlinImperialOnPurlin", kGambrel,
     {.RezudeType = 20, .Span = 120.0f, .Slope = 6.0f, .Overhang = 12.0f, .Depth = 5.5f,
      .Thickness = 1.5f, .HipValThickness = 1.5f, .HipValDepth = 7.25f, .RidgeThickness = 1.5f,
      .RidgeDepth = 7.25f, .FasciaHeight = 5.5f, .Heel = 2.0f, .HeelLocked = true, .Purlins = true,
      .HipValSlope = 24.0f, .spacing = 16.0f},
     {{PlumbCut, 6.14918709f}, {MaxSeat, 12.2983742f}, {m_TopAngle, 63.434948f},
      {Purlin_angle, 45.0f}, {m_PurlinCut, 5.79750919f}, {RidgeAllowance, 0.75f},
      {m_LowerRidgeAllowance, 0.707106769f}, {Heel, 2.0f}, {CommonHeel, 2.0f}, {Seat, 8.29837418f},
      {CommonSeat, 8.29837418f}, {m_FasciaCut, 5.5f}, {AdjSpan, 118.542892f},
      {m_AdjSpanWithOverhang, 130.542892f}, {m_ActualRise, 60.0f},
      {m_ActualRiseWithOverhang, 66.0f}, {m_Rise, 59.2714462f}, {m_RiseWithOverhang, 65.2714462f},
      {CommonLength1, 132.534988f}, {Length1, 132.534988f}, {CommonLength2, 145.951385f},
      {Length2, 145.951385f}, {m_BottomAngle, 71.5650482f}},
     {.pitch = " 6/12"}},
    {"GambrelPurlinImperialZeroHeel", kGambrel,
     {.RezudeType = 20, .Span = 108.0f, .Slope = 4.970563f, .Overhang = 10.0f, .Depth = 5.5f,
      .Thickness = 1.5f, .HipValThickness = 1.5f, .HipValDepth = 7.25f, .RidgeThickness = 1.5f,
      .RidgeDepth = 7.25f, .FasciaHeight = 5.5f, .HipValSlope = 28.970564f, .spacing = 16.0f},
     {{PlumbCut, 5.95315695f}, {MaxSeat, 14.3721914f}, {m_TopAngle, 67.5f}, {m_BottomAngle, 22.5f},
      {m_PurlinCut, 14.3721914f}, {RidgeAllowance, 0.75f}, {Heel, 0.0f}, {Seat, 14.3721914f},
      {CommonSeat, 14.3721914f}, {Overhang, 0.0f}, {AdjSpan, 107.25f},
      {m_AdjSpanWithOverhang, 107.25f}, {m_ActualRise, 44.7350655f},
      {m_ActualRiseWithOverhang, 44.7350655f}, {m_Rise, 44.424408f},
      {m_RiseWithOverhang, 44.424408f}, {CommonLength1, 116.086563f}, {Length1, 116.086563f},
      {CommonLength2, 116.086563f}, {Length2, 116.086563f}},
     {.pitch = " 4.970563/12"}},
    {"GambrelPurlinImperialHeelGiven", kGambrel,
     {.RezudeType = 20, .Span = 100.0f, .Slope = 5.0f, .Overhang = 12.0f, .Depth = 5.5f,
      .Thickness = 1.5f, .HipValThickness = 1.5f, .HipValDepth = 7.25f, .RidgeThickness = 1.5f,
      .RidgeDepth = 7.25f, .FasciaHeight = 5.5f, .Heel = 2.0f, .HipValSlope = 20.0f,
      .spacing = 16.0f},
     {{PlumbCut, 5.95833349f}, {MaxSeat, 14.3000002f}, {m_TopAngle, 67.3801346f},
      {m_BottomAngle, 90.0f}, {RidgeAllowance, 0.75f}, {Heel, 2.0f}, {CommonHeel, 2.0f},
      {Seat, 9.5f}, {CommonSeat, 9.5f}, {m_FasciaCut, 5.5f}, {AdjSpan, 99.25f},
      {m_AdjSpanWithOverhang, 111.25f}, {m_ActualRise, 41.6666679f},
      {m_ActualRiseWithOverhang, 46.6666679f}, {m_Rise, 41.3541679f},
      {m_RiseWithOverhang, 46.3541679f}, {CommonLength1, 107.520836f}, {Length1, 107.520836f},
      {CommonLength2, 120.520836f}, {Length2, 120.520836f}},
     {.pitch = " 5/12"}},
    {"GambrelPurlinMetricOnPurlin", kGambrel,
     {.Units = 1, .RezudeType = 20, .Span = 3000.0f, .Slope = 400.0f, .Overhang = 400.0f,
      .Depth = 140.0f, .Thickness = 38.0f, .HipValThickness = 38.0f, .HipValDepth = 184.0f,
      .RidgeThickness = 38.0f, .RidgeDepth = 184.0f, .FasciaHeight = 140.0f, .Heel = 50.0f,
      .Purlins = true, .HipValSlope = 1600.0f, .spacing = 400.0f},
     {{PlumbCut, 150.784622f}, {MaxSeat, 376.961548f}, {m_TopAngle, 68.1985931f},
      {Purlin_angle, 39.8980141f}, {m_PurlinCut, 147.285614f}, {RidgeAllowance, 19.0f},
      {m_LowerRidgeAllowance, 18.5590992f}, {Heel, 50.0f}, {CommonHeel, 50.0f},
      {Seat, 251.961548f}, {CommonSeat, 251.961548f}, {m_FasciaCut, 140.0f},
      {AdjSpan, 2962.44092f}, {m_AdjSpanWithOverhang, 3362.44092f}, {m_ActualRise, 1200.0f},
      {m_ActualRiseWithOverhang, 1360.0f}, {m_Rise, 1184.97632f},
      {m_RiseWithOverhang, 1344.97632f}, {CommonLength1, 3190.64648f}, {Length1, 3190.64648f},
      {CommonLength2, 3621.45972f}, {Length2, 3621.45972f}, {m_BottomAngle, 71.9033966f}},
     {.pitch = " 400/1000"}},
};
// clang-format on

class ExactFigures : public ::testing::TestWithParam<ExactCase> {};

// Runs once for each table row. The inputs are loaded, a counter is attached, the routine runs
// once, and then the event count, the figures and the texts are compared. All checks are of the
// EXPECT kind, so one run reports every figure of the row that differs, not just the first.
TEST_P(ExactFigures, EqualTheModelToTheLastBit)
{
    // A reference is enough, because GoogleTest keeps the parameter alive for the length of the
    // test; copying would duplicate the row's vector.
    const ExactCase& c = GetParam();
    // A new rezude for each row, so no result, flag or unit setting carries over from a row that
    // ran earlier.
    CRezude r;
    ApplyExact(r, c.in);
    // Attached after the inputs are set and before the routine runs, so the count belongs to the
    // calculation. It refers to r and is declared after it, which means it is destroyed first.
    EventCounter events(r);
    RunRoutine(r, c.routine);
    // One run must raise one event whichever way it takes. This matters most for rows that enter
    // through CalculateBastardHip with OverhangsEqual set: the routine hands on to the adjusted
    // one, and the event must not be raised by both.
    EXPECT_EQ(events.count, 1);

    // Exact float equality: a step that reads a double where its stored float is meant is
    // usually 1 ulp off somewhere down the line, so no tolerance at all is allowed.
    for (const Figure& f : c.figures) {
        // Read once and kept, so that the value compared and the value printed in the message are
        // the same.
        const float got = Read(r, f.member);
        // EXPECT_FLOAT_EQ would accept a difference of up to 4 steps, hence the plain ==. It
        // treats 0 and -0 as equal and fails for a NaN. True equals can differ after rounding:
        // BayHipImperial45 expects 23 for m_RiseWithOverhang but 22.9999981 for
        // m_HipRiseWithOverhang, because the hip's stored slope and span were rounded on the way.
        EXPECT_TRUE(got == f.expected)
            << NameOf(f.member) << ": got " << Exact(got) << ", expected " << Exact(f.expected)
            << ", " << UlpsApart(got, f.expected) << " ulp apart";
    }
    // A null pointer means that the row makes no statement about the text. It is not a check that
    // the text is empty, so a routine that starts to write a pitch would still pass here. The
    // guard also keeps a null from reaching the comparison.
    if (c.texts.pitch) {
        EXPECT_EQ(r.Pitch(), c.texts.pitch);
    }
    if (c.texts.hipPitch) {
        // Text and number are checked apart: the slope itself is compared as HipValSlope among the
        // figures, and this line covers how it is written, such as cutting 7.39103603 to 7.39. A
        // change to the formatting alone fails here and leaves the figures passing.
        EXPECT_EQ(r.HipPitch(), c.texts.hipPitch);
    }
    if (c.texts.hipEndPitch) {
        EXPECT_EQ(r.HipEndPitch(), c.texts.hipEndPitch);
    }
    // Only the bay rows for type 12 set this text. Other bay rows compare the ledger's slope as
    // the LedgerSlope figure and say nothing about its text.
    if (c.texts.ledgerPitch) {
        EXPECT_EQ(r.LedgerPitch(), c.texts.ledgerPitch);
    }
}

// ValuesIn copies the table into the test generator while tests are being registered, before main
// runs them. kCases is defined earlier in this same file, so it is already built by then; a table
// in another source file would have no such guarantee of order.
INSTANTIATE_TEST_SUITE_P(Rezude, ExactFigures, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ExactCase>& param) {
                             // The outer param is GoogleTest's wrapper and the inner one the row.
                             // Without this function the rows would be numbered; with it a single
                             // row can be run by name, for example
                             // Rezude/ExactFigures.EqualTheModelToTheLastBit/BayHipImperial45, and
                             // adding a row does not rename the others.
                             return std::string(param.param.name);
                         });

} // namespace
