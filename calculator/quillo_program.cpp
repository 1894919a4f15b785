/*
 * Builds the calculator program and ties its parts together. The constructor creates the main
 * window from the member services, then hands that window back to the tape, the frame, the
 * memories and the prompts, and links the converter through callbacks. Start loads and shows the
 * window before it opens the channel, so a request finds a window to bring forward.
 */
#include "calculator/quillo_program.h"

namespace calculator {

bool ListenForCalculatorRequests(platform::InstanceServer& server, QWidget& window)
{
    // The handler keeps a reference, so the window must outlive the server; QuilloProgram declares
    // server_ after window_ and so destroys it first.
    server.onActivate = [&window] { platform::ComeForward(window); };
    return server.Listen();
}

QuilloProgram::QuilloProgram()
    : help_(platform::Help::FolderFor("quillo"), urlOpener_, prompts_, kCalculatorTitle),
      server_(platform::kCalculatorCaption)
{
    window_ = std::make_unique<Calculator>(CalculatorServices{
        .settings = settings_,
        .prompts = prompts_,
        .tape = tape_,
        .frame = memories_,
        .converter = converter_,
        .help = &help_,
        .beep = {},
        .endProgram = {},
        .memories = &memories_,
        .memoryFrame = &frame_,
        .drag = &drag_,
        .starter = &starter_,
    });
    tape_.SetCalculator(window_.get());
    frame_.SetCalculator(window_.get());
    frame_.SetConverter(&converter_);
    memories_.SetCalculator(window_.get());
    prompts_.SetParent(window_.get());
    converter_.accuracy = [this] { return window_->Engine().AccuracyDenominator; };
    converter_.onClosedByUser = [this] { window_->mnuConverter->setChecked(false); };
    converter_.AttachDrag(drag_);
    window_->AttachDrag();
    memoryActions_ = std::make_unique<MemoryActions>(frame_, *window_, drag_);
}

QuilloProgram::~QuilloProgram() = default;

void QuilloProgram::Start()
{
    window_->Form_Load();
    window_->show();
    // A second calculator runs without the channel; the main program finds the first one.
    ListenForCalculatorRequests(server_, *window_);
}

} // namespace calculator
