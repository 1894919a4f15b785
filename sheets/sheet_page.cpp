#include "sheets/sheet_page.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/error.h"
#include "common/numbers.h"
#include "common/twips.h"
#include "document/dimension_context.h"
#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "drawing/dimension.h"
#include "drawing/print_header.h"
#include "drawing/text_room.h"
#include "figures/drawing_steps.h"
#include "sheets/print_dispatch.h"

namespace sheets {

namespace {

using common::Need;

using common::single::S;

} // namespace

bool PrintsBlack(std::optional<int32_t> colorMode, bool printAllBlack)
{
    return !colorMode || *colorMode != 2 || printAllBlack;
}

int32_t OnWhitePaper(int32_t colour)
{
    const auto linear = [colour](int shift) {
        const double c = double((uint32_t(colour) >> shift) & 0xFF) / 255;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(0) + 0.7152 * linear(8) + 0.0722 * linear(16);
    // Below 3:1 against white (luminance 1) is too faint for lines and small figures.
    const double contrast = 1.05 / (luminance + 0.05);
    return contrast < 3 ? 0 : colour;
}

platform::PrinterObject* PagePrinter(const document::DocumentState& state)
{
    if (!state.m_MetaFile)
        return nullptr;
    return dynamic_cast<platform::PrinterObject*>(state.m_MetaFile->Canvas());
}

SheetPage::SheetPage(document::Document& d, const SheetFrame& f)
    : doc(d), state(d.state), frame(f), run(document::Steps(d, f.name)),
      dims_(document::MakeDimensionContext(d.state, d.prompts))
{
}

drawing::CDrawFX& SheetPage::DrawFX() const { return Need(state.m_DrawFX); }
drawing::CTextFX& SheetPage::TextFX() const { return Need(state.m_TextFX); }
drawing::CMetaFile& SheetPage::Canvas() const { return Need(state.m_MetaFile); }

platform::PrinterObject& SheetPage::Printer() const
{
    return Need(PagePrinter(state));
}

bool SheetPage::Black() const
{
    std::optional<int32_t> mode;
    platform::StepRunner::Silent()([&] { mode = Printer().ColorMode(); });
    return PrintsBlack(mode, state.m_printallblack);
}

int32_t SheetPage::OutlineColour() const
{
    return Black() ? 0 : state.m_PrintLineColor;
}

int32_t SheetPage::DimensionColour() const
{
    return Black() ? 0 : state.m_dimcolor;
}

int16_t SheetPage::StartOutlines()
{
    int16_t weight = 0;
    run([&] { weight = state.m_linewidth; });
    run([&] { DrawFX().SetDrawWidth(weight); });
    run([&] { DrawFX().SetEntryMode(0); });
    return weight;
}

void SheetPage::Dimension(int32_t direction, int16_t point1, int16_t point2, float dimOffset, float dimAbove,
                          float dimBelow, float dimTextSize, int16_t flipArrows, int32_t flipText, int16_t flipSide,
                          const std::optional<std::string>& text)
{
    run([&] {
        drawing::Dimension2(dims_, direction, point1, point2, dimOffset, dimAbove, dimBelow, dimTextSize, flipArrows,
                            flipText, flipSide, text);
    });
}

bool SheetPage::PrinterFailed() const
{
    const platform::PrinterObject* printer = PagePrinter(state);
    return printer && printer->Failed();
}

void SheetPage::Stop()
{
    stopped_ = true;
    platform::PrinterObject* printer = PagePrinter(state);
    if (!printer || !printer->Failure())
        return;
    const platform::PrinterError failure = *printer->Failure();
    state.m_dimcolor = state.m_SavedDimColor;
    if (failure.FileFailure())
        document::ShowWriteFailure(doc.prompts, failure, kPrintCommandTitle);
    else
        document::ShowError(&doc.prompts, failure, frame.name);
    printer->Abort();
}

void SheetPage::CloseRecording()
{
    run([&] { Canvas().MetaClose(); });
}

void SheetPage::Header()
{
    Page([&] { drawing::PrintHeader(Printer(), state.SlopeDenominator, state.m_ProjectName, state.MzrConverter1); });
}

void SheetPage::Title(const std::string& title, bool clearOfTheDrawing)
{
    Page([&] { Printer().SetCurrentY(S(double(Printer().ScaleHeight()) + frame.titleAboveBottom)); });
    Page([&] { columnX = S(double(Printer().ScaleWidth()) / 2); });
    Page([&] { Printer().SetCurrentX(S(double(columnX) - double(Printer().TextWidth(title)) / 2)); });
    Page([&] {
        if (clearOfTheDrawing)
            Printer().SetCurrentY(ClearOfTheDrawing(title));
        Printer().Print(title);
    });
}

float SheetPage::ClearOfTheDrawing(const std::string& title) const
{
    const platform::PrinterObject& p = Printer();
    const float y = p.CurrentY();
    try {
        // The title's box, hanging from CurrentY towards the foot of the page.
        const double down = p.ScaleHeight() < 0 ? -1 : 1;
        const double x = p.CurrentX(), w = std::fabs(double(p.TextWidth(title))),
                     h = std::fabs(double(p.TextHeight(title)));
        const drawing::TurnedBox box = drawing::LevelBox(x, y, x + w, y + down * h);
        // The drawing's texts where Play puts them, each grown by its descent: a text on its
        // base line reaches past the box reported, by about a fifth of its height.
        const drawing::CMetaFile::PlayMapping m = PlayMapping();
        std::vector<drawing::TurnedBox> texts;
        for (const drawing::CMetaFile::WrittenText& t : Canvas().PlayedTexts(m))
            texts.push_back(t.Inked());
        // The title's line is an edge no text may cross even by a hair, which the rule alone
        // reads as apart; and each text prints at its place and height made whole in the
        // recording's units, up to half a unit off its box, a unit that on a small drawing is
        // many of the page's. Its box grown by that slack and a unit (ApartOnGrid), the title
        // steps past any text it reaches into and stands that far clear of it.
        const double apart = drawing::ApartOnGrid(box, Canvas().PlayedUnit(m));
        const double moved = drawing::PastTexts(box.Grown(apart), texts, 0, down, 0);
        return moved == 0 ? y : S(double(y) + down * moved);
    } catch (const common::AppError&) {
        // No drawing to play: the title stands where the frame puts it.
        return y;
    }
}

void SheetPage::Rule()
{
    Page([&] {
        platform::PrinterObject& p = Printer();
        const float y = p.CurrentY();
        p.Line(p.ScaleLeft(), y, S(double(p.ScaleWidth()) + 100), y);
    });
    Page([&] {
        platform::PrinterObject& p = Printer();
        p.SetCurrentY(S(double(p.CurrentY()) + double(p.TextHeight("X")) / 4));
    });
    Page([&] { tableTop = Printer().CurrentY(); });
    if (frame.table) {
        Page([&] { Printer().SetFontItalic(false); });
        Page([&] { Printer().SetFontSize(kTableSize); });
    }
}

void SheetPage::Table(const std::vector<TableColumn>& columns)
{
    if (stopped_)
        return;
    // The texts first, so the columns can be placed clear of one another.
    std::vector<std::vector<std::string>> texts(columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (const std::function<std::string()>& row : columns[c].rows) {
            std::string text;
            if (run([&] { text = row(); }))
                texts[c].push_back(std::move(text));
        }

    std::vector<float> xs(columns.size(), 0);
    // Each column at its share of the width, or clear of the one before; the table's
    // right end.
    auto place = [&] {
        platform::PrinterObject& p = Printer();
        const double width = p.ScaleWidth();
        const double gap = p.TextWidth("X");
        double end = 0;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            double x = width * columns[c].numerator / columns[c].denominator;
            if (c > 0 && x < end + gap)
                x = end + gap;
            xs[c] = S(x);
            double widest = 0;
            for (const std::string& text : texts[c])
                widest = std::max(widest, double(p.TextWidth(text)));
            end = x + widest;
        }
        return end;
    };
    // The columns that run past the right edge moved left, each no further than clear of the
    // one before it and the first no further than the page's left edge; whether that fits.
    auto moveLeft = [&] {
        platform::PrinterObject& p = Printer();
        const double gap = p.TextWidth("X");
        double right = p.ScaleWidth();
        for (std::size_t c = columns.size(); c-- > 0;) {
            double widest = 0;
            for (const std::string& text : texts[c])
                widest = std::max(widest, double(p.TextWidth(text)));
            if (double(xs[c]) + widest > right)
                xs[c] = S(right - widest);
            right = double(xs[c]) - gap;
        }
        if (!xs.empty() && xs[0] < 0) {
            place();
            return false;
        }
        return true;
    };
    double end = 0;
    Page([&] { end = place(); });
    double width = 0;
    Page([&] { width = Printer().ScaleWidth(); });
    if (end > width)
        Page([&] {
            // Widths grow with the size: the size that fits where the columns are pushed clear
            // of one another, to the half point below it. Where a column stays at its share of
            // the width it may still run past the edge: smaller, down to the smallest size, and
            // at that size moved left.
            platform::PrinterObject& p = Printer();
            float size = S(std::max<double>(kSmallestTableSize, std::floor(p.FontSize() * width / end * 2) / 2));
            p.SetFontSize(size);
            while (place() > width && size > kSmallestTableSize) {
                size = S(std::max<double>(kSmallestTableSize, double(size) - 0.5));
                p.SetFontSize(size);
            }
            if (place() > width)
                moveLeft();
        });

    for (std::size_t c = 0; c < columns.size(); ++c) {
        Page([&] { columnX = xs[c]; });
        Page([&] { Printer().SetCurrentY(tableTop); });
        for (int b = 0; b < columns[c].blankLines; ++b)
            Page([&] { Printer().Print(""); });
        Page([&] { Printer().SetCurrentX(columnX); });
        for (std::size_t r = 0; r < texts[c].size(); ++r) {
            if (r > 0)
                Page([&] { Printer().SetCurrentX(columnX); });
            Page([&] { Printer().Print(texts[c][r]); });
        }
    }
}

float SheetPage::PlayExtentY(float scaleHeight, double border) const
{
    // The box's bottom lies |playTop| + |ExtentY| - border below the top edge; the title's top
    // lies titleAboveBottom above the bottom edge.
    const double page = double(scaleHeight) + frame.playHeightLess;
    const double toTitle = double(scaleHeight) + frame.titleAboveBottom + std::fabs(double(frame.playTop)) - border;
    return S(std::max(page, toTitle));
}

drawing::CMetaFile::PlayMapping SheetPage::PlayMapping() const
{
    const platform::PrinterObject& p = Printer();
    const double border = double(frame.playBorderPixels) * common::kTwipsPerPixel;
    return Canvas().MappingFor(S(border), p.ScaleWidth(), PlayExtentY(p.ScaleHeight(), border), 0, frame.playTop);
}

void SheetPage::Play()
{
    Page([&] {
        platform::PrinterObject& p = Printer();
        const double border = double(frame.playBorderPixels) * common::kTwipsPerPixel;
        Canvas().MetaPlay(S(border), p.ScaleWidth(), PlayExtentY(p.ScaleHeight(), border), 0, frame.playTop);
    });
}

void SheetPage::End()
{
    auto discard = [&] { run([&] { Canvas().MetaDelete(); }); };
    auto endDoc = [&] { Page([&] { Printer().EndDoc(); }); };
    if (frame.end == PageEnd::DeleteThenEndDoc) {
        discard();
        endDoc();
    } else {
        endDoc();
        discard();
    }
    if (frame.unitsOffWhenMetric)
        run([&] {
            if (state.SlopeDenominator == 1000)
                state.MzrConverter1.SetShowUnits(false);
        });
}

void SheetPage::PrintPage(const std::string& title, const std::function<void(SheetPage&)>& table)
{
    CloseRecording();
    Header();
    Title(title, true);
    Rule();
    if (frame.table && table)
        table(*this);
    Play();
    End();
}

void MarginAround(SheetPage& page, float m)
{
    page.run([&] {
        page.DrawFX().SetEntryMode(0);
        page.DrawFX().MoveToPoint(S(double(page.Canvas().MaxX()) + m), S(double(page.Canvas().MaxY()) + m));
    });
    page.run([&] {
        page.DrawFX().SetEntryMode(0);
        page.DrawFX().MoveToPoint(S(double(page.Canvas().MinX()) - m), S(double(page.Canvas().MinY()) - m));
    });
}

} // namespace sheets
