#pragma once
// Every question the programs ask the user goes through Prompts: message boxes, input boxes,
// the file open and save dialogs, the colour dialog and the print set-up dialog. The programs
// use QtPrompts; tests use RecordingPrompts, which answers from a script and keeps every call
// with its exact texts.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

class QMessageBox;
class QPrinter;
class QWidget;

namespace platform {

// Buttons, icons and default button of a message box, with the numbers the callers know.
enum class MsgButtons { OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum class MsgIcon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum class MsgDefault { First = 0, Second = 256, Third = 512 };
// The button pressed.
enum class MsgResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// The buttons of a box in their order on screen.
std::vector<MsgResult> ButtonsOf(MsgButtons buttons);

// What Esc (or the close box) gives: Cancel, or No for Yes/No, or Ok for a lone OK; Abort
// for Abort/Retry/Ignore, which has no cancel button of its own.
MsgResult EscapeResult(MsgButtons buttons);

// The answer of the default button (Enter); a default beyond the last button is the first.
MsgResult DefaultResult(MsgButtons buttons, MsgDefault defaultButton);

// Flags of the file dialogs, by the numbers the callers set.
inline constexpr int kOfnReadOnly = 0x1;
inline constexpr int kOfnOverwritePrompt = 0x2;
inline constexpr int kOfnHideReadOnly = 0x4;
inline constexpr int kOfnPathMustExist = 0x800;
inline constexpr int kOfnFileMustExist = 0x1000;

struct FileDialogOptions {
    std::string title;
    // Pairs of caption and pattern joined by "|": "Rezude (*.rft)|*.rft|all files (*.*)|*.*".
    std::string filter;
    int filterIndex = 1; // counted from 1
    std::string defaultExt; // without the dot
    std::string initialFolder;
    std::string fileName; // proposed name
    int flags = 0;
};

// A filter of the file dialogs in Qt's form ("Rezude (*.rft)", "all files (*)"); "*.*"
// becomes "*", since on Linux it would miss names without a dot.
std::vector<std::string> QtNameFilters(const std::string& filter);

class Prompts {
public:
    virtual ~Prompts() = default;

    virtual MsgResult MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                 const std::string& title,
                                 MsgDefault defaultButton = MsgDefault::First) = 0;
    // The text entered, or nullopt when cancelled.
    virtual std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) = 0;
    // The chosen path, or nullopt when cancelled (a cancel is not an error here; callers that
    // must end silently on it just return).
    virtual std::optional<std::string> OpenFile(const FileDialogOptions& options) = 0;
    virtual std::optional<std::string> SaveFile(const FileDialogOptions& options) = 0;
    // A colour as &HBBGGRR; nullopt when cancelled.
    virtual std::optional<std::uint32_t> ChooseColor(std::uint32_t initial) = 0;
    // The printer set-up dialog; true when accepted (its choices then hold for later prints).
    virtual bool PrintSetup() = 0;
};

// Makes the message box at least as wide as its title needs, so the desktop shows it whole.
void FitCaption(QMessageBox& box);

// Qt dialogs, owned by `parent` (may be null).
class QtPrompts final : public Prompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr, QPrinter* printer = nullptr);

    void SetParent(QWidget* parent) { parent_ = parent; }
    void SetPrinter(QPrinter* printer) { printer_ = printer; }

    MsgResult MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                         const std::string& title, MsgDefault defaultButton = MsgDefault::First) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> OpenFile(const FileDialogOptions& options) override;
    std::optional<std::string> SaveFile(const FileDialogOptions& options) override;
    std::optional<std::uint32_t> ChooseColor(std::uint32_t initial) override;
    bool PrintSetup() override;

private:
    std::optional<std::string> FileDialog(const FileDialogOptions& options, bool save);

    QWidget* parent_;
    QPrinter* printer_;
};

// One call as the recorder saw it.
struct PromptCall {
    enum class Kind { Message, Input, Open, Save, Color, PrintSetup };
    Kind kind = Kind::Message;
    std::string text;  // message text or input prompt
    std::string title;
    MsgButtons buttons = MsgButtons::OkOnly;
    MsgIcon icon = MsgIcon::None;
    MsgDefault defaultButton = MsgDefault::First;
    std::string defaultText;   // input box
    FileDialogOptions file;    // file dialogs
    std::uint32_t color = 0;   // colour dialog: the initial colour
};

// Answers from queues filled by the test and records every call. With nothing queued a
// message box answers with its default button, and every other prompt is cancelled.
// An answer that the box cannot give (Yes for an OK box), or a queued answer of another kind
// than the prompt asked, throws std::logic_error: the test is wrong.
class RecordingPrompts final : public Prompts {
public:
    void QueueMessage(MsgResult answer);
    void QueueInput(std::optional<std::string> answer);
    void QueueFile(std::optional<std::string> answer);
    void QueueColor(std::optional<std::uint32_t> answer);
    void QueuePrintSetup(bool accepted);

    const std::vector<PromptCall>& calls() const { return calls_; }
    // The message boxes only, in order.
    std::vector<PromptCall> Messages() const;
    // Answers queued but not used.
    std::size_t Pending() const { return answers_.size(); }
    void Clear();

    MsgResult MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                         const std::string& title, MsgDefault defaultButton = MsgDefault::First) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> OpenFile(const FileDialogOptions& options) override;
    std::optional<std::string> SaveFile(const FileDialogOptions& options) override;
    std::optional<std::uint32_t> ChooseColor(std::uint32_t initial) override;
    bool PrintSetup() override;

private:
    struct Answer {
        PromptCall::Kind kind = PromptCall::Kind::Message;
        MsgResult message = MsgResult::Ok;
        std::optional<std::string> text;
        std::optional<std::uint32_t> color;
        bool accepted = false;
    };
    // The next queued answer if there is one; it must be of one of the kinds given.
    std::optional<Answer> Next(PromptCall::Kind kind);

    std::deque<Answer> answers_;
    std::vector<PromptCall> calls_;
};

} // namespace platform
