#include "dxfwriter/dxf_errors.h"

#include "common/error.h"

namespace dxfwriter {

void Raise(int number)
{
    throw common::AppError(number, kErrorSource, common::StandardErrorText(number));
}

} // namespace dxfwriter
