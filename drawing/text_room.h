#pragma once
// Keeping texts apart: the one rule every medium (screen, page, DXF) keeps a text clear of the
// texts already written by.
//
// - A text stands in a turned box: a corner, the direction of its line, the direction across
//   it (foot to top), its length along the line and its height across it.
// - Two texts cover each other when their boxes overlap by more than kTextSlack of the
//   thinner box (its height, or its length where that is less) on every axis of both boxes;
//   texts a hair apart or touching read apart.
// - A text that covers one moves to the nearest free place: along its line in quarter heights,
//   nearer first and forward before backward, then beside it, 1.25 and 2.5 heights each side
//   (up before down), then along and beside it at once, nearer first by the distance in steps
//   (of two as near, the one nearer its line, then up before down, forward before backward);
//   never past its room (how far along its line it may go, how near it stays to what it
//   labels, the drawing's reach, which a box overruns by no more than the slack of its own
//   thickness and still stands within). Where none of those is free, each step along the line
//   (straight or beside it) that first leaves the reach is tried cut short at the reach's
//   edge, nearer first: a free place can lie between the last step within and that one.
//   Where none of those is free either, beside it at every other quarter height out to four
//   heights, and along and beside it at once there, nearest first as above (a text longer
//   than a small member finds room only past the texts beside it, or between the two
//   distances).
//   Where no place is free it stays where it is.
// - A medium that prints each text at its whole units (screen and page) asks a text it moves
//   to stand clear of the others by the slack of its own thickness and a unit (ApartOnGrid,
//   TextRoom::apart): each of the two prints up to half a unit from where it was asked for,
//   and a place within the slack of another, which the rule reads as apart, prints into it.
// - A note kept clear of what is written (ClearNotePlace) searches three of its heights and a
//   quarter of its height clear of the texts on its line where there is room for that.
// - The boxes come from the canvas's font boxes on screen and page (CMetaFile::TextBoxes, in
//   whole canvas units) and, for a DXF file, from DxfTextLength.
//
// A change of the rule is a change of this file.

#include <optional>
#include <span>
#include <string_view>

namespace drawing {

// Two texts overlapping by no more than this share of the thinner one's height read apart.
inline constexpr double kTextSlack = 0.02;

struct TurnedBox {
    double x = 0, y = 0;   // the corner at the start of the text's line, at its foot
    double ux = 1, uy = 0; // along the line, a unit vector
    double vx = 0, vy = 1; // across it, foot to top, a unit vector square to the line
    double length = 0, height = 0;

    // The box moved `along` its line and `across` it.
    TurnedBox Moved(double along, double across) const;
    // The box grown by `by` on every side.
    TurnedBox Grown(double by) const;
    // Its lesser side: its height, or its length where that is less.
    double Thickness() const;
    double CentreX() const { return x + ux * length / 2 + vx * height / 2; }
    double CentreY() const { return y + uy * length / 2 + vy * height / 2; }
};

// A text's box in a plane whose y runs up (a DXF file): turned by `degrees` about the anchor
// (ax, ay), `length` long and `height` high, starting `start` along its line from the anchor
// (0 for a text that starts there, -length / 2 centred, -length ending there) with its foot
// `foot` across it (0 on the anchor's line).
TurnedBox TextBoxAt(double ax, double ay, double degrees, double length, double height, double start = 0,
                    double foot = 0);

// The box between two opposite corners, in either order: level, `height` its y extent.
TurnedBox LevelBox(double x1, double y1, double x2, double y2);

// Whether the texts in `a` and `b` cover each other (the rule above).
bool Covers(const TurnedBox& a, const TurnedBox& b);

// The first of `others` the text in `box` covers; nullptr where it covers none.
const TurnedBox* FirstCovered(const TurnedBox& box, std::span<const TurnedBox> others);

// A rectangle of the plane, the drawing's reach: its least and greatest x and y.
struct Reach {
    double left = 0, bottom = 0, right = 0, top = 0;
};

// Where the search may put a text.
struct TextRoom {
    // How far it moves along its line, either way.
    double along = 0;
    // A segment the text labels (a dimension line) and how near its box stays to it.
    struct Near {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        double within = 0;
    };
    std::optional<Near> near;
    // A place whose box leaves this rectangle is not taken.
    std::optional<Reach> reach;
    // A place is free only where the box, grown by this much, covers none (ApartOnGrid).
    double apart = 0;
};

// How far clear of the texts already written a text `box` that moves stands on a medium that
// prints every text at its whole `unit`s: the slack of its thickness, and the unit.
double ApartOnGrid(const TurnedBox& box, double unit);

// How far a text moves: along its line and across it.
struct TextShift {
    double along = 0, across = 0;
};

// Where the text in `box` stands clear of `others`: no shift where it covers none, the nearest
// free place in its room (the order above) where it covers one, nothing where none is free.
std::optional<TextShift> FreeRoom(const TurnedBox& box, std::span<const TurnedBox> others, const TextRoom& room);

// Where a note `height` high, its text in `box` and written at (x, y), stands clear of
// `others`: (x, y) where it covers none; else the nearest free place (FreeRoom) up to three
// heights along its line either way, or beside it, its box within three heights of (x, y) and
// within the drawing's reach (`drawing` and the note's own box, three heights out); a quarter
// of its height clear of the texts on its line where some such place leaves that much, so that
// the two do not read as one figure, else the nearest free one; (x, y) where none is free.
struct NotePlace {
    double x = 0, y = 0;
};
NotePlace ClearNotePlace(const TurnedBox& box, std::span<const TurnedBox> others, double x, double y, double height,
                         const Reach& drawing);

// How far the text in `box` moves in the direction (dx, dy) (a unit vector) to stand clear of
// `others`: 0 where it covers none, else past the furthest of those it covers, `gap` beyond
// it, again while it then covers a further one. For a title or note that steps past a row of
// texts rather than along its own line.
double PastTexts(const TurnedBox& box, std::span<const TurnedBox> others, double dx, double dy, double gap);

// The least distance between the box and the segment from (x1, y1) to (x2, y2): 0 where they
// meet.
double DistanceToSegment(const TurnedBox& box, double x1, double y1, double x2, double y2);

// The length of a DXF text `height` high as a reader draws it: the advance of the UTF-8 `text`
// in the standard font (Arial, drawn with Liberation Sans, metric-compatible), its capitals
// `height` high, as readers scale a TrueType font to a text's height. Never short of the
// advance the text takes in Arial.
double DxfTextLength(std::string_view text, double height);

} // namespace drawing
