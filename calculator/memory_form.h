#pragma once
// A memory window (MemoryForm): a small child window of the memory frame whose caption is
// the memory's name and whose value label shows its value. This holds what the memory
// commands need of it: loading, the common size, tiling, showing its tape, clearing and
// closing. Drags and drops, renaming and fitting to the widest value come with the memory
// window's own commands.

#include <QFont>
#include <QWidget>

#include <cstdint>
#include <string>

#include "calculator/memories.h"

class QMdiSubWindow;

namespace calculator {

class MDIForm1;
class MouseLabel;

// The memory windows' own tiling: rows by the memory height (585 twips as designed), the grid
// grown until every window fits while the frame two lines larger would fit the screen (rows
// tested at that height), the frame's height from the last memory window's height.
MemoryTiling TileMemoriesTiling(const TilingSizes& sizes);

class MemoryForm : public QWidget {
    Q_OBJECT
public:
    explicit MemoryForm(MDIForm1& frame);
    ~MemoryForm() override;

    // The window in the frame that holds this one; set by the frame.
    void SetSubWindow(QMdiSubWindow* window) { window_ = window; }
    QMdiSubWindow* SubWindow() const { return window_; }

    // Every memory window carries it.
    std::string Tag = "memory";
    // "memory", a blank and the number, once the memory is made.
    std::string Label1Tag = "0";
    MouseLabel* Label1 = nullptr;

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    std::string Value() const;
    void SetValue(const std::string& text);
    // The value label's designed font, or a smaller one while its text is wider than the
    // label: the label is right-aligned and would cut off the sign and the leading digits.
    void FitValueFont();
    // The memory's number, from the label's tag; 0 when it has none.
    int Number() const;
    void SetBackColor(std::uint32_t rgb);
    void SetReadoutColor(std::uint32_t rgb);

    // Place and size in the frame's client area, outer rectangle, twips.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void Move(double left, double top, double width, double height);
    void MoveTo(double left, double top);
    // A new width; runs the resize handling as a change of width does, also when the
    // change is finer than a pixel. The same width changes nothing.
    void SetWidth(double width);

    // The frame is going: no handler runs any more.
    void Detach();
    // Closes the memory window (its close box), or unloads it when it has no window.
    void CloseWindow();

    void Form_Load();
    void Form_Resize();
    void Form_Activate();
    void Form_Unload();
    void Label1_DblClick();
    void TileMemories();
    void ShowMemoryTape();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFont valueFont_; // the value label's designed font
    MDIForm1& frame_;
    QMdiSubWindow* window_ = nullptr;
    bool unloaded_ = false;
};

} // namespace calculator
