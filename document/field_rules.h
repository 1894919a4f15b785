#pragma once
// What each input field of the panel accepts, in one table that the panel's commits and the
// project loader both read: a value refused when typed is refused when read from a file.
//
// The bounds lie where no real roof goes but every drawing, sheet and writer still holds the
// figures, after the drawings' scale (10 drawing units an inch, 1 a millimetre):
// - a length (run, overhang, heel, seat, kneewall, bay dimension, height, spacing) at most
//   what a Single holds exactly to the unit shown and a project file's seven significant
//   digits write back unchanged: 2^20 = 1048576 inches in sixteenths; 16777210 mm, the
//   largest seven-digit length within 2^24 mm (16777215 would be written 1.677722E+07, past
//   2^24, and no length up to 16777210 is written as more than it);
// - a rise at most 50 times the unit run (88.9 degrees): over the longest run and overhang
//   and on the highest kneewall the rezude stands (2^20" + 2^20") x 50 x 10 + 2^20" x 10 =
//   1.06e9 or (2^24 + 2^24) mm x 50 + 2^24 mm = 1.69e9 drawing units high, inside the 32-bit
//   coordinates of the drawings (2.1e9) with room for its dimensions and title (100 times
//   would pass them); and at least 1/1000 of it (0.06 degrees), so that a
//   seat cut, the plumb cut over the slope, stays finite and within the lengths' bound:
//   at most 100" x 1001 (2540 mm x 1001) on the deepest lumber;
// - a lumber size at most 100" or 2540 mm, more than any sawn or engineered board.
// Values are in the base unit of the unit system (inches, millimetres; a rise per 12 or per
// 1000); a value that is not finite is too large.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "controls/core/mzr_converter.h"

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
    Height,    // FtRidge: the blind valley's ridge lengths, the gambrel's heights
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

// The fault of `value` in `field`, in the unit system given.
Fault FaultOf(Field field, double value, bool millimetres);
// The reason of a fault, without a full stop; null for Fault::None.
const char* ReasonOf(Field field, Fault fault);

// The status line of a refused entry: the reason, then that the value was not changed.
std::string RefusalOf(Field field, Fault fault);

// The largest length a field takes (runs, overhangs and the other lengths alike).
double LargestLength(bool millimetres);

// ---- lengths given as text ------------------------------------------------------------------------

// What is wrong with a length given as text before its value is looked at. The panel's fields
// refuse these when typed, and the project loader when a file holds them as a field's text.
enum class TextFault : int8_t { None, NotALength, Comma, TooLarge };

// The fault of a length text as the converter that reads it (its base unit and decimal mark)
// sees it: a text that is not blank and holds no digit; a comma (beside a decimal point)
// that does not group three digits (12,5' would read as 12'); a text the converter reads
// only in part (10ft read as 10", 12 6 as 12") or not at all; a length too large for a
// double, or beyond LargestLength. An empty text is 0, no fault.
TextFault LengthTextFault(std::string_view text, const controls::MzrConverter& converter);

// The words a field refuses a length text with: what it holds, as the status line names it
// ("the run was not changed"), and why a length is too large for it.
struct LengthWords {
    const char* what;
    const char* tooLarge;
};
inline constexpr const char* kNotALength = "That is not a length";
inline constexpr const char* kCommaForThePoint = "Use a point for the decimals (a comma only groups thousands)";
inline constexpr const char* kRunTooLong = "That run is too long to be worked to the sixteenth or the millimetre";
inline constexpr const char* kOverhangTooLong =
    "That overhang is too long to be worked to the sixteenth or the millimetre";
inline constexpr const char* kHeelTooLong = "That heel is too long to be worked to the sixteenth or the millimetre";
inline constexpr const char* kSeatTooLong = "That seat cut is too long to be worked to the sixteenth or the millimetre";
inline constexpr const char* kLengthTooLong = "That length is too long to be worked to the sixteenth or the millimetre";
inline constexpr const char* kBayTooLong =
    "That bay dimension is too long to be worked to the sixteenth or the millimetre";
inline constexpr const char* kSpacingTooLong =
    "That spacing is too long to be worked to the sixteenth or the millimetre";

inline constexpr LengthWords kRunWords{"run", kRunTooLong};
inline constexpr LengthWords kOverhangWords{"overhang", kOverhangTooLong};
inline constexpr LengthWords kHeelWords{"heel", kHeelTooLong};
inline constexpr LengthWords kSeatWords{"seat cut", kSeatTooLong};
// The blind valley's ridge lengths and the gambrel's heights.
inline constexpr LengthWords kRidgeWords{"length", kLengthTooLong};
inline constexpr LengthWords kKneewallWords{
    "kneewall", "That kneewall is too long to be worked to the sixteenth or the millimetre"};
inline constexpr LengthWords kLastCommonWords{
    "distance to the last common rezude", "That distance is too long to be worked to the sixteenth or the millimetre"};
inline constexpr LengthWords kBayWords{"bay dimension", kBayTooLong};
inline constexpr LengthWords kLumberWords{
    "lumber size", "That lumber size is too long to be worked to the sixteenth or the millimetre"};
inline constexpr LengthWords kUpperFasciaWords{
    "upper fascia height", "That height is too long to be worked to the sixteenth or the millimetre"};
inline constexpr LengthWords kSpacingWords{"spacing", kSpacingTooLong};

// The reason of a text fault in a field of those words, without a full stop; null for none.
const char* ReasonOf(const LengthWords& words, TextFault fault);
// The status line of a refused text: the reason, then that the value was not changed.
std::string RefusalOf(const LengthWords& words, TextFault fault);

// ---- rules over fields together ----------------------------------------------------------------------

// A hip, a hip whose end has a slope of its own, and an octagon lay their jacks out one
// spacing apart over a side's run and overhang and count them in 16 bits: CLng(run + overhang)
// \ CLng(spacing) at most 32767 (the hip end's run and overhang are the main ones times the
// main rise over the hip end's; the octagon's bottom width, 2 tan 22.5 = 0.83 of its run and
// overhang, holds fewer). The lengths' bound alone would allow 2 x 2^20" / 1" = 2097152.
// The spacing itself is at least 1 (inch or millimetre): one under 0.5 counts in 0s.
inline constexpr int kMostJacks = 32767;
inline constexpr const char* kTooManyJacks = "A run and overhang cannot hold more than 32767 jacks at that spacing";

// The reason the jacks of a hip (`hipEnd` rise over the main `rise`; equal for a plain hip)
// or an octagon (hipEnd = rise) over `run` and `overhang` at `spacing` are refused; null when
// they are taken. Values as the fields hold them; a spacing the field refuses is not judged.
const char* JackFault(double run, double overhang, double rise, double hipEndRise, double spacing);
// The status line of a value refused for its jacks or its hip end (`reason`, from JackFault or
// HipEndFault): the reason, then that the value named ("run", "overhang", "slope",
// "spacing") was not changed.
std::string JackRefusal(const char* reason, const char* what);

// A hip whose end has a slope of its own draws the hip end's run and overhang, the main ones
// times the main rise over the hip end's; a steeper hip end with equal overhangs raises its
// wall and moves the hip by the overhang times the hip end's rise over the main one. At the
// longest run and overhang the hip layout's print overflows (error 6) with the hip end
// 7.06 times flatter, 6 times draws (ratio x (run + overhang) 12 x 2^20" draws, 14.1 x 2^20"
// fails), and 15 times steeper, 10 times draws; in metric 3 times flatter and 10 times steeper
// fail, 2 times either way (4 x 16777210 mm) draws. So the run and overhang times the ratio
// of the slopes (the larger over the smaller) stay within 4 times the longest length: 2
// times at the longest run and overhang. A plain hip (ratio 1) holds at most 2 longest lengths.
inline constexpr double kHipEndLengths = 4;
inline constexpr const char* kHipEndTooFar =
    "The run and overhang times the ratio of the slopes cannot be more than 4 times the longest length";

// The reason a hip with those figures (`hipEndRise` equal to `rise` for a plain hip) is
// refused for its hip end; null when taken or when a rise is not above 0.
const char* HipEndFault(double run, double overhang, double rise, double hipEndRise, bool millimetres);

// A blind valley's ridge runs from the addition's ridge down to the main roof: its plan
// length is half the addition's span times the addition's rise over the main roof's. Over
// the longest span (2^24 mm, 10 x 2^20 drawing units in inches) 100 times gives at most
// 2^23 x 100 = 0.84e9 drawing units, 2^19 x 10 x 100 = 0.52e9 in inches, inside the 32-bit
// coordinates with room for the dimensions; 250 times (2.1e9) is past them. A main roof
// steeper than the addition shortens the ridge.
inline constexpr double kBlindValleyRatio = 100;
inline constexpr const char* kAdditionTooSteep =
    "The addition cannot rise more than 100 times the main roof's slope";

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
// projection out again.
inline constexpr const char* kBayFaceNotNarrower = "A bay's face must be narrower than its back";
inline constexpr const char* kBayHipsCross =
    "A bay's back cannot be shorter than twice its side wall, or its hips would cross";
inline constexpr const char* kBayRightAngleProjection = "A bay of 90 degrees needs its projection";

// The plan length of a side wall, from the back's corner to the face's, as the bay solver
// works it (a Single at each step): the projection at 90 degrees, else the hypotenuse of the
// projection and its run along the wall, projection x tan(90 - angle).
float BaySideWall(double projection, double angle);

// The reason a bay file's dimensions are refused, as the solver refuses them when typed:
// with three in, the fourth worked out from them must be a length above 0 or an angle above 0
// (a face wider than the back gives neither) and no hips may cross; with all four in, the
// hips of the projection given and of the projection worked out from the face, back and
// angle must not cross, and that projection must be above 0. Null when taken, or when two or
// more are not entered (nothing is worked out). Each value on its own meets its field's rule.
const char* BayFault(double projection, double face, double back, double angle);

// A dutch hip's end is a bay of 90 degrees as wide as the building, its back and face twice
// the main run, that projects by the dutch run: its side walls are the dutch run, and its
// hips meet at the main ridge when the dutch run is the main run and cross before the main
// wall when it is longer.
inline constexpr const char* kDutchRunTooLong =
    "A dutch run cannot be longer than the main run, or its hips would cross";

// The reason a dutch end of that back (twice the main run) and dutch run, both as their
// fields show them, is refused, as the solver refuses it when typed; null when taken or when
// either is 0 (nothing is built).
const char* DutchEndFault(double back, double dutchRun);

} // namespace document
