/*
 * Lets the user edit one of two step values that the caller owns. The constructor builds the field
 * and buttons, and Form_Load puts the step of the current unit system in the field. Command1_Click
 * then checks the entry, writes it back through the references in IncrementValues and closes the
 * dialog. SlopeDenominator decides everywhere which of the two steps, which limit and which
 * message apply.
 */
#include "dialogs/frm_increment.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <cmath>

#include "common/numbers.h"
#include "controls/mzr_text.h"
#include "dialogs/about/twips_layout.h"
#include "dialogs/dialog_tools.h"
#include "platform/prompts.h"

namespace dialogs {

frmIncrement::frmIncrement(IncrementValues values, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      values_(values)
{
    setObjectName(QStringLiteral("frmIncrement"));
    setWindowTitle(QString());
    setFont(DesignFont("MS Sans Serif", 8.25));
    setFixedSize(Px(2775), Px(1485));

    // Created in tab order.
    FtIncrement = new controls::MzrText(this);
    Place(FtIncrement, 150, 510, 2445, 315);
    FtIncrement->SetFont(DesignFont("MS Sans Serif", 8.25, true));
    Command1[0] = new QPushButton(QStringLiteral("OK"), this);
    Place(Command1[0], 150, 960, 1095, 375);
    Command1[0]->setDefault(true);
    Command1[1] = new QPushButton(QStringLiteral("Cancel"), this);
    Place(Command1[1], 1500, 960, 1095, 375);
    Label1 = new QLabel(QStringLiteral("Enter a new increment amount:"), this);
    Place(Label1, 180, 240, 2415, 225);

    // The index is captured by value, since the loop variable is gone by the time a button is
    // clicked.
    for (int index : {0, 1})
        connect(Command1[static_cast<std::size_t>(index)], &QPushButton::clicked, this,
                [this, index] { Command1_Click(index); });

    Form_Load();
    FtIncrement->SetFocus();
}

void frmIncrement::Form_Load()
{
    // A metric increment is millimetres: the field reads and shows millimetres then, so that
    // "1'" stores 304.8 and not the 12 inches it would read in inch base.
    if (!Imperial()) {
        FtIncrement->SetBaseUnits(controls::MillimeterBase);
        FtIncrement->SetUnits(controls::Millimeters);
    }
    // Also called after a refused entry, where it replaces the typed value with the step still in
    // force.
    FtIncrement->SetValue(static_cast<double>(Imperial() ? values_.g_increment : values_.g_metricincrement));
}

// The result is in the unit of the step itself: 0.0625 inches for a denominator of 12, otherwise 1
// millimetre.
double SmallestStep(int16_t slopeDenominator)
{
    return slopeDenominator == 12 ? 1.0 / 16 : 1.0;
}

std::string StepTooFineText(int16_t slopeDenominator)
{
    return slopeDenominator == 12
               ? "The increment must be at least 1/16\": the fields show no finer step. The increment was not changed."
               : "The increment must be at least 1 mm: the fields show whole millimetres. The increment was not changed.";
}

void frmIncrement::Command1_Click(int Index)
{
    const double value = FtIncrement->Value();
    // Only positive values are refused here. In imperial mode 0.05 is below 0.0625 and keeps the
    // dialog open, while 0 or a negative value falls through and closes it with the step
    // unchanged.
    if (Index == 0 && value > 0 && value < SmallestStep(values_.SlopeDenominator)) {
        // Refused where it was typed: the step in use shown again, for the user to correct.
        if (values_.prompts)
            values_.prompts->MessageBox(StepTooFineText(values_.SlopeDenominator), platform::MsgButtons::OkOnly,
                                        platform::MsgIcon::Exclamation, "Increment Amount");
        Form_Load();
        FtIncrement->SetFocus();
        return;
    }
    if (Index == 0 && value > 0) {
        const float single = common::ToSingle(value);
        // A value past the Single range cannot be stored; it is skipped like any failed step.
        if (std::isfinite(single))
            (Imperial() ? values_.g_increment : values_.g_metricincrement) = single;
    }
    // ShowIncrement ignores this result; the caller learns of a new step only through its own
    // variables.
    done(Index == 0 ? Accepted : Rejected);
}

void frmIncrement::keyPressEvent(QKeyEvent* event)
{
    // QDialog would close on a plain Esc, so the key is consumed here. Other keys go on to
    // QDialog, which lets Enter press the default button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowIncrement(IncrementValues values, QWidget* owner)
{
    frmIncrement dialog(values, owner);
    dialog.exec();
}

} // namespace dialogs
