// Typing against loading, through the real main window: a length text typed into a field and
// the same text written into the key of a project file that the field saves into are one
// reading. Both refuse it for one reason (the status line's or message's against the load's),
// or both take the same value (every field the panel shows and every input of both rezudes
// alike); a value taken comes back after Save As and Open. A key the
// program writes as a number holds only a number: any other text there is refused with the
// load's message naming the key and the value, whatever typing makes of it.
//
// The cases found by hand come first, then texts drawn at random (feet-inch forms, fractions,
// decimals, unit words, commas, signs, exponents, garbage, lengths past the field's bounds) into
// every field a person types into, in each unit system: 13 texts a field, 1,092 in all. A rise
// is loaded without the angle the file keeps beside it, and a text typing takes is loaded from
// the file the window saved with it (what the entry works out beside it is the window's).
// SPARVIK_SEED picks another seed, SPARVIK_TEXTS another number of texts in all; the draws are
// the tests' own (tests/support/draw.h), so a seed gives the same texts on every standard
// library. A failure names the seed, the field, the text and the command that repeats it; each
// field's case prints how many texts were taken, refused for one reason, and refused as named
// exceptions (TypedLoaded::JudgeReasons). A program of its own,
// run in shards by `make test` (tests/e2e/CMakeLists.txt).
#include <QFile>
#include <QLineEdit>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>

#include <regex>

#include "app/menu_table.h"
#include "document/field_rules.h"
#include "document/project_file.h"
#include "figures/cut_faults.h"
#include "tests/support/draw.h"
#include "tests/support/file_bytes.h"
#include "tests/support/german_locale.h"
#include "tests/support/project_keys.h"
#include "window_driver.h"

namespace e2e_test {
namespace {

using sparvik_test::ReadBytes;
using sparvik_test::WriteBytes;

// Named values as the screen and the rezudes hold them.
using Held = std::vector<std::pair<std::string, std::string>>;

std::string Differences(const Held& a, const Held& b)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i])
            out << "\n  " << a[i].first << ": " << a[i].second << " / " << b[i].second;
    return out.str();
}

class TypedLoaded;

// A field, the key its value is saved into, and how to reach it.
struct Target {
    const char* what;
    const char* roof;
    const char* key;
    // The key holds a number (a rezude's), not the field's text.
    bool numberKey;
    // The kind of length the random texts are drawn around: a run's, a lumber size's.
    bool lumber = false;
    // After the roof is chosen and before the base project is saved: a lock ticked, a support.
    std::function<void(TypedLoaded&)> prepare = nullptr;
    // Before typing: the tab that shows the field.
    std::function<void(TypedLoaded&)> reach = nullptr;
    // The box typed into.
    std::function<QLineEdit*(input::InputPanel&)> box = nullptr;
    Qt::Key leave = Qt::Key_Tab;
    // A locked heel or seat, which a file keeps in full (the rezude may have worked it out):
    // one typed is taken as shown, one loaded off the field's unit in full, and both show
    // alike in this field (the name of the field as Shot names it).
    const char* keptInFull = nullptr;
    // The field's rule, whose bounds the random texts are drawn around (a run's where none is
    // given: a lumber size's with `lumber`).
    std::optional<document::Field> field = std::nullopt;
    // A key the file keeps beside this one from the same entry (the angle of a rise), left
    // out of the file loaded so that the key's own text is what is read.
    const char* companion = nullptr;
};

// The file's bytes without the line of `key`.
std::string WithoutKey(std::string bytes, const std::string& key)
{
    const std::string line = "\r\n" + key + "=";
    if (const std::size_t at = bytes.find(line); at != std::string::npos)
        bytes.erase(at + 2, bytes.find("\r\n", at + 2) - at);
    return bytes;
}

// Whether a text is a number as the program writes one into a file: blanks round it, a sign,
// digits with one point, an exponent of "E".
bool IsNumber(const std::string& text)
{
    static const std::regex number(R"(^[ \t]*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?[ \t]*$)");
    return std::regex_match(text, number);
}

// The reason of a refusal typed: the status line's "<reason>: the <what> was not changed.", or
// a message's "<title>: <reason>.".
std::string TypedReason(const std::string& why, bool message)
{
    static const std::regex status(R"(^(.*): the [^:]* was not changed\.$)");
    std::smatch m;
    if (!message)
        return std::regex_match(why, m, status) ? m[1].str() : why;
    std::string reason = why.substr(why.find(": ") == std::string::npos ? 0 : why.find(": ") + 2);
    if (!reason.empty() && reason.back() == '.')
        reason.pop_back();
    return reason;
}

// The reason of a refusal loaded: "Load Rezude: <reason>, can't load rezude (<keys>)".
std::string LoadedReason(const std::string& why)
{
    static const std::regex load(R"(^Load Rezude: (.*), can't load rezude \(.*\)$)");
    std::smatch m;
    return std::regex_match(why, m, load) ? m[1].str() : why;
}

// The value a snapshot holds under a name.
std::string ValueOf(const Held& held, const std::string& name)
{
    for (const auto& [key, value] : held)
        if (key == name)
            return value;
    return "(none)";
}

using document::Field;

class TypedLoaded : public WindowDriver {
public:
    // The cases compare texts and values, never pixels.
    TypedLoaded() { painted = false; }

    using WindowDriver::BoxesOf;
    using WindowDriver::TypeSlope;
    using WindowDriver::Panel;
    using WindowDriver::State;
    using WindowDriver::window;

    // A text typed into a box that has the focus, the old text replaced (an empty text by
    // deleting it), and the box left.
    static void Type(QLineEdit* box, const std::string& text, Qt::Key key)
    {
        ASSERT_NE(box, nullptr);
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        box->selectAll();
        if (text.empty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, QString::fromStdString(text));
        QTest::keyClick(box, key);
        QApplication::processEvents();
    }

    void ClickLayoutTab() { ClickTab(*window->viewTabs(), window->viewTabs()->Bar()->count() - 1); }
    void ClickRearTab() { ClickTab(Panel().InputTabs(), 1); }

    Held Shot()
    {
        Held s;
        input::InputPanel& p = Panel();
        // A field the roof does not show (the third run of a dual slope) is no part of it.
        const auto text = [&s](const std::string& name, const QString& value, const QWidget& field) {
            s.emplace_back(name, field.isHidden() ? "(not shown)" : value.toStdString());
        };
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i);
            text("FtSpan(" + n + ")", p.FtSpan(i).Text(), p.FtSpan(i));
            text("LWSlope(" + n + ")", p.LWSlope(i).LeftText() + "/" + p.LWSlope(i).RightText(), p.LWSlope(i));
        }
        for (int i = 0; i < 2; ++i) {
            const std::string n = std::to_string(i);
            text("FtOverhang(" + n + ")", p.FtOverhang(i).Text(), p.FtOverhang(i));
            text("FtHeel(" + n + ")", p.FtHeel(i).Text(), p.FtHeel(i));
            text("FtSeat(" + n + ")", p.FtSeat(i).Text(), p.FtSeat(i));
            text("FtKneewall(" + n + ")", p.FtKneewall(i).Text(), p.FtKneewall(i));
            text("LWRezude(" + n + ")", p.LWRezude(i).LeftText() + " x " + p.LWRezude(i).RightText(), p.LWRezude(i));
            text("LWFascia(" + n + ")", p.LWFascia(i).LeftText() + " x " + p.LWFascia(i).RightText(), p.LWFascia(i));
        }
        text("LWRidge", p.LWRidge().LeftText() + " x " + p.LWRidge().RightText(), p.LWRidge());
        text("LWHipVal", p.LWHipVal().LeftText() + " x " + p.LWHipVal().RightText(), p.LWHipVal());
        text("cboSpacing", p.cboSpacing().Text(), p.cboSpacing());
        text("FTUpperFascia", p.FTUpperFascia().Text(), p.FTUpperFascia());
        // The rezudes' inputs to the seven digits a file keeps of them (what the rezude works
        // out shows in the fields above).
        const auto number = [&s](const std::string& name, double value) {
            char buffer[40];
            std::snprintf(buffer, sizeof buffer, "%.7g", value);
            s.emplace_back(name, buffer);
        };
        const document::DocumentState& st = State();
        for (const auto& [name, r] : {std::pair{"Rezude1", st.Rezude1.get()}, std::pair{"Rezude2", st.Rezude2.get()}}) {
            const std::string n = name;
            number(n + ".Slope", r->Slope());
            number(n + ".Span", r->Span());
            number(n + ".Overhang", r->Overhang());
            number(n + ".Heel", r->HeelLocked() ? r->Heel() : 0.0);
            number(n + ".Seat", r->SeatLocked() ? r->Seat() : 0.0);
            number(n + ".Thickness", r->Thickness());
            number(n + ".Depth", r->Depth());
            number(n + ".FasciaThickness", r->FasciaThickness());
            number(n + ".FasciaHeight", r->FasciaHeight());
            number(n + ".RidgeThickness", r->RidgeThickness());
            number(n + ".RidgeDepth", r->RidgeDepth());
            number(n + ".HipValThickness", r->HipValThickness());
            number(n + ".HipValDepth", r->HipValDepth());
            number(n + ".Kneewall", r->Kneewall());
            number(n + ".HipEndSlope", r->HipEndSlope());
            number(n + ".spacing", r->spacing());
        }
        return s;
    }

    // Whether the roof the window holds has a figure no one can cut (figures/cut_faults.h).
    bool HoldsACutFault()
    {
        const document::Document doc{State(), window->panel(), prompts};
        return !figures::CutFaults(doc).empty();
    }

    // The roof of the target in the unit system, saved as the base project every case starts
    // from: in the window of that unit system as the cases before left it, or `fresh`, from the
    // roof a new window starts with (opened again: a new window costs more).
    void StartTarget(const Target& t, bool metric, bool fresh = false)
    {
        if (!window || metric != metric_) {
            Start();
            // (A new window starts in the unit system the one before it ended in.)
            window->RunCommand(metric ? kSettingsMetric : kSettingsImperial);
            metric_ = metric;
            started_ = Scratch(metric ? "started-mm.rft" : "started.rft");
            SaveProjectAs(started_);
        } else if (fresh) {
            OpenProject(started_);
        }
        ChooseRoof(t.roof);
        if (t.prepare)
            t.prepare(*this);
        // The cases before may leave lumber or a heel that this roof cannot cut (a project opened
        // with a figure no one can cut keeps it, saying so): the base is the roof a new window
        // starts with then.
        if (HoldsACutFault()) {
            OpenProject(started_);
            ChooseRoof(t.roof);
            if (t.prepare)
                t.prepare(*this);
        }
        base_ = Scratch("base.rft");
        SaveProjectAs(base_);
        baseBytes_ = ReadBytes(base_);
        atBase_ = false;
    }

    // File > Open once the field typed into is left (a text a rise box holds is committed
    // as the focus leaves it, and the project is then one to save first).
    void OpenLeft(const std::string& path)
    {
        Panel().cboType().setFocus();
        QApplication::processEvents();
        OpenProject(path);
    }

    // One text typed into the target's field and written into its key: both refuse it or
    // both take the same value, which comes back after Save As and Open. `trace` names the
    // case. The key holds `written` where given (the text as a file holds it: a number with a
    // point whatever the window's mark), else the text typed.
    void Compare(const Target& t, const std::string& text, const std::string& trace,
                 const std::optional<std::string>& written = std::nullopt)
    {
        SCOPED_TRACE(trace);
        lastTyped.clear();
        lastLoaded.clear();
        if (!atBase_) {
            OpenLeft(base_);
            if (t.reach)
                t.reach(*this);
            atBase_ = true;
        }
        if (Errors().size() != errors_) {
            const std::vector<std::string> all = Errors();
            ADD_FAILURE() << "the base project gave a message: "
                          << testing::PrintToString(std::vector<std::string>(all.begin() + errors_, all.end()));
            errors_ = all.size();
            return;
        }
        const Held before = Shot();

        // Typed.
        window->SetStatusText({});
        Type(t.box(Panel()), text, t.leave);
        // The panel left, as a person leaves it before the next command: a pair commits then.
        Panel().cboType().setFocus();
        QApplication::processEvents();
        const bool typedByMessage = Errors().size() > errors_;
        const bool typedRefused = !window->StatusText().isEmpty() || typedByMessage;
        std::string typedWhy = window->StatusText().toStdString();
        if (typedByMessage) {
            ASSERT_FALSE(Errors().empty());
            typedWhy = Errors().back();
        }
        errors_ = Errors().size();
        const Held typed = Shot();
        // The file loaded: the one the window saves with the text typed taken (so that what
        // the entry works out beside it is the window's), else the base project.
        std::string loadedFrom = baseBytes_;
        if (typedRefused) {
            EXPECT_EQ(Differences(before, typed), "") << "refused (" << typedWhy << ") but changed";
        } else {
            atBase_ = false;
            const std::string saved = Scratch("saved.rft");
            SaveProjectAs(saved);
            OpenLeft(saved);
            if (t.reach)
                t.reach(*this);
            if (Errors().size() > errors_) {
                ASSERT_FALSE(Errors().empty());
                ADD_FAILURE() << "the value typed was saved as a file that does not open: " << Errors().back()
                              << "\n" << ReadBytes(saved);
            }
            errors_ = Errors().size();
            EXPECT_EQ(Differences(typed, Shot()), "") << "the value typed did not come back after Save As and Open";
            loadedFrom = ReadBytes(saved);
        }

        // Loaded.
        const std::string& inFile = written ? *written : text;
        if (t.companion)
            loadedFrom = WithoutKey(loadedFrom, t.companion);
        const std::optional<std::string> bytes = document::ProjectFileBytes(loadedFrom, {{t.key, inFile}});
        ASSERT_TRUE(bytes.has_value());
        const std::string edited = Scratch("edited.rft");
        WriteBytes(edited, *bytes);
        OpenLeft(edited);
        if (t.reach)
            t.reach(*this);
        const bool loadedRefused = Errors().size() > errors_;
        std::string loadedWhy;
        if (loadedRefused) {
            ASSERT_FALSE(Errors().empty());
            loadedWhy = Errors().back();
        }
        errors_ = Errors().size();
        if (t.numberKey && !IsNumber(inFile)) {
            // The file's own form: a number key holds a number, whatever typing makes of the text.
            EXPECT_EQ(loadedWhy, std::string("Load Rezude: 13 - Type mismatch (") + t.key + " = \"" + inFile + "\")");
            ++counts.notANumber;
            return;
        }
        if (loadedRefused && typedRefused && IsOverhangsCleared(loadedWhy)) {
            // A hip end too steep for equal overhangs: typing refuses it, a file (as earlier
            // programs saved it) opens with Make Overhangs Equal cleared, saying so.
            EXPECT_EQ(TypedReason(typedWhy, typedByMessage), document::kHipEndPastRidge);
            EXPECT_FALSE(State().Checked(document::Mark::mnuHipLayoutOverhangsEqual));
            ++counts.overhangsCleared;
            atBase_ = false;
            return;
        }
        if (loadedRefused && typedRefused && IsCutNotice(loadedWhy)) {
            // A figure no one can cut: typing refuses it, a file (as earlier programs saved it)
            // opens holding it, saying so in the typed refusal's words.
            EXPECT_EQ(loadedWhy, std::string(document::kLoadTitle) + ": " + TypedReason(typedWhy, typedByMessage) +
                                     "; " + figures::kCutNotShown);
            ++counts.cutNotices;
            atBase_ = false;
            return;
        }
        if (loadedRefused != typedRefused) {
            ADD_FAILURE() << (typedRefused ? "typing refused it (" + typedWhy + "), loading took it"
                                           : "typing took it, loading refused it (" + loadedWhy + ")")
                          << Differences(before, Shot());
            atBase_ = false;
            return;
        }
        if (loadedRefused) {
            lastTyped = TypedReason(typedWhy, typedByMessage);
            lastLoaded = LoadedReason(loadedWhy);
            JudgeReasons(t, inFile);
            return;
        }
        ++counts.taken;
        atBase_ = false;
        if (t.keptInFull)
            EXPECT_EQ(ValueOf(typed, t.keptInFull), ValueOf(Shot(), t.keptInFull)) << "typed and loaded show apart";
        else
            EXPECT_EQ(Differences(typed, Shot()), "") << "typed (left) and loaded (right) differ";
    }

    // Where both refuse, one cause gives one reason. The exceptions, each for its cause: a
    // number key's number past a Single is refused in the file's own form (error 6, as a
    // text that is no number is error 13); and the bay's solver refuses in its own words,
    // titled "Bay Dimensions" or the program's, what the load refuses in the words of the
    // bay's rule (the projection it would work out is not above 0, the hips cross; a bay of
    // 90 degrees typed with its projection standing as worked out, which a file holds given,
    // its back wider than its face).
    void JudgeReasons(const Target& t, const std::string& text)
    {
        if (t.numberKey && std::fabs(std::strtod(text.c_str(), nullptr)) > std::numeric_limits<float>::max()) {
            EXPECT_EQ(lastLoaded, std::string("Load Rezude: 6 - Overflow (") + t.key + " = \"" + text + "\")");
            ++counts.overflow;
            return;
        }
        if (std::string(t.roof) == "Bay Roof" && IsBaySolversWords(lastTyped, lastLoaded)) {
            ++counts.bayWords;
            return;
        }
        if (IsShallowTypedCrossingGiven(t, text)) {
            ++counts.shallowTypedCrossingGiven;
            return;
        }
        if (IsFlatTypedOverheightGiven(t, text)) {
            ++counts.flatTypedOverheightGiven;
            return;
        }
        EXPECT_EQ(lastTyped, lastLoaded) << "one cause, two reasons";
        ++counts.refused;
    }

    // The load's one message where it opens a hip end too steep for equal overhangs.
    static bool IsOverhangsCleared(const std::string& loaded)
    {
        return loaded.starts_with(std::string("Load Rezude: ") + document::kHipEndPastRidge +
                                  ", Make Overhangs Equal is cleared (");
    }

    // The load's one message where it opens a roof that holds a figure no one can cut.
    static bool IsCutNotice(const std::string& loaded)
    {
        const std::string tail = std::string("; ") + figures::kCutNotShown;
        return loaded.starts_with(std::string(document::kLoadTitle) + ": ") && loaded.ends_with(tail);
    }

    // A bay angle typed into the reopened base bay, whose projection stands as worked out,
    // works the projection out again from the face, back and new angle; the file loaded where
    // typing refused the angle is the base's with the angle alone replaced, and holds the
    // base's projection given. So one angle makes two bays, each refused for its own cause:
    // typed, the projection worked out, (back - face) / 2 x tan angle, less the ledger, is
    // shorter than the commons' seat at the default heel, depth x sqrt(1 + s^2) / (3 s) for
    // the rise s per unit run, though its hips stay apart (the back at least twice the side
    // wall, projection / sin angle); loaded, the projection given makes the hips cross. Each
    // figure is worked out here from the base's keys and the angle as its field shows it
    // (whole degrees metric, four places imperial).
    bool IsShallowTypedCrossingGiven(const Target& t, const std::string& text) const
    {
        if (std::string(t.roof) != "Bay Roof" || std::string(t.key) != "BayAngle" ||
            lastLoaded != document::kBayHipsCross || !lastTyped.starts_with("The common's seat ("))
            return false;
        const auto key = [this](const char* name) {
            return std::strtod(sparvik_test::ProjectValue(baseBytes_, name).c_str(), nullptr);
        };
        const double places = metric_ ? 1 : 1e4;
        const double angle = std::round(std::strtod(text.c_str(), nullptr) * places) / places;
        if (!(angle > 0 && angle < 90))
            return false;
        const double radians = angle * M_PI / 180;
        const double given = key("Projection"), face = key("Face"), back = key("Back");
        const double worked = (back - face) / 2 * std::tan(radians);
        const double rise = key("Slope") / (metric_ ? 1000 : 12);
        const double seat = key("Depth") * std::sqrt(1 + rise * rise) / (3 * rise);
        const auto crosses = [&](double projection) { return back < 2 * projection / std::sin(radians); };
        return worked - key("RidgeThickness") < seat && !crosses(worked) && crosses(given);
    }

    // A custom gambrel's lower rise typed keeps its spans; the file loaded holds the base's
    // heights, from which the load works the upper span out. So one rise makes two gambrels,
    // each refused for its own cause: typed, the bottom rezude's seat at its half heel, depth x
    // sqrt(1 + s^2) / (2 s) for the rise s per unit run, is longer than even its plan run
    // (lower span - upper span) / 2; loaded, the upper span the lower height gives, lower span -
    // 2 (height - heel) / s, is below 0. Each figure is worked out here from the base's keys and
    // the rise typed.
    bool IsFlatTypedOverheightGiven(const Target& t, const std::string& text) const
    {
        if (std::string(t.roof) != "Gambrel Roof" || std::string(t.key) != "LowerSlope" ||
            lastLoaded != document::kGambrelUpperSpanNegative || !lastTyped.starts_with("The bottom rezude's seat ("))
            return false;
        const controls::MzrConverter& converter = window->state().MzrConverter1;
        const auto length = [&](const char* name) {
            return converter.Mezur2Inch(sparvik_test::ProjectValue(baseBytes_, name));
        };
        const auto number = [this](const char* name) {
            return std::strtod(sparvik_test::ProjectValue(baseBytes_, name).c_str(), nullptr);
        };
        const double unitRun = metric_ ? 1000 : 12;
        const double typed = metric_ ? std::strtod(text.c_str(), nullptr) : converter.Mezur2Inch(text);
        const double s = typed / unitRun;
        if (!(s > 0) || number("HeelLocked") != 0 || number("SeatLocked") != 0)
            return false;
        const double lower = length("LowerSpan"), upper = length("UpperSpan");
        const double seat = number("Depth") * std::sqrt(1 + s * s) / (2 * s);
        const double upperGiven = lower - 2 * (length("LowerHeight") - number("Heel")) / s;
        return seat > (lower - upper) / 2 && upperGiven < 0;
    }

    // The bay solver's words and the load's for one cause.
    static bool IsBaySolversWords(const std::string& typed, const std::string& loaded)
    {
        static const std::regex projection(R"(^Not possible\.\.\. The projection would be .*!$)");
        if (std::regex_match(typed, projection))
            return loaded == document::kBayFaceNotNarrower;
        if (typed == "Not possible... Hip rezudes will cross!")
            return loaded == document::kBayHipsCross;
        if (typed == document::kBayRightAngleProjection)
            return loaded == document::kBayRightAngleBack;
        return false;
    }

    std::size_t errors_ = 0;
    // The reasons of the last text both refused, typed and loaded.
    std::string lastTyped, lastLoaded;
    // The texts compared: taken both ways, refused both ways for one reason, by a number key
    // as no number or past a Single, by the bay in the solver's words, a hip end too steep
    // for equal overhangs typed, opened with them cleared, a figure no one can cut typed,
    // opened saying so, and a bay angle whose projection worked out is too shallow for the
    // commons' seat typed, whose projection given crosses loaded, and a gambrel's lower rise too
    // flat for its bottom rezude's seat typed, whose heights give no upper span loaded.
    struct {
        long taken = 0, refused = 0, notANumber = 0, overflow = 0, bayWords = 0, overhangsCleared = 0, cutNotices = 0,
             shallowTypedCrossingGiven = 0, flatTypedOverheightGiven = 0;
    } counts;

private:
    bool metric_ = false;
    std::string started_;
    std::string base_;
    std::string baseBytes_;
    bool atBase_ = false;
};

QLineEdit* LengthBox(controls::MzrText& field)
{
    return field.findChild<QLineEdit*>();
}
QLineEdit* RightBox(QWidget& combo)
{
    return TypedLoaded::BoxesOf(combo).back();
}
QLineEdit* LeftBox(QWidget& combo)
{
    return TypedLoaded::BoxesOf(combo).front();
}

const Target kRun{"run", "Common Gable", "Span", true, false, nullptr, nullptr,
                  [](input::InputPanel& p) { return LengthBox(p.FtSpan(0)); }};
const Target kOverhang{"overhang", "Common Gable", "Overhang", true, false, nullptr, nullptr,
                       [](input::InputPanel& p) { return LengthBox(p.FtOverhang(0)); }};
const Target kLockedHeel{"locked heel", "Common Gable", "Heel", true, false,
                         [](TypedLoaded& d) {
                             if (d.Panel().chkHeel(0).Value() == 0)
                                 d.Panel().chkHeel(0).click();
                             QApplication::processEvents();
                         },
                         nullptr, [](input::InputPanel& p) { return LengthBox(p.FtHeel(0)); }, Qt::Key_Tab,
                         "FtHeel(0)"};
const Target kLockedSeat{"locked seat", "Common Gable", "Seat", true, false,
                         [](TypedLoaded& d) {
                             if (d.Panel().chkSeat(0).Value() == 0)
                                 d.Panel().chkSeat(0).click();
                             QApplication::processEvents();
                         },
                         nullptr, [](input::InputPanel& p) { return LengthBox(p.FtSeat(0)); }, Qt::Key_Tab,
                         "FtSeat(0)"};
const Target kDepth{"rezude depth", "Common Gable", "Depth", true, true, nullptr, nullptr,
                    [](input::InputPanel& p) { return RightBox(p.LWRezude(0)); }};
const Target kThickness{"rezude thickness", "Common Gable", "Thickness", true, true, nullptr, nullptr,
                        [](input::InputPanel& p) { return LeftBox(p.LWRezude(0)); }, Qt::Key_Return};
const Target kFasciaHeight{"fascia height", "Common Gable", "FasciaHeight", true, true, nullptr, nullptr,
                           [](input::InputPanel& p) { return RightBox(p.LWFascia(0)); }};
const Target kRearRun{"rear run", "Dual Slope", "Span2", true, false, nullptr,
                      [](TypedLoaded& d) { d.ClickRearTab(); },
                      [](input::InputPanel& p) { return LengthBox(p.FtSpan(1)); }};
const Target kRearOverhang{"rear overhang", "Dual Slope", "Overhang2", true, false, nullptr,
                           [](TypedLoaded& d) { d.ClickRearTab(); },
                           [](input::InputPanel& p) { return LengthBox(p.FtOverhang(1)); }};
const Target kHipRun{"hip run", "Hip", "Span", true, false, nullptr, nullptr,
                     [](input::InputPanel& p) { return LengthBox(p.FtSpan(0)); }};
// On a short hip (2', 600 mm), so that a layout at the least spacing, 1, draws in moments.
const Target kSpacing{"spacing", "Hip", "Spacing", false, false,
                      [](TypedLoaded& d) {
                          TypedLoaded::Type(LengthBox(d.Panel().FtSpan(0)), d.State().SlopeDenominator == 12 ? "2'" : "600",
                                            Qt::Key_Tab);
                          TypedLoaded::Type(LengthBox(d.Panel().FtOverhang(0)), "0", Qt::Key_Tab);
                      },
                      [](TypedLoaded& d) { d.ClickLayoutTab(); },
                      [](input::InputPanel& p) { return p.cboSpacing().lineEdit(); }};
const Target kAdditionRun{"addition's run", "Blind Valley", "Span2", false, false, nullptr, nullptr,
                          [](input::InputPanel& p) { return LengthBox(p.FtSpan(2)); }};
// A kneewall of 24" to begin with: a project with none opens with its box clear.
const Target kKneewall{"kneewall", "Common Gable", "Kneewall1", true, false,
                       [](TypedLoaded& d) {
                           if (d.Panel().chkKneewall(0).Value() == 0)
                               d.Panel().chkKneewall(0).click();
                           QApplication::processEvents();
                           TypedLoaded::Type(LengthBox(d.Panel().FtKneewall(0)), "24", Qt::Key_Tab);
                       },
                       nullptr, [](input::InputPanel& p) { return LengthBox(p.FtKneewall(0)); }};
const Target kUpperFascia{"upper fascia", "Gambrel Roof", "UpperFascia", false, true,
                          [](TypedLoaded& d) {
                              d.window->RunCommand(app::MenuItemByName("mnuGambrelWallSupportRaised", -1)->id);
                              QApplication::processEvents();
                          },
                          nullptr, [](input::InputPanel& p) { return p.FTUpperFascia().lineEdit(); }};
// The rise boxes whose text a project keeps: the blind valley's main roof, the custom gambrel's
// upper slope.
// Each left with Enter: Tab moves on to the run, still in the slope's box.
const Target kMainRise{"main roof's rise", "Blind Valley", "Slope2", false, false, nullptr, nullptr,
                       [](input::InputPanel& p) { return LeftBox(p.LWSlope(2)); }, Qt::Key_Return};
const Target kUpperRise{"gambrel's upper rise", "Gambrel Roof", "UpperSlope", false, false,
                        [](TypedLoaded& d) {
                            d.window->RunCommand(app::MenuItemByName("mnuGambrelCustom", -1)->id);
                            QApplication::processEvents();
                        },
                        nullptr, [](input::InputPanel& p) { return LeftBox(p.LWSlope(0)); }, Qt::Key_Return};

// The other fields a person types into, for the texts drawn at random.

// A box ticked (after the input page that shows it is clicked, on the dual slope's rear).
void Tick(input::CheckBox& box)
{
    if (box.Value() == 0)
        box.click();
    QApplication::processEvents();
}
void ChooseMenu(TypedLoaded& d, const char* item)
{
    d.window->RunCommand(app::MenuItemByName(item, -1)->id);
    QApplication::processEvents();
}
void Rear(TypedLoaded& d)
{
    d.ClickRearTab();
}
// A bay of projection 3' (700 mm), face 4' (1200 mm) and angle 45, the back worked out 4' + 2 x
// 3' = 10' (2600 mm), whichever of them is typed then.
// The projection holds the commons' seat at a new window's slope and default heel: at 1/12 on
// 1 1/2" x 7 1/4", 7.25 / 3 x sqrt(1 + 1/144) x 12 = 29.1" on 36" less the 1 1/2" ledger; at
// 100/1000 on 38 x 184, 184 / 3 x sqrt(1.01) / 0.1 = 616 mm on 700 less 38.
void CompleteBay(TypedLoaded& d)
{
    const bool metric = d.State().SlopeDenominator == 1000;
    TypedLoaded::Type(LengthBox(d.Panel().FtProjection()), metric ? "700" : "3'", Qt::Key_Tab);
    TypedLoaded::Type(LengthBox(d.Panel().FtFace()), metric ? "1200" : "4'", Qt::Key_Tab);
    TypedLoaded::Type(LengthBox(d.Panel().FtBayAngle()), "45", Qt::Key_Tab);
}

const std::vector<Target>& OtherTargets()
{
    using P = input::InputPanel;
    static const std::vector<Target> targets{
        {.what = "rise", .roof = "Common Gable", .key = "Slope", .numberKey = true,
         .box = [](P& p) { return LeftBox(p.LWSlope(0)); }, .leave = Qt::Key_Return, .field = Field::Rise,
         .companion = "Degrees0"},
        {.what = "fascia thickness", .roof = "Common Gable", .key = "FasciaThickness", .numberKey = true,
         .lumber = true, .box = [](P& p) { return LeftBox(p.LWFascia(0)); }, .leave = Qt::Key_Return},
        {.what = "ridge thickness", .roof = "Common Gable", .key = "RidgeThickness", .numberKey = true,
         .lumber = true, .box = [](P& p) { return LeftBox(p.LWRidge()); }, .leave = Qt::Key_Return},
        {.what = "ridge depth", .roof = "Common Gable", .key = "RidgeDepth", .numberKey = true, .lumber = true,
         .box = [](P& p) { return RightBox(p.LWRidge()); }},
        {.what = "rear rise", .roof = "Dual Slope", .key = "Slope2", .numberKey = true, .reach = Rear,
         .box = [](P& p) { return LeftBox(p.LWSlope(1)); }, .leave = Qt::Key_Return, .field = Field::Rise,
         .companion = "Degrees1"},
        {.what = "rear locked heel", .roof = "Dual Slope", .key = "Heel2", .numberKey = true,
         .prepare = [](TypedLoaded& d) { Rear(d);
                                          Tick(d.Panel().chkHeel(1)); }, .reach = Rear,
         .box = [](P& p) { return LengthBox(p.FtHeel(1)); }, .keptInFull = "FtHeel(1)", .field = Field::Heel},
        {.what = "rear locked seat", .roof = "Dual Slope", .key = "Seat2", .numberKey = true,
         .prepare = [](TypedLoaded& d) { Rear(d);
                                          Tick(d.Panel().chkSeat(1)); }, .reach = Rear,
         .box = [](P& p) { return LengthBox(p.FtSeat(1)); }, .keptInFull = "FtSeat(1)", .field = Field::Seat},
        {.what = "rear kneewall", .roof = "Dual Slope", .key = "Kneewall2", .numberKey = true,
         .prepare =
             [](TypedLoaded& d) {
                 Rear(d);
                 Tick(d.Panel().chkKneewall(1));
                 TypedLoaded::Type(LengthBox(d.Panel().FtKneewall(1)), "24", Qt::Key_Tab);
             },
         .reach = Rear, .box = [](P& p) { return LengthBox(p.FtKneewall(1)); }, .field = Field::Kneewall},
        {.what = "rear rezude depth", .roof = "Dual Slope", .key = "Depth2", .numberKey = true, .lumber = true,
         .reach = Rear, .box = [](P& p) { return RightBox(p.LWRezude(1)); }},
        {.what = "rear fascia height", .roof = "Dual Slope", .key = "FasciaHeight2", .numberKey = true,
         .lumber = true, .reach = Rear, .box = [](P& p) { return RightBox(p.LWFascia(1)); }},
        {.what = "rear rezude thickness", .roof = "Dual Slope", .key = "Thickness2", .numberKey = true,
         .lumber = true, .reach = Rear, .box = [](P& p) { return LeftBox(p.LWRezude(1)); }, .leave = Qt::Key_Return},
        {.what = "rear fascia thickness", .roof = "Dual Slope", .key = "FasciaThickness2", .numberKey = true,
         .lumber = true, .reach = Rear, .box = [](P& p) { return LeftBox(p.LWFascia(1)); }, .leave = Qt::Key_Return},
        {.what = "hip end rise", .roof = "Hip", .key = "HipEndSlope", .numberKey = true,
         .box = [](P& p) { return LeftBox(p.LWSlope(2)); }, .leave = Qt::Key_Return, .field = Field::Rise,
         .companion = "Degrees2"},
        {.what = "hip thickness", .roof = "Hip", .key = "HipValThickness", .numberKey = true, .lumber = true,
         .box = [](P& p) { return LeftBox(p.LWHipVal()); }, .leave = Qt::Key_Return},
        {.what = "valley depth", .roof = "Valley", .key = "HipValDepth", .numberKey = true, .lumber = true,
         .box = [](P& p) { return RightBox(p.LWHipVal()); }},
        {.what = "main run", .roof = "Unequal Span Valley", .key = "Span2", .numberKey = true,
         .box = [](P& p) { return LengthBox(p.FtSpan(2)); }, .field = Field::Run},
        {.what = "main rise", .roof = "Blind Valley", .key = "Slope2", .numberKey = false,
         .box = [](P& p) { return LeftBox(p.LWSlope(2)); }, .leave = Qt::Key_Return, .field = Field::Rise,
         .companion = "Degrees2"},
        {.what = "bay projection", .roof = "Bay Roof", .key = "Projection", .numberKey = true,
         .box = [](P& p) { return LengthBox(p.FtProjection()); }, .field = Field::BayLength},
        {.what = "bay face", .roof = "Bay Roof", .key = "Face", .numberKey = true, .prepare = CompleteBay,
         .box = [](P& p) { return LengthBox(p.FtFace()); }, .field = Field::BayLength},
        {.what = "bay back", .roof = "Bay Roof", .key = "Back", .numberKey = true,
         .box = [](P& p) { return LengthBox(p.FtBack()); }, .field = Field::BayLength},
        {.what = "bay angle", .roof = "Bay Roof", .key = "BayAngle", .numberKey = true, .prepare = CompleteBay,
         .box = [](P& p) { return LengthBox(p.FtBayAngle()); }, .field = Field::BayAngle},
        {.what = "dutch run", .roof = "Dutch Hip", .key = "Projection", .numberKey = true,
         .box = [](P& p) { return LengthBox(p.FtSpan(2)); }, .field = Field::Run},
        {.what = "lower span", .roof = "Gambrel Roof", .key = "LowerSpan", .numberKey = false,
         .box = [](P& p) { return LengthBox(p.FtSpan(0)); }, .field = Field::Run},
        {.what = "upper span", .roof = "Gambrel Roof", .key = "UpperSpan", .numberKey = false,
         .prepare = [](TypedLoaded& d) { ChooseMenu(d, "mnuGambrelCustom"); },
         .box = [](P& p) { return LengthBox(p.FtSpan(2)); }, .field = Field::Run},
        {.what = "upper height", .roof = "Gambrel Roof", .key = "UpperHeight", .numberKey = false,
         .prepare = [](TypedLoaded& d) { ChooseMenu(d, "mnuGambrelCustom"); },
         .box = [](P& p) { return LengthBox(p.FtRidge(0)); }, .field = Field::GambrelHeight},
        {.what = "lower height", .roof = "Gambrel Roof", .key = "LowerHeight", .numberKey = false,
         .prepare = [](TypedLoaded& d) { ChooseMenu(d, "mnuGambrelCustom"); },
         .box = [](P& p) { return LengthBox(p.FtRidge(1)); }, .field = Field::GambrelHeight},
        {.what = "upper rise", .roof = "Gambrel Roof", .key = "UpperSlope", .numberKey = false,
         .prepare = [](TypedLoaded& d) { ChooseMenu(d, "mnuGambrelCustom"); },
         .box = [](P& p) { return LeftBox(p.LWSlope(0)); }, .leave = Qt::Key_Return, .field = Field::Rise,
         .companion = "Degrees0"},
        {.what = "lower rise", .roof = "Gambrel Roof", .key = "LowerSlope", .numberKey = false,
         .prepare = [](TypedLoaded& d) { ChooseMenu(d, "mnuGambrelCustom"); },
         .box = [](P& p) { return LeftBox(p.LWSlope(2)); }, .leave = Qt::Key_Return, .field = Field::Rise,
         .companion = "Degrees2"},
    };
    return targets;
}

// The random texts' field of a key (the first, where two roofs share the key).
const Target& TargetOf(const char* key)
{
    return *std::find_if(OtherTargets().begin(), OtherTargets().end(),
                         [key](const Target& t) { return std::string(t.key) == key; });
}

// ---- the cases found by hand --------------------------------------------------------------------

// At a bound a value is rounded to the unit shown before the rule is applied, typed and
// loaded alike: a depth of 100.0001" (shows 100"), a metric run of -1e-3 mm or -1e-30 (shows
// 0) and a locked heel of -1/32" (shows 0) are each taken as they show, either way: 100", 0,
// 0. A length given as text, 40,000cm, shows 1312'-4 1/16" (15748.0315") typed and loaded,
// and a load keeps no text and no 1/32" behind it.
TEST_F(TypedLoaded, AtABoundTheValueIsJudgedAsItShowsEitherWay)
{
    struct Case {
        const Target* target;
        bool metric;
        const char* text;
    };
    const Case cases[] = {
        {&kDepth, false, "100.0001"},      {&kDepth, false, "0.03"},           {&kRun, false, "100000.03"},
        {&kOverhang, false, "-0.0312"},    {&kRearRun, false, "-1e-30"},       {&kAdditionRun, false, "-0.03"},
        {&kAdditionRun, false, "40,000cm"}, {&kSpacing, false, "0.99"},        {&kLockedHeel, false, "-0.03125"},
        {&kLockedSeat, false, "-0.03125"}, {&kDepth, true, "2540.4"},          {&kRun, true, "-1e-3 mm"},
        {&kRun, true, "-1e-30"},           {&kRun, true, "10000000.4"},        {&kAdditionRun, true, "-1e-3 mm"},
        {&kSpacing, true, "0.4"},
    };
    for (const Case& c : cases) {
        StartTarget(*c.target, c.metric);
        Compare(*c.target, c.text,
                std::string(c.target->what) + (c.metric ? " (mm): " : ": ") + c.text);
    }
}

// Past the longest lengths nothing is taken that a file cannot hold to the unit shown: a
// kneewall of 87135'-0 1/2" (1045620.5") would be saved as 1045620 and reopen as 87135'-0"; a
// metric rear run of 10905515 would show 10905520 mm and be saved as 1.090552E+07. Both are
// refused, typed and loaded.
TEST_F(TypedLoaded, PastTheLongestLengthsNothingIsTakenThatAFileCannotHold)
{
    struct Case {
        const Target* target;
        bool metric;
        const char* text;
    };
    const Case cases[] = {
        {&kKneewall, false, "87135'-0 1/2\""}, {&kKneewall, false, "1045620"}, {&kRun, false, "100000.04"},
        {&kRearRun, true, "10905515"},         {&kRearRun, true, "1.090552E+07"},
    };
    for (const Case& c : cases) {
        StartTarget(*c.target, c.metric);
        Compare(*c.target, c.text, std::string(c.target->what) + (c.metric ? " (mm): " : ": ") + c.text);
    }
    // Refused on the status line where it is typed.
    StartTarget(kKneewall, false);
    window->SetStatusText({});
    TypeLength(Panel().FtKneewall(0), "87135'-0 1/2\"");
    EXPECT_EQ(window->StatusText().toStdString(),
              "That kneewall is too long to be worked to the sixteenth or the millimetre: the kneewall was not changed.");
}

// The same for the loaded state: the values above as they are taken. The 8'-4" rezude on a
// slope of 3/12, whose common seats within its run: its default heel, 2/3 of the plumb cut
// 100 sqrt(1 + 0.25^2) = 103.078", leaves a seat of (103.078 / 3) / 0.25 = 137.44" within the
// run of 144" less half the 1 1/2" ridge, 143.25" (at the default 1/12 it would be
// (100 / 3) x 1.003466 x 12 = 401.4").
TEST_F(TypedLoaded, AtABoundTheValueTakenIsTheOneShown)
{
    StartTarget(kDepth, false);
    TypeSlope(Panel().LWSlope(0), "3", "12");
    ASSERT_EQ(R1().Slope(), 3.0f);
    Type(RightBox(Panel().LWRezude(0)), "100.0001", Qt::Key_Tab);
    EXPECT_EQ(R1().Depth(), 100.0f);
    const std::string file = Scratch("depth.rft");
    WriteBytes(file, "[Settings]\r\nUnits=0\r\nRezudeType=0\r\nSlope=3\r\nDepth=100.0001\r\n");
    OpenProject(file);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_EQ(R1().Depth(), 100.0f);
    EXPECT_EQ(Panel().LWRezude(0).RightText().toStdString(), "8'-4\"");

    // A locked heel of -1/32" shows as 0 and is a heel of 0 (which takes the overhang away),
    // not a negative heel (which gives the default heel, 2/3 of the plumb cut).
    WriteBytes(file, "[Settings]\r\nUnits=0\r\nRezudeType=0\r\nHeelLocked=1\r\nHeel=-0.03125\r\n");
    OpenProject(file);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_EQ(R1().Heel(), 0.0f);
    EXPECT_EQ(R1().Overhang(), 0.0f);
}

// A metric rise of 0.99 over 1000 shows as 1 and is the flattest rise either way: the blind
// valley's addition so is taken typed and loaded alike, not refused loaded for its 0.99 ("A
// slope cannot rise less than 1/1000 of its run").
TEST_F(TypedLoaded, AMetricRiseOfLessThanAThousandthThatShowsAsOne)
{
    Start();
    window->RunCommand(kSettingsMetric);
    ChooseRoof("Blind Valley");
    // A span of 80 m: at a rise of 1/1000 the valley plates, 38 sqrt(1 + 0.1^2) = 38.19 plumb on
    // the main roof of 100/1000, take 1000 x 38.19 / 1 = 38190 of the jacks' run at each side,
    // and the jacks need more than twice that and half the ridge.
    TypeLength(Panel().FtSpan(0), "80000");
    TypeSlope(Panel().LWSlope(0), "0.99", "1000");
    EXPECT_EQ(R1().Slope(), 1.0f);
    const std::string path = Scratch("flat.rft");
    SaveProjectAs(path);
    const std::string saved = ReadBytes(path);
    ASSERT_NE(saved.find("\r\nSlope=1\r\n"), std::string::npos) << saved;
    std::string edited = saved;
    edited.replace(edited.find("\r\nSlope=1\r\n"), 11, "\r\nSlope=0.99\r\n");
    WriteBytes(path, edited);
    TypeSlope(Panel().LWSlope(0), "500", "1000");
    OpenProject(path);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_EQ(R1().Slope(), 1.0f);
    // 0.49 shows as 0: no slope, typed or loaded.
    edited.replace(edited.find("\r\nSlope=0.99\r\n"), 14, "\r\nSlope=0.49\r\n");
    WriteBytes(path, edited);
    OpenProject(path);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Load Rezude: A slope needs a rise other than 0, can't load rezude "
                                                 "(Slope = \"0.49\")"});
    window->SetStatusText({});
    TypeSlope(Panel().LWSlope(0), "0.49", "1000");
    EXPECT_EQ(window->StatusText().toStdString(), "A slope needs a rise other than 0: the slope was not changed.");
    EXPECT_EQ(R1().Slope(), 1.0f);
}

// A file's number holds only a number: Span2=10ft (which a leading-number read takes as a rear
// run of 10"), Span=12'-6" (12"), Overhang=3,5 (3"), Depth=12abc (12") are each refused, naming
// the key and the value, and the roof open before stays.
TEST_F(TypedLoaded, AKeyWrittenAsANumberRefusesAnyOtherText)
{
    struct Case {
        const char* roof;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"Dual Slope", "Span2", "10ft"}, {"Common Gable", "Span", "12'-6\""}, {"Common Gable", "Overhang", "3,5"},
        {"Common Gable", "Depth", "12abc"}, {"Common Gable", "Kneewall1", "12D3"}, {"Common Gable", "Span", "9.99d-45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.text);
        Start();
        ChooseRoof(c.roof);
        const std::string path = Scratch("number.rft");
        SaveProjectAs(path);
        TypeLength(Panel().FtSpan(0), "20'");
        const float span = R1().Span();
        const auto bytes = document::ProjectFileBytes(ReadBytes(path), {{c.key, c.text}});
        ASSERT_TRUE(bytes.has_value());
        WriteBytes(path, *bytes);
        const std::size_t before = Errors().size();
        OpenProject(path);
        ASSERT_EQ(Errors().size(), before + 1);
        ASSERT_FALSE(Errors().empty());
        EXPECT_EQ(Errors().back(), std::string("Load Rezude: 13 - Type mismatch (") + c.key + " = \"" + c.text + "\")");
        EXPECT_EQ(R1().Span(), span) << "a refused file changed the roof";
    }
}

// Exponents read one way: a "D" is none. 12D3 and 9.99d-45 are no length typed and no number
// in a file (an exponent read as "D" would make 12D3 12000" typed into a metric field and
// 12000 loaded); 12E3 is 12000 mm either way.
TEST_F(TypedLoaded, AnExponentIsReadOneWay)
{
    const std::string notALength = "That is not a length: the run was not changed.";
    for (const char* text : {"12D3", "12d3", "9.99d-45", "1D2'"}) {
        StartTarget(kRun, true);
        const float span = R1().Span();
        window->SetStatusText({});
        TypeLength(Panel().FtSpan(0), text);
        EXPECT_EQ(window->StatusText().toStdString(), notALength) << text;
        EXPECT_EQ(R1().Span(), span) << text;
        Compare(kRun, text, std::string("metric run: ") + text);
    }
    StartTarget(kRun, true);
    TypeLength(Panel().FtSpan(0), "12E3");
    EXPECT_EQ(R1().Span(), 12000.0f);
    Compare(kRun, "12E3", "metric run: 12E3");
    StartTarget(kAdditionRun, true);
    Compare(kAdditionRun, "12D3", "addition's run: 12D3");
}

// Where the locale writes a decimal comma (German), the comma is the decimal mark of every
// length text and a point groups thousands, so a point that groups no three digits, follows a
// first group of 0 or stands before any digit was meant as the decimal mark, and so was any
// point in a feet-and-inches form. Read otherwise, 300.5 typed into a metric overhang became
// 300.5" (7633 mm), 12.5 318 mm and 0.125 3 mm; a metric bay angle of 0.125 3 degrees; an
// imperial 0.125 1/8"; and 1.250" 1 1/4" beside the 1250" of 1.250. Typed, each is refused
// with the reason that names the mark; a length written with the comma and a point that
// groups the thousands of a plain number are taken. A file holds its numbers with a point in
// every locale, as a save writes them, and is read so: where a file keeps the field's text,
// the text with a point (300.5, 1250, 5'6.5") opens as the one typed with the comma (300,5,
// 1.250, 5'6,5"). By hand: 3650,5 shows 3650 (the half to the even millimetre), 1.250 is
// 1250 mm, 12,5 is 12 1/2", 5'6,5" is 5'-6 1/2", 1'-2,5" is 1'-2 1/2", 2,5" is 2 1/2".
TEST_F(TypedLoaded, ANumberTextInADecimalCommaLocaleIsReadOneWay)
{
    sparvik_test::GermanNumbers german;
    if (!german.Available())
        GTEST_SKIP() << "no German locale";
    const std::string point = "Use a comma for the decimals (a point only groups thousands)";
    const Target& lowerSpan = TargetOf("LowerSpan");
    const Target& upperHeight = TargetOf("UpperHeight");
    // The fields whose text a file keeps: typed against loaded, the file holding the length
    // with a point.
    struct Case {
        const Target* target;
        bool metric;
        const char* text;
        const char* inFile;  // the length as a file holds it
        const char* comma;   // where typing refuses the point, the same length with the comma
    };
    const Case cases[] = {
        {&kAdditionRun, true, "300.5", "300.5", "300,5"},
        {&kAdditionRun, true, "0.125", "0.125", "0,125"},
        {&kAdditionRun, true, "-.5", "-.5", "-,5"},
        {&kAdditionRun, true, "12.5 mm", "12.5 mm", "12,5 mm"},
        {&kAdditionRun, false, "0.125", "0.125", "0,125"},
        {&lowerSpan, true, "3650.5000", "3650.5000", "3650,5000"},
        {&upperHeight, false, "00.125", "00.125", "00,125"},
        {&kUpperFascia, true, "12.5", "12.5", "12,5"},
        {&kMainRise, false, "0.125", "0.125", "0,125"},
        {&kMainRise, true, "634.5", "634.5", "634,5"},
        {&kSpacing, true, "400.5", "400.5", "400,5"},
        {&kAdditionRun, false, "5'6.5\"", "5'6.5\"", "5'6,5\""},
        {&kAdditionRun, false, "1.250\"", "1.250\"", "1,250\""},
        {&kAdditionRun, true, "2.5\"", "2.5\"", "2,5\""},
        {&lowerSpan, false, "6.5 1/2", "6.5 1/2", "6,5 1/2"},
        {&kSpacing, false, "19.2\"", "19.2\"", "19,2\""},
        {&kAdditionRun, true, "3650,5", "3650.5", nullptr},
        {&kAdditionRun, true, "1.250", "1250", nullptr},
        {&kAdditionRun, false, "12,5", "12.5", nullptr},
        {&kAdditionRun, false, "5'6,5\"", "5'6.5\"", nullptr},
        {&kAdditionRun, false, "1'-2,5\"", "1'-2.5\"", nullptr},
        {&kAdditionRun, true, "2,5\"", "2.5\"", nullptr},
        {&kMainRise, false, "9,5", "9.5", nullptr},
        {&kSpacing, false, "19,2\"", "19.2\"", nullptr},
    };
    for (const Case& c : cases) {
        const std::string trace = std::string(c.target->what) + (c.metric ? " (mm): " : ": ") + c.text;
        SCOPED_TRACE(trace);
        StartTarget(*c.target, c.metric);
        ASSERT_EQ(State().MzrConverter1.LocaleDecimalMark(), ',');
        if (c.comma) {
            // Typed with the point: refused for the mark, the field as it was.
            if (c.target->reach)
                c.target->reach(*this);
            window->SetStatusText({});
            Type(c.target->box(Panel()), c.text, c.target->leave);
            Panel().cboType().setFocus();
            QApplication::processEvents();
            EXPECT_EQ(TypedReason(window->StatusText().toStdString(), false), point);
            EXPECT_EQ(Errors().size(), errors_);
        }
        // Typed with the mark that reads it, against the file's text with a point.
        Compare(*c.target, c.comma ? c.comma : c.text, trace, std::string(c.inFile));
        EXPECT_EQ(lastTyped, lastLoaded);
    }
    // The fields whose key a file writes as a number, with the file's own point (which the
    // file reads so in every locale): typed only, refused on the status line.
    struct Typed {
        bool metric;
        const char* text;
        std::function<controls::MzrText&(input::InputPanel&)> field;
        const char* what;
    };
    const auto overhang = [](input::InputPanel& p) -> controls::MzrText& { return p.FtOverhang(0); };
    const auto bayAngle = [](input::InputPanel& p) -> controls::MzrText& { return p.FtBayAngle(); };
    const Typed typed[] = {
        {true, "300.5", overhang, "overhang"}, {true, "12.5", overhang, "overhang"},
        {true, "0.125", overhang, "overhang"}, {false, "0.125", overhang, "overhang"},
        {true, "0.125", bayAngle, "bay angle"},
    };
    for (const Typed& c : typed) {
        const std::string trace = std::string(c.what) + (c.metric ? " (mm): " : ": ") + c.text;
        SCOPED_TRACE(trace);
        const bool bay = std::string(c.what) == "bay angle";
        StartTarget(bay ? TargetOf("BayAngle") : kOverhang, c.metric);
        controls::MzrText& field = c.field(Panel());
        const double before = field.Value();
        const std::string shown = field.Text().toStdString();
        window->SetStatusText({});
        TypeLength(field, c.text);
        EXPECT_EQ(window->StatusText().toStdString(), point + ": the " + c.what + " was not changed.");
        EXPECT_EQ(field.Value(), before);
        EXPECT_EQ(field.Text().toStdString(), shown);
    }
    // The comma's lengths as the overhang takes them, by hand: 12 + 2.5 = 14.5", 66.5", 2.5".
    const struct {
        const char* text;
        float inches;
        const char* shown;
    } taken[] = {
        {"1'-2,5\"", 14.5f, "1'-2 1/2\""},
        {"5'6,5", 66.5f, "5'-6 1/2\""},
        {"2,5\"", 2.5f, "2 1/2\""},
    };
    StartTarget(kOverhang, false);
    for (const auto& c : taken) {
        SCOPED_TRACE(c.text);
        window->SetStatusText({});
        TypeLength(Panel().FtOverhang(0), c.text);
        EXPECT_EQ(window->StatusText().toStdString(), "");
        EXPECT_EQ(R1().Overhang(), c.inches);
        EXPECT_EQ(Panel().FtOverhang(0).Text().toStdString(), c.shown);
    }
    window->close();
    window.reset();
}

// The blanks round a spacing are no part of it, typed or loaded: a file's read drops them, so
// the box shows and saves the text a file gives back. Spacing="  12"  " (quoted, its blanks
// kept by the read) and the same text typed both show 12", and a project saved, opened and
// saved again gives the same bytes.
TEST_F(TypedLoaded, ABlankRoundASpacingIsNoPartOfIt)
{
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        StartTarget(kSpacing, metric, true);
        const std::string project = Scratch("spacing.rft");
        SaveProjectAs(project);
        kSpacing.reach(*this);
        Type(kSpacing.box(Panel()), "  12\"  ", Qt::Key_Tab);
        EXPECT_EQ(Panel().cboSpacing().Text().toStdString(), "12\"") << "typed";
        EXPECT_EQ(State().Rezude1->spacing(), metric ? 304.8f : 12.0f) << "typed";

        std::string bytes = ReadBytes(project);
        const std::size_t at = bytes.find("\r\nSpacing=");
        ASSERT_NE(at, std::string::npos);
        bytes.replace(at, bytes.find("\r\n", at + 2) - at, "\r\nSpacing=\"  12\"  \"");
        WriteBytes(project, bytes);
        OpenProject(project);
        kSpacing.reach(*this);
        EXPECT_EQ(Panel().cboSpacing().Text().toStdString(), "12\"") << "loaded";
        EXPECT_EQ(State().Rezude1->spacing(), metric ? 304.8f : 12.0f) << "loaded";
        const std::string saved = Scratch("spacing-saved.rft");
        SaveProjectAs(saved);
        const std::string once = ReadBytes(saved);
        EXPECT_NE(once.find("\r\nSpacing=12\"\r\n"), std::string::npos) << once;
        OpenProject(saved);
        SaveProjectAs(saved);
        EXPECT_EQ(FirstDifference(once, ReadBytes(saved)), "");
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

// A spacing with its mark stays as typed, so it is judged as the number written, typed as
// loaded, not as the Single the layouts step by: 10000000.3 mm is a Single of 10^7 (one unit
// apart there, 2^23 to 2^24), which typing took and a file saved with it refused. The bounds
// by hand: at most 100000" or 10^7 mm, at least 1" or 1 mm; 100000.003" and 0.99999999" are
// Singles of 100000 and 1 (units of 1/128 and 2^-24 there), as are 0.99999999 mm and
// 9999999.7 mm of 1 and 10^7.
TEST_F(TypedLoaded, ASpacingIsJudgedAsTheNumberItsBoxShows)
{
    const std::string tooLong = "That spacing is too long to be worked to the sixteenth or the millimetre: the spacing "
                                "was not changed.";
    const std::string tooShort = "The rezude spacing cannot be less than 1\" (1 mm): the spacing was not changed.";
    struct Case {
        bool metric;
        const char* text;
        std::string refusal; // empty where it is taken
    };
    const Case cases[] = {
        {true, "10000000.3 mm", tooLong}, {true, "9999999.7 mm", ""},   {true, "10000000 mm", ""},
        {true, "0.99999999 mm", tooShort}, {true, "1.0000001 mm", ""},  {false, "100000.003\"", tooLong},
        {false, "99999.997\"", ""},        {false, "0.99999999\"", tooShort}, {false, "1.0000001\"", ""},
    };
    for (const Case& c : cases) {
        const std::string trace = std::string(c.metric ? "metric: " : "imperial: ") + c.text;
        SCOPED_TRACE(trace);
        StartTarget(kSpacing, c.metric, true);
        Compare(kSpacing, c.text, trace);
        // Refused on the status line where it is typed, as a spacing too long is.
        StartTarget(kSpacing, c.metric, true);
        kSpacing.reach(*this);
        window->SetStatusText({});
        Type(kSpacing.box(Panel()), c.text, Qt::Key_Tab);
        EXPECT_EQ(window->StatusText().toStdString(), c.refusal);
    }
}

// A rise box reads its text as a length, whole or not at all, typed as loaded: 22 ft 2 in,
// 10 m 296 mm and 12,5 are refused (a leading-number read would take them as 22, 10 mm and
// 12), and 25% left with Tab is 25% of the run, not 25; each rise below is one reading either
// way. By hand: 148cm is
// 148 / 2.54 = 58.2677", 6'-2.424" is 74.424", 25% of a run of 12 is 3.
TEST_F(TypedLoaded, ARiseTextIsReadWholeOrRefused)
{
    struct Case {
        const char* text;
        const char* refused; // the status line; null where taken
        double rise;
    };
    const Case cases[] = {
        {"22 ft 2 in", "That is not a length: the slope was not changed.", 0},
        {"10 m 296 mm", "That is not a length: the slope was not changed.", 0},
        {"12,5", "Use a point for the decimals (a comma only groups thousands): the slope was not changed.", 0},
        {"148cm", nullptr, 58.2677},
        {"6'-2.424\"", nullptr, 74.424},
        {"25%", nullptr, 3},
    };
    // The blind valley's addition at 12/12: at the 1/12 a new window starts it with, valley
    // plates on a main roof of 58.2677/12 (1.5 sqrt(1 + 4.856^2) = 7.43 plumb) would take
    // 12 x 7.43 / 1 = 89.2 of each jack's run, more than half the span of 12'.
    Target mainRise = kMainRise;
    mainRise.prepare = [](TypedLoaded& d) { d.TypeSlope(d.Panel().LWSlope(0), "12", "12"); };
    for (const Target* t : {static_cast<const Target*>(&mainRise), &kUpperRise}) {
        const int index = t == &mainRise ? 2 : 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(t->what) + ": " + c.text);
            StartTarget(*t, false);
            const double before = Panel().LWSlope(index).LeftValue();
            window->SetStatusText({});
            Type(t->box(Panel()), c.text, t->leave);
            EXPECT_EQ(window->StatusText().toStdString(), c.refused ? c.refused : "");
            EXPECT_NEAR(Panel().LWSlope(index).LeftValue(), c.refused ? before : c.rise, 1e-4);
            Compare(*t, c.text, std::string(t->what) + ": " + c.text);
        }
    }
}

// An upper fascia higher than the rezude is deep loaded (97" on a 7 1/4" depth, 300 mm on 184)
// while typing refused it; and the message named a limit equal to the height refused, "(89)"
// while the box held 89, on a depth of 88.9 mm (a 2x4's 3 1/2"). Both compare the height and
// the depth as their boxes show them.
TEST_F(TypedLoaded, AnUpperFasciaWithinTheRezudesDepth)
{
    struct Case {
        bool metric;
        const char* height;
        const char* depth; // the depth typed, as the base project saves it
        const char* reason; // null where the height is taken
    };
    const Case cases[] = {
        {false, "97\"", "7 1/4", "The upper fascia height must be between 0 and the rezude depth (7 1/4\")"},
        {true, "300", "184", "The upper fascia height must be between 0 and the rezude depth (184)"},
        {false, "7.26", "7 1/4", nullptr}, // 7 1/4" as shown
        {false, "-0.03", "7 1/4", nullptr}, // 0 as shown
        {true, "89.4", "89", nullptr},     // 89 as shown
        {true, "89.5", "89", "The upper fascia height must be between 0 and the rezude depth (89)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.height) + " on " + c.depth);
        Target t = kUpperFascia;
        const std::string depth = c.depth;
        t.prepare = [depth](TypedLoaded& d) {
            kUpperFascia.prepare(d);
            Type(RightBox(d.Panel().LWRezude(0)), depth, Qt::Key_Tab);
        };
        StartTarget(t, c.metric);
        const std::size_t before = Errors().size();
        Type(Panel().FTUpperFascia().lineEdit(), c.height, Qt::Key_Tab);
        if (c.reason) {
            ASSERT_GT(Errors().size(), before) << "refused without a message";
            ASSERT_FALSE(Errors().empty());
            EXPECT_EQ(Errors().back(), std::string("Upper Fascia: ") + c.reason + ".");
        } else
            EXPECT_EQ(Errors().size(), before) << testing::PrintToString(Errors());
        errors_ = Errors().size();
        Compare(t, c.height, std::string("upper fascia ") + c.height);
        if (c.reason) {
            ASSERT_FALSE(Errors().empty());
            EXPECT_EQ(Errors().back().rfind(std::string("Load Rezude: ") + c.reason +
                                                ", can't load rezude (UpperFascia = \"",
                                            0),
                      0u)
                << Errors().back();
        }
    }
    // A rezude made shallower than the upper fascia brings the fascia down to its depth: a
    // project holding it higher opens no more.
    StartTarget(kUpperFascia, false, true);
    Type(Panel().FTUpperFascia().lineEdit(), "7 1/4", Qt::Key_Tab);
    ASSERT_EQ(Panel().FTUpperFascia().Text().toStdString(), "7 1/4\"");
    Type(RightBox(Panel().LWRezude(0)), "3 1/2", Qt::Key_Tab);
    ASSERT_EQ(R1().Depth(), 3.5f);
    EXPECT_EQ(Panel().FTUpperFascia().Text().toStdString(), "3 1/2\"");
    const std::string shallow = Scratch("shallow.rft");
    SaveProjectAs(shallow);
    const std::size_t saved = Errors().size();
    OpenProject(shallow);
    EXPECT_EQ(Errors().size(), saved) << testing::PrintToString(Errors());
    EXPECT_EQ(Panel().FTUpperFascia().Text().toStdString(), "3 1/2\"");
    EXPECT_EQ(R1().Depth(), 3.5f);
    errors_ = Errors().size();

    // A depth of 88.9 mm shows as 89: a height of 89 is within it.
    StartTarget(kUpperFascia, true);
    State().Rezude1->Depth(88.9f);
    const std::size_t before = Errors().size();
    Type(Panel().FTUpperFascia().lineEdit(), "89", Qt::Key_Tab);
    EXPECT_EQ(Errors().size(), before) << testing::PrintToString(Errors());
    EXPECT_EQ(Panel().FTUpperFascia().Text().toStdString(), "89");
}

// A text refused typed and loaded is refused for one reason, each worked out by hand from the
// field's rule. Past the longest length (100000" or 10^7 mm) a length is too long whatever its
// sign: typing called -1e30 in a run too long, the load a negative run. A lumber size past it
// is more than 100" (2540 mm), the lumber's own bound, as 101" is: typing called 1e6 too long
// to be worked to the sixteenth, the load more than 100". A gambrel's upper fascia stands
// within its rezude's depth (7 1/4", 184 mm): the load refused 200" as more than 100" and -3"
// as less than 0. A run of -1e999 is past a Single: the load refuses it in the file's own form.
TEST_F(TypedLoaded, ARefusalHasOneReasonTypedAndLoaded)
{
    const std::string tooLong = " is too long to be worked to the sixteenth or the millimetre";
    const std::string bigBoard = "A lumber size cannot be more than 100\" (2540 mm)";
    const std::string fascia = "The upper fascia height must be between 0 and the rezude depth";
    const Target& rise = TargetOf("Slope");
    const Target& face = TargetOf("Face");
    const Target& rearThickness = TargetOf("Thickness2");
    const Target& lowerSpan = TargetOf("LowerSpan");
    struct Case {
        const Target* target;
        bool metric;
        const char* text;
        std::string reason;
        const char* depth = nullptr; // an upper fascia's rezude depth, typed first
    };
    const Case cases[] = {
        {&kRun, false, "-1e30", "That run" + tooLong},
        {&kRun, true, "-10000001", "That run" + tooLong},
        {&lowerSpan, false, "-100001'", "That run" + tooLong},
        {&kRearRun, true, "-2E+07", "That run" + tooLong},
        {&kOverhang, false, "-200000", "That overhang" + tooLong},
        {&kKneewall, false, "-2e6", "That kneewall" + tooLong},
        {&kLockedHeel, false, "-2e6", "That heel" + tooLong},
        {&face, false, "-1e30", "That bay dimension" + tooLong},
        {&rise, false, "-1e6", "A slope cannot rise more than 50 times its run"},
        {&rise, false, "-5", "A rise cannot be negative"},
        {&kDepth, false, "1e6", bigBoard},
        {&kDepth, false, "-1e6", bigBoard},
        {&kDepth, false, "101", bigBoard},
        {&kFasciaHeight, true, "3000000", bigBoard},
        {&rearThickness, true, "-30000000", bigBoard},
        {&rearThickness, true, "-3000000", "A lumber size must be greater than 0"},
        {&kThickness, false, "-2", "A lumber size must be greater than 0"},
        {&kUpperFascia, false, "200", fascia + " (7 1/4\")", "7 1/4"},
        {&kUpperFascia, false, "-3", fascia + " (7 1/4\")", "7 1/4"},
        {&kUpperFascia, true, "3000", fascia + " (184)", "184"},
        {&kUpperFascia, false, "1e6", "That height" + tooLong, "7 1/4"},
    };
    for (const Case& c : cases) {
        const std::string trace = std::string(c.target->what) + (c.metric ? " (mm): " : ": ") + c.text;
        SCOPED_TRACE(trace);
        Target t = *c.target;
        if (c.depth) {
            const std::string depth = c.depth;
            t.prepare = [depth](TypedLoaded& d) {
                kUpperFascia.prepare(d);
                Type(RightBox(d.Panel().LWRezude(0)), depth, Qt::Key_Tab);
            };
        }
        StartTarget(t, c.metric);
        Compare(t, c.text, trace);
        EXPECT_EQ(lastTyped, c.reason);
        EXPECT_EQ(lastLoaded, c.reason);
    }
    // Past a Single, in the file's own form.
    StartTarget(kRun, false);
    Compare(kRun, "-1e999", "run: -1e999");
    EXPECT_EQ(lastTyped, "That run" + tooLong);
    EXPECT_EQ(lastLoaded, "Load Rezude: 6 - Overflow (Span = \"-1e999\")");
}

// A hip's load gives its run field the focus before the run is put in: a length refused there
// next gave back the run the field held before the load (12'-0"), while the rezude kept the
// one loaded (20'); leaving the field again then took 12'. The field gives back the run loaded.
TEST_F(TypedLoaded, ARefusalAfterALoadGivesBackTheValueLoaded)
{
    Start();
    ChooseRoof("Hip");
    TypeLength(Panel().FtSpan(0), "20'");
    ASSERT_EQ(R1().Span(), 240.0f);
    const std::string path = Scratch("hip.rft");
    SaveProjectAs(path);
    TypeLength(Panel().FtSpan(0), "12'");
    ASSERT_EQ(R1().Span(), 144.0f);
    OpenProject(path);
    ASSERT_EQ(Errors(), std::vector<std::string>{});
    ASSERT_EQ(R1().Span(), 240.0f);
    window->SetStatusText({});
    for (const char* text : {"abc", "-2'", "0"}) {
        SCOPED_TRACE(text);
        Type(LengthBox(Panel().FtSpan(0)), text, Qt::Key_Tab);
        EXPECT_FALSE(window->StatusText().isEmpty()) << "taken";
        EXPECT_EQ(Panel().FtSpan(0).Text().toStdString(), "20'-0\"");
        EXPECT_EQ(R1().Span(), 240.0f);
        window->SetStatusText({});
    }
}

// A rise is used as its box shows it, typed or loaded: a file's rise of 55.089876 over 1000 is
// 55, as the same text typed is, and the seat worked out from it is 1117 mm either way (over
// the rise in full it would be 1115 mm). By hand, on a depth of 184 mm with the default heel (2/3 of the plumb
// cut): the plumb cut is 184 * sqrt(1 + 0.055^2) = 184.2782 mm, the seat a third of it over the
// slope, 61.4261 * 1000 / 55 = 1116.84 mm, shown 1117 mm (over 55.089876 it is 1115.03). An
// imperial 0.874189 over 12 is its box's 0.8742. A slope given as an angle keeps the rise
// worked out of the angle saved beside it: 27.43 degrees is 1000 * tan 27.43 = 519.01526, not
// the 519 its box shows.
TEST_F(TypedLoaded, ARiseLoadedIsUsedAsItsBoxShowsIt)
{
    struct Case {
        bool metric;
        const char* keys;
        float rise;        // the rise used, as worked out by hand
        double seat;       // the seat worked out from it (0: not looked at)
        const char* shown; // the seat's field
    };
    const Case cases[] = {
        {true, "Units=1\r\nSlope=55.089876\r\nDepth=184\r\n", 55.0f, 1116.84, "1117 mm"},
        {false, "Units=0\r\nSlope=0.874189\r\n", 0.8742f, 0, nullptr},
        {true, "Units=1\r\nSlope=519.0153\r\nDegrees0=27.43\r\n",
         static_cast<float>(1000 * std::tan(27.43 * M_PI / 180)), 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        StartTarget(kRun, c.metric);
        const std::string file = Scratch("rise.rft");
        WriteBytes(file, std::string("[Settings]\r\nRezudeType=0\r\n") + c.keys);
        OpenProject(file);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        errors_ = Errors().size();
        EXPECT_EQ(R1().Slope(), c.rise);
        if (c.shown) {
            EXPECT_NEAR(R1().Seat(), c.seat, 0.01);
            EXPECT_EQ(Panel().FtSeat(0).Text().toStdString(), c.shown);
        }
    }
    // Typed and loaded alike, on each rise a file keeps as a number.
    for (const Target& t : OtherTargets())
        if (t.field == Field::Rise && t.numberKey) {
            StartTarget(t, true);
            Compare(t, "55.089876", std::string(t.what) + " (mm): 55.089876");
            StartTarget(t, false);
            Compare(t, "0.874189", std::string(t.what) + ": 0.874189");
        }
}

// A gambrel's rise up to half a unit over the steepest shows as the steepest and is taken so,
// typed or loaded: 50000.4 over 1000 is 50000, which a file's check took in full and refused
// as steeper than 50 times the run.
TEST_F(TypedLoaded, AGambrelRiseIsJudgedAsItsBoxShowsIt)
{
    const Target& lowerRise = *std::find_if(OtherTargets().begin(), OtherTargets().end(),
                                            [](const Target& t) { return std::string(t.key) == "LowerSlope"; });
    for (const Target* t : {&kUpperRise, &lowerRise}) {
        StartTarget(*t, true);
        Compare(*t, "50000.4", std::string(t->what) + " (mm): 50000.4");
    }
    // Loaded, the box shows the steepest (without the upper height saved beside the slope
    // before, which the load would take as typed after it, giving its slope back).
    StartTarget(kUpperRise, true);
    const std::string file = Scratch("steep.rft");
    SaveProjectAs(file);
    const auto bytes = document::ProjectFileBytes(WithoutKey(ReadBytes(file), "UpperHeight"), {{"UpperSlope", "50000.4"}});
    ASSERT_TRUE(bytes.has_value());
    WriteBytes(file, *bytes);
    OpenProject(file);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    EXPECT_EQ(Panel().LWSlope(0).LeftText().toStdString(), "50000");
    EXPECT_EQ(State().Rezude2->Slope(), 50000.0f);
}

// A rise box shows the text of the rise it holds, typed or loaded. An imperial box shows a
// rise to four places: 5.00001 is 5.0000 there, the rise 5, and a whole rise shows no places
// ("5", as 5 typed shows); 600.00004 likewise is the steepest imperial rise, 600 (50 x 12),
// shown "600". The gambrel's upper rise and the blind valley's main rise showed "5.0" and
// "600.0"; the common gable's shows "5" because its calculation writes its rise back.
TEST_F(TypedLoaded, ARiseBoxShowsTheTextOfTheRiseItHolds)
{
    const Target& rise = *std::find_if(OtherTargets().begin(), OtherTargets().end(),
                                       [](const Target& t) { return std::string(t.key) == "Slope"; });
    using Rezude = CRezude* (*)(TypedLoaded&);
    const Rezude first = [](TypedLoaded& d) { return d.State().Rezude1.get(); };
    // The gambrel's upper section is its second rezude.
    const Rezude second = [](TypedLoaded& d) { return d.State().Rezude2.get(); };
    const struct {
        const Target* target;
        int box;
        const char* text;
        const char* shown;
        double used;
        Rezude rezude; // the rezude whose slope the box gives (none: the box holds it)
    } cases[] = {
        {&rise, 0, "5.00001", "5", 5, first},
        {&kUpperRise, 0, "5.00001", "5", 5, second},
        {&kUpperRise, 0, "600.00004", "600", 600, second},
        {&kMainRise, 2, "5.00001", "5", 5, nullptr},
    };
    for (const auto& c : cases) {
        const std::string trace = std::string(c.target->what) + ": " + c.text;
        SCOPED_TRACE(trace);
        const auto expectShown = [&](const char* how) {
            EXPECT_EQ(Panel().LWSlope(c.box).LeftText().toStdString(), c.shown) << how;
            EXPECT_EQ(Panel().LWSlope(c.box).LeftValue(), c.used) << how;
            if (c.rezude) {
                EXPECT_EQ(c.rezude(*this)->Slope(), static_cast<float>(c.used)) << how;
            }
        };
        StartTarget(*c.target, false);
        window->SetStatusText({});
        Type(c.target->box(Panel()), c.text, c.target->leave);
        Panel().cboType().setFocus();
        QApplication::processEvents();
        EXPECT_EQ(window->StatusText().toStdString(), "");
        expectShown("typed");
        // Typed against loaded (the file the window saves, and the text written into its key).
        Compare(*c.target, c.text, trace);
        expectShown("loaded");
    }
}

// A custom gambrel's heights in a file are taken as typed ones are: the lower height works the
// upper span out, the upper height the upper slope. The load worked the heights out of the
// spans and slopes, and a height typing refuses (206" lower: the upper span would be negative;
// 1000' upper: steeper than 50 times the run; none: no rise) opened as the roof before. By hand, a lower height
// H stands on the bottom rezude's heel and rises over the bottom run at 29/12: the bottom run
// is (H - heel) * 12 / 29, and the upper span the lower span less two of them.
TEST_F(TypedLoaded, AGambrelHeightInAFileIsTakenAsTyped)
{
    const auto target = [](const char* key) -> const Target& {
        return *std::find_if(OtherTargets().begin(), OtherTargets().end(),
                             [key](const Target& t) { return std::string(t.key) == key; });
    };
    const struct {
        const char* key;
        const char* text;
        const char* reason;
    } refused[] = {
        {"LowerHeight", "206", "A gambrel's upper span cannot be negative"},
        {"UpperHeight", "1000'", "A slope cannot rise more than 50 times its run"},
        {"UpperHeight", "", "A slope needs a rise other than 0"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.text);
        const Target& t = target(c.key);
        StartTarget(t, false);
        window->SetStatusText({});
        Type(t.box(Panel()), c.text, Qt::Key_Tab);
        EXPECT_EQ(window->StatusText().toStdString(), std::string(c.reason) + ": the length was not changed.");
        Compare(t, c.text, std::string(t.what) + ": " + c.text);
        ASSERT_FALSE(Errors().empty());
        EXPECT_EQ(Errors().back(), std::string("Load Rezude: ") + c.reason + ", can't load rezude (" + c.key +
                                       " = \"" + c.text + "\")");
    }

    // A lower height of 8' loaded from the project the window saved.
    const Target& lower = target("LowerHeight");
    StartTarget(lower, false);
    const std::string file = Scratch("heights.rft");
    SaveProjectAs(file);
    const auto bytes = document::ProjectFileBytes(ReadBytes(file), {{"LowerHeight", "8'"}});
    ASSERT_TRUE(bytes.has_value());
    WriteBytes(file, *bytes);
    OpenProject(file);
    EXPECT_EQ(Errors().size(), errors_) << testing::PrintToString(Errors());
    errors_ = Errors().size();
    EXPECT_EQ(Panel().FtRidge(1).Text().toStdString(), "8'-0\"");
    const double heel = R1().Heel(), lowerSpan = Panel().FtSpan(0).Value();
    const double upperSpan = lowerSpan - 2 * (96 - heel) * 12 / 29;
    EXPECT_EQ(Panel().FtSpan(2).Text(), Panel().FtSpan(2).TextOf(upperSpan));
    // Typed and loaded alike; a project saved and opened gives the same roof.
    for (const char* text : {"8'", "7'-3 5/16\"", "2500 mm"}) {
        StartTarget(lower, false);
        Compare(lower, text, std::string("lower height: ") + text);
        StartTarget(target("UpperHeight"), false);
        Compare(target("UpperHeight"), text, std::string("upper height: ") + text);
    }
}

// A bay of 90 degrees has side walls square to the wall, so its back is its face: typed into
// a bay opened again (its projection standing as the one worked out, 700 mm, face 1200, back
// 1200 + 2 x 700 x tan 45 = 2600), 90 or 90.4 (shown 90) leaves no projection to work out and
// is refused ("Projection must be entered if bay angle = 90º"); the file with it is refused
// too, naming its keys: no window of 90 degrees has a bay of that back.
// A bay of 90 degrees the window made (projection 700, deep enough for the commons' seat at
// 100/1000, 616 mm on 700 less the 38 ledger; face 1400, twice the side walls, so the hips
// meet and do not cross; its back worked out as 1400 + 2 x 700 x tan 0 = 1400) opens with its
// back standing as the one worked out: a face of 1500 typed next works the back out as 1500,
// as before Save, and does not reset the bay ("Projection must be entered").
TEST_F(TypedLoaded, ABayOf90DegreesHasItsBackAsWideAsItsFace)
{
    const Target& angle = TargetOf("BayAngle");
    for (const char* text : {"90.40000", "90"}) {
        StartTarget(angle, true);
        Compare(angle, text, std::string("bay angle (mm): ") + text);
        ASSERT_FALSE(Errors().empty());
        EXPECT_EQ(Errors().back(), std::string("Load Rezude: A bay of 90 degrees needs a back as wide as its face, "
                                               "can't load rezude (Projection = \"700\", Face = \"1200\", "
                                               "Back = \"2600\", BayAngle = \"") +
                                       text + "\")");
    }

    Start();
    window->RunCommand(kSettingsMetric);
    const std::size_t before = Errors().size();
    ChooseRoof("Bay Roof");
    TypeLength(Panel().FtProjection(), "700");
    TypeLength(Panel().FtFace(), "1400");
    TypeLength(Panel().FtBayAngle(), "90");
    ASSERT_EQ(Panel().FtBack().Text().toStdString(), "1400 mm") << testing::PrintToString(Errors());
    const std::string file = Scratch("bay-90.rft");
    SaveProjectAs(file);
    OpenProject(file);
    TypeLength(Panel().FtFace(), "1500");
    EXPECT_EQ(Errors().size(), before) << testing::PrintToString(Errors());
    EXPECT_EQ(Panel().FtProjection().Text().toStdString(), "700 mm");
    EXPECT_EQ(Panel().FtBack().Text().toStdString(), "1500 mm");
    EXPECT_EQ(R1().m_Back, 1500.0f);
    EXPECT_EQ(R1().m_BayAngle, 90.0f);
}

// An upper fascia left empty is a height of 0 and its box shows it empty, as a new window's
// box shows it before a height is chosen and as a project's empty key (the default) opens: a
// metric one typed empty showed "0" and opened empty.
TEST_F(TypedLoaded, AnEmptyUpperFasciaShowsEmpty)
{
    for (const bool metric : {true, false}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        StartTarget(kUpperFascia, metric);
        Type(Panel().FTUpperFascia().lineEdit(), "", Qt::Key_Tab);
        EXPECT_EQ(Panel().FTUpperFascia().Text().toStdString(), "");
        Compare(kUpperFascia, "", std::string("upper fascia (") + (metric ? "mm" : "in") + "): empty");
    }
}

// ---- texts at random --------------------------------------------------------------------------

// A random length text, around the lengths the field takes (a run's or a lumber size's) in the
// unit system.
std::string RandomText(sparvik_test::Draw& draw, bool metric, const Target& target)
{
    const bool lumber = target.lumber;
    const auto pick = [&draw](int n) { return draw.Int(0, n - 1); };
    const auto real = [&draw](double lo, double hi) { return draw.Real(lo, hi); };
    const auto fixed = [](double x, int places) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*f", places, x);
        return std::string(buffer);
    };
    // A number: tiny, ordinary, near the bound, or far past it.
    double bound = lumber ? (metric ? 2540 : 100) : (metric ? 1e7 : 1e5);
    if (target.field) {
        const document::FieldRule& rule = document::RuleOf(*target.field);
        bound = metric ? rule.largestMillimetres : rule.largestInches;
    }
    const double unit = metric ? 1 : 1.0 / 16;
    double x = 0;
    switch (pick(5)) {
    case 0: x = real(0, 0.1); break;
    case 1: x = real(0, lumber ? bound / 4 : bound / 100); break;
    case 2: x = bound + real(-2, 2) * unit; break;
    case 3: x = std::round(real(0, 40)) * unit + real(-0.02, 0.02) * unit; break;
    default: x = std::pow(10.0, real(0, 12)); break;
    }
    const std::string sign = pick(5) == 0 ? "-" : pick(8) == 0 ? "+" : "";
    const std::string plain = fixed(x, pick(7));
    const long inches = std::lround(std::floor(x));
    const int sixteenths = pick(16);
    switch (pick(15)) {
    case 0:
    case 1:
    case 2: return sign + plain;
    case 3: return sign + std::to_string(inches / 12) + "'-" + std::to_string(inches % 12) + " " +
                   std::to_string(sixteenths) + "/16\"";
    case 4: return sign + std::to_string(inches / 12) + "' " + std::to_string(inches % 12) + "\"";
    case 5: return sign + std::to_string(inches) + " " + std::to_string(1 + pick(7)) + "/8";
    case 6: {
        static const char* const kUnits[] = {"mm", "cm", "cm.", "m", "ft", "in", "\"", "'"};
        return sign + fixed(x, pick(3)) + std::string(pick(2) ? " " : "") + kUnits[pick(8)];
    }
    case 7: {
        // Thousands grouped, or a comma for the point.
        const std::string whole = std::to_string(inches);
        std::string grouped;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            if (i > 0 && (whole.size() - i) % 3 == 0)
                grouped += ',';
            grouped += whole[i];
        }
        return sign + (pick(2) ? grouped : whole + "," + std::to_string(pick(100)));
    }
    case 8: {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*g", 1 + pick(6), x);
        std::string e = buffer;
        if (e.find('e') == std::string::npos)
            e += "e0";
        static const char kLetters[] = {'e', 'E', 'D', 'd'};
        e[e.find('e')] = kLetters[pick(4)];
        return sign + e;
    }
    case 9: return sign + std::to_string(1 + pick(15)) + "/" + std::to_string(1 + pick(16)) + "\"";
    case 10: {
        static const char* const kOdd[] = {"", "abc", "12abc", "&H10", "6 1/0", "6 1/", "12 6", "5'6'",
                                           "--5", "1 2", "mm", "1/", ".", "-", "1e", "1e999", "-1e999",
                                           "1e400'", "0", "-0", "12,5'", "3,5"};
        return kOdd[pick(22)];
    }
    case 11: {
        static const char* const kMetricBounds[] = {"10000000", "10000000.4", "10000000.5", "9999999.6", "10000001 mm",
                                                    "1000000 cm", "2540.4", "2540.5", "2540"};
        static const char* const kImperialBounds[] = {"100000", "100000.03", "100000.04", "8333'-4\"",
                                                      "8333'-4 1/16\"", "100.03", "100.04", "100", "8'-4 1/32\""};
        if (target.field && *target.field != Field::Run) {
            // At the field's own bound: on it, half a unit shown either side, a hair past it.
            const double shown = metric ? 1 : 1.0 / 16;
            const double at[] = {bound, bound + 0.4 * shown, bound + 0.5 * shown, bound - 0.6 * shown,
                                 bound * (1 + 1e-7)};
            return fixed(at[pick(5)], 5);
        }
        return metric ? kMetricBounds[pick(9)] : kImperialBounds[pick(9)];
    }
    case 12: return sign + fixed(std::round(x * 32) / 32, 5); // halves of a sixteenth
    case 13: return sign + std::to_string(inches) + "." + std::to_string(pick(10)) + "5"; // halves of a place
    default: return sign + plain + " " + plain; // a second number
    }
}

// Every field typed into, in each unit system.
struct FieldAndUnits {
    const Target* target;
    bool metric;
};

std::vector<FieldAndUnits> EveryFieldAndUnits()
{
    std::vector<const Target*> all{&kRun,     &kOverhang, &kLockedHeel, &kLockedSeat, &kDepth,       &kThickness,
                                   &kFasciaHeight, &kRearRun, &kRearOverhang, &kHipRun, &kSpacing, &kAdditionRun,
                                   &kUpperFascia, &kKneewall};
    for (const Target& t : OtherTargets())
        all.push_back(&t);
    std::vector<FieldAndUnits> out;
    for (const bool metric : {false, true})
        for (const Target* t : all)
            out.push_back({t, metric});
    return out;
}

// "RearLockedHeelDualSlopeMetric".
std::string FieldName(const FieldAndUnits& which)
{
    std::string name;
    bool upper = true;
    for (const char c : std::string(which.target->what) + " " + which.target->roof) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name + (which.metric ? "Metric" : "Imperial");
}

void PrintTo(const FieldAndUnits& which, std::ostream* os)
{
    *os << FieldName(which);
}

std::string NameOf(const testing::TestParamInfo<FieldAndUnits>& info)
{
    return FieldName(info.param);
}

// FNV-1a: the same number for a name on every machine.
unsigned NameHash(const std::string& name)
{
    uint32_t h = 2166136261u;
    for (const char c : name)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

class RandomTexts : public TypedLoaded, public testing::WithParamInterface<FieldAndUnits> {};

// Texts drawn at random into each field, in each unit system: both refuse or both take the
// same value, and what is taken comes back. Thirteen texts a field and unit system, 1,092 in
// all (SPARVIK_TEXTS gives another number in all, shared out); each field's texts come from the seed and
// the field, so that one field's run repeats alone.
TEST_P(RandomTexts, TypedAndLoadedAreOneReading)
{
    const char* given = std::getenv("SPARVIK_SEED");
    const unsigned seed = given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : 20261215u;
    // The texts in all, shared out evenly over the fields and unit systems.
    const char* count = std::getenv("SPARVIK_TEXTS");
    const long all = count ? std::atol(count) : 1092;
    const long fields = static_cast<long>(EveryFieldAndUnits().size());
    const long texts = (all + fields - 1) / fields;
    const Target& t = *GetParam().target;
    const bool metric = GetParam().metric;
    const std::string name = FieldName(GetParam());
    SCOPED_TRACE("seed " + std::to_string(seed) + " (SPARVIK_SEED=" + std::to_string(seed) + " test_typed_loaded " +
                 "--gtest_filter='*/" + name + "' repeats it)");
    sparvik_test::Draw draw(static_cast<uint64_t>(seed) << 32 | NameHash(name));
    StartTarget(t, metric, true);
    for (long i = 0; i < texts; ++i) {
        const std::string text = RandomText(draw, metric, t);
        Compare(t, text, std::string(t.what) + (metric ? " (mm)" : "") + ", text \"" + text + "\"");
    }
    std::printf("[ %s ] %ld texts taken both ways, %ld refused both ways with one reason; a number key's %ld "
                "no number, %ld past a Single; %ld in the bay solver's words; %ld too steep for equal "
                "overhangs typed, opened with them cleared; %ld that no one could cut typed, opened saying so; "
                "%ld bay angles too shallow for the seat typed, crossing with the projection given loaded; %ld "
                "gambrel lower rises too flat for the seat typed, their heights giving no upper span loaded\n",
                name.c_str(), counts.taken, counts.refused, counts.notANumber, counts.overflow, counts.bayWords,
                counts.overhangsCleared, counts.cutNotices, counts.shallowTypedCrossingGiven,
                counts.flatTypedOverheightGiven);
}

INSTANTIATE_TEST_SUITE_P(EveryField, RandomTexts, testing::ValuesIn(EveryFieldAndUnits()), NameOf);

} // namespace
} // namespace e2e_test
