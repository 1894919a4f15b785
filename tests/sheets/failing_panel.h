/*
 * Wraps an existing PanelFields and passes each call on to it, so a test can hand sheet code a
 * panel that works except for one chosen control. Four accessors send their result through Check,
 * which compares their Member with the one given at construction and throws on a match. No control
 * is copied: values set through the wrapped panel show here too.
 */
#pragma once
// FailingPanel: the panel's fields, but one control cannot be read: asking for it fails with
// error 9 ("Subscript out of range"), as a missing control of the window would.

#include <cstdint>

#include "common/error.h"
#include "document/panel_fields.h"

namespace sheets_test {

class FailingPanel final : public document::PanelFields {
public:
    // Only these accessors can be made to fail. A new enumerator has no effect until its override
    // goes through Check as well.
    enum class Member : int8_t { chkLastCommon, LWRidge, LWSlope, cboSpacing };

    // Keeps a reference to the panel, not a copy, so the panel must outlive this object.
    FailingPanel(document::PanelFields& fields, Member failing) : f_(fields), failing_(failing) {}

    document::LengthField& FtSpan(int i) override { return f_.FtSpan(i); }
    document::LengthField& FtOverhang(int i) override { return f_.FtOverhang(i); }
    document::LengthField& FtHeel(int i) override { return f_.FtHeel(i); }
    document::LengthField& FtSeat(int i) override { return f_.FtSeat(i); }
    document::LengthField& FtRidge(int i) override { return f_.FtRidge(i); }
    document::LengthField& FtKneewall(int i) override { return f_.FtKneewall(i); }
    document::LengthField& FtLastCommon() override { return f_.FtLastCommon(); }
    document::LengthField& FtProjection() override { return f_.FtProjection(); }
    document::LengthField& FtFace() override { return f_.FtFace(); }
    document::LengthField& FtBack() override { return f_.FtBack(); }
    document::LengthField& FtBayAngle() override { return f_.FtBayAngle(); }
    // The index plays no part in the test: with LWSlope failing, LWSlope(0) and LWSlope(2) both
    // throw. The wrapped accessor runs first, as the argument of Check.
    document::PairField& LWSlope(int i) override { return Check(Member::LWSlope, f_.LWSlope(i)); }
    document::PairField& LWRezude(int i) override { return f_.LWRezude(i); }
    document::PairField& LWFascia(int i) override { return f_.LWFascia(i); }
    document::PairField& LWRidge() override { return Check(Member::LWRidge, f_.LWRidge()); }
    document::PairField& LWHipVal() override { return f_.LWHipVal(); }
    document::ListField& cboDegrees(int i) override { return f_.cboDegrees(i); }
    document::ListField& cboSpacing() override { return Check(Member::cboSpacing, f_.cboSpacing()); }
    document::ListField& cboLedger() override { return f_.cboLedger(); }
    document::ListField& FTUpperFascia() override { return f_.FTUpperFascia(); }
    document::CheckField& chkLastCommon() override { return Check(Member::chkLastCommon, f_.chkLastCommon()); }
    document::CheckField& chkHeel(int i) override { return f_.chkHeel(i); }
    document::CheckField& chkSeat(int i) override { return f_.chkSeat(i); }
    document::CheckField& chkKneewall(int i) override { return f_.chkKneewall(i); }
    document::CheckField& chkUpperSlope() override { return f_.chkUpperSlope(); }
    document::CheckField& chkLowerSlope() override { return f_.chkLowerSlope(); }
    document::CheckField& chkUpperSpan() override { return f_.chkUpperSpan(); }
    document::CheckField& chkUpperHeight() override { return f_.chkUpperHeight(); }
    document::CheckField& chkLowerHeight() override { return f_.chkLowerHeight(); }
    document::TabStrip& VSTab(int i) override { return f_.VSTab(i); }
    // Runs on the wrapped panel, so accessors it calls on itself do not pass through Check.
    void Command1_Click() override { f_.Command1_Click(); }
    void Refresh() override { f_.Refresh(); }
    void SetHelpContextID(int32_t topic) override { f_.SetHelpContextID(topic); }

private:
    // A template because the checked accessors return different field types; the reference comes
    // back with its type unchanged.
    template <class T>
    T& Check(Member member, T& control) const
    {
        // The throw happens on every request, not just the first, so code that asks twice meets
        // the error twice.
        if (member == failing_)
            throw common::AppError(common::ErrSubscript);
        return control;
    }

    document::PanelFields& f_;
    Member failing_;
};

} // namespace sheets_test
