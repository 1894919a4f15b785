#pragma once
// The name prompt frmInput ("Named Memory"): a text box with the proposed name selected,
// OK and Cancel. Its close box counts as Cancel, so an answer never carries over from an
// earlier prompt.

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace calculator {

class frmInput : public QDialog {
    Q_OBJECT
public:
    // `result` receives the answer (the typed text, or "" for Cancel).
    frmInput(std::string& result, QWidget* parent = nullptr);

    // Puts the text into the box, selected, so that typing replaces it.
    void Propose(const std::string& text);
    // Centres the prompt on the screen.
    void Centre();

    void Command1_Click();
    void Command2_Click();

    QLabel* Label1 = nullptr;
    QLineEdit* txtText1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    std::string& result_;
    bool answered_ = false;
};

// Shows the prompt modally with the proposal and returns the answer.
std::string AskMemoryName(std::string& result, const std::string& proposal, QWidget* parent);

class Calculator;

// Asks for a memory's name over the calculator: the calculator (if any) leaves the
// always-on-top band while the prompt is open, so that it does not hide it. `ask` stands in
// for the prompt when set. The answer ("" for Cancel) lands in `result` and is returned.
std::string AskMemoryNameOver(Calculator* calculator,
                              const std::function<std::string(const std::string&)>& ask,
                              std::string& result, const std::string& proposal);

} // namespace calculator
