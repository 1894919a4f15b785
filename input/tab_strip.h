#pragma once
// TabStrip: an index tab of our own, in place of the third-party one. A row of tabs whose
// captions come from one bar-separated text ("Front Roof|Rear Roof"), and below it a page
// area that shows the page of the current tab: page i for tab i, the last page for every
// later tab (the view tabs show one page for the Design tab and one for all the others).
//
// Before the current tab changes, by the user or by code, the strip raises Switch with its
// own control-array index, the old and the new tab and a cancel flag, synchronously: connect
// it directly. A handler that sets Cancel to a non-zero value keeps the old tab.
//
// In one-page mode only the first tab is offered. A strip put into that mode while a later
// tab is shown goes back to the first tab (raising Switch, which cannot cancel it), so it
// never shows a page it does not offer.
//
// It is also the document layer's TabStrip, so the routines outside the window reach it by
// its name (VSTab(0), VSTab(1)).

#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "document/panel_fields.h"

class QTabBar;

namespace input {

class TabStrip : public QWidget, public document::TabStrip {
    Q_OBJECT
public:
    // `index` is the strip's index in the window's control array (VSTab(index)).
    explicit TabStrip(int index, QWidget* parent = nullptr);
    ~TabStrip() override;

    int Index() const { return index_; }

    int CurrentTab() const override { return current_; }
    // Shows the tab (raising Switch first); a tab outside the captions, or one that one-page
    // mode does not offer, raises error 380 "Invalid property value".
    void SetCurrentTab(int tab) override;
    std::string Caption() const override;
    // New captions; the current tab is kept when it still exists, else the last one shows.
    void SetCaption(const std::string& caption) override;
    int TabCount() const;
    QString TabCaption(int tab) const;

    bool SinglePage() const { return singlePage_; }
    void SetSinglePage(bool single);
    // Whether the tab is offered (shown in the row).
    bool TabOffered(int tab) const;

    // Adds the next page (a frame that the strip places under its row and shows for its tabs).
    void AddPage(QWidget* page);
    QWidget* Page(int page) const;
    // The page shown for a tab.
    QWidget* PageOfTab(int tab) const;

    QTabBar* Bar() const { return bar_; }
    // Where the pages stand inside the strip at its present size.
    QRect PageArea() const;

    QSize sizeHint() const override;

signals:
    void Switch(int16_t& Index, int16_t& OldTab, int16_t& NewTab, int16_t& Cancel);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Raises Switch and shows the tab unless cancelled (or `force`). True when it shows.
    bool Show(int tab, bool force);
    void BarChanged(int tab);
    void ShowPages();
    void LayOut();

    int index_;
    int current_ = 0;
    bool singlePage_ = false;
    bool inBar_ = false;
    QTabBar* bar_;
    QStringList captions_;
    std::vector<QWidget*> pages_;
};

} // namespace input
