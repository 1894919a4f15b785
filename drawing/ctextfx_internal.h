#pragma once
// Small helpers shared by the text object's two source files.

#include <cstdint>
#include <exception>
#include <utility>

namespace drawing::textfx {

inline constexpr int32_t kMetafileTechnology = 5;
inline constexpr int32_t kPixels = 3; // the runtime's pixel scale mode

// Runs a step when the scope ends, also when an error leaves it: a device context saved or a
// font selected by a writer is put back even when the writer passes an error on.
template <class F>
class AtExit {
public:
    explicit AtExit(F f) : f_(std::move(f)) {}
    ~AtExit() { f_(); }
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;

private:
    F f_;
};

// Runs a step only when an error leaves the scope: the state a writer changed for a while is
// put back before the error reaches the caller.
template <class F>
class OnError {
public:
    explicit OnError(F f) : f_(std::move(f)), errors_(std::uncaught_exceptions()) {}
    ~OnError()
    {
        if (std::uncaught_exceptions() > errors_)
            f_();
    }
    OnError(const OnError&) = delete;
    OnError& operator=(const OnError&) = delete;

private:
    F f_;
    int errors_;
};

} // namespace drawing::textfx
