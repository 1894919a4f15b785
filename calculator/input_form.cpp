/*
 * Asks for a name in a modal dialog and hands the answer back through a string owned by the
 * caller. The dialog holds that string by reference, so it must outlive the dialog; OK writes the
 * typed text to it, and the other ways out clear it. answered_ is set by the first answer and
 * keeps the later reject and close steps from treating the prompt as cancelled.
 */
#include "calculator/input_form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "calculator/calculator_window.h"
#include "calculator/memories.h"

namespace calculator {

frmInput::frmInput(std::string& result, QWidget* parent) : QDialog(parent), result_(result)
{
    setWindowTitle(QStringLiteral("Named Memory"));
    setModal(true);
    setFixedSize(PixelsOf(3900), PixelsOf(1500));
    Label1 = new QLabel(QStringLiteral("Enter a name for this memory cell:"), this);
    Label1->setGeometry(PixelsOf(120), PixelsOf(120), PixelsOf(3600), PixelsOf(285));
    txtText1 = new QLineEdit(this);
    txtText1->setGeometry(PixelsOf(120), PixelsOf(480), PixelsOf(3600), PixelsOf(330));
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setGeometry(PixelsOf(1320), PixelsOf(960), PixelsOf(1095), PixelsOf(375));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setGeometry(PixelsOf(2625), PixelsOf(960), PixelsOf(1095), PixelsOf(375));
    connect(Command1, &QPushButton::clicked, this, &frmInput::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmInput::Command2_Click);
}

void frmInput::Propose(const std::string& text)
{
    txtText1->setText(QString::fromStdString(text));
    // The length comes from the box, not from `text`, because UTF-8 bytes and characters differ:
    // "é" is two bytes but one position.
    txtText1->setSelection(0, static_cast<int>(txtText1->text().size()));
    txtText1->setFocus(Qt::OtherFocusReason);
}

void frmInput::Centre()
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect area = s->geometry();
    // On a screen 1920 wide that starts at x = 1920, a prompt 260 wide goes to 1920 + (1920 - 260)
    // / 2 = 2750.
    move(area.x() + (area.width() - frameGeometry().width()) / 2,
         area.y() + (area.height() - frameGeometry().height()) / 2);
}

void frmInput::Command1_Click()
{
    // OK on an empty box gives the same "" as Cancel.
    result_ = txtText1->text().toStdString();
    answered_ = true;
    accept();
}

void frmInput::Command2_Click()
{
    result_.clear();
    answered_ = true;
    // Calls the base directly, as the override below would lead back to this class.
    QDialog::reject();
}

void frmInput::reject()
{
    // Esc and the close box: Cancel.
    if (!answered_)
        Command2_Click();
    else
        QDialog::reject();
}

void frmInput::closeEvent(QCloseEvent* event)
{
    if (!answered_)
        result_.clear();
    QDialog::closeEvent(event);
}

std::string AskMemoryName(std::string& result, const std::string& proposal, QWidget* parent)
{
    frmInput prompt(result, parent);
    prompt.Propose(proposal);
    prompt.Centre();
    // Closed without a button: Cancel.
    result.clear();
    prompt.exec();
    return result;
}

std::string AskMemoryNameOver(Calculator* calculator,
                              const std::function<std::string(const std::string&)>& ask,
                              std::string& result, const std::string& proposal)
{
    if (calculator)
        SetTopmost(*calculator, false);
    result = ask ? ask(proposal) : AskMemoryName(result, proposal, calculator);
    if (calculator)
        SetTopmost(*calculator, true);
    return result;
}

} // namespace calculator
