#pragma once
// tbToolBar: the main window's command toolbar. Four file buttons, one button per roof type
// and the three fascia cuts, each found by its key and showing its tool tip; right of them
// the boxes the toolbar carries (the upper fascia, ledger and spacing lists with their
// captions), shown and hidden by the input panel and the view-tab switch.
//
// The roof-type buttons form one group and the cut buttons another: a click presses the
// clicked button and releases the others of its group, then raises ButtonClick with the key.
// Code presses a button with Press, which raises nothing. The "Level" button stands only while
// its mixed state is set (the gambrel roof).

#include <QWidget>

#include <array>
#include <cstdint>
#include <string_view>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class QToolButton;

namespace app {

enum class ToolGroup : int8_t { None, RoofType, Cut };

struct ToolButtonSpec {
    const char* key;
    const char* toolTip;
    ToolGroup group;
    bool separatorBefore;
};

// The buttons in the order shown.
inline constexpr std::array<ToolButtonSpec, 18> kToolButtons{{
    {"New", "New", ToolGroup::None, false},
    {"Open", "Open", ToolGroup::None, false},
    {"Save", "Save", ToolGroup::None, false},
    {"Print", "Print", ToolGroup::None, false},
    {"Gable", "Common Gable Rezude", ToolGroup::RoofType, true},
    {"Shed", "Common Shed Rezude", ToolGroup::RoofType, false},
    {"Dual", "Dual Slope Roof", ToolGroup::RoofType, false},
    {"Hip", "Hip Roof/Bastard Hip Roof", ToolGroup::RoofType, false},
    {"Valley", "Valley Rezude", ToolGroup::RoofType, false},
    {"Unequal Span Valley", "Unequal Span Valley", ToolGroup::RoofType, false},
    {"Bay", "Bay Roof", ToolGroup::RoofType, false},
    {"Dutch Hip", "Dutch Hip", ToolGroup::RoofType, false},
    {"Blind Valley", "Blind Valley", ToolGroup::RoofType, false},
    {"Octagon", "Octagon Roof", ToolGroup::RoofType, false},
    {"Gambrel", "Gambrel Roof", ToolGroup::RoofType, false},
    {"Plumb", "Plumb Cut Fascia", ToolGroup::Cut, true},
    {"Square", "Square Cut Fascia", ToolGroup::Cut, false},
    {"Level", "Level Cut Fascia", ToolGroup::Cut, false},
}};

class ToolBar final : public QWidget {
    Q_OBJECT
public:
    explicit ToolBar(QWidget* parent = nullptr);
    ~ToolBar() override;

    // The button with the key; null for a key the toolbar has none for.
    QToolButton* Button(std::string_view key) const;
    // Presses the button and releases the others of its group, raising nothing; a key the
    // toolbar has no button for does nothing.
    void Press(std::string_view key);
    bool Pressed(std::string_view key) const;
    // Releases every button of the group (no cut chosen).
    void ReleaseGroup(ToolGroup group);
    // The "Level" button's mixed state: it stands only while the state is set.
    void SetLevelMixed(bool mixed);
    bool LevelMixed() const { return levelMixed_; }

    // Adds a box right of the buttons (the boxes keep the order they are added in; a hidden
    // box takes no room).
    void AddBox(QWidget* box);

signals:
    void ButtonClick(const QString& key);
    // The pointer moved over the toolbar or one of its buttons.
    void MouseMove();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Clicked(QAbstractButton* button);

    QHBoxLayout* row_;
    QButtonGroup* roofGroup_;
    QButtonGroup* cutGroup_;
    std::array<QToolButton*, kToolButtons.size()> buttons_{};
    bool levelMixed_ = false;
};

} // namespace app
