/*
 * Forwards the list operations to the Qt controls and skips a control that has been deleted.
 */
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
    PutInWaiting();
    if (combo_)
        combo_->clear();
}

void ComboBoxList::RemoveItem(int index)
{
    // The index counts the waiting entries too: with two entries in the box and three waiting,
    // index 4 exists only after they go in.
    PutInWaiting();
    if (combo_)
        combo_->removeItem(index);
}

void ComboBoxList::AddItem(const std::string& item)
{
    if (held_)
        waiting_.append(QString::fromStdString(item));
    else if (combo_)
        combo_->addItem(QString::fromStdString(item));
}

void ComboBoxList::Hold(bool held)
{
    if (!held)
        PutInWaiting();
    held_ = held;
}

void ComboBoxList::PutInWaiting()
{
    // One insertion: each entry added alone costs the box a model notification and a new
    // size hint.
    if (combo_ && !waiting_.isEmpty())
        combo_->insertItems(combo_->count(), waiting_);
    // Emptied even when the box is gone, so its entries are dropped.
    waiting_.clear();
}

} // namespace app
