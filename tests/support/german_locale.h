#pragma once
// A German locale (decimal comma) for the tests of number texts. Where the system has none
// installed, one is built with localedef into a scratch folder and LOCPATH points there;
// localedef needs the locale sources and charmaps of Debian's "locales" package, which
// scripts/install-deps.sh installs.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

#include "common/numtext.h"

namespace sparvik_test {

inline constexpr const char* kGermanLocale = "de_DE.UTF-8";

// True when the German locale loads. When the system has none, one is built into a scratch
// folder and LOCPATH is set to it (a caller that needs LOCPATH back keeps it, as
// GermanNumbers does).
inline bool GermanLocaleAvailable()
{
    const auto loads = [] {
        locale_t probe = newlocale(LC_NUMERIC_MASK, kGermanLocale, static_cast<locale_t>(nullptr));
        if (probe == static_cast<locale_t>(nullptr))
            return false;
        freelocale(probe);
        return true;
    };
    if (loads())
        return true;
    const std::string dir = ::testing::TempDir() + "sparvik-locales";
    setenv("LOCPATH", dir.c_str(), 1); // built by an earlier test of this run?
    common::LocaleChanged();
    if (loads())
        return true;
    const std::string command = "mkdir -p '" + dir + "' && localedef -i de_DE -f UTF-8 '" + dir + "/" +
                                kGermanLocale + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0 && loads();
}

// German numbers for the lifetime of the object: LC_ALL is the German locale. LC_ALL and
// LOCPATH are put back at the end. Available() is false when there is no German locale. The
// number texts are told of each change (common::LocaleChanged).
class GermanNumbers {
public:
    GermanNumbers()
    {
        for (int i = 0; i < 2; ++i)
            if (const char* v = std::getenv(kNames[i]))
                saved_[i] = v;
        setenv("LC_ALL", kGermanLocale, 1);
        common::LocaleChanged();
        available_ = GermanLocaleAvailable();
    }
    ~GermanNumbers()
    {
        for (int i = 0; i < 2; ++i) {
            if (saved_[i])
                setenv(kNames[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
        common::LocaleChanged();
    }
    GermanNumbers(const GermanNumbers&) = delete;
    GermanNumbers& operator=(const GermanNumbers&) = delete;
    bool Available() const { return available_; }

private:
    static constexpr const char* kNames[2] = {"LC_ALL", "LOCPATH"};
    std::optional<std::string> saved_[2];
    bool available_ = false;
};

} // namespace sparvik_test
