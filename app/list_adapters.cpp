#include "app/list_adapters.h"

namespace app {

void LWComboList::Clear()
{
    if (combo_)
        combo_->Clear();
}

void LWComboList::RemoveItem(int index)
{
    if (combo_)
        combo_->RemoveItem(index);
}

void LWComboList::AddItem(const std::string& item)
{
    if (combo_)
        combo_->AddItem(QString::fromStdString(item));
}

void ComboBoxList::Clear()
{
    if (combo_)
        combo_->clear();
}

void ComboBoxList::RemoveItem(int index)
{
    if (combo_)
        combo_->removeItem(index);
}

void ComboBoxList::AddItem(const std::string& item)
{
    if (combo_)
        combo_->addItem(QString::fromStdString(item));
}

} // namespace app
