#pragma once
// The drop-down list of the two-value combo: a list of display texts shown as a floating,
// frameless window of its own above the other windows, so that it can reach beyond the host
// window. It never takes the activation or the keyboard focus from the host window. The list
// only reports what happens on it (mouse, keys, scrolling, selection changes); the combo
// decides what each of them does.
//
// Window kind: on X11 and the offscreen platform a tool window that stays on top and is
// placed at absolute screen positions. Wayland gives a client no absolute placement; there
// the list is a tool-tip pop-up, which the compositor places relative to the host window at
// the same offset (and may slide or flip to keep on the output).

#include <QListWidget>

#include <cstdint>

namespace controls {

class LWComboList : public QListWidget {
    Q_OBJECT

public:
    // `owner` is the combo; the list belongs to it but is a window of its own.
    explicit LWComboList(QWidget* owner);

    // Height of one row in pixels (every row has it), and the same for a list in `font`.
    int RowHeight() const;
    static int RowHeightOf(const QFont& font);

    // The row shown at the top (rows scroll whole).
    int TopIndex() const;
    void SetTopIndex(int row);

    // Changes the rows without reporting selection changes (adding, removing and clearing
    // rows select nothing, as a list box does). Removing the selected row leaves no row
    // selected; removing a row above it keeps the same item selected.
    void AppendRow(const QString& text);
    bool RemoveRow(int row);
    void ClearRows();
    // Fills an empty list with `texts` (row data from `data`, 0 for none) and selects
    // `current` (-1 for none), reporting nothing.
    void SetRows(const QStringList& texts, const QList<int32_t>& data, int current);

    // Selects `row` (-1 for none) as a program would: a real change is reported by
    // SelectionChanged like one made by the user. Returns false for a row that does not
    // exist (nothing happens then).
    bool SelectRow(int row);

    // Whether this platform places free-floating windows at absolute screen positions.
    static bool AbsolutePlacement();

signals:
    // The selected row changed (mouse press, navigation keys, or SelectRow).
    void SelectionChanged();
    // Mouse over the list: buttons held, shift state, position in twips from the top left
    // corner of the rows.
    void ListMouseMove(int Button, int Shift, float X, float Y);
    // A mouse button went up over the list (the choice).
    void ListMouseUp();
    void ListDblClick();
    void EnterPressed();
    void EscapePressed();
    // The user scrolled the rows (scroll bar or wheel).
    void ListScroll();
    // The list window was hidden, by the combo or by the platform (a compositor dismissing
    // a pop-up).
    void ListHidden();

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool quiet_ = false; // row edits in progress: no selection change is reported
};

} // namespace controls
