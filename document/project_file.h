#pragma once
// Project files (".rft"): an INI text with one section, "Settings", of the inputs of one
// roof. The key tables (the keys every roof type writes, the hip layout keys, then one group
// per roof type) live in project_file.cpp; each entry names its key, the form of its value,
// the text the loader takes when the key is missing, where the save takes the value from and
// in which step and how a load applies it (ApplyKeys below).
//
// Saving captures every key of the current roof type from the document, in table order, and
// writes them all into the file's bytes in memory; the caller puts the file in place in one
// step (a temporary file beside it, renamed only when every byte was written). Loading reads
// the file's bytes once, takes every key the roof type reads (a missing key gives its
// default) and checks the whole of it before anything is applied: a file that is not a
// project, a roof type that does not exist, a number that is no number or does not fit, a
// lock value a check box refuses, or a value the panel's field would refuse when typed
// (document/field_rules.h) are found here, so a failed load changes nothing.
//
// Values: numbers in the general format, at most seven significant digits, always with a
// full stop (144, 1.5, 0.3333333, 1E+07), read back only as numbers (common::PlainNumber);
// flags "True"/"False"; check box states, the units and the roof type as numbers ("0"/"1");
// control texts as shown, but for a number in them, which is written with a full stop
// whatever the window's locale (a degree list's 30,5 as 30.5, a rise's 7,5 as 7.5) and read
// by the file's rules, then shown with the window's mark. Every value read is at most 99
// characters (the buffer of 100 of the profile read). A value is judged, and a field's value
// applied, as its field shows it: what a field takes when typed it takes from a file, as the
// same value.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "document/document.h"
#include "document/document_state.h"

namespace document {

inline constexpr const char* kProjectSection = "Settings";
// The read buffer of each key: at most 99 characters of a value are read.
inline constexpr std::size_t kProjectReadBuffer = 100;

// The loader's messages (OK button only), titled kLoadTitle: every refusal of a file, a value
// refused as "number - description" among them; and the title of an error raised while a
// project is applied, the procedure's own name as every procedure's error box has it.
inline constexpr const char* kLoadTitle = "Load Rezude";
inline constexpr const char* kLoadErrorTitle = "LoadRezude";
inline constexpr const char* kInvalidFileName = "Invalid file name, can't load rezude";
inline constexpr const char* kErrorReadingFile = "Error reading file, can't load rezude";
inline constexpr const char* kNotValidRoofType = "Not a valid roof type.";
inline constexpr const char* kNotAProject = "Not a project file, can't load rezude";
// No project comes near this size: a larger file is refused before it is read.
inline constexpr std::size_t kProjectFileMaxBytes = 1024 * 1024;
inline constexpr const char* kFileTooLarge = "File too large for a project, can't load rezude";
// The save's message when the file cannot be written, titled kSaveTitle; a write failure
// adds its number and reason after it (": 70 - Permission denied: ...").
inline constexpr const char* kSaveTitle = "Save Rezude";
inline constexpr const char* kSaveErrorTitle = "SaveRezude";
inline constexpr const char* kErrorWritingFile = "Error writing to file, can't save rezude";

// A number as a project file holds it: the Single in the general format with a full stop.
std::string ProjectNumber(float value);

// Whether an angle saved beside a slope is that slope's own angle `own` as the sheets print
// it, to four places ("#.0###"): an angle typed is, a list row's two places (4.76 for the
// 4.7636 of 1/12) and an earlier slope's angle are not.
bool AngleAsPrinted(double saved, double own);

// ---- saving -----------------------------------------------------------------------------------

struct ProjectEntry {
    std::string key;
    std::string value;
    bool operator==(const ProjectEntry&) const = default;
};
using ProjectEntries = std::vector<ProjectEntry>;

// Every key a save of the current roof type writes, in file order, with its value as the
// document holds it now (nothing is recalculated); a text with a number in it (a degree
// list's, a box's typed length or rise) as the window's converter reads it, written with a
// full stop (a degree list's text with its decimal mark as one; a box's without the marks
// grouping its thousands, or, where the file would read that otherwise, as a plain number). A control or rezude that fails passes
// its error on; a number that is not finite is error 6, "Overflow", naming the key and the
// value, so that it never reaches a file.
ProjectEntries CaptureProject(Document& doc);

// `fileBytes` with every entry written into section "Settings" by the profile rules (a key
// already there is replaced in its line, keys this save does not write stay); an empty text
// gives a new file holding exactly the entries. A value a read would take its enclosing
// quotes from is written in one more pair (platform::QuotedToReadBack), so that every value
// reads back as the text saved. nullopt when a value cannot be written (a line break in a
// control text).
std::optional<std::string> ProjectFileBytes(std::string_view fileBytes, const ProjectEntries& entries);

// ---- loading ------------------------------------------------------------------------------------

// The roof type a stored RezudeType selects: the position in cboType and the RoofType
// the loader sets (12 stays 12 until the final calculation; 6 is the bay). nullopt for 7, a
// negative, fractional or unknown code.
struct StoredRoofType {
    int listIndex;
    int32_t roofType;
};
std::optional<StoredRoofType> MapStoredRoofType(double stored);

// What a load applies: every key the stored roof type reads, as read.
class ProjectFile {
public:
    // RoofType after the mapping (5 for a stored 6, 12 kept) and the entry of cboType.
    int32_t roofType = 0;
    int listIndex = 0;

    // The text read for the key (its default when the file lacks it), a number in it with the
    // decimal mark of the window ReadProject was given. A key this roof type does not read
    // raises error 5.
    const std::string& Text(std::string_view key) const;
    // The number the load applies: a field's value as the field shows it (or kept in full
    // where the program may hold it so: a locked heel or seat, a worked-out value),
    // else the number of the text, as the Single it was checked to fit.
    float Number(std::string_view key) const;
    // The number rounded to a whole one, halves to even (the lock boxes' values).
    int Rounded(std::string_view key) const;
    // Whether the file holds the key: the keys older files lack are applied only then.
    bool Has(std::string_view key) const;

    struct Value {
        std::string text;
        bool present = false;
        // The number a field's rule gave the value (Number), where one did.
        std::optional<float> number = std::nullopt;
    };
    std::map<std::string, Value, std::less<>> values;
    // What the load changes of the file so that it opens, said once it is open (empty when
    // nothing): a hip end too steep for equal overhangs has them cleared.
    std::string notice;

private:
    const Value& At(std::string_view key) const;
};

// The keys a load applies by steps of the window's own (menus, lists, calculations), by
// name; every other key is applied from its row of the table by ApplyKeys.
namespace key {
inline constexpr char RezudeType[] = "RezudeType";
inline constexpr char Units[] = "Units";
inline constexpr char Degrees[] = "Degrees";
inline constexpr char Degrees0[] = "Degrees0";
inline constexpr char Degrees1[] = "Degrees1";
inline constexpr char Degrees2[] = "Degrees2";
inline constexpr char Heel[] = "Heel";
inline constexpr char Seat[] = "Seat";
inline constexpr char FasciaHeight[] = "FasciaHeight";
inline constexpr char SquareCutFascia[] = "SquareCutFascia";
inline constexpr char PlumbCutFascia[] = "PlumbCutFascia";
inline constexpr char LevelCutFascia[] = "LevelCutFascia";
inline constexpr char Heel2[] = "Heel2";
inline constexpr char Seat2[] = "Seat2";
inline constexpr char DutchLedger[] = "DutchLedger";
inline constexpr char GambrelType[] = "GambrelType";
inline constexpr char Purlins[] = "Purlins";
inline constexpr char FasciaHeight1[] = "FasciaHeight1";
inline constexpr char LastCommon[] = "LastCommon";
inline constexpr char LastCommonLocked[] = "LastCommonLocked";
} // namespace key

// The steps of a load that take their keys straight from the table, each applying the keys
// it holds in table order. The window runs them in its own order between the steps that
// switch menus or calculate, since setting a value can recalculate or overwrite another.
enum class ApplyStep : int8_t {
    Own,           // applied by name by a step of the window's own
    Locks,         // the first input set's lock boxes
    FirstRezude,   // the first rezude's slope, run, overhang, heel, seat and lumber
    HipLayout,     // the hip layout marks and the first rezude's equal overhangs
    HipEnd,        // the hip end's slope and the spacing's text
    BayDimensions, // the bay's dimensions: their fields and the first rezude
    SecondRezude,  // the second rezude of the dual slope and the unequal span valley
    DutchEnd,      // the dutch end's dimensions, its run the projection
    BlindValley,   // the main roof's rise and the addition's run as texts
    Kneewalls,     // each kneewall's rezude, field and box
    GambrelFields, // the gambrel's slope, run, height and fascia texts
    LastCommon,    // the hip's last-common box and, ticked, its distance (after the calculation)
};

// Whether a load of the roof type runs `step`: whether any key of the step is read for it. The
// key tables are the one place that says so; the window runs a step, and the work of its own
// that goes with the step, only where this holds.
bool StepAppliesTo(ApplyStep step, int32_t roofType);

// Applies every key of `step` the project holds (a key older files lack only where the file
// has it), in table order, to the document: rezudes, fields and marks. A control or rezude
// that fails passes its error on.
void ApplyKeys(Document& doc, const ProjectFile& project, ApplyStep step);

// Why a file is refused: the message and its title.
struct ProjectRefusal {
    std::string text;
    std::string title;
    bool operator==(const ProjectRefusal&) const = default;
};

// Reads and checks a whole project file from its bytes. Refused: no "Settings" section with
// a RezudeType key (not a project), an empty RezudeType, a roof type that is no number or
// does not exist, a value of a key the program writes as a number that is not a number as a
// whole (error 13, "Type mismatch"), a number read into a Single that does not fit one (error
// 6; the degree texts only where a rezude takes them as numbers), a lock value a check box
// refuses (error 380), and a value the field that takes it refuses when typed, judged as the
// field shows it, by the rule of that field in the file's unit system (a field's text first
// by the rules of a typed length, document::LengthTextFault): "<the field's reason>, can't
// load rezude (<key> = "<value>")", titled kLoadTitle; the rules over fields together (the
// jacks, the hip end, the blind valley's addition, the gambrel's upper fascia within the
// rezude's depth, which is the upper fascia's only rule past its text's, as its box has it)
// name every key they read. A heel or seat is a field's value only where its
// lock is on. Values the calculation works out from others (the gambrel's slope and run)
// need only be of a length's size; a gambrel whose solver would work out figures its fields
// refuse (GambrelFault) is refused naming its keys, and a bay whose dimensions the bay solver
// refuses (BayFault) naming its four. An angle a degree list refuses when typed
// (SlopeAngleFault), in a list that gives the roof's slope its angle, is refused naming its key.
// Every refusal is titled kLoadTitle. A hip end too steep for equal overhangs (kHipEndPastRidge)
// is taken with Make Overhangs Equal cleared, said in `notice`.
//
// A text with a number in it is read by the file's rules, with a full stop, whatever the
// window's locale; a file an earlier program wrote in a locale with a decimal comma, whose
// window wrote its texts as it showed them, is read as that window read it: a file one of
// whose texts has a comma only a decimal mark explains (30,5 in a degree list; 7,5 or
// 450,5 mm in a box, which a full stop's rules refuse) has every such text read with a comma
// as its decimal mark (and a box's points grouping thousands: 1.000 mm is 1000 mm). Once
// judged, the texts are given in the form of a window whose decimal mark is `windowMark`,
// which reads each as the same value (a list's 30.5 as 30,5).
std::variant<ProjectFile, ProjectRefusal> ReadProject(std::string_view fileBytes, char windowMark = '.');

// The gambrel's support a project's Purlins key names: a wall, raised or not, where its text
// says so, else purlins (the key's default), for the check of its figures and for the load.
GambrelSupport GambrelSupportOf(std::string_view text);

} // namespace document
