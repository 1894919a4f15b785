// The one walker of the dimension rows: which rows it hands out, the block each dimension
// takes, when each flag is tested, and what a failed test or a Ruled condition does.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/error.h"
#include "document/document_state.h"
#include "figures/bastard_hip_rezude.h"
#include "figures/bay_rezude.h"
#include "figures/dimension_rows.h"
#include "figures/gambrel_dimensions.h"
#include "figures/octagon_rezude.h"
#include "figures/rezude_dimensions.h"

namespace {

namespace dr = figures::dimension_rows;
using dr::Act;
using dr::FlagCondition;
constexpr FlagCondition A = FlagCondition::Any, Y = FlagCondition::Yes, N = FlagCondition::No, R = FlagCondition::Ruled;

dr::Row Dim(const char* name, std::array<FlagCondition, dr::kMaxFlags> when)
{
    return {name, Act::Dimension, when, dr::kVertical, 0, 1, 0, 1, 0, 0, 0, dr::DxfText::OnLine};
}

dr::Row Set(const char* name, std::array<FlagCondition, dr::kMaxFlags> when)
{
    return {name, Act::Set, when, 0, 14, 0, 0, 0, 0, 0, 0, dr::DxfText::OnLine};
}

// A walk over `rows` with the flag values `values` (nothing: the test fails); what it tested
// and handed out, in order: "test 2", "set P14", "D1 #1".
struct Trace {
    std::vector<std::string> events;
    std::vector<std::string> handed; // dimensions only, with their blocks
};

Trace Walk(const std::vector<dr::Row>& rows, const std::vector<std::optional<bool>>& values, int eager,
           FlagCondition ruled = FlagCondition::Any)
{
    Trace t;
    dr::Walk walk{.rows = rows,
                  .eagerFlags = eager,
                  .test =
                      [&](int flag) {
                          t.events.push_back("test " + std::to_string(flag));
                          return values.at(static_cast<std::size_t>(flag));
                      },
                  .ruled = ruled};
    dr::ForEachRow(
        walk, [&](const dr::Row& row) { t.events.push_back(std::string("set ") + row.name); },
        [&](const dr::Row& row, int block) {
            const std::string entry = std::string(row.name) + " #" + std::to_string(block);
            t.events.push_back(entry);
            t.handed.push_back(entry);
        });
    return t;
}

using Strings = std::vector<std::string>;

TEST(DimensionRows, SkippedRowsDoNotShiftTheBlocksAfterThem)
{
    const std::vector<dr::Row> rows = {Dim("a", {Y}), Dim("b", {N}), Dim("c", {A, Y}), Set("P14", {}),
                                       Dim("d", {A, N}), Dim("e", {})};
    struct Case {
        std::optional<bool> f0, f1;
        Strings handed;
    };
    const Case cases[] = {
        {true, true, {"a #1", "c #2", "e #3"}},
        {false, true, {"b #1", "c #2", "e #3"}},
        {true, false, {"a #1", "d #2", "e #3"}},
        {false, false, {"b #1", "d #2", "e #3"}},
        // A failed test walks neither the rows that need it to hold nor those that need it
        // not to.
        {std::nullopt, true, {"c #1", "e #2"}},
        {true, std::nullopt, {"a #1", "e #2"}},
    };
    for (const Case& c : cases) {
        const Trace t = Walk(rows, {c.f0, c.f1}, 2);
        EXPECT_EQ(t.handed, c.handed) << c.f0.value_or(-1) << " " << c.f1.value_or(-1);
    }
}

TEST(DimensionRows, EagerFlagsFirstLaterFlagsOnceWhenFirstNeeded)
{
    // "a" stops at its first failing flag (1), so flag 2 is tested first for "b", flag 3
    // for the point-setting row, each once.
    const std::vector<dr::Row> rows = {Dim("a", {A, N, Y}), Dim("b", {A, A, Y}), Set("P14", {A, A, A, Y}),
                                       Dim("c", {A, A, Y, Y}), Dim("d", {Y})};
    const Trace t = Walk(rows, {true, true, false, true}, 2);
    EXPECT_EQ(t.events, (Strings{"test 0", "test 1", "test 2", "test 3", "set P14", "d #1"}));

    const Trace u = Walk(rows, {false, false, true, true}, 1);
    EXPECT_EQ(u.events, (Strings{"test 0", "test 1", "test 2", "a #1", "b #2", "test 3", "set P14", "c #3"}));
}

TEST(DimensionRows, RuledFollowsTheWalk)
{
    const std::vector<dr::Row> rows = {Dim("ruled", {R}), Dim("after", {})};
    EXPECT_EQ(Walk(rows, {false}, 1, FlagCondition::Any).handed, (Strings{"ruled #1", "after #2"}));
    EXPECT_EQ(Walk(rows, {false}, 1, FlagCondition::Yes).handed, (Strings{"after #1"}));
    EXPECT_EQ(Walk(rows, {true}, 1, FlagCondition::Yes).handed, (Strings{"ruled #1", "after #2"}));
    EXPECT_EQ(Walk(rows, {true}, 1, FlagCondition::No).handed, (Strings{"after #1"}));
}

TEST(DimensionRows, SetPointsTakeTheirSources)
{
    document::DocumentState s;
    s.m_Points[0] = {10, 20};
    s.m_Points[2] = {-5, -7};
    s.m_Points[29] = {3, 4};
    dr::StoreSetPoint(s, Set("P14", {}));
    EXPECT_EQ(s.m_Points[14].X, -5);
    EXPECT_EQ(s.m_Points[14].Y, 20);
    dr::Row p31 = Set("P31", {});
    p31.point1 = 31;
    dr::StoreSetPoint(s, p31);
    EXPECT_EQ(s.m_Points[31].X, 10);
    EXPECT_EQ(s.m_Points[31].Y, 4);
    dr::Row other = Set("P15", {});
    other.point1 = 15;
    EXPECT_THROW(dr::StoreSetPoint(s, other), common::AppError);
}

// Every member's table: its point-setting rows set an entry the walker knows, and every
// dimension measures between two different points.
TEST(DimensionRows, MembersTablesAreWellFormed)
{
    const std::vector<std::span<const dr::Row>> tables = {
        figures::rezude_dimensions::Rows(),
        figures::BayDimensionRows(figures::BayDimensionTable::Diagram),
        figures::BayDimensionRows(figures::BayDimensionTable::Sheet),
        figures::BastardHipDimensionRows(),
        figures::OctagonDimensionRows(),
        figures::gambrel_dimensions::Rows(figures::gambrel_dimensions::kBottom),
        figures::gambrel_dimensions::Rows(figures::gambrel_dimensions::kTop),
    };
    for (const std::span<const dr::Row> rows : tables) {
        ASSERT_FALSE(rows.empty());
        for (const dr::Row& row : rows) {
            if (row.act == Act::Set) {
                EXPECT_NO_THROW(dr::SetFromOf(row)) << row.name;
                continue;
            }
            EXPECT_NE(row.point1, row.point2) << row.name;
            EXPECT_GE(row.direction, dr::kAligned) << row.name;
            EXPECT_LE(row.direction, dr::kVertical) << row.name;
        }
    }
    EXPECT_TRUE(figures::gambrel_dimensions::Rows(0).empty());
}

} // namespace
