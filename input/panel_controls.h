#pragma once
// The plain controls of the input panel with the events the panel handles: a list box
// (ComboBox) and a check box (CheckBox). Their Click is raised for a user's choice; code
// that sets a value or a list position raises nothing by itself: it goes through
// SetAndRun (input/set_and_run.h), which runs the click handling as the panel needs it.
// Events are raised synchronously: connect them directly.

#include <QCheckBox>
#include <QComboBox>

namespace input {

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    // An editable list takes typed text besides its entries.
    explicit ComboBox(bool editable, QWidget* parent = nullptr);
    ~ComboBox() override;

    // The position chosen, -1 for none. Adding entries to a list with none chosen chooses
    // none (a list box chooses nothing by itself). SetListIndex raises nothing; an index
    // outside -1 to count - 1 raises error 380 "Invalid property value". In a list that
    // takes typed text the position follows the text: the entry it matches exactly, or none
    // for a text of its own (typed, or set by code).
    int ListIndex() const;
    void SetListIndex(int index);
    // The text shown (the entry chosen, or what was typed into an editable list).
    QString Text() const { return currentText(); }
    void SetText(const QString& text);
    // Locked: the text cannot be typed over and the list does not open.
    bool Locked() const { return locked_; }
    void SetLocked(bool locked);

    void RaiseClick() { emit Click(); }

    void showPopup() override;

signals:
    void Click();
    void KeyPress(int& KeyAscii);
    void GotFocus();
    void LostFocus();
    void MouseMove();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void FocusChanged(QWidget* old, QWidget* now);
    bool Contains(const QWidget* widget) const;

    bool hasFocus_ = false;
    // True when the key was swallowed by the KeyPress handler.
    bool RaiseKeyPress(QKeyEvent* event);
    void HookLineEdit();
    void MakeEditable();
    void PrepareDropDown();

    bool locked_ = false;
    bool noneBeforeInsert_ = false;
    bool dropDownPrepared_ = false;
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);

    // 0 clear, 1 checked, 2 grey. SetValue raises nothing.
    int Value() const;
    void SetValue(int value);

    void RaiseClick() { emit Click(); }

signals:
    void Click();
    void MouseMove();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace input
