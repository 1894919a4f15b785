#pragma once
// An environment variable set (or removed, for nullopt) for the life of the object, and put
// back as it was afterwards. The number texts are told of each change (common::LocaleChanged),
// in case the variable chooses the locale.

#include <cstdlib>
#include <optional>
#include <string>

#include "common/numtext.h"

namespace sparvik_test {

class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
        common::LocaleChanged();
    }
    ~ScopedEnv()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
        common::LocaleChanged();
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

} // namespace sparvik_test
