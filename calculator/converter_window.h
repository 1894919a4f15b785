#pragma once
// The converter window "Converter": a value dropped on its drop label is shown as its own
// feet-inch text and in the other units of its kind. Folded (770 twips high) only the drop
// label shows; unfolded (2310) all six labels. The window stays loaded for the whole run;
// closing it only hides it.

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "calculator/companions.h"

class QLabel;

namespace calculator {

class DragController;
class MouseLabel;

inline constexpr int kConverterUnfolded = 2310;
inline constexpr const char* kDropHere = "Drop Here     ";

// The texts a drop shows: the drop label, then lblLabel(2) to lblLabel(6).
struct ConverterTexts {
    std::string drop;
    std::array<std::string, 5> results;
};

// The texts for the dropped value text `dropped`; lengths are written at `accuracy` (16 or
// 32). Numbers are rounded to four decimals, halves to even; one beyond the range of the
// four-decimal numbers (which has no fourth decimal) shows as it is. An infinite one shows
// the number last rounded in the same drop (0 when none was).
ConverterTexts ConverterTextsFor(const std::string& dropped, int accuracy);

// The converter's left edge when it is shown beside the calculator: 200 twips to the left
// of a calculator whose middle lies in the right half of the screen (or on its middle),
// otherwise 200 twips to its right. Single precision, as the window's places are.
double ConverterLeftBeside(double screenWidth, double calcLeft, double calcWidth, double convWidth);

class Converter : public QWidget, public ConverterWindow {
    Q_OBJECT
public:
    explicit Converter(QWidget* parent = nullptr);
    ~Converter() override;

    // The fraction accuracy lengths are written at; 16 when not set.
    std::function<int()> accuracy;
    // Its own close hid it (the menu item loses its check mark).
    std::function<void()> onClosedByUser;

    // The drop label takes drops; the window's background puts the default picture back.
    void AttachDrag(DragController& drag);

    // ConverterWindow.
    void Load() override;
    void Unload() override;
    double Left() const override;
    double Top() const override;
    double Width() const override;
    double Height() const override;
    void MoveTo(double left, double top) override;
    void SetVisible(bool visible) override;
    void SetBackColor(std::uint32_t rgb) override;
    void SetReadoutColor(std::uint32_t rgb) override;
    void SetResultColor(std::uint32_t rgb) override;
    QWidget* TopWindow() override { return this; }

    // A new outer width; the height is the handler's.
    void SetOuterWidth(double width);

    MouseLabel* Label1 = nullptr;
    // lblLabel(2) to lblLabel(6).
    QLabel* lblLabel(int index) const;
    std::string Text(int index) const; // 1: the drop label, 2 to 6: the results
    std::uint32_t BackColor() const { return back_; }
    std::uint32_t ReadoutColor() const { return readout_; }
    std::uint32_t ResultColor() const { return result_; }

    std::int16_t Collapsed = 1;

    void Form_Load();
    void Form_Resize();
    void Form_DblClick();
    void Form_DragOver(QWidget* source);
    void Form_Unload(int& Cancel);
    void Label1_DblClick();
    void Label1_DragDrop(QWidget* source);
    // The drop with the dragged label's text.
    void DropText(const std::string& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    // The outer height folded or unfolded: the frame and the drop label with the gap below it,
    // or 2310 twips (more where the desktop's frame would leave too little of that).
    double OuterHeight(bool folded) const;
    bool IsUnfolded() const;

private:
    void SetOuterHeight(double height);
    // Each label in the window's font, or in a smaller one where its text is wider than the
    // label: a right-aligned label cuts off the left end, the sign and the leading digits.
    void FitLabelFonts();

    std::array<MouseLabel*, 5> results_{};
    DragController* drag_ = nullptr;
    std::uint32_t back_ = 8421504, readout_ = 8454143, result_ = 12632256;
    bool loaded_ = false;
    bool unloading_ = false;
};

} // namespace calculator
