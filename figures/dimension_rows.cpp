/*
 * Selects the rows of a dimension table whose flags hold and passes them on in table order.
 * ForEachRow does the selecting, with flag answers cached for one walk; DrawRows gives it
 * callbacks that store points or draw through the step runner, and ElevationWalk builds the flag
 * test it calls. Set rows write to the same point table that later rows measure, so moving a row
 * in its table can change what is drawn.
 */
#include "figures/dimension_rows.h"

#include "common/error.h"
#include "common/numbers.h"
#include "document/document_state.h"

namespace figures::dimension_rows {

SetFrom SetFromOf(const Row& row)
{
    switch (row.point1) {
    case 14: return {2, 0};
    case 31: return {0, 29};
    default: throw common::AppError(5);
    }
}

void StoreSetPoint(document::DocumentState& state, const Row& row)
{
    // An entry with no rule throws here, before the table is touched.
    const SetFrom from = SetFromOf(row);
    auto P = [&](int n) -> document::PointXY& { return state.m_Points.at(static_cast<std::size_t>(n)); };
    P(row.point1) = {P(from.x).X, P(from.y).Y};
}

Walk ElevationWalk(const document::DocumentState& s, document::StepRunner& run, std::span<const Row> rows,
                   std::function<bool()> overhang, std::function<bool()> overallRise)
{
    // The lambda holds s and run by reference, so both must outlive the returned Walk, as must the
    // array behind `rows`, which is only viewed.
    auto test = [&s, &run, overhang = std::move(overhang), overallRise = std::move(overallRise)](int flag) {
        switch (flag) {
        case kElevationOverhang: return run.Condition(overhang);
        case kElevationSquare: return run.Condition([&] { return s.Checked(document::Mark::mnuSettingsSquareCut); });
        // Both Singles compared exactly: the ridge cut stopped at the seat ends on P5.Y.
        case kElevationHeelAtSeat:
            // Read when a row first needs it, so the outline must have stored entries 5 and 8 by
            // then.
            return run.Condition([&] { return s.m_Points.at(5).Y == s.m_Points.at(8).Y; });
        case kElevationOverallRise: return run.Condition(overallRise);
        default: return false;
        }
    };
    // eagerFlags comes to 2, flags 0 and 1. `ruled` keeps its default Any, so a Ruled condition is
    // passed over in this walk.
    return {.rows = rows, .eagerFlags = kElevationSquare + 1, .test = test};
}

float HeelBelow(const document::DocumentState& s, float ridgeRun, bool toSeat)
{
    using common::single::S;
    const double k = S(double(ridgeRun) - 6.0 * s.m_DimAbove - S(double(s.m_Points.at(7).X) - s.m_Points.at(1).X));
    // With ridgeRun 100, DimAbove 2, P7.X - P1.X = 10 and DimOffset 3, k is 78: the result is 75,
    // or -81 to the seat.
    return toSeat ? S(-(k + s.m_DimOffset)) : S(k - s.m_DimOffset);
}

void DrawRow(const drawing::DimensionContext& dims, const document::DocumentState& s, const Row& row, float offset,
             float below, drawing::TextAside aside, const std::optional<std::string>& text)
{
    drawing::Dimension2(dims, row.direction, row.point1, row.point2, offset, s.m_DimAbove, below, s.m_DimTextSize,
                        row.flipArrows, row.flipText, row.flipSide, text, aside);
}

void ForEachRow(const Walk& walk, const std::function<void(const Row&)>& set,
                const std::function<void(const Row&, int block)>& each)
{
    // The outer optional says whether a flag has been tested, the inner one holds the answer and
    // is empty when the test failed. A failure is therefore kept too, and the test is not run
    // again.
    std::array<std::optional<std::optional<bool>>, kMaxFlags> flags;
    auto flag = [&](int f) -> const std::optional<bool>& {
        auto& kept = flags.at(static_cast<std::size_t>(f));
        if (!kept)
            kept = walk.test(f);
        return *kept;
    };
    // These tests run even if no row looks at their flags.
    for (int f = 0; f < walk.eagerFlags; ++f)
        flag(f);

    auto holds = [&](const Row& row) {
        for (int f = 0; f < kMaxFlags; ++f) {
            FlagCondition need = row.when.at(static_cast<std::size_t>(f));
            // Resolved before the Any check, so a walk whose `ruled` is Any skips the flag without
            // testing it.
            if (need == FlagCondition::Ruled)
                need = walk.ruled;
            if (need == FlagCondition::Any)
                continue;
            const std::optional<bool>& value = flag(f);
            if (!value || *value != (need == FlagCondition::Yes))
                return false;
        }
        return true;
    };

    // Only dimension rows that hold advance the number: a dimension, a Set row, a row that fails
    // and another dimension give blocks 1 and 2.
    int block = 0;
    for (const Row& row : walk.rows) {
        if (!holds(row))
            continue;
        if (row.act == Act::Set)
            set(row);
        else
            each(row, ++block);
    }
}

void DrawRows(const Walk& walk, document::DocumentState& state, document::StepRunner& run,
              const drawing::DimensionContext& dims, const std::function<float(const Row&)>& belowOf,
              const RowText& text)
{
    auto set = [&](const Row& row) { run([&] { StoreSetPoint(state, row); }); };
    ForEachRow(walk, set, [&](const Row& row, int) {
        float below = 0;
        if (run([&] { below = belowOf(row); }))
            run([&] {
                // The row's text is fetched inside the drawing step, so if text(row) throws,
                // Dimension2 is not reached. With no `text` function the length is written.
                DrawRow(dims, state, row, state.m_DimOffset, below, drawing::TextAside::Right,
                        text ? text(row) : std::nullopt);
            });
    });
}

} // namespace figures::dimension_rows
