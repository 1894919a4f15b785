/*
 * Chooses and runs the DXF export for the view on screen from a constant table instead of nested
 * branches. ExportView reads the roof type, the kind of hip, Rezude1's member type and the shown
 * tab, and FindExportRow returns the first row that fits them. ExportView then carries out that
 * row in a fixed order: flag, type before, routine, type after. Because the first fit wins, a
 * roof's rows for single tabs must stand above its row for any tab. Rezude1 is shared document
 * state, so a type set here outlasts the export.
 */
#include "export/export_dispatch.h"

#include "common/error.h"
#include "common/kinds.h"
#include "document/document_state.h"
#include "document/hip_end.h"
#include "document/panel_fields.h"
#include "engine/rezude.h"
#include "export/export_bastard_hip_rezude.h"
#include "export/export_bay_rezude.h"
#include "export/export_gambrel_rezude.h"
#include "export/export_octagon_rezude.h"
#include "export/export_blind_valley.h"
#include "export/export_octagon_layout.h"
#include "export/export_rezude.h"
#include "export/view_exports.h"

namespace exporting {

using common::RezudeKind;

using common::RoofType;

namespace {

// Short names for the table.
constexpr int A = kAnyTab;
constexpr int T = kAnyType;
// A, T and K all equal -1, so the compiler will not notice one written in another's column; the
// position in the row gives the meaning.
constexpr int K = kKeepType;
constexpr HipKind Any = HipKind::Any;
// Reg and Own belong only in rows of the Hip roof; for other roofs ExportView looks up with
// HipKind::Any, which such rows would not match.
constexpr HipKind Reg = HipKind::Regular;
constexpr HipKind Own = HipKind::OwnEndSlope;
// Hands the routine a null pointer, so it fits only routines that take just the document and the
// DXF writer; Export dereferences the pointer for the others.
constexpr RowRezude No = RowRezude::None;
constexpr RowRezude R1 = RowRezude::R1;
constexpr RowRezude R2 = RowRezude::R2;
constexpr KneewallArg F = KneewallArg::False;
constexpr KneewallArg Kw = KneewallArg::OfRezude;
constexpr ExportRoutine kRezude = Export<&ExportRezude>;
// One routine serves tabs 1 to 3 of the hip with its own end slope; the rows differ in the member
// type they give Rezude1 beforehand.
constexpr ExportRoutine kBastard = Export<&ExportBastardHipRezude>;
constexpr ExportRoutine kOctagon = Export<&ExportOctagonRezude>;
constexpr ExportRoutine kGambrel = Export<&ExportGambrelRezude>;
constexpr ExportRoutine kBay = Export<&ExportBayRezude>;
constexpr ExportRoutine kHipPlan = Export<&ExportHipPlan>;
constexpr ExportRoutine kSaltbox = Export<&ExportSaltbox>;
constexpr ExportRoutine kLedger = Export<&ExportBayCenterLedger>;
constexpr ExportRoutine kBayPlan = Export<&ExportBayPlan>;
constexpr ExportRoutine kDutch = Export<&ExportDutchPlan>;
constexpr ExportRoutine kOctPlan = Export<&ExportOctagonPlan>;
constexpr ExportRoutine kValley = Export<&ExportUnequalSpanValley>;
constexpr ExportRoutine kGamPlan = Export<&ExportGambrelPreview>;
constexpr ExportRoutine kLayout = Export<&ExportHipLayout>;
constexpr ExportRoutine kOctLay = Export<&ExportOctagonLayout>;
constexpr ExportRoutine kBlindVal = Export<&ExportBlindValley>;

// clang-format off
constexpr ExportRow kRows[] = {
    // roof hip r1Type tab suppress before name                        routine    rezude kneewall after
    // Common gable, common shed, valley.
    {Stored(RoofType::CommonGable), Any, T, A, false, K, "ExportRezude", kRezude, R1, Kw, K},
    {Stored(RoofType::CommonShed), Any, T, A, false, K, "ExportRezude", kRezude, R1, Kw, K},
    {Stored(RoofType::Valley), Any, T, A, false, K, "ExportRezude", kRezude, R1, F, K},
    // Hip whose hip end has the main slope.
    {Stored(RoofType::Hip), Reg, T, 0, false, K, "ExportHipPlan", kHipPlan, No, F, K},
    {Stored(RoofType::Hip), Reg, T, 1, false, Stored(RezudeKind::Common), "ExportRezude", kRezude, R1, F, Stored(RezudeKind::Hip)},
    {Stored(RoofType::Hip), Reg, T, 2, false, K, "ExportRezude", kRezude, R1, F, K},
    {Stored(RoofType::Hip), Reg, T, 3, false, K, "ExportHipLayout", kLayout, No, F, K},
    // Hip whose hip end has a slope of its own.
    {Stored(RoofType::Hip), Own, T, 0, false, K, "ExportHipPlan", kHipPlan, No, F, K},
    {Stored(RoofType::Hip), Own, T, 1, false, Stored(RezudeKind::Common), "ExportBastardHipRezude", kBastard, R1, F, Stored(RezudeKind::BastardHip)},
    {Stored(RoofType::Hip), Own, T, 2, false, Stored(RezudeKind::HipEndCommon), "ExportBastardHipRezude", kBastard, R1, F, Stored(RezudeKind::BastardHip)},
    {Stored(RoofType::Hip), Own, T, 3, false, Stored(RezudeKind::BastardHip), "ExportBastardHipRezude", kBastard, R1, F, Stored(RezudeKind::BastardHip)},
    {Stored(RoofType::Hip), Own, T, 4, false, K, "ExportHipLayout", kLayout, No, F, K},
    // Dual slope.
    {Stored(RoofType::DualSlope), Any, T, 0, false, K, "ExportSaltbox", kSaltbox, No, F, K},
    {Stored(RoofType::DualSlope), Any, T, 1, false, K, "ExportRezude", kRezude, R1, Kw, K},
    {Stored(RoofType::DualSlope), Any, T, 2, false, K, "ExportRezude", kRezude, R2, Kw, K},
    // Bay: the centre ledger on its own tab only. Rezude1 stays a centre ledger after that tab,
    // but the Design tab then shows the plan or key diagram, and exports it.
    {Stored(RoofType::Bay), Any, T, 4, true, K, "ExportBayCenterLedger", kLedger, No, F, K},
    {Stored(RoofType::Bay), Any, T, 0, true, K, "ExportBayPlan", kBayPlan, No, F, K},
    {Stored(RoofType::Bay), Any, T, A, true, K, "ExportBayRezude", kBay, No, F, K},
    // Dutch hip.
    {Stored(RoofType::DutchHip), Any, T, 0, false, K, "ExportDutchPlan", kDutch, No, F, K},
    {Stored(RoofType::DutchHip), Any, T, 1, false, K, "ExportRezude", kRezude, R1, F, K},
    {Stored(RoofType::DutchHip), Any, T, 4, false, K, "ExportBayCenterLedger", kLedger, No, F, K},
    {Stored(RoofType::DutchHip), Any, T, A, false, K, "ExportBayRezude", kBay, No, F, K},
    // Octagon.
    {Stored(RoofType::Octagon), Any, T, 0, false, K, "ExportOctagonPlan", kOctPlan, No, F, K},
    {Stored(RoofType::Octagon), Any, T, 1, false, Stored(RezudeKind::OctagonHip), "ExportOctagonRezude", kOctagon, No, F, Stored(RezudeKind::OctagonLongestJack)},
    {Stored(RoofType::Octagon), Any, T, 2, false, Stored(RezudeKind::OctagonLongestJack), "ExportOctagonRezude", kOctagon, No, F, K},
    {Stored(RoofType::Octagon), Any, T, 3, false, K, "ExportOctagonLayout", kOctLay, No, F, K},
    // Unequal span valley.
    {Stored(RoofType::UnequalSpanValley), Any, T, 0, false, K, "ExportUnequalSpanValley", kValley, No, F, K},
    {Stored(RoofType::UnequalSpanValley), Any, T, 1, false, K, "ExportRezude", kRezude, R1, F, K},
    {Stored(RoofType::UnequalSpanValley), Any, T, 2, false, K, "ExportRezude", kRezude, R2, F, K},
    // Blind valley: one routine for its four tabs.
    {Stored(RoofType::BlindValley), Any, T, A, false, K, "ExportBlindValley", kBlindVal, R1, F, K},
    // Gambrel.
    {Stored(RoofType::Gambrel), Any, T, 0, false, K, "ExportGambrelPreview", kGamPlan, No, F, K},
    {Stored(RoofType::Gambrel), Any, T, 1, false, K, "ExportGambrelRezude", kGambrel, R1, F, K},
    {Stored(RoofType::Gambrel), Any, T, 2, false, K, "ExportGambrelRezude", kGambrel, R2, F, K},
    // Roof types 6, 7 and 12 export nothing.
};
// clang-format on

bool Matches(int wanted, int value)
{
    // kAnyTab and kAnyType are both -1, so this one test serves the tab column and the member type
    // column.
    return wanted == kAnyTab || wanted == value;
}

using common::Need;

} // namespace

// The span views a constant array with static storage, so it stays valid for the whole run of the
// program.
std::span<const ExportRow> ExportRows()
{
    return kRows;
}

const ExportRow* FindExportRow(int roofType, HipKind hip, int r1Type, int tab)
{
    for (const ExportRow& row : kRows) {
        // With bay tab 4 the ledger row is met before the any-tab row and wins; tab 2 passes the
        // rows for 4 and 0 and lands on the any-tab row.
        if (row.roofType == roofType && (row.hip == HipKind::Any || row.hip == hip) && Matches(row.r1Type, r1Type) &&
            Matches(row.tab, tab))
            return &row;
    }
    return nullptr;
}

void ExportView(document::Document& doc, dxfwriter::CDxf& dxf)
{
    document::DocumentState& s = doc.state;
    // Fetched before the lookup because its member type is part of the key, so Rezude1 must exist
    // even for a roof type that exports nothing.
    CRezude& r1 = Need(s.Rezude1);
    const int roofType = s.RoofType;
    HipKind hip = HipKind::Any;
    if (roofType == RoofType::Hip) {
        // The rises are compared only for a Hip roof, so fields of other roofs cannot affect their
        // export.
        hip = document::HipEndShowsMainSlope(doc.panel, s.SlopeDenominator) ? HipKind::Regular
                                                                             : HipKind::OwnEndSlope;
    }
    const int tab = doc.panel.VSTab(0).CurrentTab();
    const ExportRow* row = FindExportRow(roofType, hip, r1.RezudeType(), tab);
    // Leaves before anything is changed: without a row the flag and Rezude1's type stay as they
    // were.
    if (!row)
        return;

    if (row->suppressTabSwitch)
        s.m_SuppressTabSwitch = 1;
    // Must precede the routine, which is handed the rezude with this type already set. On tab 1 of
    // a regular hip Rezude1 becomes Common here and Hip afterwards.
    if (row->r1TypeBefore != kKeepType)
        r1.RezudeType(row->r1TypeBefore);
    if (row->routine) {
        // Rezude2 is demanded only by rows that name R2, so other views export without it.
        CRezude* rezude = row->rezude == RowRezude::R1 ? &r1 : row->rezude == RowRezude::R2 ? &Need(s.Rezude2) : nullptr;
        // Reads the handed rezude, not always Rezude1: on dual slope tab 2 the kneewall is that of
        // Rezude2.
        const bool kneewall = row->kneewall == KneewallArg::OfRezude && rezude && rezude->Kneewall() != 0;
        row->routine(doc, dxf, rezude, kneewall);
    }
    // Sets a fixed type rather than restoring the earlier one: octagon tab 1 leaves
    // OctagonLongestJack whatever Rezude1 was before. This also runs for a row whose routine is
    // null.
    if (row->r1TypeAfter != kKeepType)
        r1.RezudeType(row->r1TypeAfter);
}

} // namespace exporting
