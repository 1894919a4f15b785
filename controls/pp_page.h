#pragma once
// What the three property pages share: the controls the designer selected, the page's
// Changed flag, the OK, Cancel and Apply buttons that the container puts under a page, the
// digits-only text boxes and the frames of options.
//
// Each step of loading (SelectionChanged) and of applying (ApplyChanges) runs on its own
// (RunStep): a step that fails (a value a control refuses, a number too large) is skipped and
// the next one is done, so a refused value leaves that property as it was.

#include <array>

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include "controls/mezur_tools.h"

class QCheckBox;
class QDialogButtonBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace controls {

class PropertyPage : public QDialog {
    Q_OBJECT

public:
    // The page's fields go into Area(); the buttons stand below it.
    explicit PropertyPage(const QString& caption, QWidget* parent = nullptr);

    // Selects the controls to edit and loads the fields from the first one.
    void SetSelectedControls(const QList<QObject*>& controls);
    QList<QObject*> SelectedControls() const;

    // Loads every field from the first selected control.
    virtual void SelectionChanged() = 0;
    // Writes every field into each selected control the page serves.
    virtual void ApplyChanges() = 0;

    // True once a field was edited since the last load or apply: the container then offers
    // to apply (the Apply button is enabled).
    bool Changed() const { return changed_; }
    void SetChanged(bool value);

    QPushButton* OkButton() const;
    QPushButton* ApplyButton() const;

protected:
    QWidget* Area() const { return area_; }

    // A check box and a text box of the page, named as the page's code knows them.
    static QCheckBox* CheckBox(QWidget* parent, const char* name, const char* caption);
    static QLineEdit* TextBox(QWidget* parent, const char* name);
    // Drops every typed character but the digits 0 to 9 and Backspace.
    static void MakeDigitsOnly(QLineEdit* box);
    // The number a text box reads as (its leading number; 0 when empty), as a Long or an
    // Integer; a number out of range raises the overflow error.
    static int32_t LongOf(const QLineEdit* box);
    static int16_t IntegerOf(const QLineEdit* box);
    // A frame of two option buttons (index 0 and 1), the page marked changed by either.
    QGroupBox* OptionFrame(const QString& title, const char* name, const QString& option0,
                           const QString& option1, std::array<QRadioButton*, 2>& options);
    // The Appearance (0 flat, 1 3D) and BorderStyle (0 none, 1 fixed single) frames of the
    // pages of the two entry controls.
    QGroupBox* AppearanceFrame(std::array<QRadioButton*, 2>& options);
    QGroupBox* BorderStyleFrame(std::array<QRadioButton*, 2>& options);
    // Chooses the option of `value` (0 or 1); any other value leaves the options as they are.
    static void ChooseOption(const std::array<QRadioButton*, 2>& options, int value);
    // 1 when option 1 is chosen, else 0.
    static int ChosenOption(const std::array<QRadioButton*, 2>& options);

private:
    QList<QPointer<QObject>> selected_;
    bool changed_ = false;
    QWidget* area_;
    QDialogButtonBox* buttons_;
};

} // namespace controls
