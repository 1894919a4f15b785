#pragma once
// The library's three controls, for code that serves each of them alike: saving and loading
// their properties, the page of unit settings.

#include <type_traits>

#include <QObject>

#include "controls/lwcombo.h"
#include "controls/mzr_converter_object.h"
#include "controls/mzr_text.h"

namespace controls {

// Calls `f` with `object` as the control it is (the feet-inch field, the two-value combo or
// the converter; const when `object` is) and returns true; any other object returns false
// without a call.
template <class Object, class F>
bool WithControl(Object& object, F&& f)
{
    static_assert(std::is_same_v<std::remove_const_t<Object>, QObject>);
    constexpr bool kConst = std::is_const_v<Object>;
    using Text = std::conditional_t<kConst, const MzrText, MzrText>;
    using Combo = std::conditional_t<kConst, const LWCombo, LWCombo>;
    using Converter = std::conditional_t<kConst, const MzrConverterObject, MzrConverterObject>;
    if (auto* text = qobject_cast<Text*>(&object))
        f(*text);
    else if (auto* combo = qobject_cast<Combo*>(&object))
        f(*combo);
    else if (auto* converter = qobject_cast<Converter*>(&object))
        f(*converter);
    else
        return false;
    return true;
}

} // namespace controls
