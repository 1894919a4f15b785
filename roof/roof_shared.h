#pragma once
// What the calculation procedures share: the texts they write into fields and combos, and
// the copying of the inputs that the second rezude takes from the first.

#include <span>
#include <string>

#include "document/document.h"
#include "engine/rezude.h"
#include "platform/step_runner.h"

namespace document {
class ListField;
}

namespace roof::detail {

// The window's title: the title of the solvers' messages that have none of their own.
inline constexpr const char* kAppTitle = "Sparvik";

// A Single as the locale writes it: at most seven significant digits, the locale's decimal
// mark (the one the window's converter reads). What a field receives "as text".
std::string SingleText(const document::Document& doc, float value);
// A Double in its shortest form, up to fifteen significant digits, the locale's mark.
std::string DoubleText(const document::Document& doc, double value);
// The number at the start of a text written with the locale's mark.
double ReadNumber(const document::Document& doc, const std::string& text);

// The text of a rise's own angle (the rise per the slope denominator, as it is held: in full
// where a box holds it so), the one every degree list shows for it, whichever way the rise
// came (typed, chosen, worked out, opened) and whatever drew it: the angle's Single where that
// text reads back as the Single and, typed, as the rise ("30" beside 6.928203/12), else the
// angle to the fewest digits that do; in plain decimals, never an exponent (a small angle to the
// fewest decimals from the seventh on: "0.0572957604" beside .012/12). "39.80557", the seven
// digits of the Single of 10/12's angle, reads as another Single, "39.805571" as its own;
// "22.61987" beside 5/12, typed (in degrees mode, by a new window or a project opened), is
// another rise (5.0000014), "22.619865" is 5. The angle in full, fifteen digits, would run past
// the list's edge.
std::string AngleTextOfRise(const document::Document& doc, double rise);

// The text of a slope's angle `angle` beside `rise`: the rise's own (AngleTextOfRise) where
// `angle` is its Single, else the angle's Single (an angle typed, whose rise the pair holds in
// full behind the rise in use), a small one in the fewest plain decimals that read back as it.
std::string AngleText(const document::Document& doc, float angle, float rise);

// The degree list shows the angle of the slope its pair shows. A text that already reads as
// that angle stays as the user or a commit wrote it; any other (the angle of an earlier
// roof type's slope) gives way to AngleText: the project saves the list's text.
void ShowAngle(const document::Document& doc, document::ListField& list, float angle, float rise);

// The degree list beside a pair whose rise is `rise` (per the slope denominator) shows that
// rise's angle: a text left as it is where it reads as that angle (an angle typed, whose rise
// in full the pair holds, or the rise's own angle as a sheet prints it); any other (the
// regular gambrel's 67.5 beside 2414/1000 or 29/12) gives way to the rise's own
// (AngleTextOfRise), so that what is saved and opened again, or typed into a new window, is
// the rise in use.
void ShowAngleOfRise(const document::Document& doc, document::ListField& list, float rise);

// The octagon's other run worked out from the one given (the hip run is the run over
// cos 22.5) as its field shows it: the run a field shows rounded is the run the roof is
// worked out with, whichever of the two was typed. But a project keeps the run only, and
// the hip run of a run shown is one step in about thirteen not the hip run typed (the run's
// steps are 1 / cos 22.5 of the hip run's apart): such a hip run keeps its run in full, which
// the file keeps to seven digits and the load works the hip run typed out of again.
float OctagonHipRunOfRun(const document::Document& doc, float run);
float OctagonRunOfHipRun(const document::Document& doc, float hipRun);

// One input the target rezude takes from the source: the setter `set` of the target gets
// what the getter `get` of the source returns (mostly the same member; the dutch rezude's
// heel comes from the main rezude's CommonHeel).
class Shared {
public:
    constexpr Shared(float (CRezude::*get)() const, void (CRezude::*set)(float)) : getF_(get), setF_(set) {}
    constexpr Shared(bool (CRezude::*get)() const, void (CRezude::*set)(bool)) : getB_(get), setB_(set) {}

    void Copy(const CRezude& from, CRezude& to) const
    {
        if (getF_)
            (to.*setF_)((from.*getF_)());
        else
            (to.*setB_)((from.*getB_)());
    }
    // The target's member set to 0 (or false) instead.
    void Clear(CRezude& to) const
    {
        if (setF_)
            (to.*setF_)(0.0f);
        else
            (to.*setB_)(false);
    }

private:
    float (CRezude::*getF_)() const = nullptr;
    void (CRezude::*setF_)(float) = nullptr;
    bool (CRezude::*getB_)() const = nullptr;
    void (CRezude::*setB_)(bool) = nullptr;
};

// Copies the members in the order listed, each as one step.
void CopyInputs(platform::StepRunner& run, const CRezude& from, CRezude& to, std::span<const Shared> members);

// What the unequal span valley's long valley takes from the short one after the short one's
// calculation, once it has the short one's slope and its own run.
std::span<const Shared> LongValleyShared();

// The two moments at which the dutch rezude takes inputs from the main one: when the dutch
// hip is chosen, and after each calculation of the main rezude.
enum class DutchMoment { Chosen, Followed };

// Copies what the dutch rezude takes from the main one at that moment, each member as one
// step. `ledger`: the dutch hip has a ledger board.
void CopyDutchInputs(platform::StepRunner& run, const CRezude& main, CRezude& dutch, DutchMoment moment,
                     bool ledger);

// A lock holds the value its field shows, which a save writes and a load reads back; a
// calculation may replace it (the default heel for a heel of 0 or less, the plumb cut for a
// heel past it, the default heel and its seat for a seat that leaves no heel). The locked heel
// or seat of the rezude whose fields are those of input set `index` (0 the first rezude's,
// 1 the dual slope's rear) is set to the value its field shows where it holds another.
// Returns whether it took another value; the caller works the roof out again from it.
bool TakeLockedAsShown(document::Document& doc, CRezude& r, int index);

// A rezude that a calculation handler or the gambrel solver works out again from the inputs a
// calculation left (roof/calculated_handlers.cpp), for as long as the object lives. A rezude
// is worked out again once, not again from inside its own calculation; another rezude
// calculated meanwhile (the dual slope's rear, inside the front's) is worked out again for
// its own locks. The rezude's Calculated handler says when it starts, so that the one who
// works it out again knows the handler has written and drawn.
class WorkingOutAgain {
public:
    explicit WorkingOutAgain(const CRezude& r) : rezude_(r), outer_(innermost_) { innermost_ = this; }
    ~WorkingOutAgain() { innermost_ = outer_; }
    WorkingOutAgain(const WorkingOutAgain&) = delete;
    WorkingOutAgain& operator=(const WorkingOutAgain&) = delete;

    // Whether `r` is being worked out again.
    static bool Of(const CRezude& r) { return Find(r) != nullptr; }

    // Said by the Calculated handler of `r` as it starts; nothing where `r` is not being
    // worked out again.
    static void HandlerStarts(const CRezude& r)
    {
        if (WorkingOutAgain* w = Find(r))
            w->handlerStarted_ = true;
    }

    // Whether the rezude's Calculated handler has started since this object was made.
    bool HandlerStarted() const { return handlerStarted_; }

private:
    static WorkingOutAgain* Find(const CRezude& r)
    {
        for (WorkingOutAgain* w = innermost_; w; w = w->outer_)
            if (&w->rezude_ == &r)
                return w;
        return nullptr;
    }

    const CRezude& rezude_;
    WorkingOutAgain* outer_;
    bool handlerStarted_ = false;
    static inline WorkingOutAgain* innermost_ = nullptr;
};

// Set while a view tab's row runs (the switch, or the redraw after a calculation): the
// calculations the row starts redraw by the after-calculation rows only, never the tab again.
inline bool drawingTabView = false;

} // namespace roof::detail
