#pragma once
// Helpers shared by the platform tests: a scratch folder and environment variables that are
// put back after each test.

#include <QTemporaryDir>

#include <string>

#include "tests/support/file_bytes.h"
#include "tests/support/scoped_env.h"

namespace platform_test {

using sparvik_test::ReadBytes;
using sparvik_test::ScopedEnv;
using sparvik_test::WriteBytes;

inline std::string TempPath(const QTemporaryDir& dir, const std::string& name)
{
    return dir.path().toStdString() + "/" + name;
}

} // namespace platform_test
