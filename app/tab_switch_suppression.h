#pragma once
// TabSwitchSuppression: what the Print and Export DXF commands hold while they run. A bay or
// dutch-hip case sets m_SuppressTabSwitch (Set), so the focus coming back to the bay
// projection field after the command's dialogs does not switch the view tabs to the Design
// tab. When the command ends, on every path, the flag is cleared once the window is active
// again and the focus that came back with it has been handed on; so a later visit of the
// projection field switches to Design as it should.
//
//   void frmDocument::mnuFilePrint_Click()
//   {
//       app::TabSwitchSuppression suppression(*this, state_);
//       ...
//       if (state_.RoofType == RoofType::Bay || state_.RoofType == RoofType::DutchHip)
//           suppression.Set();
//       ...
//   }

class QWidget;

namespace document {
struct DocumentState;
}

namespace app {

class TabSwitchSuppression {
public:
    TabSwitchSuppression(QWidget& window, document::DocumentState& state);
    ~TabSwitchSuppression();
    TabSwitchSuppression(const TabSwitchSuppression&) = delete;
    TabSwitchSuppression& operator=(const TabSwitchSuppression&) = delete;

    // m_SuppressTabSwitch := True.
    void Set();

private:
    QWidget& window_;
    document::DocumentState& state_;
};

} // namespace app
