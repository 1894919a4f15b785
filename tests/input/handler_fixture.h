#pragma once
// The panel of PanelFixture with the rezudes holding start-up's values (a 144" run of 2x8 at
// 6 in 12 with a 10 1/2" overhang, 2x6 fascia, 2x8 ridge and hip lumber, 16" spacing), for
// the tests of the field handlers. Each rezude's Calculated events are counted, and a test
// can look at the rezude at the moment of the event (onCalculated1/2). The window's own
// Calculated handlers are not connected: a field keeps what the test or the handler wrote.
//
// Host() puts the input tabs, the bay bar and the toolbar's boxes into a shown, active
// window, for the tests of where the keyboard focus goes.

#include <QTest>
#include <QVBoxLayout>

#include "panel_fixture.h"

namespace input_test {

class HandlerFixture : public PanelFixture {
protected:
    HandlerFixture()
    {
        for (CRezude* r : {state.Rezude1.get(), state.Rezude2.get()}) {
            r->Span(144);
            r->Slope(6);
            r->Overhang(10.5f);
            r->Thickness(1.5f);
            r->Depth(7.25f);
            r->FasciaThickness(1.5f);
            r->FasciaHeight(5.5f);
            r->RidgeThickness(1.5f);
            r->RidgeDepth(7.25f);
            r->HipValThickness(1.5f);
            r->HipValDepth(7.25f);
            r->spacing(16);
        }
        state.m_CtlForeColor = 0xFFFF;
        state.m_CtlCalcColor = 0xFF;
        state.m_Spacing = 16;
        state.m_MetricSpacing = 400;
        panel->cboSpacing().SetText(QStringLiteral("16\""));
        token1 = state.Rezude1->AddCalculatedListener([this] {
            ++calculated1;
            if (onCalculated1)
                onCalculated1();
        });
        token2 = state.Rezude2->AddCalculatedListener([this] {
            ++calculated2;
            if (onCalculated2)
                onCalculated2();
        });
    }
    ~HandlerFixture() override
    {
        if (state.Rezude1)
            state.Rezude1->RemoveCalculatedListener(token1);
        if (state.Rezude2)
            state.Rezude2->RemoveCalculatedListener(token2);
    }

    // A roof type chosen as the user chooses it; the counts start again after its
    // calculation.
    void ChooseRoof(const char* text)
    {
        Choose(text);
        Recount();
    }
    void Recount()
    {
        calculated1 = 0;
        calculated2 = 0;
        prompts.Clear();
    }

    // The panel's controls in a shown window that has the focus.
    void Host()
    {
        host = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(host.get());
        for (QWidget* w : std::initializer_list<QWidget*>{&panel->Toolbar1(), &panel->cboSpacing(),
                                                          &panel->FTUpperFascia(), &panel->InputTabs()}) {
            w->setParent(host.get());
            w->show();
            column->addWidget(w);
        }
        host->resize(600, 500);
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    }
    // The widget that has the keyboard focus, or one of its parents named `name`.
    static bool FocusIn(const QWidget& control)
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus && (focus == &control || control.isAncestorOf(focus));
    }

    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const platform::PromptCall& call : prompts.Messages())
            texts.push_back(call.text);
        return texts;
    }

    int calculated1 = 0;
    int calculated2 = 0;
    std::function<void()> onCalculated1;
    std::function<void()> onCalculated2;
    std::unique_ptr<QWidget> host;

private:
    CRezude::CalculatedToken token1 = 0;
    CRezude::CalculatedToken token2 = 0;
};

} // namespace input_test
