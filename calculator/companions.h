#pragma once
// The calculator window's companions as it sees them: the paper tape window, the memory
// frame and the converter window. Each is an interface, so that the calculator window can
// be built and tested on its own; the Placeholder classes keep place, size and visibility
// and show nothing, and stand in until the real windows are wired in.
// Positions and sizes are twips of the window's outer rectangle.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace calculator {

// The paper tape window (frmTape) and the tape routines the calculator calls.
class TapeWindow {
public:
    virtual ~TapeWindow() = default;

    // Creates the window, hidden, if it does not exist yet (its load places it).
    virtual void Load() = 0;
    // Closes the window for good (shut-down).
    virtual void Unload() = 0;

    virtual bool IsVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;

    virtual double Left() const = 0;
    virtual double Top() const = 0;
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    virtual void Move(double left, double top, double width, double height) = 0;

    // Raised while the calculator moves the tape after itself, so that the tape's own
    // resize handling can tell that move from one by the user.
    virtual void SetTapeFollowing(bool following) = 0;

    // Height of the tape grid.
    virtual void SetGridHeight(double twips) = 0;
    // The tape in view (0: the calculator's own).
    virtual void SetCurrentTape(int tape) = 0;
    // Makes column 0 (the calculator's tape) current and first visible and titles the
    // window "Calculator".
    virtual void ShowCalculatorTape() = 0;
    // Appends the lines, in order, at the end of the tape, then scrolls it to its end.
    virtual void AppendLines(int tape, const std::vector<std::string>& lines) = 0;
    // Appends the clear mark to the tape (no scroll).
    virtual void ClearTape(int tape) = 0;
    // Scrolls the tape in view so that its last line shows.
    virtual void ScrollTapeToEnd() = 0;

    // The window itself, for the always-on-top band; none for stand-ins.
    virtual QWidget* TopWindow() { return nullptr; }
    // Makes the next resize of the window only clear this guard (hiding by the Tape command).
    virtual void SetTapeResizing(bool) {}
    // The grid's current column: the tape Print Current Tape prints.
    virtual int CurrentColumn() const { return 0; }
    // Prints one tape as one job; the error's text when it could not be printed.
    virtual std::optional<std::string> PrintTape(int) { return std::nullopt; }
    // Whether there is a printer to print on; without one the tapes are saved as PDF files.
    virtual bool HasPrinter() const { return true; }
    // Saves the tapes as one PDF file; the error's text when it could not be written.
    virtual std::optional<std::string> PrintTapesToPdf(const std::vector<int>&, const std::string&)
    {
        return std::nullopt;
    }
};

// The memory frame (MDIForm1) and the memory bookkeeping the calculator touches.
class MemoryFrame {
public:
    virtual ~MemoryFrame() = default;

    virtual double Left() const = 0;
    virtual double Top() const = 0;
    // Moves the frame; its size is unchanged. Loads it (hidden) if needed.
    virtual void MoveTo(double left, double top) = 0;
    virtual void SetVisible(bool visible) = 0;

    // Open memory windows plus one (1 when there is none).
    virtual int MemoryCount() const = 0;
    // MemoryCount and the next memory number back to 1 (start-up).
    virtual void ResetMemories() = 0;
    // Closes every memory window (the Erase All command).
    virtual void EraseAll() = 0;
};

// The commands of the Memory menu, and what the print commands need of the numbering.
class MemoryCommands {
public:
    virtual ~MemoryCommands() = default;

    virtual void NewMemory() = 0;
    virtual void NamedMemory() = 0;
    virtual void ArrangeMemories() = 0;
    virtual void ClearAll() = 0;
    virtual void EraseAll() = 0;
    // The number the next new memory takes: tapes 0 to this less 1 exist.
    virtual int NextMemoryNumber() const = 0;
};

// The converter window (Converter).
class ConverterWindow {
public:
    virtual ~ConverterWindow() = default;

    // Creates the window, hidden, if it does not exist yet.
    virtual void Load() = 0;
    virtual void Unload() = 0;

    virtual double Left() const = 0;
    virtual double Top() const = 0;
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    // Moves the window; its size is unchanged.
    virtual void MoveTo(double left, double top) = 0;
    virtual void SetVisible(bool visible) = 0;

    // Colours as &HBBGGRR: the window's background, the drop label, the result labels.
    virtual void SetBackColor(std::uint32_t rgb) = 0;
    virtual void SetReadoutColor(std::uint32_t rgb) = 0;
    virtual void SetResultColor(std::uint32_t rgb) = 0;

    // The window itself, for the always-on-top band; none for stand-ins.
    virtual QWidget* TopWindow() { return nullptr; }
};

// Stand-ins that keep their state and show nothing.
class PlaceholderTapeWindow : public TapeWindow {
public:
    void Load() override { loaded = true; }
    void Unload() override { loaded = false; visible = false; }
    bool IsVisible() const override { return visible; }
    void SetVisible(bool v) override { visible = v; }
    double Left() const override { return left; }
    double Top() const override { return top; }
    double Width() const override { return width; }
    double Height() const override { return height; }
    void Move(double l, double t, double w, double h) override
    {
        left = l;
        top = t;
        width = w;
        height = h;
    }
    void SetTapeFollowing(bool following) override { tapeFollowing = following; }
    void SetGridHeight(double twips) override { gridHeight = twips; }
    void SetCurrentTape(int tape) override { currentTape = tape; }
    void ShowCalculatorTape() override {}
    void AppendLines(int, const std::vector<std::string>&) override {}
    void ClearTape(int) override {}
    void ScrollTapeToEnd() override {}

    bool loaded = false;
    bool visible = false;
    bool tapeFollowing = false;
    // The designed strip: 1525 twips high.
    double left = 0, top = 0, width = 3135, height = 1525;
    double gridHeight = 0;
    int currentTape = 0;
};

class PlaceholderMemoryFrame : public MemoryFrame {
public:
    double Left() const override { return left; }
    double Top() const override { return top; }
    void MoveTo(double l, double t) override
    {
        left = l;
        top = t;
    }
    void SetVisible(bool v) override { visible = v; }
    int MemoryCount() const override { return memoryCount; }
    void ResetMemories() override { memoryCount = 1; }
    void EraseAll() override { memoryCount = 1; }

    double left = 0, top = 0;
    bool visible = false;
    int memoryCount = 1;
};

class PlaceholderConverterWindow : public ConverterWindow {
public:
    void Load() override { loaded = true; }
    void Unload() override { loaded = false; visible = false; }
    double Left() const override { return left; }
    double Top() const override { return top; }
    double Width() const override { return width; }
    double Height() const override { return height; }
    void MoveTo(double l, double t) override
    {
        left = l;
        top = t;
    }
    void SetVisible(bool v) override { visible = v; }
    void SetBackColor(std::uint32_t rgb) override { back = rgb; }
    void SetReadoutColor(std::uint32_t rgb) override { readout = rgb; }
    void SetResultColor(std::uint32_t rgb) override { result = rgb; }

    bool loaded = false;
    bool visible = false;
    // The designed tool window, folded.
    double left = 0, top = 0, width = 1785, height = 770;
    std::uint32_t back = 0, readout = 0, result = 0;
};

} // namespace calculator
