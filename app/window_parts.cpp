#include "app/window_parts.h"

namespace app {

void StoredList::RemoveItem(int index)
{
    if (index >= 0 && static_cast<std::size_t>(index) < items.size())
        items.erase(items.begin() + index);
}

WindowParts::WindowParts() = default;

engine::LumberCombos WindowParts::LumberCombos()
{
    engine::LumberCombos combos{};
    for (std::size_t i = 0; i < combos.size(); ++i)
        combos[i] = &lumberLists[i];
    return combos;
}

engine::SlopeCombos WindowParts::SlopeCombos()
{
    engine::SlopeCombos combos{};
    for (std::size_t i = 0; i < combos.size(); ++i)
        combos[i] = &slopeLists[i];
    return combos;
}

engine::DegreeCombos WindowParts::DegreeCombos()
{
    engine::DegreeCombos combos{};
    for (std::size_t i = 0; i < combos.size(); ++i)
        combos[i] = &degreeLists[i];
    return combos;
}

void WindowParts::SetKneewallTexts(const std::string& first, const std::string& second)
{
    kneewall_ = {first, second};
}

std::string WindowParts::KneewallText(int index) const
{
    return index == 0 || index == 1 ? kneewall_[static_cast<std::size_t>(index)] : std::string();
}

} // namespace app
