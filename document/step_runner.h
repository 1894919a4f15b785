#pragma once
// The error rules of the routines, for the layers above the drawing layer. The runner itself
// lives in platform/ so that the drawing layer (below this one) uses the same one; see
// platform/step_runner.h for the rules.
//
//   document::StepRunner run = document::Steps(doc, "DrawRezude");
//   run([&] { ... });                                  // failing: shown, next step runs
//   if (run.Condition([&] { return s.RoofType == common::RoofType::Hip; }))   // failing test: shown, branch skipped
//       run([&] { ... });
//   document::StepRunner quiet = document::StepRunner::Silent();  // failing steps skipped
//   document::Guard(&doc.prompts, "mnuFilePrint", [&] { ... });   // an error ends the routine
//   const document::Action action;   // one user action: what fails in it shows one message

#include <string>

#include "document/document.h"
#include "platform/step_runner.h"

namespace document {

using platform::Action;
using platform::AsAction;
using platform::Guard;
using platform::ShowError;
using platform::ShowWriteFailure;
using platform::StepRunner;

// A runner for the routine `routine` of the document, reporting through its prompts.
inline StepRunner Steps(const Document& doc, std::string routine)
{
    return StepRunner(doc.prompts, std::move(routine));
}

} // namespace document
