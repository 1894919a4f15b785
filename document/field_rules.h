#pragma once
// What each input field of the panel accepts, in one table that the panel's commits and the
// project loader both read: a value refused when typed is refused when read from a file.
//
// The bounds lie where no real roof goes but every drawing, sheet and writer still holds the
// figures, after the drawings' scale (10 drawing units an inch, 1 a millimetre):
// - a length (run, overhang, heel, seat, kneewall, bay dimension, height, spacing) at most
//   what a Single holds exactly to the unit shown: 2^20 inches in sixteenths, 2^24 mm;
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

// A length given as text with no digit at all is not a length (an empty text is 0).
inline constexpr const char* kNotALength = "That is not a length";
bool HoldsNoDigit(std::string_view text);

} // namespace document
