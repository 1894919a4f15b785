#pragma once
// What a window shows and holds as the random runs read it (Shown), and how two of them, two
// drawings, two DXF files, two printed pages and two project files compare: every text shown
// alike to the character; a number kept behind the texts (a rezude's input, a key of a file,
// a drawing's coordinates) alike within what the file's seven significant digits hold, and
// only where every text shown is the same. The differences found (Difference) say where and
// how.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/drawing/wmf_records.h"
#include "tests/e2e/window_driver.h"

namespace e2e_test::round_trip {

// ---- what a window shows and holds ----

// One tab drawn: its recording, what it left for its sheet and export.
struct TabShown {
    std::string caption;
    ViewLeft left;
    std::vector<uint8_t> recording;
    // The drawing as it was shown, not drawn by a click: its point table may hold rows an
    // earlier view left.
    bool asShown = false;
    // The tab exported as a DXF file (drawn by a click only).
    std::string dxf;
};

struct Shown {
    std::map<std::string, std::string> panel;   // a control's name -> what it shows
    std::map<std::string, std::string> rezudes; // "Rezude2.Span" -> the value
    std::vector<TabShown> tabs;
    std::vector<std::string> exportErrors;      // a tab's export that gave a message
    // One tab's printed page: its caption and its words sorted, the header's project name and
    // date left out (they name the window's file and day, not the roof).
    std::string pageCaption;
    std::vector<std::string> page;
};

// The drawings of every tab as their clicks draw them, in the order of their captions.
Shown WithoutTheTabShown(Shown s);

// A file's bytes read whole in one call ("(no file)" where there is none): the DXF file of a
// large drawing holds hundreds of thousands of lines, which a stream read byte by byte takes
// seconds over under the sanitizers.
std::string BytesOf(const std::string& path);

// The words of a printed page (a PDF file), row by row, but for the rows that name the
// project or the day.
std::vector<std::string> PageWords(const std::string& pdf, const std::string& projectName);

// The keys of a project file and their values.
std::map<std::string, std::string> KeysOf(const std::string& bytes);

// A number to nine significant digits, as a kept value is shown in a difference.
std::string Exact(double v);

// ---- what counts as the same ----

// A number kept behind the texts may differ by what seven significant digits hold (a rise
// worked out from an angle is kept in full and written to seven digits).
inline constexpr double kSevenDigits = 1e-6;

// The number a whole text gives, if it is one.
std::optional<double> NumberOf(const std::string& text);

// Two numbers alike within seven significant digits of the larger of them and `scale` (a
// drawing's size, for a coordinate that is a difference of larger ones); `slack` absorbs the
// rounding of a number printed to a few decimals.
bool WithinSevenDigits(double x, double y, double scale = 0, double slack = 0);
// Two texts the same, or two numbers alike within seven digits.
bool WithinSevenDigits(const std::string& a, const std::string& b);

// How two drawings of a tab compare.
enum class Drawn : int8_t {
    Same,
    InTheLastDigits, // every text alike, the coordinates within seven digits
    OtherTexts,      // a text drawn differs
    Otherwise,       // the drawing differs
};

inline constexpr uint16_t kCreatePen = 0x02FA, kSelectObject = 0x012D;

// The records of a recording after its 18-byte header: each a 32-bit size in words, a function
// and its words (none where a size runs past the end).
std::optional<std::vector<testing_wmf::Record>> RecordsOf(const std::vector<uint8_t>& bits);

// Two recordings: their records the same functions with the same texts drawn, and every other
// word alike or one apart (a coordinate within seven digits rounds to the next whole unit),
// but for a pen that draws nothing. `why` tells the first difference.
Drawn CompareRecordings(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, std::string& why);

// Two drawings of a tab: the texts drawn and the dimension texts alike to the character, the
// bounds, dimension points and (`points`: the point table of a drawing as shown may hold rows
// of an earlier view) the point table within seven digits of the drawing's size.
Drawn CompareDrawings(const TabShown& a, const TabShown& b, bool points, std::string& why);

// Two DXF files of a tab: their lines alike, a number within seven digits of the file's
// largest (a coordinate that is a difference of larger ones).
Drawn CompareDxf(const std::string& a, const std::string& b, std::string& why);

// The texts a drawing shows: those it records, then its dimension texts.
std::vector<std::string> TextsOf(const TabShown& t);

// ---- the differences found ----

// Where a difference was found.
enum class When : int8_t { Typing, Saving, NewWindow, SavedAgain, AfterUnitSwitch, Reference };

std::string WhenText(When w);

// A difference between the window before the save and after an open (or a message that should
// not have come): where, what (the key known faults are told by: "panel FtSpan(2)",
// "rezude Rezude2.Span", "tab Design", "file Span2", "open", "save", "error") and how.
struct Difference {
    // What differs: a text shown (a field, a message, a text drawn), a number kept behind the
    // texts (a rezude's input, a file's key, a drawing's coordinates), or such a number only
    // within what seven significant digits hold, which counts only beside a text shown.
    enum class Kind : int8_t { Shown, Kept, LastDigits };
    Difference(When w, std::string k, std::string b, std::string a, std::string n = {}, Kind kind = Kind::Shown)
        : when(w), key(std::move(k)), before(std::move(b)), after(std::move(a)), note(std::move(n)), kind(kind)
    {
    }
    When when;
    std::string key;
    std::string before, after;
    std::string note; // more about it
    Kind kind;
    std::string Detail() const;
};

// Two windows compared by the rule above, the differences added to `out`; true when every
// text shown is alike (and the differences in the last digits, dropped then, are no
// difference).
bool CompareWindows(const Shown& was, const Shown& now, When when, std::vector<Difference>& out);

// The keys a project saved again writes otherwise; those that differ only within seven
// digits count where the window it was saved from showed a text otherwise (`textsAlike`
// false).
std::vector<Difference> FileDifferences(const std::string& saved, const std::string& again, bool textsAlike);

} // namespace e2e_test::round_trip
