#include "figures/dimension_rows.h"

#include "common/error.h"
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
    const SetFrom from = SetFromOf(row);
    auto P = [&](int n) -> document::PointXY& { return state.m_Points.at(static_cast<std::size_t>(n)); };
    P(row.point1) = {P(from.x).X, P(from.y).Y};
}

void ForEachRow(const Walk& walk, const std::function<void(const Row&)>& set,
                const std::function<void(const Row&, int block)>& each)
{
    std::array<std::optional<std::optional<bool>>, kMaxFlags> flags;
    auto flag = [&](int f) -> const std::optional<bool>& {
        auto& kept = flags.at(static_cast<std::size_t>(f));
        if (!kept)
            kept = walk.test(f);
        return *kept;
    };
    for (int f = 0; f < walk.eagerFlags; ++f)
        flag(f);

    auto holds = [&](const Row& row) {
        for (int f = 0; f < kMaxFlags; ++f) {
            Need need = row.when.at(static_cast<std::size_t>(f));
            if (need == Need::Ruled)
                need = walk.ruled;
            if (need == Need::Any)
                continue;
            const std::optional<bool>& value = flag(f);
            if (!value || *value != (need == Need::Yes))
                return false;
        }
        return true;
    };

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

} // namespace figures::dimension_rows
