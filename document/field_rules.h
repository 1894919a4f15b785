#pragma once
// What each input field of the panel accepts, in one table that the panel's commits and the
// project loader both read: a value refused when typed is refused when read from a file.
//
// The bounds lie where no real roof goes but every drawing, sheet and writer still holds the
// figures, after the drawings' scale (10 drawing units an inch, 1 a millimetre):
// - a length (run, overhang, heel, seat, kneewall, bay dimension, height, spacing) at most
//   what a project file's seven significant digits write and read back to the unit its field
//   shows: 100000" (8333'-4") in sixteenths, 10000000 mm in millimetres. Below 100000" seven
//   digits keep two decimals or more, within 0.005" of the length, and the Single it is read
//   into is within 1/128" of that: together less than half a sixteenth, so the length read
//   back shows as the one written (100000 1/16" would be written 100000.1). Seven digits
//   write every whole millimetre up to 9999999 as itself and 10000000 as 1E+07, all Singles
//   exactly (10000001 would be written 1E+07);
// - a rise at most 50 times the unit run (88.9 degrees): over the longest run and overhang
//   and on the highest kneewall the rezude stands (10^5" + 10^5") x 50 x 10 + 10^5" x 10 =
//   1.01e8 or (10^7 + 10^7) mm x 50 + 10^7 mm = 1.01e9 drawing units high, inside the 32-bit
//   coordinates of the drawings (2.1e9) with room for its dimensions and title; and at least
//   1/1000 of it (0.06 degrees), so that a seat cut, the plumb cut over the slope, stays
//   finite: at most 100" x 1001 (2540 mm x 1001) on the deepest lumber, 1.0e6 or 2.5e6
//   drawing units long. (That seat cut may pass the lengths' bound by a hair, 100000.05":
//   a seat cut or heel the rezude works out is no length typed, and only a locked one is
//   held to the bound.);
// - a lumber size at most 100" or 2540 mm, more than any sawn or engineered board.
// Values are in the base unit of the unit system (inches, millimetres; a rise per 12 or per
// 1000); a value that is not finite is too large. A value is judged as its field shows it
// (AsShown), typed or read from a file: the field shows the value used, and a bound is a
// value a field shows.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "controls/core/mzr_converter.h"
#include "document/panel_fields.h"

namespace document {

// The fields, by what they hold.
enum class Field : int8_t {
    Run,      // FtSpan: a run or span; 0 is taken
    RoofRun,  // the run of the hip, the octagon and the blind valley, which their calculations divide by
    Overhang, // FtOverhang
    Rise,     // LWSlope: the rise over the unit run; a rise of 0 is no slope
    Heel,     // FtHeel while its lock is on
    Seat,     // FtSeat while its lock is on
    Lumber,   // LWRezude, LWHipVal: thickness and depth, both above 0
    Board,    // LWFascia, LWRidge, FTUpperFascia: 0 stands for none
    Kneewall, // FtKneewall; 0 is none
    BayLength, // FtProjection, FtFace, FtBack; 0 is not entered
    BayAngle,  // FtBayAngle, degrees; 0 is not entered
    Spacing,   // cboSpacing
    Height,    // FtRidge: the blind valley's ridge lengths; what the gambrel's solver works out
    GambrelHeight, // FtRidge: the gambrel's upper and lower height, from its break and its wall plate
    LastCommon,    // FtLastCommon while its box is ticked: any distance a length field shows
};

// Why a value is refused.
enum class Fault : int8_t { None, Negative, Zero, TooSmall, TooLarge };

struct FieldRule {
    Field field;
    bool negativeTaken;
    bool zeroTaken;
    // The largest magnitude taken, and the smallest other than 0, imperial and metric.
    double largestInches;
    double largestMillimetres;
    double smallestInches;
    double smallestMillimetres;
    // What the field holds, as the status line names it ("the run was not changed").
    const char* what;
    // The reasons as the status line and the loader give them, for the faults the rule has.
    const char* negative;
    const char* zero;
    const char* tooSmall;
    const char* tooLarge;
};

// The rules, one row per field in the order of Field.
std::span<const FieldRule> FieldRules();
const FieldRule& RuleOf(Field field);

// The fault of `value` in `field`, in the unit system given. Past the longest length a value
// is too large whatever its sign, as a length text is (LengthTextFault).
Fault FaultOf(Field field, double value, bool millimetres);
// The reason of a fault, without a full stop; null for Fault::None.
const char* ReasonOf(Field field, Fault fault);

// The status line of a refused entry: the reason, then that the value was not changed.
std::string RefusalOf(Field field, Fault fault);

// The largest length a field takes (runs, overhangs and the other lengths alike).
double LargestLength(bool millimetres);

// The value a field of `field` shows for `value` and reads back once it is left, in the unit
// system: a length to the sixteenth of an inch (feet, inches and sixteenths) or to the whole
// millimetre, a rise or a bay angle to four places per 12 or whole per 1000. This is the
// value the field's commit takes and judges, and the one a project file's value is judged as
// and applied as (document/project_file.h). A value that is not finite, or too large for any
// field to show, comes back as it is.
double AsShown(Field field, double value, bool millimetres);

// ---- lengths given as text ------------------------------------------------------------------------

// What is wrong with a length given as text before its value is looked at. The panel's fields
// refuse these when typed, and the project loader when a file holds them as a field's text.
enum class TextFault : int8_t { None, NotALength, Comma, Point, TooLarge };

// The fault of a length text as the converter that reads it (its base unit and decimal mark)
// sees it: a text that is not blank and holds no digit; the group mark (a comma beside a
// decimal point, a point beside a decimal comma) in a feet-and-inches form, a text with a
// foot or inch mark or a fraction, which groups no thousands (5'6.5" and 1.250" beside a
// decimal comma, 12,5' and 1,250" beside a decimal point); elsewhere a group mark that does
// not group three digits (3650,5 would read as 36505) or follows a first group that starts
// with 0 (0,125 would read as 125) or stands before any digit (.5 beside a decimal comma);
// a text the converter reads only in part (10ft read as 10", 12 6 as 12") or not at all; a
// length too large for a double, or beyond LargestLength as the field shows it (AsShown). An
// empty text is 0, no fault.
TextFault LengthTextFault(std::string_view text, const controls::MzrConverter& converter);

inline constexpr const char* kNotALength = "That is not a length";
inline constexpr const char* kNotDegrees = "That is not an angle in degrees";

// A slope given as an angle in degrees, typed into a degree list or read from a project file,
// lies above 0 and below 90: 90 has no rise, and an angle past it would give the rise of its
// tangent, another slope's (583 and 223 that of 43, 200 that of 20) or a negative one.
inline constexpr const char* kSlopeAngleZero = "A slope needs an angle other than 0";
inline constexpr const char* kSlopeAngleRange = "Slope Angle must be between 0 and 90 degrees";
// The reason a slope's angle is refused, without a full stop; null when it is taken.
const char* SlopeAngleFault(double degrees);

// The words a field refuses a length text with: what it holds, as the status line names it
// ("the run was not changed"), why a length is too large for it, and what a text it cannot
// read is not.
struct LengthWords {
    const char* what;
    const char* tooLarge;
    const char* notA = kNotALength;
};
inline constexpr const char* kCommaForThePoint = "Use a point for the decimals (a comma only groups thousands)";
inline constexpr const char* kPointForTheComma = "Use a comma for the decimals (a point only groups thousands)";
// A length too large is refused in these words, after the words that name it ("That run is
// too long"): a field shows its length to the sixteenth or the millimetre, and a file writes
// and reads back only what a field shows.
template <common::FixedText Naming>
inline constexpr auto kBeyondTheUnitText = Naming + " to be worked to the sixteenth or the millimetre";
template <common::FixedText Naming>
inline constexpr const char* kBeyondTheUnit = kBeyondTheUnitText<Naming>.c_str();

inline constexpr const char* kRunTooLong = kBeyondTheUnit<"That run is too long">;
inline constexpr const char* kOverhangTooLong = kBeyondTheUnit<"That overhang is too long">;
inline constexpr const char* kHeelTooLong = kBeyondTheUnit<"That heel is too long">;
inline constexpr const char* kSeatTooLong = kBeyondTheUnit<"That seat cut is too long">;
inline constexpr const char* kLengthTooLong = kBeyondTheUnit<"That length is too long">;
inline constexpr const char* kBayTooLong = kBeyondTheUnit<"That bay dimension is too long">;
inline constexpr const char* kSpacingTooLong = kBeyondTheUnit<"That spacing is too long">;
inline constexpr const char* kKneewallTooLong = kBeyondTheUnit<"That kneewall is too long">;

inline constexpr LengthWords kRunWords{"run", kRunTooLong};
inline constexpr LengthWords kOverhangWords{"overhang", kOverhangTooLong};
inline constexpr LengthWords kHeelWords{"heel", kHeelTooLong};
inline constexpr LengthWords kSeatWords{"seat cut", kSeatTooLong};
// The blind valley's ridge lengths and the gambrel's heights.
inline constexpr LengthWords kRidgeWords{"length", kLengthTooLong};
inline constexpr LengthWords kKneewallWords{"kneewall", kKneewallTooLong};
inline constexpr LengthWords kLastCommonWords{"distance to the last common rezude",
                                              kBeyondTheUnit<"That distance is too long">};
inline constexpr LengthWords kBayWords{"bay dimension", kBayTooLong};
inline constexpr LengthWords kUpperFasciaWords{"upper fascia height", kBeyondTheUnit<"That height is too long">};
inline constexpr LengthWords kSpacingWords{"spacing", kSpacingTooLong};
// A slope box reads its rise and its run as lengths: a rise too long for a length is a slope
// too steep for any roof, a run too long one too flat.
extern const LengthWords kRiseWords;
extern const LengthWords kSlopeRunWords;
// The bay angle's box reads its text as a plain number of degrees, whole or not at all (45 30
// would be 45).
extern const LengthWords kBayAngleWords;
// A lumber size too long for a length is more than any lumber, refused in the words of the
// lumber's own bound (100" or 2540 mm), typed or loaded.
extern const LengthWords kLumberWords;

// The rise a slope box's text stands for, as its commit and a project's load read it: a
// percentage of the unit run where the text has a percent sign (25% is 3 per 12, 250 per
// 1000), else the length the converter reads. A text read only in part (LengthTextFault) is
// refused before it is read so.
double RiseOfText(std::string_view text, const controls::MzrConverter& converter, double unitRun);

// A rise box shows the text of the rise it holds, typed or loaded. A text with a place its
// rise does not have ("600.0", which 600.00004 shows as, reads as 600) is shown as that rise's
// own text ("600"); a rise held past the places of its text (an angle's) keeps its text.
void ShowRiseAsHeld(PairField& box);

// The reason of a text fault in a field of those words, without a full stop; null for none.
const char* ReasonOf(const LengthWords& words, TextFault fault);
// The status line of a refused text: the reason, then that the value was not changed.
std::string RefusalOf(const LengthWords& words, TextFault fault);

// ---- rules over fields together ----------------------------------------------------------------------

// A hip, a hip whose end has a slope of its own, and an octagon lay their jacks out one
// spacing apart over a side's run and overhang and count them in 16 bits: CLng(run + overhang)
// \ CLng(spacing) at most 32767 (the hip end's run and overhang are the main ones times the
// main rise over the hip end's; the octagon's bottom width, 2 tan 22.5 = 0.83 of its run and
// overhang, holds fewer). The lengths' bound alone would allow 2 x 100000" / 1" = 200000
// (2 x 10^7 in millimetres).
// The spacing itself is at least 1 (inch or millimetre): one under 0.5 counts in 0s.
inline constexpr int kMostJacks = 32767;
inline constexpr auto kTooManyJacksText =
    "A run and overhang cannot hold more than " + common::WholeText<kMostJacks>() + " jacks at that spacing";
inline constexpr const char* kTooManyJacks = kTooManyJacksText.c_str();

// The reason the jacks of a hip (`hipEnd` rise over the main `rise`; equal for a plain hip)
// or an octagon (hipEnd = rise) over `run` and `overhang` at `spacing` are refused; null when
// they are taken. Values as the fields hold them; a spacing the field refuses is not judged.
const char* JackFault(double run, double overhang, double rise, double hipEndRise, double spacing);

// A hip whose end has a slope of its own draws the hip end's run and overhang, the main ones
// times the main rise over the hip end's; a steeper hip end with equal overhangs raises its
// wall and moves the hip by the overhang times the hip end's rise over the main one. Measured
// at a run and overhang of 2^20" and of 16777210 mm: the hip layout's print overflows (error
// 6) with the hip end 7.06 times flatter and draws at 6 times (ratio x (run + overhang) 12 x
// 2^20" draws, 14.1 x 2^20" fails), overflows 15 times steeper and draws at 10 times; in
// metric 3 times flatter and 10 times steeper fail, 2 times either way (4 x 16777210 mm)
// draws. So the run and overhang times the ratio of the slopes stay within 4 times the
// longest length: 2 times at the longest run and overhang. With the lengths' bound of 10^5"
// and 10^7 mm that is at most 4 x 10^5" (0.4 x 2^20") or 4 x 10^7 mm (2.4 x 16777210),
// inside what draws. A plain hip (ratio 1) holds at most 2 longest lengths.
inline constexpr int kHipEndLengths = 4;
inline constexpr auto kHipEndTooFarText = "The run and overhang times the ratio of the slopes cannot be more than " +
                                          common::WholeText<kHipEndLengths>() + " times the longest length";
inline constexpr const char* kHipEndTooFar = kHipEndTooFarText.c_str();

// A hip end steeper than the main roof, its overhang made equal to the main one, has its wall
// moved in by the overhang difference, overhang x (1 - k) with k the main rise over the hip
// end's: its run, k x run less that, is below 0 once k x (run + overhang) is less than the
// overhang (the wall would stand past the ridge), and so would be its common and the distance
// to the last common.
inline constexpr const char* kHipEndPastRidge =
    "The hip end is too steep for the run and overhang: with equal overhangs its run would be less than 0";

// The reason a hip with those figures (`hipEndRise` equal to `rise` for a plain hip) is
// refused for its hip end, `equalOverhangs` as Make Overhangs Equal is marked; null when taken
// or when a rise is not above 0.
const char* HipEndFault(double run, double overhang, double rise, double hipEndRise, bool millimetres,
                        bool equalOverhangs);

// A blind valley's ridge runs from the addition's ridge down to the main roof: its plan
// length is half the addition's span, its run, times the addition's rise over the main
// roof's. Over the longest run (10^7 mm; 10^5" is 10^6 drawing units) 100 times gives at
// most 10^9 drawing units, 10^8 in inches, inside the 32-bit coordinates (2.1e9) with room
// for the dimensions. A main roof steeper than the addition shortens the ridge.
inline constexpr int kBlindValleyRatio = 100;
inline constexpr auto kAdditionTooSteepText =
    "The addition cannot rise more than " + common::WholeText<kBlindValleyRatio>() + " times the main roof's slope";
inline constexpr const char* kAdditionTooSteep = kAdditionTooSteepText.c_str();

// The reason a blind valley with those rises (each per the unit run) is refused; null when
// taken or when either rise is one the slope field refuses.
const char* AdditionFault(double additionRise, double mainRise);

// A bay (projection, face, back in the lengths' unit, angle in degrees; 0 for one not
// entered) is a trapezoid against the main wall: its back along the wall, its face
// projection away, its side walls at the bay angle to the wall, so back = face + 2 x
// projection / tan(angle). The hips run in from the face's corners and cross unless the back
// is at least twice a side wall's plan length (BaySideWall). Of the four the user enters
// three and the fourth is worked out; a bay opened again from a file has its projection
// standing as the one worked out, so that a face, back or angle entered next works the
// projection out again. At 90 degrees no projection is worked out (it is the side wall
// itself): the back stands as the one worked out, as wide as the face.
inline constexpr const char* kBayFaceNotNarrower = "A bay's face must be narrower than its back";
inline constexpr const char* kBayHipsCross =
    "A bay's back cannot be shorter than twice its side wall, or its hips would cross";
// (In the bay solver's own words, typed or loaded.)
inline constexpr const char* kBayRightAngleProjection = "Projection must be entered if bay angle = 90\u00BA";
// At 90 degrees the side walls stand square to the wall: the back worked out is the face.
inline constexpr const char* kBayRightAngleBack = "A bay of 90 degrees needs a back as wide as its face";

// The plan length of a side wall, from the back's corner to the face's, as the bay solver
// works it (a Single at each step): the projection at 90 degrees, else the hypotenuse of the
// projection and its run along the wall, projection x tan(90 - angle).
float BaySideWall(double projection, double angle);

// The reason a bay is refused, typed or opened, judged as its fields show it (AsShown), in
// the unit system: with three in, the fourth is worked out as the bay solver works it, each
// step as its field shows it (roof/bay_dimensions.cpp writes even the intermediate value into
// the field), and must be a value its field takes: a length above 0 and no longer than a
// length's bound, an angle above 0 (a face wider than the back gives neither). Then, all four
// in, as a bay opened has them standing: the projection worked out again from the face, back
// and angle, as the solver works it, must be above 0, no longer than a length's bound, and
// its hips must not cross, nor those of the projection given (at 90 degrees no projection is
// worked out: the back must be the face). So a bay the window takes opens again, and one a
// file is refused for is refused as it is typed. Null when taken, or when two or more are not
// entered (nothing is worked out). Each value on its own meets its field's rule.
const char* BayFault(double projection, double face, double back, double angle, bool millimetres);

// A dutch hip's end is a bay of 90 degrees as wide as the building, its back and face twice
// the main run, that projects by the dutch run: its side walls are the dutch run, and its
// hips meet at the main ridge when the dutch run is the main run and cross before the main
// wall when it is longer.
inline constexpr const char* kDutchRunTooLong =
    "A dutch run cannot be longer than the main run, or its hips would cross";

// Its face and back, twice the main run, are bay dimensions: a main run over half the longest
// length would give them a length no field takes, saved as a file the load refuses.
inline constexpr const char* kDutchHipTooWide =
    kBeyondTheUnit<"A dutch hip's end, twice its main run, would be too wide">;

// The reason a dutch end of that main run and dutch run, both as their run fields show them,
// is refused: a back (twice the main run, as a bay field shows it) too wide, or hips that
// cross (a main run of 0 under any dutch run); null when taken or when the dutch run is 0
// (nothing is built; a run of 0 is refused as a run).
const char* DutchEndFault(float mainRun, double dutchRun, bool millimetres);

// A gambrel is a bottom rezude from the wall line up to a slope break and a top rezude from
// the break to the ridge; its solver works out what the field changed leaves open (the upper
// span, the bottom run, the upper slope, the heights) and writes it back into the panel, which
// a save writes and a load reads as it reads what was typed. So what is worked out meets the
// fields' rules too: the upper span a run (not negative), the breaks within the walls (the
// bottom run, half the lower span less the upper span, not negative), the upper slope a rise.
// Each height is a rise over its run plus the heel the rezude stands on, which is at most its
// plumb cut: the deepest lumber at the steepest slope, 100" x sqrt(1 + 50^2) = 5001" (127026
// mm); a rise within the longest length less that heel keeps the height within the longest
// length, whatever lumber and heel the roof has or is given later.
//
// Each rezude is cut over its adjusted run: the top one's is its run less half the ridge and,
// on purlins, what the purlin takes of its lower end; the bottom one's, on purlins, its run less
// what the purlin takes of its upper end (engine::BottomPurlinCut, TopPurlinCut). Neither may
// be negative, or its lengths would be worked from a run that is not there.
//
// The regular gambrel's breaks stand at 45 degrees on the half circle of radius R = L/2 +
// overhang round the middle of the span L: the top run h = R/sqrt 2, the upper span U = 2h,
// the bottom run (L - U)/2, in Singles as the solver works them. The breaks stand within the
// walls while U <= L, that is while the overhang is at most (1/sqrt 2 - 1/2) L = 0.2071 L. On
// purlins of thickness T, cut on the bisector of 22.5 and 67.5 degrees, the purlin takes
// T/2 tan 22.5 = T/2 (sqrt 2 - 1) of the bottom run, which stays at least that while the
// overhang is at most 0.2071 L - (1 - 1/sqrt 2) T = 0.2071 L - 0.2929 T.
struct RegularGambrelRuns {
    float topRun;
    float upperSpan;
    float bottomRun;
};
RegularGambrelRuns RegularGambrel(double lowerSpan, double overhang);

// The regular gambrel's slopes per unit run (22.5 and 67.5 degrees): as the slope boxes show
// them, and as the rezudes calculate with them.
struct RegularGambrelSlopes {
    double shownTop, shownBottom;
    float top, bottom;
};
inline constexpr RegularGambrelSlopes kImperialGambrelSlopes{5, 29, 4.9705629f, 28.970564f};
inline constexpr RegularGambrelSlopes kMetricGambrelSlopes{414, 2414, 414.21356f, 2414.2134f};

// What a gambrel's solver works out, in the base unit; the rises per the unit run.
struct GambrelFigures {
    double upperSpan;
    double bottomRun;
    double upperRise;
    double lowerRise;
    bool regular; // the breaks on the half circle: an overhang too long puts them outside
    double ridgeThickness; // the ridge board's, which is the purlins' on purlins
    bool purlins;          // the breaks on purlins, not on walls
};
inline constexpr const char* kGambrelUpperSpanNegative = "A gambrel's upper span cannot be negative";
inline constexpr const char* kGambrelUpperSpanTooNarrow = "A gambrel's upper span is too narrow for its ridge and purlins";
inline constexpr const char* kGambrelBreaksOutside = "A gambrel's upper span cannot be wider than its lower span";
inline constexpr const char* kGambrelPurlinsOutside = "A gambrel's upper span is too wide for its purlins";
inline constexpr const char* kRegularGambrelOverhang =
    "A regular gambrel's overhang cannot be more than 0.2071 times its span (on purlins, less 0.2929 times their "
    "thickness)";
inline constexpr const char* kGambrelTooHigh = kBeyondTheUnit<"A gambrel's heights would be too long">;

// The reason a gambrel worked out to those figures is refused; null when taken. `unitRun` is
// the slope denominator (12 or 1000).
const char* GambrelFault(const GambrelFigures& figures, double unitRun, bool millimetres);

// The status line of every refused value: the reason (a field's own, or what the roof it
// gives breaks: its jacks, its hip end, its gambrel), then that the value named ("run",
// "overhang", "slope", "spacing") was not changed. The one place that sentence is made.
std::string RefusalOf(const char* reason, const char* what);

// A length as the toolbar's boxes write it (the upper fascia, the spacing): inches with a
// fraction in imperial ("7 1/4\"", not feet), whole millimetres without a mark in metric.
std::string BoxLength(double value, bool millimetres);

// The spacing a text in the spacing box stands for, as the box shows it once taken: a plain
// number gains its unit mark, written as BoxLength writes it (16.01 shows as 16", so it is
// 16"); any other text stays as typed (19.2" is 19.2"). The text is read with the decimal
// mark given: the window's, or a project file's point.
double SpacingOf(std::string_view text, bool millimetres,
                 char decimalMark = controls::MzrConverter::DefaultDecimalMark());

// A gambrel's upper fascia stands on the raised wall within the rezude's depth: its height
// from 0 to the depth, each as its box shows it (a height that shows as the depth is the
// depth). The reason a height is refused, naming the depth as its box shows it; empty when
// the height is taken.
std::string UpperFasciaFault(double height, double depth, bool millimetres);

} // namespace document
