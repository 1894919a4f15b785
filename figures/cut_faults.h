#pragma once
// Figures a carpenter can cut. A member is cut over its run past its ridge allowance, and it
// sits on the wall at the common's heel less its drop, over a seat cut as deep as its plumb cut
// less that heel: none of these may be below 0. A roof whose inputs would make one so is told by
// the rule it breaks, with what to change and its bound, worked out from the member's geometry:
//
//   a member's seat     its plumb cut (its depth times sqrt(1 + (its rise / unit run)^2)) at
//                       least the heel it sits at: the member at least heel / that root deep
//                       (a hip, a valley, a bay's or octagon's hip on their own lumber, a bay's
//                       ledger on the ridge board's); a bastard hip's end common, cut from the
//                       common's lumber, has the heel at most its plumb cut
//   a member's heel     the common's heel at least the member's drop
//   a member's seat     the level cut leaves the lower edge (plumb cut - heel) / (rise / unit
//   length              run) in from the heel's plumb line, which is where the engine puts it;
//                       it must end within the member's adjusted run (the heel's plumb line to
//                       the ridge cut, as the elevation draws it): the heel at least
//                       plumb cut + drop - adjusted run x rise / unit run, or where the common
//                       takes its default heel (2/3 of its plumb cut, d sqrt(1 + t^2)), the
//                       slope t = rise / unit run at least d/3 / sqrt(A^2 - (d/3)^2)
//   a member's run      each adjusted run is its plan run less an allowance, its plan run the
//                       run times the member's factor: the run at least the allowance over it,
//                       and at least the allowance and the member's seat over it where it
//                       is too short, so the bound it names is one the seat's rule takes
//   the gambrel         each rezude's seat within its adjusted run as its solver leaves it
//                       (the bottom rezude's to its top cut, the top rezude's on a wall to
//                       the ridge cut; one on purlins has no seat): the bottom at a heel of at
//                       least plumb cut - adjusted run x rise / unit run, or (custom) at a
//                       lower slope, the least to a hundredth of a degree at which the seat
//                       fits; the top at an upper span (custom) or a lower span (regular)
//                       that gives it a run as long as its seat, or an upper slope at which
//                       its seat fits
//   the blind valley    its jack rezudes' run, half the span less the valley plate's run
//                       allowance (unit run x plate rise / addition rise) and half the ridge,
//                       not below 0: the span at least twice the allowance and the ridge, or
//                       the addition's rise at least 2 x unit run x plate rise / (span - ridge)
//
// The panel refuses an entry that would make a figure no one can cut (input/, roof/); a project
// that holds one (earlier programs saved them) opens saying so, and where such a figure stands
// on a sheet or in a DXF file its row or dimension says why in its place (CutWhy).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rezude.h"

namespace document {
struct Document;
struct DocumentState;
} // namespace document

namespace figures {

// The rezudes of a roof as its calculation works them out, with what else its figures read.
struct RoofInputs {
    int32_t roofType = 0;
    double unitRun = 12;    // the slope denominator: 12 or 1000
    CRezude first, second;  // copies, the roof's own or as an entry would leave them
    double mainSlope = 0;   // the blind valley's main roof rise (its third slope box)
    bool regularGambrel = false; // the gambrel's slopes fixed, its spans from the lower one
};

// The roof the document holds.
RoofInputs RoofInputsOf(const document::Document& doc);

// Which member of a rezude a figure is of.
enum class CutMember : int8_t {
    Common, // the rezude's own common (a dual slope's rear, a dutch end's common, a blind
            // valley's jacks, an octagon's longest jack)
    Hip,
    HipEnd, // a bastard hip's end common
    Valley,
    Ledger,
};
// What of the member cannot be cut.
enum class Cut : int8_t {
    Run,  // its run past the ridge allowance is below 0
    Seat, // its heel deeper than its plumb cut: no seat (and the heel past the member)
    Heel, // its heel below 0: the common's heel less than the member's drop
    SeatPastRun, // its seat cut longer than its adjusted run: it runs out past the ridge cut
};

struct CutFault {
    int rezude;     // 1 or 2: the first or the second rezude
    CutMember member;
    Cut cut;
    // The message: what to change, and its bound.
    std::string reason;
    // What a sheet's row or a dimension writes in the figure's place: "(valley too shallow)".
    std::string why;
};

// The figures of the roof no one could cut, in a fixed order: each rezude's runs, then its
// heels and seats. Nothing for a roof not worked out yet (a bay without its four dimensions, a
// blind valley with a rise or span of 0); the gambrel's rezudes are judged over the runs its
// solver gave them, which are no entry of their own.
std::vector<CutFault> CutFaults(const RoofInputs& roof);
std::vector<CutFault> CutFaults(const document::Document& doc);

// The first fault of `after` on a figure `before` cuts well; null when there is none. An entry
// is refused for it: a roof opened with a fault keeps taking the entries that leave that fault
// as it was or mend it.
const CutFault* NewCutFault(const std::vector<CutFault>& before, const std::vector<CutFault>& after);

// The why of the blind valley's jacks left no run, which their rows write.
inline constexpr const char* kSpanTooShort = "(span too short)";
// What a dimension writes in place of a figure no one can cut, in the room of the length it
// stands for: the member has no run, no seat or no heel.
inline constexpr const char* kNoRun = "(no run)";
inline constexpr const char* kNoSeat = "(no seat)";
inline constexpr const char* kNoHeel = "(no heel)";
// The why of a seat longer than its member's run, in a row and in a dimension alike.
inline constexpr const char* kSeatTooLong = "(seat too long)";

// A roof that holds such a figure (taken over by a roof type chosen, opened from a project)
// says so in one sentence: the rule's reason, "; ", and that those figures are not shown.
inline constexpr const char* kCutNotShown = "the figures no one can cut are not shown";
std::string CutNotice(const CutFault& fault);

// What a sheet's row or a dimension writes in place of a figure no one can cut: a short why,
// "(valley too shallow)"; none where the figure can be cut. `seatOrHeel` the member's heel or
// seat, else its run.
std::optional<std::string> CutWhy(const std::vector<CutFault>& faults, int rezude, CutMember member, bool seatOrHeel);
std::optional<std::string> CutWhy(const document::Document& doc, int rezude, CutMember member, bool seatOrHeel);

// What a dimension of the elevation of rezude `r`, drawn as its kind's member, writes in place
// of its heel (`seatOrHeel`) or its run where the state's roof cannot cut it (kNoRun, kNoSeat,
// kNoHeel). The blind valley's figures are read from its fields and are left to its own drawing.
std::optional<std::string> CutWhyOfMember(const document::DocumentState& s, const CRezude& r, bool seatOrHeel);
// The same for the dimension of an elevation of the bay, bastard hip and octagon rezudes named
// `row`: its heel ("heel", "heel seat") or its run ("run"); none for any other.
std::optional<std::string> CutWhyOfElevationRow(const document::DocumentState& s, const CRezude& r,
                                                std::string_view row);

} // namespace figures
