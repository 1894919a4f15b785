#pragma once
// The calculator window at 100 % and 75 %, with or without its keypad. There is no zoom
// variable: the zoom is read from the window's width, the keypad from its height (at 100 %)
// or from the Show Keys check mark (at 75 %). Twips throughout.

namespace calculator {

// Wider than this is 100 %.
inline constexpr double kZoomWidthLimit = 3000;

struct ZoomWindowSize {
    double width;
    double heightWithKeys;
    double heightWithoutKeys;
};
inline constexpr ZoomWindowSize kZoom100{3615, 3590, 1350};
inline constexpr ZoomWindowSize kZoom75{2745, 2844, 1200};

// The readout's own place and font at each zoom.
struct ReadoutZoom {
    double left;
    double width;
    double pointSize;
    bool bold;
};
inline constexpr ReadoutZoom kReadout100{185, 3180, 13.5, false};
inline constexpr ReadoutZoom kReadout75{139, 2385, 9.75, true};

struct ControlPlace {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const ControlPlace&) const = default;
};

// A control's place at 75 % from its place at 100 %: everything times 0.75, and a left
// that rounds (halves to even) to an even number moves 10 twips to the right.
ControlPlace ZoomSmallPlace(const ControlPlace& large);

// What Show Keys does to a window `width` x `height` whose Show Keys item is `checked`:
// the new height and the new check mark.
struct ShowKeysStep {
    double height;
    bool checked;
    bool operator==(const ShowKeysStep&) const = default;
};
ShowKeysStep ShowKeysFor(double width, double height, bool checked);

} // namespace calculator
