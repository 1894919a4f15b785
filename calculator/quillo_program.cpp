#include "calculator/quillo_program.h"

namespace calculator {

bool ListenForCalculatorRequests(platform::InstanceServer& server, QWidget& window)
{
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
    });
    tape_.SetCalculator(window_.get());
    frame_.SetCalculator(window_.get());
    frame_.SetConverter(&converter_);
    memories_.SetCalculator(window_.get());
    prompts_.SetParent(window_.get());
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
