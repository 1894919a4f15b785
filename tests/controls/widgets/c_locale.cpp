// The converters read the decimal mark of the user's locale once; the texts these tests type
// use the period, so the programs run in the C locale whatever the shell says.
#include <cstdlib>

#include "common/numtext.h"

namespace {

struct CLocale {
    CLocale()
    {
        setenv("LC_ALL", "C", 1);
        common::LocaleChanged();
    }
};

const CLocale cLocale;

} // namespace
