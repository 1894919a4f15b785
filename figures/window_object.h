#pragma once
// A drawing object of the window (m_DrawFX, m_TextFX, m_MetaFile) as a step uses it.

#include <memory>

#include "common/error.h"

namespace figures::detail {

// The object; error 91 when start-up has not made it (or shut-down has let it go).
template <class T>
T& Object(const std::shared_ptr<T>& object)
{
    if (!object)
        throw common::AppError(91, "", "Object variable or With block variable not set");
    return *object;
}

} // namespace figures::detail
