#pragma once
// The list procedures' protocol over the real controls: a two-value combo (LWCombo) for the
// lumber and slope lists, a plain combo box for the degree lists. A control that is gone
// (deleted with its window) is skipped.

#include <QComboBox>
#include <QPointer>

#include "controls/lwcombo.h"
#include "engine/lists.h"

namespace app {

class LWComboList final : public engine::ListTarget {
public:
    explicit LWComboList(controls::LWCombo* combo) : combo_(combo) {}
    void Clear() override;
    void RemoveItem(int index) override;
    void AddItem(const std::string& item) override;

private:
    QPointer<controls::LWCombo> combo_;
};

class ComboBoxList final : public engine::ListTarget {
public:
    explicit ComboBoxList(QComboBox* combo) : combo_(combo) {}
    void Clear() override;
    void RemoveItem(int index) override;
    void AddItem(const std::string& item) override;
    // While held, the entries added wait and go into the box in one insertion when the hold
    // ends (or before a Clear or RemoveItem): the box ends as it would have, and raises what
    // the first entry into an empty box raises once, as before.
    void Hold(bool held);

private:
    void PutInWaiting();

    QPointer<QComboBox> combo_;
    bool held_ = false;
    QStringList waiting_;
};

} // namespace app
