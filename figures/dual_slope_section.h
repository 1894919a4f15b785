#pragma once
// The dual slope roof in section, as the screen view (DrawSaltbox) and the printed sheet
// (PrintSaltBox) both draw it: the front rezude from the ridge board's front face down to the
// left, the ridge board, the rear rezude from the board's far face down to the right, each
// with its tail cut (square, or a plumb fascia cut with a level cut under it), the dotted
// wall line, the heel cut, the seat, the kneewall birdsmouth when it has a kneewall (> 0),
// the ridge plumb cut and the underside; then the wall-height and run dimensions and the two
// slope notes.
//
// Coordinates are drawing units (a length times scalefactor), x to the right, y up; the
// front rezude's top point at the ridge board is (0, m_RiseWithOverhang sf), its tail tip at
// y 0. Entries written (an entry whose step failed keeps what it held):
//   front  0 top at the board, 1 over the wall line, 2 tail tip, 3 end of the first tail-cut
//          line, 4 end of the level cut (a square cut: only when stopped at the wall line,
//          then = 3), 5 foot of the dotted wall line, 6 foot of the heel cut, 7 and 14 inner
//          end of the seat, 8 foot of the ridge plumb cut; kneewall only: 37 top over it,
//          38 foot of its dotted line, 39 end of its seat, 36 foot of its heel cut (also
//          written to 27 to 30 first)
//   board  18, 19 its lower corners; 34 the middle of its lower edge
//   rear   20 top at the board's far face (the rear rezude's own RidgeThickness from P0),
//          21 to 26 as the front's 1 to 6, 27 inner end of the seat, 28 foot of the ridge
//          plumb cut; kneewall only: 29 end of its seat, 30 and 35 foot of its heel cut (and
//          on screen 47 to 50 as the front's 37, 38, 39, 36)
//   runs   9, 12, 15, 16, 17: below the front wall line, the front kneewall, the board's
//          middle, the rear kneewall and the rear wall line, on the lower heel-cut foot
//
// Screen and paper differ only in what DualSlopeStyle names. Every statement is one step of
// the caller's runner, so a failure is reported under the caller's name and the drawing
// goes on; a line and the entry it ends at are one step.

#include <cstdint>
#include <optional>
#include <string>

#include "document/step_runner.h"

class CRezude;

namespace document {
struct DocumentState;
}
namespace drawing {
struct DimensionContext;
}

namespace figures {

struct DualSlopeStyle {
    // The solid lines: after each dotted line its colour, then style 0, then its width (when
    // given) are set again.
    int32_t outlineColor = 0;
    std::optional<int16_t> outlineWidth{};
    // Before each dotted line: its width (when given), then style 2.
    std::optional<int16_t> dottedWidth{};
    // The kneewall seat is drawn a second time after the kneewall's heel cut (screen).
    bool kneewallSeatTwice = false;
    // The front heel cut runs to a tail cut stopped on the wall line only for a common
    // (member type 0) (paper; the dual slope calculation always makes it 0).
    bool frontHeelNeedsCommon = false;
    // The rear kneewall's points are kept in 47 to 50 as well (screen).
    bool rearKneewallCopies = false;
};

// The screen's style: the outline in the line colour, every pen width left as the view set it.
constexpr DualSlopeStyle DualSlopeScreen(int32_t lineColor)
{
    return {.outlineColor = lineColor, .kneewallSeatTwice = true, .rearKneewallCopies = true};
}

// The paper's style: the outline in the paper's line colour at the sheet's width, the dotted
// lines at width 0.
constexpr DualSlopeStyle DualSlopePaper(int32_t outlineColor, int16_t outlineWidth)
{
    return {.outlineColor = outlineColor,
            .outlineWidth = outlineWidth,
            .dottedWidth = 0,
            .kneewallSeatTwice = false,
            .frontHeelNeedsCommon = true,
            .rearKneewallCopies = false};
}

// Draws the two rezudes and the ridge board with the line object's pen as the caller set it.
// `frontSlope` and `rearSlope` are the rezudes' Slope as the caller read them. Leaves the line
// object in absolute mode with the outline pen, last point P27.
void DualSlopeSection(document::DocumentState& state, document::StepRunner& run, const CRezude& front,
                      const CRezude& rear, float frontSlope, float rearSlope, const DualSlopeStyle& style);

// The order of the front runs: the screen always draws the full run first; the paper draws
// the kneewall's run first when the front heel-cut foot is the lower (P6.Y < P26.Y).
enum class FrontRunOrder : int8_t { FullFirst, LowerFootKneewallFirst };

// The dimensions, with the sizes m_DimOffset, m_DimAbove, m_DimBelow, m_DimTextSize and the
// pen and text as the caller set them:
// - the wall heights (vertical, P27 to P14) when the seat levels P14 and P25 differ; its
//   flags from whether the front's m_Rise is not above the rear's and whether the text the
//   dimension writes (its length over scalefactor) is narrower than the distance;
// - entries 9, 12, 15, 16, 17 on the base line, the lower of P6.Y and P26.Y;
// - the runs (horizontal, below the base line): the front run 15 to 9 (DimBelow 4.5 Be) and
//   its kneewall's 12 to 9 (1.5 Be), then the rear run 17 to 15 and its kneewall's 17 to 16.
//   A kneewall counts when it is above 0, as the section draws it only then.
void DualSlopeDimensions(document::DocumentState& state, document::StepRunner& run,
                         const drawing::DimensionContext& dims, const CRezude& front, const CRezude& rear,
                         FrontRunOrder order);

// The slope note of a rezude: its pitch text with rise over run, else its degrees as a
// general number and "º".
std::string DualSlopeNoteText(const document::DocumentState& state, const CRezude& rezude);

// The two slope notes, bold at 360 x pointheight: the front's at the top left corner of the
// bounds (standing on it when either slope is below 2, else hanging from it), then the
// rear's hanging from the top with its end at the right edge of the bounds as they now are.
void DualSlopeNotes(document::DocumentState& state, document::StepRunner& run, const CRezude& front,
                    const CRezude& rear, float frontSlope, float rearSlope);

} // namespace figures
