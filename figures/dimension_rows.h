#pragma once
// The dimensions of a member's elevation as rows of data, and the one walker that reads them:
// the rezude, bay rezude, bastard hip, octagon and gambrel dimensions are each a table of
// rows, and their screen view, printed sheet and DXF export all walk that table through
// ForEachRow, so the k-th dimension the export writes is the k-th one the view drew.
//
// A row tests flags of its member (its overhang, the square cut, ...), numbered by the
// member; what each flag is, how a row's DimBelow and entries are worked out and what a
// point-setting row stores are the member's own, passed in by whoever walks.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "document/step_runner.h"
#include "drawing/dimension.h"

namespace document {
struct DocumentState;
}

namespace figures::dimension_rows {

// A condition of a row on one flag: it must hold (Yes), must not (No), or is not looked at
// (Any). Ruled: what the walk's `ruled` says (a rule in which screen and paper differ).
enum class FlagCondition : int8_t { Any, Yes, No, Ruled };

// The most flags a member tests.
inline constexpr int kMaxFlags = 9;

// What a row does when it holds: a dimension, or it sets the entry `point1` (from entries
// the member names) for the rows after it.
enum class Act : int8_t { Dimension, Set };

// Where the DXF export writes a DIMENSION's text: on its line, where its block writes it
// (the texts that stand beside their lines), or there only when it measures from P5 (the
// seat's corner).
enum class DxfText : int8_t { OnLine, Beside, BesideFromSeat };

// Dimension directions, as Dimension2 takes them.
inline constexpr int32_t kAligned = 1;
inline constexpr int32_t kHorizontal = 2;
inline constexpr int32_t kVertical = 3;

// The flags of the bay, bastard hip and octagon rezude elevations, which draw the same
// dimensions (each by its own formulas) and share their DXF export.
enum ElevationFlag : int8_t {
    kElevationOverhang,    // the common's Overhang > 0, for every member
    kElevationSquare,      // the square tail cut
    kElevationHeelAtSeat,  // P5.Y = P8.Y exactly: the ridge cut stopped at the seat's level
    kElevationOverallRise, // the view's test of the overall rise
};

struct Row {
    const char* name;
    Act act;
    std::array<FlagCondition, kMaxFlags> when; // by the member's flag numbers; Any past its last flag
    int32_t direction;
    int16_t point1, point2; // entries; a member may give a negative number a meaning of its own
    int8_t below;           // the member's formula of DimBelow
    float n;                // that formula's multiple
    int16_t flipArrows;
    int32_t flipText;
    int16_t flipSide;
    DxfText dxfText;
};

// What a point-setting row stores in entry `point1`: (X of entry x, Y of entry y). P14 :=
// (P2.X, P0.Y), above the tail end at the ridge end's height; P31 := (P0.X, P29.Y), the
// ridge end's X at the kneewall seat's height. Error 5 for another entry.
struct SetFrom {
    int16_t x, y;
};
SetFrom SetFromOf(const Row& row);

// Stores the point of a point-setting row in the point table.
void StoreSetPoint(document::DocumentState& state, const Row& row);

// A flag's value, or nothing when its test failed (then neither a row that needs it to hold
// nor one that needs it not to hold is walked).
using FlagTest = std::function<std::optional<bool>(int flag)>;

struct Walk {
    std::span<const Row> rows;
    // Flags 0 to eagerFlags - 1 are tested first, in order, once; each later one when a row
    // first needs it (a row's flags are looked at in order and the first that fails ends
    // it), and then kept.
    int eagerFlags = 0;
    FlagTest test;
    // What Ruled means in this walk.
    FlagCondition ruled = FlagCondition::Any;
};

// What the rows of the view and the sheet share.

// The walk of the bay, bastard hip or octagon `rows` (flags by ElevationFlag) through `run`:
// the overhang and the square cut tested once, first; the heel's P5.Y = P8.Y and the overall
// rise (`overallRise`) when a row first needs them. `overhang` and `overallRise` must outlive
// it.
Walk ElevationWalk(const document::DocumentState& state, document::StepRunner& run, std::span<const Row> rows,
                   std::function<bool()> overhang, std::function<bool()> overallRise);

// The heel's DimBelow from the member's run to its ridge `ridgeRun` (drawing units), beside
// the seat: W - 6 Ab - (P7.X - P1.X) - Off; measured to the seat's corner P5 (`toSeat`), on
// the other side: -(W - 6 Ab - (P7.X - P1.X) + Off). Ab m_DimAbove, Off m_DimOffset.
float HeelBelow(const document::DocumentState& state, float ridgeRun, bool toSeat);

// Dimension2 of a dimension row between its entries, with DimOffset `offset`, DimBelow
// `below` and the window's m_DimAbove and m_DimTextSize.
// `text`, where given, is written in place of the length (a why for a figure no one can cut,
// figures/cut_faults.h).
void DrawRow(const drawing::DimensionContext& dims, const document::DocumentState& state, const Row& row, float offset,
             float below, drawing::TextAside aside = drawing::TextAside::Right,
             const std::optional<std::string>& text = std::nullopt);

// What a row writes in place of its length, where it writes another text.
using RowText = std::function<std::optional<std::string>(const Row&)>;

// Walks the rows in order and hands every row whose flags hold to `set` (Act::Set) or to
// `each` (Act::Dimension) with its block: the number of the dimension rows handed out so far,
// this one included (the k-th dimension of the view records block k).
void ForEachRow(const Walk& walk, const std::function<void(const Row&)>& set,
                const std::function<void(const Row&, int block)>& each);

// The walk of a member whose rows are drawn with the window's DimOffset: each Set row stores
// its point and each dimension row is sized by `belowOf` as one step, then drawn as another;
// a row whose sizing fails is not drawn.
void DrawRows(const Walk& walk, document::DocumentState& state, document::StepRunner& run,
              const drawing::DimensionContext& dims, const std::function<float(const Row&)>& belowOf,
              const RowText& text = {});

} // namespace figures::dimension_rows
