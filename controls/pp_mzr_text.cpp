/*
 * Edits the look, length limit and text of a feet-inch field through option frames, check boxes
 * and text boxes. Loading fills the fields from the first selected control if that is a MzrText;
 * applying goes through the whole selection and writes into each MzrText in it. Both run one
 * RunStep per property and end by clearing the Changed flag that the fields' signals raise.
 */
#include "controls/pp_mzr_text.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/mzr_text.h"

namespace controls {

ppMzrText::ppMzrText(QWidget* parent)
    : PropertyPage(QStringLiteral("Appearance/Behavior"), parent),
      chkEnabled(CheckBox(Area(), "chkEnabled", "Enabled")),
      chkLocked(CheckBox(Area(), "chkLocked", "Locked")),
      chkVisible(CheckBox(Area(), "chkVisible", "Visible")),
      txtMaxLength(TextBox(Area(), "txtMaxLength")),
      txtText(TextBox(Area(), "txtText"))
{
    QGroupBox* appearance = AppearanceFrame(optAppearance);
    QGroupBox* border = BorderStyleFrame(optBorder);
    MakeDigitsOnly(txtMaxLength);

    // From the left the two frames, the three check boxes one above the other and the
    // MaxLength box under its label; the text box below over the page's width.
    auto* grid = new QGridLayout(Area());
    grid->addWidget(appearance, 0, 0, 3, 1);
    grid->addWidget(border, 0, 1, 3, 1);
    grid->addWidget(chkEnabled, 0, 2);
    grid->addWidget(chkLocked, 1, 2);
    grid->addWidget(chkVisible, 2, 2);
    auto* maxLength = new QVBoxLayout;
    maxLength->addWidget(new QLabel(QStringLiteral("MaxLength"), Area()));
    maxLength->addWidget(txtMaxLength);
    maxLength->addStretch();
    grid->addLayout(maxLength, 0, 3, 3, 1);
    grid->addWidget(txtText, 3, 0, 1, 4);

    // The option buttons are not connected here because OptionFrame has already done it.
    const auto changed = [this] { SetChanged(true); };
    for (QCheckBox* box : {chkEnabled, chkLocked, chkVisible})
        connect(box, &QCheckBox::toggled, this, changed);
    connect(txtMaxLength, &QLineEdit::textChanged, this, changed);
    connect(txtText, &QLineEdit::textChanged, this, changed);
}

void ppMzrText::SelectionChanged()
{
    const QList<QObject*> controls = SelectedControls();
    // With nothing selected, or another kind of control first, c is null and the fields keep what
    // they showed.
    auto* c = controls.isEmpty() ? nullptr : qobject_cast<MzrText*>(controls.front());
    if (c) {
        RunStep([&] { txtText->setText(c->Text()); });
        RunStep([&] { txtMaxLength->setText(QString::number(c->MaxLength())); });
        RunStep([&] { chkEnabled->setChecked(c->Enabled()); });
        RunStep([&] { chkVisible->setChecked(c->Visible()); });
        RunStep([&] { chkLocked->setChecked(c->Locked()); });
        RunStep([&] { ChooseOption(optAppearance, c->Appearance()); });
        RunStep([&] { ChooseOption(optBorder, c->BorderStyle()); });
    }
    // Must come after the steps: setting the fields fires the signals connected in the
    // constructor, and the freshly loaded page would count as edited.
    SetChanged(false);
}

void ppMzrText::ApplyChanges()
{
    for (QObject* control : SelectedControls()) {
        auto* c = qobject_cast<MzrText*>(control);
        if (!c)
            continue;
        RunStep([&] { c->SetAppearance(ChosenOption(optAppearance)); });
        RunStep([&] { c->SetBorderStyle(ChosenOption(optBorder)); });
        RunStep([&] { c->SetEnabled(chkEnabled->isChecked()); });
        RunStep([&] { c->SetLocked(chkLocked->isChecked()); });
        RunStep([&] { c->SetVisible(chkVisible->isChecked()); });
        RunStep([&] { c->SetText(TrimBlanks(txtText->text())); });
        // LongOf raises an overflow for a number such as 99999999999; it runs inside the step, so
        // MaxLength alone is skipped for this control.
        RunStep([&] { c->SetMaxLength(LongOf(txtMaxLength)); });
    }
    SetChanged(false);
}

} // namespace controls
