#pragma once
// The Options dialog's one way of meeting a run-time error: a step runs, and when it fails
// the caller is handed the error as the user is shown it (common::CurrentError) and decides
// what to say and whether to go on. The dialog's messages differ from the window's: the
// number, one blank and the description, or a sentence naming the file.

#include <exception>
#include <utility>

#include "common/error.h"

namespace dialogs {

// Runs `body`; true when it ran to its end. On failure `onFailure(error)` runs and false
// comes back.
template <class Body, class OnFailure>
bool Attempt(Body&& body, OnFailure&& onFailure)
{
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const common::AppError&) {
        std::forward<OnFailure>(onFailure)(common::CurrentError());
    } catch (const std::exception&) {
        std::forward<OnFailure>(onFailure)(common::CurrentError());
    }
    return false;
}

} // namespace dialogs
