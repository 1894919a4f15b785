#pragma once
// The errors the DXF writer passes on to its caller, with the runtime's numbers and texts.

#include <optional>
#include <string>

#include "common/safe_write.h"

namespace dxfwriter {

// Source of every error the writer raises.
inline constexpr const char* kErrorSource = "Dexlin.CDxf";

enum DxfError : int {
    ErrOverflow = 6,        // an item or the block counter out of the 16-bit range
    ErrTypeMismatch = 13,   // a collection item that is no number
    ErrBadFileNumber = 52,  // CloseDXF with no file open
    ErrFileAlreadyOpen = 55,
    ErrDeviceIO = 57,
    ErrDiskFull = 61,
    ErrPathFileAccess = 75,
    ErrPathNotFound = 76,
};

// The first fault of the output file: none (number 0), a number without a text form
// ("Overflow"), or a write that failed, with its row of the one table of write failures.
struct WriteFault {
    int number = 0;
    std::optional<common::WriteFailure> failure;
};

// Throws common::AppError with the number, kErrorSource and the runtime's text for it.
[[noreturn]] void Raise(int number);
// A failed write as common::FileWriteError (the table's number, its standard text and the
// reason, "Disk full: the disk is full"), so the caller can tell the user why; any other
// fault as Raise(number).
[[noreturn]] void Raise(const WriteFault& fault);

} // namespace dxfwriter
