#pragma once
// A German locale (decimal comma) for the tests of number texts. Where the system has none
// installed, one is built with localedef into a scratch folder and LOCPATH points there;
// localedef needs the locale sources and charmaps of Debian's "locales" package, which
// scripts/install-deps.sh installs.

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale.h>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "common/numtext.h"

namespace sparvik_test {

inline constexpr const char* kGermanLocale = "de_DE.UTF-8";

namespace german_locale_detail {

inline bool Loads()
{
    locale_t probe = newlocale(LC_NUMERIC_MASK, kGermanLocale, static_cast<locale_t>(nullptr));
    if (probe == static_cast<locale_t>(nullptr))
        return false;
    freelocale(probe);
    return true;
}

inline bool IsFolder(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Builds the locale into `dir`/de_DE.UTF-8 unless it is there. It is built in a folder of its
// own and renamed into place whole, so a test program running beside this one (ctest -j)
// never finds half a locale; when two build it at once the first one renamed stays.
inline bool Build(const std::string& dir)
{
    const std::string locale = dir + "/" + kGermanLocale;
    if (IsFolder(locale))
        return true;
    if (::mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST)
        return false;
    std::string work = dir + "/.building-XXXXXX";
    if (::mkdtemp(work.data()) == nullptr)
        return false;
    const std::string built = work + "/" + kGermanLocale;
    const std::string command = "localedef -i de_DE -f UTF-8 '" + built + "' >/dev/null 2>&1";
    const bool made = std::system(command.c_str()) == 0 && IsFolder(built);
    if (made)
        (void)::rename(built.c_str(), locale.c_str());
    std::error_code ec;
    std::filesystem::remove_all(work, ec);
    return IsFolder(locale);
}

} // namespace german_locale_detail

// True when the German locale loads. When the system has none, one is built with localedef
// into a scratch folder (once: a later run finds it there) and LOCPATH is set to it (a caller
// that needs LOCPATH back keeps it, as GermanNumbers does). The locale is built before it is
// first looked up under LOCPATH: glibc keeps a lookup that failed for the life of the
// process, so a locale looked for before it was built would never load in it.
inline bool GermanLocaleAvailable()
{
    using namespace german_locale_detail;
    if (Loads())
        return true;
    const std::string dir = ::testing::TempDir() + "sparvik-locales";
    if (!Build(dir))
        return false;
    setenv("LOCPATH", dir.c_str(), 1);
    common::LocaleChanged();
    return Loads();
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
