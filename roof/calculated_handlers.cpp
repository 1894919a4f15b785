// The rezudes' Calculated handlers: the results go back into the input fields, the second
// rezude follows the first where the roof has one, and the current view is drawn again as
// the redraw table of views/dispatch.h says. A failing step is skipped without a word.
#include <span>

#include "common/kinds.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "document/step_runner.h"
#include "drawing/cmetafile.h"
#include "figures/blind_valley_values.h"
#include "platform/picture_box.h"
#include "roof/roof.h"
#include "roof/roof_shared.h"
#include "views/dispatch.h"

namespace roof {

namespace {

using detail::Shared;
using common::RoofType;
using common::Stored;
using document::Mark;
using platform::StepRunner;
using R = CRezude;

// What the long valley takes from the short one, after the slope and its own run.
constexpr Shared kLongValley[] = {
    {&R::Depth, &R::Depth},
    {&R::HipValDepth, &R::HipValDepth},
    {&R::HipValThickness, &R::HipValThickness},
    {&R::Thickness, &R::Thickness},
    {&R::RidgeDepth, &R::RidgeDepth},
    {&R::RidgeThickness, &R::RidgeThickness},
    {&R::FasciaHeight, &R::FasciaHeight},
    {&R::FasciaThickness, &R::FasciaThickness},
    {&R::Overhang, &R::Overhang},
    {&R::HeelLocked, &R::HeelLocked},
    {&R::SeatLocked, &R::SeatLocked},
    {&R::CommonHeel, &R::Heel},
    {&R::CommonSeat, &R::Seat},
};

// Which heel and seat a field set shows: the calculation's, or what the rezude holds.
enum class HeelAndSeat : int8_t { Calculated, Held };

// A rezude's results into one set of fields: index 0 the first rezude's (with the ridge
// board and the hip or valley lumber), 1 the rear rezude's of a dual slope roof. Lengths go
// in as text, the Single in full: the field rounds it once to the unit it shows, as a page
// and a DXF file do (a heel of 185.49997 mm is 185, where its seven digits, 185.5, would
// show 186); the combos take values.
void WriteFieldSet(StepRunner& run, document::Document& doc, const CRezude& r, int index,
                   HeelAndSeat heelAndSeat = HeelAndSeat::Calculated)
{
    document::PanelFields& p = doc.panel;
    const double d = doc.state.SlopeDenominator;
    const auto asText = [&](document::LengthField& field, float value) {
        field.SetText(detail::DoubleText(doc, value));
    };
    const bool first = index == 0;
    run([&] { p.LWSlope(index).SetLeftValue(r.Slope()); });
    run([&] { p.LWSlope(index).SetRightValue(d); });
    run([&] { detail::ShowAngle(doc, p.cboDegrees(index), r.degrees(), r.Slope()); });
    run([&] { asText(p.FtSpan(index), r.Span()); });
    run([&] { asText(p.FtOverhang(index), r.Overhang()); });
    const bool held = heelAndSeat == HeelAndSeat::Held;
    run([&] { asText(p.FtHeel(index), held ? r.Heel() : r.CommonHeel()); });
    run([&] { asText(p.FtSeat(index), held ? r.Seat() : r.CommonSeat()); });
    run([&] { p.LWRezude(index).SetLeftValue(r.Thickness()); });
    run([&] { p.LWRezude(index).SetRightValue(r.Depth()); });
    if (first) {
        run([&] { p.LWRidge().SetLeftValue(r.RidgeThickness()); });
        run([&] { p.LWRidge().SetRightValue(r.RidgeDepth()); });
    }
    run([&] { p.LWFascia(index).SetLeftValue(r.FasciaThickness()); });
    run([&] { p.LWFascia(index).SetRightValue(r.FasciaHeight()); });
    if (first) {
        run([&] { p.LWHipVal().SetLeftValue(r.HipValThickness()); });
        run([&] { p.LWHipVal().SetRightValue(r.HipValDepth()); });
    }
}

// The redraw after a calculation: the first row of the table that matches the roof type,
// the first rezude's member kind and the tab shown now.
void Redraw(StepRunner& run, document::Document& doc, views::Source source)
{
    document::DocumentState& s = doc.state;
    CRezude& r1 = *s.Rezude1;
    CRezude& r2 = *s.Rezude2;
    const views::CalculatedRow* row = nullptr;
    if (!run.Condition([&] {
            row = views::FindCalculatedRow(source, s.RoofType, r1.RezudeType(), doc.panel.VSTab(0).CurrentTab());
            return row != nullptr;
        }))
        return;
    if (row->overhangValue)
        run([&] { doc.panel.FtOverhang(0).SetValue(r1.Overhang()); });
    if (!row->routine)
        return;
    CRezude* first = nullptr;
    CRezude* second = nullptr;
    switch (row->rezudes) {
    case views::Rezudes::None: break;
    case views::Rezudes::R1: first = &r1; break;
    case views::Rezudes::R2: first = &r2; break;
    case views::Rezudes::R1R2:
        first = &r1;
        second = &r2;
        break;
    }
    run([&] { row->routine(doc, first, second); });
}

// The row of the tab shown, when that tab is not Design and may be drawn again now: not while
// a print or an export holds the canvas or the member types (the page and the file read what
// the view left), a project loads, or a row runs.
const views::TabRow* RowOfTabShown(StepRunner& run, document::Document& doc, int& tab)
{
    document::DocumentState& s = doc.state;
    if (detail::drawingTabView || s.flgLoadingRezude != 0 || s.m_SuppressTabSwitch != 0 || !s.m_MetaFile ||
        !s.Picture3 || (s.m_MetaFile->Canvas() != s.Picture3 && s.m_MetaFile->Canvas() != s.Picture1))
        return nullptr;
    const views::TabRow* tabRow = nullptr;
    if (!run.Condition([&] {
            tab = doc.panel.VSTab(0).CurrentTab();
            if (tab == 0)
                return false;
            tabRow = views::FindTabRow(s.RoofType, s.Rezude1->RezudeType(), tab, s.m_BayDerivedField);
            return tabRow != nullptr && tabRow->routine != nullptr;
        }))
        return nullptr;
    return tabRow;
}

// The tab's row drawn into the layout box, as the view-tab switch draws it; the focus stays
// where the user put it.
void DrawTabRow(StepRunner& run, document::Document& doc, const views::TabRow& row)
{
    document::DocumentState& s = doc.state;
    run([&] {
        s.m_MetaFile->SetCanvas(s.Picture3);
        s.Picture3->Cls();
        RunTabRow(doc, row, false);
    });
}

// After a calculation, on a tab other than Design: the table's row may have drawn the Design
// view (the saltbox, the dutch plan, the octagon plan) or the first rezude as the member it is
// now (a hip, not the common its tab shows), or nothing at all, so the tab would go on
// showing the figures of before. Its view is drawn again as the view-tab switch draws it,
// unless the row just drew that very view.
void RedrawShownTab(StepRunner& run, document::Document& doc, views::Source source)
{
    document::DocumentState& s = doc.state;
    int tab = 0;
    const views::TabRow* tabRow = RowOfTabShown(run, doc, tab);
    if (!tabRow)
        return;
    const views::CalculatedRow* drawn = views::FindCalculatedRow(source, s.RoofType, s.Rezude1->RezudeType(), tab);
    if (drawn && drawn->routine == tabRow->routine && drawn->rezudes == tabRow->rezudes &&
        tabRow->r1TypeBefore == views::kKeep && tabRow->r2TypeBefore == views::kKeep &&
        tabRow->recalc == views::Recalc::None)
        return;
    DrawTabRow(run, doc, *tabRow);
}

bool Ready(const document::DocumentState& s)
{
    return s.Rezude1 && s.Rezude2;
}

// Whether the general calculation took the overhang away with a heel of 0 after it had
// worked out the hip's or valley's overhang and the hip end's from it: the roof it leaves has
// no overhang, and its hip or valley one.
bool OverhangTakenAway(const CRezude& r)
{
    const int32_t kind = r.RezudeType();
    return (common::IsCommonOrShed(kind) || common::IsHipOrValley(kind)) && r.Overhang() == 0 &&
           (r.HipValOverhang() != 0 || r.HipEndOverhang() != 0);
}

// The roof a calculation leaves is worked out again where it is not the roof its fields show,
// which a save writes and a load reads back: where a heel of 0 took the overhang away, or a
// locked heel or seat is not the value its field shows. The rezude is calculated again as its
// roof type calculates it, once (the rear of a dual slope also when the front's working out
// again calculates it); that calculation's handler writes and draws, and this one then has
// nothing left to do (true). `index`: the input set whose fields show the rezude.
bool WorkedOutAgain(document::Document& doc, CRezude& r, int index)
{
    document::DocumentState& s = doc.state;
    if (detail::WorkingOutAgain::Of(r) || s.RoofType == RoofType::Gambrel)
        return false;
    StepRunner run = StepRunner::Silent();
    bool again = false;
    if (!run.Condition([&] {
            again = OverhangTakenAway(r);
            again = detail::TakeLockedAsShown(doc, r, index) || again;
            return again;
        }))
        return false;
    const detail::WorkingOutAgain once(r);
    if (index == 1)
        run([&] { r.Calculate(); });
    else if (s.RoofType == RoofType::Octagon)
        run([&] { r.CalculateOctagon(); });
    else if (s.RoofType == RoofType::Bay)
        run([&] { r.CalculateBay(); });
    else
        run([&] { r.Calculate(); });
    return once.HandlerStarted();
}

} // namespace

std::span<const Shared> detail::LongValleyShared()
{
    return kLongValley;
}

void Rezude1_Calculated(document::Document& doc)
{
    document::DocumentState& s = doc.state;
    if (!Ready(s))
        return;
    detail::WorkingOutAgain::HandlerStarts(*s.Rezude1);
    document::PanelFields& p = doc.panel;
    CRezude& r1 = *s.Rezude1;
    CRezude& r2 = *s.Rezude2;
    if (WorkedOutAgain(doc, r1, 0))
        return;
    StepRunner run = StepRunner::Silent();

    // The results of the first rezude; the gambrel's own fields are the solver's to write.
    if (s.RoofType == RoofType::Gambrel) {
        run([&] { p.FtHeel(0).SetValue(r1.Heel()); });
        run([&] { p.FtSeat(0).SetValue(r1.Seat()); });
    } else {
        WriteFieldSet(run, doc, r1, 0);
    }
    run([&] { p.Refresh(); });

    // The second rezude and the fields only some roofs have.
    switch (s.RoofType) {
    case Stored(RoofType::DualSlope):
        // The rear rezude keeps its own inputs; its handler writes and draws.
        run([&] { r2.Calculate(); });
        break;
    case Stored(RoofType::Hip): // a project being loaded keeps the hip-end slope it stored
        if (s.flgLoadingRezude == 0) {
            run([&] { p.LWSlope(2).SetLeftValue(r1.HipEndSlope()); });
            run([&] { p.LWSlope(2).SetRightValue(s.SlopeDenominator); });
            run([&] { detail::ShowAngle(doc, p.cboDegrees(2), r1.HipEndDegrees(), r1.HipEndSlope()); });
        }
        break;
    case Stored(RoofType::DutchHip): // the dutch rezude follows the main one
        detail::CopyDutchInputs(run, r1, r2, detail::DutchMoment::Followed, s.Checked(Mark::mnuDutchLedger0));
        run([&] { CalculateBayDimensions(doc); });
        run([&] { r2.CalculateBay(); });
        break;
    case Stored(RoofType::UnequalSpanValley): // the long valley runs over the third run field
        run([&] { r2.SetSlope(r1.Slope(), r1.degrees()); });
        run([&] { r2.Span(common::ToSingle(p.FtSpan(2).Value())); });
        detail::CopyInputs(run, r1, r2, detail::LongValleyShared());
        run([&] { r2.Calculate(); });
        break;
    case Stored(RoofType::BlindValley):
        // Its own values replace the common rezude's on every tab, so that printing and
        // exporting from the Design tab find them too.
        run([&] {
            const double mainSlope = p.LWSlope(2).LeftValue();
            figures::WriteBlindValley(figures::ComputeBlindValley(r1, mainSlope, s.SlopeDenominator), r1);
        });
        break;
    case Stored(RoofType::Octagon): // the hip run the calculation derived
        run([&] { p.FtSpan(2).SetText(detail::SingleText(doc, r1.HipValSpan())); });
        break;
    default:
        break;
    }

    Redraw(run, doc, views::Source::Rezude1);
    RedrawShownTab(run, doc, views::Source::Rezude1);
}

void DrawTabShown(document::Document& doc, platform::StepRunner& run)
{
    int tab = 0;
    if (const views::TabRow* row = RowOfTabShown(run, doc, tab))
        DrawTabRow(run, doc, *row);
}

void ShowFirstRezude(document::Document& doc)
{
    if (!Ready(doc.state))
        return;
    StepRunner run = StepRunner::Silent();
    WriteFieldSet(run, doc, *doc.state.Rezude1, 0, HeelAndSeat::Held);
    run([&] { doc.panel.Refresh(); });
}

void Rezude2_Calculated(document::Document& doc)
{
    document::DocumentState& s = doc.state;
    if (!Ready(s))
        return;
    detail::WorkingOutAgain::HandlerStarts(*s.Rezude2);
    // The rear rezude of a dual slope roof has fields of its own.
    if (s.RoofType == RoofType::DualSlope && WorkedOutAgain(doc, *s.Rezude2, 1))
        return;
    StepRunner run = StepRunner::Silent();
    if (s.RoofType == RoofType::DualSlope) {
        WriteFieldSet(run, doc, *s.Rezude2, 1);
        run([&] { doc.panel.Refresh(); });
    }
    Redraw(run, doc, views::Source::Rezude2);
    RedrawShownTab(run, doc, views::Source::Rezude2);
}

} // namespace roof
