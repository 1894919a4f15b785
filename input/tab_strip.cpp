/*
 * Joins a row of tabs to a set of page widgets, with current_ as the record of which tab is shown.
 * A change asked for by SetCurrentTab or by a click in the row goes through Show, which raises
 * Switch, lets the handler refuse, and then brings row and pages into line with current_. The
 * strip blocks the row's signals while it alters the row itself, so its own changes don't come
 * back as clicks.
 */
#include "input/tab_strip.h"

#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>

#include "common/error.h"
#include "common/twips.h"

namespace input {

namespace {

// The pages stand 45 twips inside the strip's frame.
constexpr int kPageInset = 45 / common::kTwipsPerPixel;

} // namespace

TabStrip::TabStrip(int index, QWidget* parent) : QWidget(parent), index_(index), bar_(new QTabBar(this))
{
    setObjectName(QStringLiteral("VSTab(%1)").arg(index));
    bar_->setDrawBase(true);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(true);
    // A click on a tab takes the focus first, as the index tab did: the field being left
    // commits its entry (and redraws) before the switch draws the new tab.
    bar_->setFocusPolicy(Qt::StrongFocus);
    connect(bar_, &QTabBar::currentChanged, this, &TabStrip::BarChanged, Qt::DirectConnection);
}

TabStrip::~TabStrip()
{
    // The row goes after the strip's own part: nothing it raises then reaches the strip.
    bar_->disconnect(this);
}

std::string TabStrip::Caption() const
{
    return captions_.join(QLatin1Char('|')).toStdString();
}

void TabStrip::SetCaption(const std::string& caption)
{
    captions_ = QString::fromStdString(caption).split(QLatin1Char('|'));
    const QSignalBlocker blocker(bar_);
    while (bar_->count() > 0)
        bar_->removeTab(bar_->count() - 1);
    for (const QString& text : captions_)
        bar_->addTab(text);
    // A shorter caption may have dropped the current tab: with current_ at 4 and three captions it
    // becomes 2. split gives at least one entry even for empty text, so the upper bound is never
    // below 0.
    current_ = std::clamp(current_, 0, static_cast<int>(captions_.size()) - 1);
    for (int tab = 1; tab < bar_->count(); ++tab)
        bar_->setTabVisible(tab, !singlePage_);
    bar_->setCurrentIndex(current_);
    ShowPages();
    LayOut();
}

int TabStrip::TabCount() const
{
    return static_cast<int>(captions_.size());
}

QString TabStrip::TabCaption(int tab) const
{
    return tab >= 0 && tab < TabCount() ? captions_[tab] : QString();
}

bool TabStrip::TabOffered(int tab) const
{
    return tab >= 0 && tab < TabCount() && (tab == 0 || !singlePage_);
}

void TabStrip::SetCurrentTab(int tab)
{
    if (!TabOffered(tab))
        throw common::AppError(380, "", "Invalid property value");
    // Show's result is dropped: after a refused switch the old tab simply stays, with no error.
    if (tab != current_)
        Show(tab, false);
}

void TabStrip::SetSinglePage(bool single)
{
    singlePage_ = single;
    // Back to the first tab before the others go, so the page shown is always offered.
    if (single && current_ != 0)
        Show(0, true);
    const QSignalBlocker blocker(bar_);
    for (int tab = 1; tab < bar_->count(); ++tab)
        bar_->setTabVisible(tab, !single);
    bar_->setCurrentIndex(current_);
}

bool TabStrip::Show(int tab, bool force)
{
    int16_t index = static_cast<int16_t>(index_);
    int16_t oldTab = static_cast<int16_t>(current_);
    int16_t newTab = static_cast<int16_t>(tab);
    int16_t cancel = 0;
    // current_ still holds the old tab while the handlers run; a nonzero cancel refuses the switch
    // unless force is set.
    emit Switch(index, oldTab, newTab, cancel);
    const bool shows = force || cancel == 0;
    if (shows)
        current_ = tab;
    // After a click the row already stands on the new tab, so it is moved only to undo a refused
    // switch. A change from code has to move it.
    if (!inBar_ || !shows) {
        const QSignalBlocker blocker(bar_);
        bar_->setCurrentIndex(current_);
    }
    ShowPages();
    return shows;
}

void TabStrip::BarChanged(int tab)
{
    // The user chose a tab in the row.
    if (tab < 0 || tab == current_)
        return;
    inBar_ = true;
    Show(tab, false);
    inBar_ = false;
}

void TabStrip::AddPage(QWidget* page)
{
    page->setParent(this);
    pages_.push_back(page);
    // setParent hides the widget, so the page has to be shown again if it belongs to the current
    // tab.
    ShowPages();
    LayOut();
}

QWidget* TabStrip::Page(int page) const
{
    return page >= 0 && page < static_cast<int>(pages_.size()) ? pages_[static_cast<std::size_t>(page)] : nullptr;
}

QWidget* TabStrip::PageOfTab(int tab) const
{
    if (pages_.empty() || tab < 0)
        return nullptr;
    // Tabs past the last page share it: with 3 pages, tab 5 gives page 2.
    return pages_[std::min(static_cast<std::size_t>(tab), pages_.size() - 1)];
}

void TabStrip::ShowPages()
{
    QWidget* shown = PageOfTab(current_);
    for (QWidget* page : pages_)
        page->setVisible(page == shown);
}

QRect TabStrip::PageArea() const
{
    const int barHeight = bar_->sizeHint().height();
    // The row's height comes off the top; a strip too small for row and insets gets an empty area,
    // not a negative size.
    return QRect(kPageInset, barHeight + kPageInset, std::max(0, width() - 2 * kPageInset),
                 std::max(0, height() - barHeight - 2 * kPageInset));
}

void TabStrip::LayOut()
{
    bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
    const QRect area = PageArea();
    for (QWidget* page : pages_)
        page->setGeometry(area);
}

void TabStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

QSize TabStrip::sizeHint() const
{
    QSize pages(0, 0);
    // Hidden pages count too, so the hint doesn't depend on which page is showing.
    for (const QWidget* page : pages_)
        pages = pages.expandedTo(page->sizeHint());
    const QSize bar = bar_->sizeHint();
    return QSize(std::max(bar.width(), pages.width() + 2 * kPageInset), bar.height() + pages.height() + 2 * kPageInset);
}

} // namespace input
