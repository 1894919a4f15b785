/*
 * Turns error numbers and caught exceptions into the one error type that the user is shown.
 * StandardErrorText supplies the words when a thrower gives only a number, and the constructor
 * builds the what() text and the stored fields from the same number and description. A catch block
 * calls CurrentError, which rethrows the active exception to find its type and hands back an
 * AppError by value. No state is kept between calls.
 */
#include "common/error.h"

#include <new>
#include <utility>

namespace common {

std::string StandardErrorText(int number)
{
    switch (number) {
    case 3: return "Return without GoSub";
    case 5: return "Invalid procedure call or argument";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 10: return "This array is fixed or temporarily locked";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    case 14: return "Out of string space";
    case 16: return "Expression too complex";
    case 17: return "Can't perform requested operation";
    case 18: return "User interrupt occurred";
    case 20: return "Resume without error";
    case 28: return "Out of stack space";
    case 35: return "Sub or Function not defined";
    case 47: return "Too many DLL application clients";
    case 48: return "Error in loading DLL";
    case 49: return "Bad DLL calling convention";
    case 51: return "Internal error";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 54: return "Bad file mode";
    case 55: return "File already open";
    case 57: return "Device I/O error";
    case 58: return "File already exists";
    case 59: return "Bad record length";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 63: return "Bad record number";
    case 67: return "Too many files";
    case 68: return "Device unavailable";
    case 70: return "Permission denied";
    case 71: return "Disk not ready";
    case 74: return "Can't rename with different drive";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    case 91: return "Object variable or With block variable not set";
    case 92: return "For loop not initialized";
    case 93: return "Invalid pattern string";
    case 94: return "Invalid use of Null";
    case 380: return "Invalid property value";
    case 381: return "Invalid property array index";
    case 382: return "Set not supported at runtime";
    case 383: return "Set not supported (read-only property)";
    case 385: return "Need property array index";
    case 387: return "Set not permitted";
    case 393: return "Get not supported at runtime";
    case 394: return "Get not supported (write-only property)";
    case 422: return "Property not found";
    case 423: return "Property or method not found";
    case 424: return "Object required";
    case 429: return "ActiveX component can't create object";
    case 438: return "Object doesn't support this property or method";
    case 440: return "Automation error";
    case 445: return "Object doesn't support this action";
    case 450: return "Wrong number of arguments or invalid property assignment";
    case 481: return "Invalid picture";
    case 482: return "Printer error";
    // Numbers not listed above, such as those counted from kObjectErrorBase, end here; an unknown
    // number is not itself an error.
    default: return "Application-defined or object-defined error";
    }
}

// The base class is initialised first, so the what() text is put together from description before
// the last initialiser moves it away.
AppError::AppError(int number, std::string source, std::string description)
    : std::runtime_error(std::to_string(number) + " - " + description),
      number_(number), source_(std::move(source)), description_(std::move(description))
{
}

AppError::AppError(int number, std::string source)
    : AppError(number, std::move(source), StandardErrorText(number))
{
}

std::string AppError::MessageText() const
{
    return std::to_string(number_) + " - " + description_;
}

AppError CurrentError()
{
    try {
        // A bare throw with no exception in flight ends the program through std::terminate, hence
        // the rule to call this only while handling one. An exception not derived from
        // std::exception matches no handler and leaves the function.
        throw;
    } catch (const AppError& e) {
        // AppError and std::bad_alloc both derive from std::exception, so their handlers have to
        // stand before the general one, or an overflow would come back as error 51.
        return e;
    } catch (const std::bad_alloc&) {
        return AppError(ErrOutOfMemory);
    } catch (const std::exception& e) {
        return AppError(ErrInternal, "", e.what());
    }
}

} // namespace common
