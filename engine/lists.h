#pragma once
// The slope, degree and lumber lists of the input panel: the list files ("Lumber.dat",
// "LumberM.dat", "Slope.dat", "SlopeM.dat", "Degrees.dat"), their built-in and generated
// rows, and the two procedures that fill the drop-down lists from them.
//
// List files are plain text, one record per line, CR LF, Windows-1252 on disk. They are
// looked up in the per-user data folder first, then in the program's read-only folder;
// "Degrees.dat" is written to the per-user folder only.
//
// Errors are not shown here: a procedure that fails hands the error to its caller's handler
// (which shows "number - description" titled with the procedure's name) and returns false.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/error.h"

namespace engine {

// A drop-down list as the fill procedures use it: the two-value combo's protocol (Clear,
// then RemoveItem(0), together leave the list empty; one AddItem per record) and the plain
// combo box's (AddItem of a text). A failing call throws common::AppError.
class ListTarget {
public:
    virtual ~ListTarget() = default;
    virtual void Clear() = 0;
    virtual void RemoveItem(int index) = 0;
    virtual void AddItem(const std::string& item) = 0;
};

// Where the list files are: the per-user data folder (read first, the only one written)
// and the program's read-only data folder. Either may be empty (not looked at).
struct ListFolders {
    std::string user;
    std::string program;
};

// Receives the error of a failed fill.
using ListErrorHandler = std::function<void(const common::AppError&)>;

// The six lumber combos in fill order: LWRezude(0), LWRezude(1), LWRidge, LWFascia(0),
// LWFascia(1), LWHipVal.
using LumberCombos = std::array<ListTarget*, 6>;
// The three slope combos LWSlope(0) to LWSlope(2), and the three degree combos
// cboDegrees(0) to cboDegrees(2).
using SlopeCombos = std::array<ListTarget*, 3>;
using DegreeCombos = std::array<ListTarget*, 3>;

inline constexpr const char* kLumberFile = "Lumber.dat";
inline constexpr const char* kLumberMetricFile = "LumberM.dat";
inline constexpr const char* kSlopeFile = "Slope.dat";
inline constexpr const char* kSlopeMetricFile = "SlopeM.dat";
inline constexpr const char* kDegreesFile = "Degrees.dat";

// The 15 built-in lumber sizes, used when the lumber file of the unit system is missing: in
// inches (kBuiltInLumber), and the same sizes in whole millimetres (kBuiltInLumberMetric), so
// that a metric "2x8" is 38 x 184 mm and not 1.5 x 7.25 mm.
extern const std::array<const char*, 15> kBuiltInLumber;
extern const std::array<const char*, 15> kBuiltInLumberMetric;
const std::array<const char*, 15>& BuiltInLumber(int slopeDenominator);

// The file of the current unit system: 12 is imperial, any other denominator metric.
const char* LumberFileName(int slopeDenominator);
const char* SlopeFileName(int slopeDenominator);

// The generated slope rows: "1/12|1|12" to "60/12|60|12" (imperial), or "100/1000|100|1000"
// to "5000/1000|5000|1000" in steps of 100 (metric).
std::vector<std::string> GeneratedSlopeRows(int slopeDenominator);

// The generated degree list "1" to "80".
std::vector<std::string> GeneratedDegrees();

// The fields of a list file's text (UTF-8), read as a comma-delimited reader reads them: a
// field ends at a comma or at the end of a line (CR LF, LF or CR); a field that begins with a
// double quote runs to the next double quote and is taken without the quotes (what follows
// it up to the next comma or line end is dropped). An empty line is one empty field.
std::vector<std::string> ReadListFields(std::string_view text);

// A record is accepted when it holds at least one "|".
bool IsListRecord(std::string_view field);

// The path of a list file: the user folder's if a regular file of that name is there, else
// the program folder's; "" when neither has one.
std::string FindListFile(const ListFolders& folders, std::string_view name);

// Reads a list file's fields (Windows-1252 on disk). Raises common::AppError when the file
// cannot be opened or read.
std::vector<std::string> ReadListFile(const std::string& path);

// Writes lines, each ended by CR LF, in Windows-1252, replacing the file whole by the rules
// of common/safe_write.h (a failed write leaves no half-written file; a link is followed;
// anything but a regular file or a new name is refused). Creates the folder. Raises
// common::AppError (common::FileWriteError) on failure.
void WriteListFile(const std::string& path, const std::vector<std::string>& lines);

// One row of a list as the Options dialog edits it: the display text and the two values,
// each kept exactly as the file holds it.
struct ListRow {
    std::string display;
    std::string left;
    std::string right;
    bool operator==(const ListRow&) const = default;
};

// A record split at its first two "|": the text before the first, the text between the two,
// and all after the second (further "|" stay in it). Nothing when it holds fewer than two.
std::optional<ListRow> SplitListRecord(std::string_view record);

// The record of a row: the three texts joined by "|".
std::string JoinListRow(const ListRow& row);

// The rows of a list file's fields. A field that is empty or blank (an empty line) is passed
// over; a field without two "|" is not a row and goes to `skipped`, as read.
struct ListRows {
    std::vector<ListRow> rows;
    std::vector<std::string> skipped;
};
ListRows ReadListRows(const std::vector<std::string>& fields);

// Whether a cell text is written and read back whole: no comma or double quote (they end or
// open a field), no "|" (it splits the record), no line break, and only characters that
// Windows-1252 holds.
bool IsListCellText(std::string_view text);

// Replaces the list file `path` by `lines` and keeps the list it replaces as `backupPath`.
// `previousPath` is the file the list was read from (the user folder's or the program
// folder's; "" for none). The target is checked and the new text written beside it first
// (common/safe_write.h); only then is the previous file copied to the backup (replacing an
// older one) and the new file moved into place. With no previous file an older backup is
// deleted. On failure the list file is left as it was and common::AppError is raised.
void SaveListFile(const std::string& path, const std::string& backupPath,
                  const std::string& previousPath, const std::vector<std::string>& lines);

// Empties the lumber combos and fills them from the lumber file of the unit system, or from
// the built-in sizes when it is missing. False (after telling onError) when it failed; the
// combos keep what was added before the failure.
bool DefaultLumberList(int slopeDenominator, const ListFolders& folders,
                       const LumberCombos& combos, const ListErrorHandler& onError);

// Empties the slope and degree combos and fills them: degrees from "Degrees.dat", which is
// written to the user folder with "1" to "80" when missing; slopes from the slope file of
// the unit system, or the generated rows. When "Degrees.dat" cannot be written the error is
// told and the lists are still filled (degrees from the generated values). False when any
// step failed.
bool DefaultSlopeList(int slopeDenominator, const ListFolders& folders,
                      const SlopeCombos& slopes, const DegreeCombos& degrees,
                      const ListErrorHandler& onError);

} // namespace engine
