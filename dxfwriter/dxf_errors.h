#pragma once
// The errors the DXF writer passes on to its caller, with the runtime's numbers and texts.

#include <string>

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

// Throws common::AppError with the number, kErrorSource and the runtime's text for it.
[[noreturn]] void Raise(int number);

} // namespace dxfwriter
