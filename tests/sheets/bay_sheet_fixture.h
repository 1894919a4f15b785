#pragma once
// What the bay sheet tests share: the worked bay (tests/support/worked_bay.h), whose member
// values tests/sheets/bay_rezude_model.py carries through the sheet's construction, and
// sentinels in the point table.

#include "document/document_state.h"
#include "engine/rezude.h"
#include "tests/support/shared_values.h"
#include "tests/support/worked_bay.h"

namespace bay_sheet_test {

using sparvik_test::WorkedBay;

using sparvik_test::kDeg;

// A value no drawing writes.
inline constexpr float kSentinel = -7777.25f;

inline void FillSentinels(document::DocumentState& state)
{
    for (document::PointXY& p : state.m_Points)
        p = {kSentinel, kSentinel};
}

} // namespace bay_sheet_test
