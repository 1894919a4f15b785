/*
 * Removal from a stored list, and the pointer arrays through which list procedures fill the
 * panel's own lists without copying entries.
 */
#include "app/window_parts.h"

namespace app {

void StoredList::RemoveItem(int index)
{
    // A negative or too large index leaves the list unchanged.
    if (index >= 0 && static_cast<std::size_t>(index) < items.size())
        items.erase(items.begin() + index);
}

PanelParts::PanelParts() = default;

engine::LumberCombos PanelParts::LumberCombos()
{
    // The pointers are good only while this object lives.
    engine::LumberCombos combos{};
    for (std::size_t i = 0; i < combos.size(); ++i)
        combos[i] = &lumberLists[i];
    return combos;
}

engine::SlopeCombos PanelParts::SlopeCombos()
{
    engine::SlopeCombos combos{};
    for (std::size_t i = 0; i < combos.size(); ++i)
        combos[i] = &slopeLists[i];
    return combos;
}

engine::DegreeCombos PanelParts::DegreeCombos()
{
    engine::DegreeCombos combos{};
    for (std::size_t i = 0; i < combos.size(); ++i)
        combos[i] = &degreeLists[i];
    return combos;
}

} // namespace app
