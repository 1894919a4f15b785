#pragma once
// The one error type of the program: a number, a source and a description, passed on to the
// caller as the original classes pass run-time errors on.

#include <stdexcept>
#include <string>

namespace common {

// Numbers of the runtime's standard errors that the program raises or catches.
enum StdError : int {
    ErrInvalidCall = 5,     // "Invalid procedure call or argument"
    ErrOverflow = 6,        // "Overflow"
    ErrSubscript = 9,       // "Subscript out of range"
    ErrDivByZero = 11,      // "Division by zero"
    ErrTypeMismatch = 13,   // "Type mismatch"
    ErrFileNotFound = 53,   // "File not found"
    ErrFileIO = 57,         // "Device I/O error"
    ErrOutOfMemory = 7,     // "Out of memory"
    ErrInternal = 51,       // "Internal error"
    ErrPathNotFound = 76,   // "Path not found"
    ErrObjectNotSet = 91,   // "Object variable or With block variable not set"
};

// The base of errors that objects define themselves.
inline constexpr int kObjectErrorBase = -2147221504; // 0x80040000

// The runtime's standard text for an error number ("Overflow" for 6); a generic text for
// numbers it has none for.
std::string StandardErrorText(int number);

class AppError : public std::runtime_error {
public:
    AppError(int number, std::string source, std::string description);
    // A standard error with its standard text.
    explicit AppError(int number, std::string source = {});

    int number() const noexcept { return number_; }
    const std::string& source() const noexcept { return source_; }
    const std::string& description() const noexcept { return description_; }
    // "number - description", as the window procedures show it.
    std::string MessageText() const;

private:
    int number_;
    std::string source_;
    std::string description_;
};

// The object a pointer holds, or error 91 when it holds none: what a step raises when the
// window has not made (or has let go of) an object the step needs.
template <class Pointer>
decltype(auto) Need(const Pointer& object, std::string source = {})
{
    if (!object)
        throw AppError(ErrObjectNotSet, std::move(source));
    return *object;
}

// The exception being handled, as the error the user is shown: an AppError as it is, an
// exhausted memory as error 7, any other standard exception as error 51 with its text.
// Call it only inside a catch block of AppError or std::exception.
AppError CurrentError();

} // namespace common
