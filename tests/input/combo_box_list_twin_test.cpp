// An editable list of the panel makes its drop-down list only when it is first needed; one
// that Qt's setEditable(true) gave its list at once is the twin. After every step both read
// the same (entries, text, position, sizes, completer, the list's settings) and look the same
// (the box's pixels; the open list's place, rows and pixels), and the steps raise the same
// events.
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "input/panel_controls.h"

namespace {

using input::ComboBox;

// A window like the panel's page: the design font, the list at its place.
struct Page {
    // Before the window: a list taken down with it may still raise events.
    QStringList events;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    ComboBox* list = nullptr;

    void Connect()
    {
        QObject::connect(list, &ComboBox::Click, list, [this] { events << QStringLiteral("Click"); });
        QObject::connect(list, &QComboBox::currentIndexChanged, list,
                         [this](int i) { events << QStringLiteral("currentIndexChanged %1").arg(i); });
        QObject::connect(list, &QComboBox::editTextChanged, list,
                         [this](const QString& t) { events << QStringLiteral("editTextChanged ") + t; });
    }
};

// The events are kept in the page, which the connections hold: it stays where it was made.
std::unique_ptr<Page> MakePage(bool listAtOnce)
{
    auto made = std::make_unique<Page>();
    Page& page = *made;
    QFont font = QApplication::font();
    font.setPointSizeF(8.25);
    page.window->setFont(font);
    page.window->resize(300, 200);
    page.window->move(40, 40);
    if (listAtOnce) {
        // The list as it was made before: Qt's own editable box, its list made with it.
        page.list = new ComboBox(false, page.window.get());
        page.list->setEditable(true);
        page.list->lineEdit()->setMouseTracking(true);
        // The panel's lists complete no typed text.
        page.list->setCompleter(nullptr);
    } else {
        page.list = new ComboBox(true, page.window.get());
    }
    page.list->setGeometry(20, 30, 126, 21);
    page.Connect();
    return made;
}

QImage Pixels(QWidget& w)
{
    return w.grab().toImage();
}

// The open list: its window's place and size, its rows, its settings and pixels.
struct OpenList {
    bool shown = false;
    QRect geometry;
    QRect viewGeometry;
    std::vector<QRect> rows;
    Qt::ScrollBarPolicy vertical = Qt::ScrollBarAlwaysOn;
    Qt::ScrollBarPolicy horizontal = Qt::ScrollBarAlwaysOn;
    bool mouseTracking = false;
    QString delegate;
    QFont font;
    QColor base, text, highlight;
    int current = -2;
    QImage pixels;
};

OpenList Open(ComboBox& list)
{
    OpenList open;
    list.showPopup();
    QAbstractItemView* view = list.view();
    QWidget* popup = view->window();
    open.shown = popup != list.window() && popup->isVisible();
    open.geometry = popup->geometry();
    open.viewGeometry = view->geometry();
    for (int row = 0; row < list.count(); ++row)
        open.rows.push_back(view->visualRect(list.model()->index(row, 0)));
    open.vertical = view->verticalScrollBarPolicy();
    open.horizontal = view->horizontalScrollBarPolicy();
    open.mouseTracking = view->hasMouseTracking();
    open.delegate = QString::fromLatin1(list.itemDelegate()->metaObject()->className());
    open.font = view->font();
    open.base = view->palette().color(QPalette::Base);
    open.text = view->palette().color(QPalette::Text);
    open.highlight = view->palette().color(QPalette::Highlight);
    open.current = view->currentIndex().row();
    if (open.shown)
        open.pixels = Pixels(*popup);
    list.hidePopup();
    return open;
}

void ExpectSameOpen(const OpenList& a, const OpenList& b)
{
    EXPECT_EQ(a.shown, b.shown);
    // A list that is not shown has no place yet: Qt places and sizes it as it opens.
    if (a.shown && b.shown) {
        EXPECT_EQ(a.geometry, b.geometry);
        EXPECT_EQ(a.viewGeometry, b.viewGeometry);
        EXPECT_EQ(a.rows, b.rows);
    }
    EXPECT_EQ(a.vertical, b.vertical);
    EXPECT_EQ(a.horizontal, b.horizontal);
    EXPECT_EQ(a.mouseTracking, b.mouseTracking);
    EXPECT_EQ(a.delegate, b.delegate);
    EXPECT_EQ(a.font, b.font);
    EXPECT_EQ(a.base, b.base);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.highlight, b.highlight);
    EXPECT_EQ(a.current, b.current);
    EXPECT_TRUE(a.pixels == b.pixels) << "the open lists' pixels differ";
}

// What the box reads and shows, without opening its list.
struct Box {
    bool editable = false;
    QStringList items;
    QString text;
    int current = -2, listIndex = -2;
    bool locked = false;
    QSize size, sizeHint, minimumSizeHint;
    Qt::FocusPolicy focusPolicy = Qt::NoFocus;
    QComboBox::InsertPolicy insertPolicy = QComboBox::InsertAtTop;
    int maxVisible = 0;
    bool inputMethod = false;
    QFont font;
    QColor base, text2;
    QString editText;
    QRect editGeometry;
    int cursor = -1;
    QString selected;
    bool readOnly = false, frame = false, editTracking = false;
    QColor editBase, editText2;
    Qt::ContextMenuPolicy editMenu = Qt::DefaultContextMenu;
    bool hasCompleter = false;
    QCompleter::CompletionMode completionMode = QCompleter::PopupCompletion;
    Qt::CaseSensitivity caseSensitivity = Qt::CaseSensitive;
    int completionColumn = -1;
    bool completesFromList = false;
    QImage pixels;
};

Box BoxOf(ComboBox& c)
{
    Box b;
    b.editable = c.isEditable();
    for (int i = 0; i < c.count(); ++i)
        b.items << c.itemText(i);
    b.text = c.Text();
    b.current = c.currentIndex();
    b.listIndex = c.ListIndex();
    b.locked = c.Locked();
    b.size = c.size();
    b.sizeHint = c.sizeHint();
    b.minimumSizeHint = c.minimumSizeHint();
    b.focusPolicy = c.focusPolicy();
    b.insertPolicy = c.insertPolicy();
    b.maxVisible = c.maxVisibleItems();
    b.inputMethod = c.testAttribute(Qt::WA_InputMethodEnabled);
    b.font = c.font();
    b.base = c.palette().color(QPalette::Base);
    b.text2 = c.palette().color(QPalette::Text);
    if (QLineEdit* e = c.lineEdit()) {
        b.editText = e->text();
        b.editGeometry = e->geometry();
        b.cursor = e->cursorPosition();
        b.selected = e->selectedText();
        b.readOnly = e->isReadOnly();
        b.frame = e->hasFrame();
        b.editTracking = e->hasMouseTracking();
        b.editBase = e->palette().color(QPalette::Base);
        b.editText2 = e->palette().color(QPalette::Text);
        b.editMenu = e->contextMenuPolicy();
    }
    if (QCompleter* k = c.completer()) {
        b.hasCompleter = true;
        b.completionMode = k->completionMode();
        b.caseSensitivity = k->caseSensitivity();
        b.completionColumn = k->completionColumn();
        b.completesFromList = k->model() == c.model();
    }
    b.pixels = Pixels(c);
    return b;
}

void ExpectSameBox(const Box& a, const Box& b)
{
    EXPECT_EQ(a.editable, b.editable);
    EXPECT_EQ(a.items, b.items);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.current, b.current);
    EXPECT_EQ(a.listIndex, b.listIndex);
    EXPECT_EQ(a.locked, b.locked);
    EXPECT_EQ(a.size, b.size);
    EXPECT_EQ(a.sizeHint, b.sizeHint);
    EXPECT_EQ(a.minimumSizeHint, b.minimumSizeHint);
    EXPECT_EQ(a.focusPolicy, b.focusPolicy);
    EXPECT_EQ(a.insertPolicy, b.insertPolicy);
    EXPECT_EQ(a.maxVisible, b.maxVisible);
    EXPECT_EQ(a.inputMethod, b.inputMethod);
    EXPECT_EQ(a.font, b.font);
    EXPECT_EQ(a.base, b.base);
    EXPECT_EQ(a.text2, b.text2);
    EXPECT_EQ(a.editText, b.editText);
    EXPECT_EQ(a.editGeometry, b.editGeometry);
    EXPECT_EQ(a.cursor, b.cursor);
    EXPECT_EQ(a.selected, b.selected);
    EXPECT_EQ(a.readOnly, b.readOnly);
    EXPECT_EQ(a.frame, b.frame);
    EXPECT_EQ(a.editTracking, b.editTracking);
    EXPECT_EQ(a.editBase, b.editBase);
    EXPECT_EQ(a.editText2, b.editText2);
    EXPECT_EQ(a.editMenu, b.editMenu);
    EXPECT_EQ(a.hasCompleter, b.hasCompleter);
    EXPECT_EQ(a.completionMode, b.completionMode);
    EXPECT_EQ(a.caseSensitivity, b.caseSensitivity);
    EXPECT_EQ(a.completionColumn, b.completionColumn);
    EXPECT_EQ(a.completesFromList, b.completesFromList);
    EXPECT_FALSE(a.pixels.isNull());
    EXPECT_TRUE(a.pixels == b.pixels) << "the boxes' pixels differ";
}

struct Step {
    const char* name;
    std::function<void(Page&)> run;
};

void Fill(Page& p, std::initializer_list<const char*> texts)
{
    for (const char* t : texts)
        p.list->addItem(QString::fromUtf8(t));
}

void Colour(Page& p)
{
    // As the panel's colours are put on its lists at start-up.
    QPalette palette = p.list->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 192));
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    palette.setColor(QPalette::Button, QColor(255, 255, 192));
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    p.list->setPalette(palette);
}

// What a page reads and shows after each step; the open list after the last one, or after
// each when `openEach`.
struct After {
    QStringList events;
    Box box;
    std::optional<OpenList> open;
};

// One page at a time, so that the two never take the activation or the focus from each other.
std::vector<After> Run(bool listAtOnce, const std::vector<Step>& steps, bool openEach, bool openLast)
{
    std::vector<After> seen;
    const std::unique_ptr<Page> made = MakePage(listAtOnce);
    Page& page = *made;
    page.window->show();
    page.window->activateWindow();
    if (!QTest::qWaitForWindowActive(page.window.get()))
        ADD_FAILURE() << "the page was not activated";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        page.events.clear();
        steps[i].run(page);
        After after;
        after.events = page.events;
        after.box = BoxOf(*page.list);
        if (openEach || (openLast && i + 1 == steps.size()))
            after.open = Open(*page.list);
        seen.push_back(std::move(after));
    }
    return seen;
}

void ExpectSameRuns(const std::vector<Step>& steps, bool openEach, bool openLast)
{
    const std::vector<After> lazy = Run(false, steps, openEach, openLast);
    const std::vector<After> twin = Run(true, steps, openEach, openLast);
    ASSERT_EQ(lazy.size(), steps.size());
    ASSERT_EQ(twin.size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].name);
        EXPECT_EQ(lazy[i].events, twin[i].events) << lazy[i].events.join(" | ").toStdString();
        ExpectSameBox(lazy[i].box, twin[i].box);
        ASSERT_EQ(lazy[i].open.has_value(), twin[i].open.has_value());
        if (lazy[i].open)
            ExpectSameOpen(*lazy[i].open, *twin[i].open);
    }
}

const std::vector<Step>& PanelSteps()
{
    static const std::vector<Step> steps{
        {"made", [](Page&) {}},
        {"coloured", Colour},
        {"degrees filled", [](Page& p) { Fill(p, {"9.46", "14.04", "18.43", "22.62", "26.57", "30.26", "33.69",
                                                    "36.87", "39.81", "42.51", "45.00", "47.49", "50.19", "53.13"}); }},
        {"first chosen by code", [](Page& p) { p.list->SetListIndex(0); }},
        {"text set by code", [](Page& p) { p.list->SetText(QStringLiteral("26.5650511770780")); }},
        {"an entry's text", [](Page& p) { p.list->SetText(QStringLiteral("45.00")); }},
        {"locked", [](Page& p) { p.list->SetLocked(true); }},
        {"unlocked", [](Page& p) { p.list->SetLocked(false); }},
        {"typed with inline completion",
         [](Page& p) {
             p.list->lineEdit()->setFocus();
             p.list->lineEdit()->selectAll();
             QTest::keyClicks(p.list->lineEdit(), QStringLiteral("3"));
         }},
        {"refilled", [](Page& p) {
             p.list->clear();
             Fill(p, {"12\"", "16\"", "19.2\"", "24\""});
         }},
        {"chosen by code after the refill", [](Page& p) { p.list->SetListIndex(2); }},
    };
    return steps;
}

// Each step compared with the list closed; then the same steps, the list opened after each;
// and the list first opened after each step in turn.
TEST(ComboBoxListTwin, ReadsAndShowsAsAListMadeAtOnce)
{
    ExpectSameRuns(PanelSteps(), false, false);
}

TEST(ComboBoxListTwin, OpenListMatchesAfterEveryStep)
{
    ExpectSameRuns(PanelSteps(), true, false);
}

TEST(ComboBoxListTwin, FirstOpenedAtEachStep)
{
    const std::vector<Step>& steps = PanelSteps();
    for (std::size_t first = 0; first < steps.size(); ++first) {
        SCOPED_TRACE(steps[first].name);
        ExpectSameRuns({steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(first) + 1}, false, true);
    }
}

// A text typed into a list is the text used: no entry completes it. Qt's completion made a
// spacing of 6 typed into the metric spacing list 600 mm, an upper fascia of 1" 11 1/4", and
// would make 3 degrees 33.69.
TEST(ComboBoxList, ATypedTextIsNotCompletedByAnEntry)
{
    const std::unique_ptr<Page> page = MakePage(false);
    page->list->addItems({QStringLiteral("600 mm"), QStringLiteral("11 1/4\""), QStringLiteral("33.69")});
    page->window->show();
    QApplication::setActiveWindow(page->window.get());
    QLineEdit* edit = page->list->lineEdit();
    for (const char* typed : {"6", "1", "3", "33.6"}) {
        SCOPED_TRACE(typed);
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(typed));
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_EQ(page->list->Text().toStdString(), typed);
        EXPECT_EQ(page->list->ListIndex(), -1);
    }
}

// A locked list does not open, whether or not its list was made.
TEST(ComboBoxListTwin, LockedListDoesNotOpen)
{
    for (bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce ? "made at once" : "made when needed");
        const std::unique_ptr<Page> made = MakePage(atOnce);
        Page& page = *made;
        Fill(page, {"1", "2"});
        page.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.window.get()));
        page.list->SetLocked(true);
        const OpenList open = Open(*page.list);
        EXPECT_FALSE(open.shown);
        page.list->SetLocked(false);
        EXPECT_TRUE(Open(*page.list).shown);
    }
}

} // namespace
