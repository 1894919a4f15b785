// Views, sheets and exports stand on the document layer alone: a view routine runs over a
// document made without the main window, handed its rezudes as its table row says.
#include <gtest/gtest.h>

#include "document/step_runner.h"
#include "tests/support/view_fixture.h"
#include "views/dispatch.h"

namespace {

// Stand-ins with the three parameter lists a view routine has.
struct Seen {
    int calls = 0;
    CRezude* first = nullptr;
    CRezude* second = nullptr;
};
Seen seen;

void WholeRoof(document::Document& doc)
{
    ++seen.calls;
    document::StepRunner run = document::Steps(doc, "DrawBayDiagram");
    run([&] { doc.state.m_DrawingWidth = 1; });
}
void OneRezude(document::Document&, CRezude& rezude)
{
    ++seen.calls;
    seen.first = &rezude;
}
void TwoRezudes(document::Document&, CRezude& main, CRezude& second)
{
    ++seen.calls;
    seen.first = &main;
    seen.second = &second;
}

using LayersTest = sparvik_test::ViewFixture;

TEST_F(LayersTest, ViewRoutinesRunOverADocumentWithoutTheWindow)
{
    CRezude* r1 = state.Rezude1.get();
    CRezude* r2 = state.Rezude2.get();
    seen = {};
    views::ViewRoutine routine = &views::View<&WholeRoof>;
    routine(doc, nullptr, nullptr);
    EXPECT_EQ(state.m_DrawingWidth, 1);

    routine = &views::View<&OneRezude>;
    routine(doc, r2, nullptr);
    EXPECT_EQ(seen.first, r2);

    routine = &views::View<&TwoRezudes>;
    routine(doc, r1, r2);
    EXPECT_EQ(seen.first, r1);
    EXPECT_EQ(seen.second, r2);
    EXPECT_EQ(seen.calls, 3);
    EXPECT_TRUE(prompts.calls().empty());
}

} // namespace
