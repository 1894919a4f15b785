/*
 * Puts questions to the user through modal Qt dialogs, or, in the recorder, logs them and answers
 * from a queue. The free functions hold the rules for button sets, default and Escape buttons and
 * file filters; both message boxes take their buttons and default from them. The Qt side builds a
 * dialog for the call and turns a cancelled one into nullopt or false. The recorder stores the
 * call first and then takes the front answer, so answers must be queued in the order in which the
 * prompts will come. With an empty queue it gives the default button for a message and the
 * cancelled result for the rest.
 */
#include "platform/prompts.h"

#include "platform/captions.h"
#include "platform/step_runner.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>

#include <stdexcept>

namespace platform {

// The order within a list matters, because DefaultResult picks from it by position.
std::vector<MsgResult> ButtonsOf(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OkOnly: return {MsgResult::Ok};
    case MsgButtons::OkCancel: return {MsgResult::Ok, MsgResult::Cancel};
    case MsgButtons::AbortRetryIgnore: return {MsgResult::Abort, MsgResult::Retry, MsgResult::Ignore};
    case MsgButtons::YesNoCancel: return {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
    case MsgButtons::YesNo: return {MsgResult::Yes, MsgResult::No};
    case MsgButtons::RetryCancel: return {MsgResult::Retry, MsgResult::Cancel};
    }
    // Reached only by a value that is none of the enumerators.
    return {MsgResult::Ok};
}

// The answer for a box closed without a choice. YesNo and AbortRetryIgnore have no Cancel, so they
// give No and Abort; the sets left to the default case all hold Cancel. The result is therefore a
// button the box really has.
MsgResult EscapeResult(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OkOnly: return MsgResult::Ok;
    case MsgButtons::YesNo: return MsgResult::No;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
    default: return MsgResult::Cancel;
    }
}

MsgResult DefaultResult(MsgButtons buttons, MsgDefault defaultButton)
{
    const auto list = ButtonsOf(buttons);
    // The values step by 256, so 256 is index 1: No in a YesNo box. A value of 512 gives index 2,
    // past the end of that list, and falls back to the first button, Yes.
    const std::size_t index = static_cast<std::size_t>(defaultButton) / 256;
    return index < list.size() ? list[index] : list.front();
}

std::vector<std::string> QtNameFilters(const std::string& filter)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= filter.size()) {
        const auto bar = filter.find('|', start);
        parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    std::vector<std::string> out;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string caption = parts[i];
        std::string patterns;
        std::size_t p = 0;
        const std::string& patternList = parts[i + 1];
        while (p <= patternList.size()) {
            const auto semi = patternList.find(';', p);
            std::string one = patternList.substr(p, semi == std::string::npos ? std::string::npos : semi - p);
            // As a glob, "*.*" asks for a dot in the name and would hide a file called "README";
            // "*" matches that too.
            if (one == "*.*")
                one = "*";
            if (!one.empty())
                patterns += (patterns.empty() ? "" : " ") + one;
            if (semi == std::string::npos)
                break;
            p = semi + 1;
        }
        // Qt reads the patterns from the caption's last parentheses, so the caption's own
        // "(*.rft)" is replaced by the patterns that hold.
        if (!caption.empty() && caption.back() == ')') {
            const auto open = caption.rfind('(');
            if (open != std::string::npos) {
                // "Reports (*.rft)" is cut to "Reports"; the blanks before the parenthesis go too,
                // since the line that joins caption and patterns adds its own.
                caption.erase(open);
                while (!caption.empty() && caption.back() == ' ')
                    caption.pop_back();
            }
        }
        out.push_back(caption + " (" + patterns + ")");
    }
    return out;
}

// --- Qt ---------------------------------------------------------------------------------

QtPrompts::QtPrompts(QWidget* parent, QPrinter* printer) : parent_(parent), printer_(printer) {}

// Needs the window title set beforehand, as the width is measured from it. A layout that is not a
// grid is left as it is.
void FitCaption(QMessageBox& box)
{
    // A short message would make the box narrower than its title; a strut across the box's
    // grid keeps it as wide as the title needs (the box has a close button only).
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    // The strut sits inside the margins, so they come off: a caption width of 300 with margins of
    // 10 on both sides needs 280.
    const int need = CaptionFitWidth(box.windowTitle(), 1, &box) - margins.left() - margins.right();
    // The strut takes a new last row with no height and spans all columns, so it widens the box
    // without tying the width to one column. The grid takes ownership of the item.
    grid->addItem(new QSpacerItem(need, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

MsgResult QtPrompts::MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                const std::string& title, MsgDefault defaultButton)
{
    // A message held back is answered Ok before any box is built, whatever its button set.
    if (!ActionLetsMessageShow(buttons))
        return MsgResult::Ok;
    QMessageBox box(parent_);
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text));
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    struct Mapping {
        MsgResult result;
        QMessageBox::StandardButton button;
    };
    // Read in both directions, from result to button when the box is built and from button to
    // result after it closes, so a result and its button may appear only once. A new MsgResult
    // needs a row here, or toButton gives it the Ok button.
    static constexpr Mapping kMap[] = {
        {MsgResult::Ok, QMessageBox::Ok},       {MsgResult::Cancel, QMessageBox::Cancel},
        {MsgResult::Abort, QMessageBox::Abort}, {MsgResult::Retry, QMessageBox::Retry},
        {MsgResult::Ignore, QMessageBox::Ignore}, {MsgResult::Yes, QMessageBox::Yes},
        {MsgResult::No, QMessageBox::No},
    };
    auto toButton = [](MsgResult r) {
        for (const Mapping& m : kMap)
            if (m.result == r)
                return m.button;
        return QMessageBox::Ok;
    };
    const auto list = ButtonsOf(buttons);
    for (MsgResult r : list)
        box.addButton(toButton(r));
    // Default and Escape buttons must be among those already added, so both calls come after the
    // loop; box.button() would find nothing before it.
    box.setDefaultButton(toButton(DefaultResult(buttons, defaultButton)));
    box.setEscapeButton(box.button(toButton(EscapeResult(buttons))));
    FitCaption(box);
    box.exec();
    const auto pressed = box.standardButton(box.clickedButton());
    for (const Mapping& m : kMap)
        if (m.button == pressed)
            return m.result;
    // Reached when the clicked button has no row in the table; the box then counts as dismissed.
    return EscapeResult(buttons);
}

std::optional<std::string> QtPrompts::InputBox(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText)
{
    // `ok` tells a cancelled prompt from an empty answer: OK on an empty field returns "", Cancel
    // returns nullopt.
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, QString::fromStdString(title),
                                               QString::fromStdString(prompt), QLineEdit::Normal,
                                               QString::fromStdString(defaultText), &ok);
    if (!ok)
        return std::nullopt;
    return text.toStdString();
}

std::optional<std::string> QtPrompts::FileDialog(const FileDialogOptions& options, bool save)
{
    QFileDialog dialog(parent_, QString::fromStdString(options.title),
                       QString::fromStdString(options.initialFolder));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A file to save need not exist yet. When opening, a name that does not exist is refused only
    // if the caller set the flag for it.
    if (save)
        dialog.setFileMode(QFileDialog::AnyFile);
    else
        dialog.setFileMode((options.flags & kOfnFileMustExist) ? QFileDialog::ExistingFile
                                                               : QFileDialog::AnyFile);
    // Qt asks before overwriting unless told otherwise, so the option is set when the flag is
    // absent.
    if (save && !(options.flags & kOfnOverwritePrompt))
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    QStringList filters;
    for (const std::string& f : QtNameFilters(options.filter))
        filters << QString::fromStdString(f);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from 1: 2 selects filters[1]. Zero or a number past the end leaves
        // the dialog's own choice in place.
        const int index = options.filterIndex - 1;
        if (index >= 0 && index < filters.size())
            dialog.selectNameFilter(filters[index]);
    }
    // Qt adds this to a name typed without a suffix: "plan" with "txt" comes back as "plan.txt".
    if (!options.defaultExt.empty())
        dialog.setDefaultSuffix(QString::fromStdString(options.defaultExt));
    if (!options.fileName.empty())
        dialog.selectFile(QString::fromStdString(options.fileName));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.front().toStdString();
}

std::optional<std::string> QtPrompts::OpenFile(const FileDialogOptions& options)
{
    return FileDialog(options, false);
}

std::optional<std::string> QtPrompts::SaveFile(const FileDialogOptions& options)
{
    return FileDialog(options, true);
}

std::optional<std::uint32_t> QtPrompts::ChooseColor(std::uint32_t initial)
{
    // Red is in the lowest byte, then green, then blue: 0xFF8000 is red 0, green 128, blue 255.
    // The top byte is ignored here and is zero in the result, which is packed in the same order.
    const QColor start(static_cast<int>(initial & 0xFF), static_cast<int>((initial >> 8) & 0xFF),
                       static_cast<int>((initial >> 16) & 0xFF));
    const QColor c = QColorDialog::getColor(start, parent_);
    // An invalid colour is how Qt reports a cancelled dialog.
    if (!c.isValid())
        return std::nullopt;
    return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
           (static_cast<std::uint32_t>(c.blue()) << 16);
}

bool QtPrompts::PrintSetup()
{
    // Stands in when no printer was given; what the user sets on it ends with this call, while
    // settings made on `printer_` stay with that object.
    QPrinter fallback;
    QPageSetupDialog dialog(printer_ ? printer_ : &fallback, parent_);
    return dialog.exec() == QDialog::Accepted;
}

// --- Recorder ---------------------------------------------------------------------------

void RecordingPrompts::QueueMessage(MsgResult answer)
{
    Answer a;
    a.kind = PromptCall::Kind::Message;
    a.message = answer;
    answers_.push_back(a);
}

// nullopt queues a cancelled prompt, "" an empty text that was accepted.
void RecordingPrompts::QueueInput(std::optional<std::string> answer)
{
    Answer a;
    a.kind = PromptCall::Kind::Input;
    a.text = std::move(answer);
    answers_.push_back(a);
}

void RecordingPrompts::QueueFile(std::optional<std::string> answer)
{
    Answer a;
    // Open stands for both file prompts; Next looks for this kind when a Save prompt asks.
    a.kind = PromptCall::Kind::Open;
    a.text = std::move(answer);
    answers_.push_back(a);
}

void RecordingPrompts::QueueColor(std::optional<std::uint32_t> answer)
{
    Answer a;
    a.kind = PromptCall::Kind::Color;
    a.color = answer;
    answers_.push_back(a);
}

void RecordingPrompts::QueuePrintSetup(bool accepted)
{
    Answer a;
    a.kind = PromptCall::Kind::PrintSetup;
    a.accepted = accepted;
    answers_.push_back(a);
}

// Gives copies in the order the messages were asked, so a later prompt or Clear does not change a
// list already taken.
std::vector<PromptCall> RecordingPrompts::Messages() const
{
    std::vector<PromptCall> out;
    for (const PromptCall& c : calls_)
        if (c.kind == PromptCall::Kind::Message)
            out.push_back(c);
    return out;
}

// Unused answers go along with the record, so none is left over for a later prompt.
void RecordingPrompts::Clear()
{
    answers_.clear();
    calls_.clear();
}

// Gives nullopt when nothing is queued, which callers turn into their fallback. An answer of the
// wrong kind throws before it is removed, so it is still at the front afterwards.
std::optional<RecordingPrompts::Answer> RecordingPrompts::Next(PromptCall::Kind kind)
{
    if (answers_.empty())
        return std::nullopt;
    Answer a = answers_.front();
    // QueueFile does not know which file prompt will come, so a Save prompt takes an answer stored
    // as Open.
    const PromptCall::Kind wanted = kind == PromptCall::Kind::Save ? PromptCall::Kind::Open : kind;
    if (a.kind != wanted)
        throw std::logic_error("RecordingPrompts: the next queued answer is for another kind of prompt");
    answers_.pop_front();
    return a;
}

MsgResult RecordingPrompts::MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                       const std::string& title, MsgDefault defaultButton)
{
    // What the user would not see is not recorded either.
    if (!ActionLetsMessageShow(buttons))
        return MsgResult::Ok;
    PromptCall call;
    call.kind = PromptCall::Kind::Message;
    call.text = text;
    call.title = title;
    call.buttons = buttons;
    call.icon = icon;
    call.defaultButton = defaultButton;
    // Recorded before the answer is taken, so the call is in the list even when Next or the button
    // check throws.
    calls_.push_back(call);
    const auto a = Next(call.kind);
    if (!a)
        return DefaultResult(buttons, defaultButton);
    // A queued answer must be a button of this box: Yes queued for an OkCancel box ends in the
    // throw below. The answer has left the queue by then.
    for (MsgResult r : ButtonsOf(buttons))
        if (r == a->message)
            return r;
    throw std::logic_error("RecordingPrompts: queued answer is not a button of this message box: " + text);
}

std::optional<std::string> RecordingPrompts::InputBox(const std::string& prompt,
                                                      const std::string& title,
                                                      const std::string& defaultText)
{
    PromptCall call;
    call.kind = PromptCall::Kind::Input;
    call.text = prompt;
    call.title = title;
    call.defaultText = defaultText;
    calls_.push_back(call);
    const auto a = Next(call.kind);
    // An empty queue and a queued nullopt both read as cancelled; the default text is recorded but
    // not given as an answer.
    return a ? a->text : std::nullopt;
}

std::optional<std::string> RecordingPrompts::OpenFile(const FileDialogOptions& options)
{
    PromptCall call;
    call.kind = PromptCall::Kind::Open;
    call.title = options.title;
    // The full options are kept, so flags, filter and folder can be checked afterwards.
    call.file = options;
    calls_.push_back(call);
    const auto a = Next(call.kind);
    return a ? a->text : std::nullopt;
}

std::optional<std::string> RecordingPrompts::SaveFile(const FileDialogOptions& options)
{
    PromptCall call;
    // The record says Save, although the answer it takes is queued as Open.
    call.kind = PromptCall::Kind::Save;
    call.title = options.title;
    call.file = options;
    calls_.push_back(call);
    const auto a = Next(call.kind);
    return a ? a->text : std::nullopt;
}

std::optional<std::uint32_t> RecordingPrompts::ChooseColor(std::uint32_t initial)
{
    PromptCall call;
    call.kind = PromptCall::Kind::Color;
    // In the record `color` is the colour the dialog would start with, not the one chosen.
    call.color = initial;
    calls_.push_back(call);
    const auto a = Next(call.kind);
    return a ? a->color : std::nullopt;
}

bool RecordingPrompts::PrintSetup()
{
    PromptCall call;
    call.kind = PromptCall::Kind::PrintSetup;
    calls_.push_back(call);
    const auto a = Next(call.kind);
    // With nothing queued the setup counts as cancelled.
    return a && a->accepted;
}

} // namespace platform
