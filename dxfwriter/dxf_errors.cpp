/*
 * Turns fault numbers and failed writes into thrown exceptions that carry kErrorSource.
 */
#include "dxfwriter/dxf_errors.h"

#include "common/error.h"

namespace dxfwriter {

void Raise(int number)
{
    throw common::AppError(number, kErrorSource, common::StandardErrorText(number));
}

void Raise(const WriteFault& fault)
{
    if (fault.failure)
        throw common::FileWriteError(*fault.failure, kErrorSource);
    // Without a failure record only the number counts: a non-finite value arrives as 6.
    Raise(fault.number);
}

} // namespace dxfwriter
