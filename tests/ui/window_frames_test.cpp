// The frames of the game's windows as the player meets them: a title-bar
// button is there only when it does something, and a window the game shows
// comes in front as the active one, over a maximised report window too.
#include "tests/ui/RunningGame.h"

#include "tests/ui/ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <ostream>

#include "sim/ClerkMessages.h"
#include "tests/ui/WindowTestPlatform.h"

namespace {

// Whether the frame that the area of child windows draws around `sub` shows
// `button`: the area draws the buttons its style lays out for the frame.
bool FrameShows(QMdiSubWindow* sub, QStyle::SubControl button) {
    QStyleOptionTitleBar bar;
    bar.initFrom(sub);
    bar.titleBarFlags = sub->windowFlags();
    bar.titleBarState = sub->windowState();
    bar.subControls = QStyle::SC_All;
    bar.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, sub));
    return !sub->style()->subControlRect(QStyle::CC_TitleBar, &bar, button, sub).isEmpty();
}

// Whether a window of its own asks the window manager for a close button
// (without a choice of its own it gets the usual buttons).
bool AsksForCloseButton(const QWidget* w) {
    const Qt::WindowFlags f = w->windowFlags();
    return !(f & Qt::CustomizeWindowHint) || (f & Qt::WindowCloseButtonHint);
}

// Whether the system menu of `sub` offers to maximise it: an action there
// that the player can see and choose.
bool MenuOffersMaximise(QMdiSubWindow* sub) {
    const QString maximise = QMdiSubWindow::tr("Ma&ximize");
    const QList<QAction*> actions = sub->systemMenu()->actions();
    return std::any_of(actions.begin(), actions.end(),
                       [&](const QAction* a) { return a->text() == maximise && a->isVisible() && a->isEnabled(); });
}

// A double click on the title of `sub`, clear of its buttons, as the
// player gives it: the pointer comes over the title first.
void DoubleClickTitle(QMdiSubWindow* sub) {
    const QPoint at(sub->width() / 3, sub->widget()->mapTo(sub, QPoint(0, 0)).y() / 2);
    QMouseEvent over(QEvent::MouseMove, at, sub->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(sub, &over);
    QTest::mouseDClick(sub, Qt::LeftButton, {}, at);
    QTest::mouseRelease(sub, Qt::LeftButton, {}, at);
}

// A title of each kind in stock, so that the stock windows have rows to
// show and stay open.
void StockATitleOfEach(GameState& g) {
    g.Magazine.Stock[0] = 12;
    g.Book.Stock[0] = 5;
}

// Lists longer than their windows: a dozen titles of each kind in stock,
// and every weekly on order for the delivery schedule.
void FillTheLists(GameState& g) {
    for (int t = 0; t < 12; ++t) {
        g.Magazine.Stock[t] = 12;
        g.Book.Stock[t] = 5;
    }
    for (int m = 0; m < g.MagazineCount.i(); ++m)
        if (g.Magazine.IssueCode[m].asInt() > 60) g.Magazine.StandingOrder[m] = 5;
}

// Down to a title of each kind and nothing on order, the windows told to
// draw again.
void ShortenTheLists(GameState& g) {
    for (int m = 0; m < g.MagazineCount.i(); ++m) {
        g.Magazine.Stock[m] = 0;
        g.Magazine.StandingOrder[m] = 0;
    }
    for (int b = 0; b < g.BookCount.i(); ++b) {
        g.Book.Stock[b] = 0;
        g.Book.DaysToDelivery[b] = 0;
    }
    StockATitleOfEach(g);
    g.MagazineStockDirty = 1;
    g.BookStockDirty = 1;
    g.ScheduleDirty = 1;
}

// What the player sees of a list window's size: its frame, its inside and
// its scroll bar's place and reach.
struct Look {
    QSize frame, inside;
    QRect bar;
    int barMaximum = 0;
    bool operator==(const Look&) const = default;
};
void PrintTo(const Look& l, std::ostream* os) {
    *os << "frame " << l.frame.width() << "x" << l.frame.height() << ", inside " << l.inside.width() << "x"
        << l.inside.height() << ", bar " << l.bar.x() << "," << l.bar.y() << " " << l.bar.width() << "x"
        << l.bar.height() << " up to " << l.barMaximum;
}
Look LookOf(QMdiSubWindow* sub) {
    const auto* bar = sub->widget()->findChild<QScrollBar*>("VScroll1");
    return {sub->size(), sub->widget()->size(), bar ? bar->geometry() : QRect(), bar ? bar->maximum() : -1};
}

QMdiSubWindow* FrameOf(Window w) {
    QWidget* open = OpenForm(w);
    return open ? qobject_cast<QMdiSubWindow*>(open->parentWidget()) : nullptr;
}

class WindowFrames : public RunningGameTest {
protected:
    void SetUp() override {
        RunningGameTest::SetUp();
        main->resize(1000, 720);
        main->show();
    }
};

}  // namespace

// Only their own buttons close these dialogs, so their title bars offer no
// close button, and a close request leaves them up.
TEST_F(WindowFrames, DialogsThatOnlyTheirButtonsCloseOfferNoCloseButton) {
    struct Case {
        Window window;
        std::function<void(GameState&)> before = [](GameState&) {};
    };
    const Case cases[] = {
        {Window::AwardNotice},
        {Window::AwardCeremony},
        {Window::Earthquake},
        {Window::Robbery, [](GameState& g) { g.RobberyDemand = 500000; }},
        {Window::LoanRepayment,
         [](GameState& g) {
             g.Loan.Amount[0] = 1000000;
             g.DueLoanSlot = 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(WindowObjectName(c.window));
        c.before(game());
        bool seen = false;
        WhenModal([&](QWidget* w) {
            seen = true;
            EXPECT_FALSE(AsksForCloseButton(w));
            EXPECT_TRUE(w->windowFlags() & Qt::WindowTitleHint);
            EXPECT_FALSE(w->close());
            EXPECT_TRUE(w->isVisible());
            static_cast<QDialog*>(w)->reject();  // as closing every window does
        });
        ShowForm(c.window, game());
        EXPECT_TRUE(seen);
    }

    // An ordinary dialog keeps its close button.
    WhenModal([](QWidget* w) {
        EXPECT_TRUE(AsksForCloseButton(w));
        static_cast<QDialog*>(w)->reject();
    });
    ShowForm(Window::Version, game());
}

// The clerk's note closes by its own time only: its frame shows no close
// button. A report window's frame shows one.
TEST_F(WindowFrames, ClerkNoteOffersNoCloseButton) {
    game().ShowClerkMessages = 1;
    QueueClerkMessage(game(), "书架装满了。");
    ShowForm(Window::ClerkPopup, game());
    QMdiSubWindow* note = FrameOf(Window::ClerkPopup);
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(FrameShows(note, QStyle::SC_TitleBarCloseButton));

    ShowForm(Window::ShopInfo, game());
    QMdiSubWindow* info = FrameOf(Window::ShopInfo);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(FrameShows(info, QStyle::SC_TitleBarCloseButton));
}

// Every child window's frame minimises and closes. One that can fill the
// area of child windows offers to maximise, and maximised it fills the
// area's viewport. One whose size rule caps it (the scene its largest size,
// the stock lists and the delivery schedule their width) offers no
// maximise anywhere: not on its title bar, not in its system menu, not by a
// double click on its title.
TEST_F(WindowFrames, OnlyAChildWindowThatCanFillTheAreaMaximises) {
    struct Case {
        Window window;
        bool maximises;
    };
    const Case cases[] = {
        {Window::FloorView, false},
        {Window::ShopInfo, true},
        {Window::ClerkInfo, true},
        {Window::Ledger, true},
        {Window::MagazineStock, false},
        {Window::BookStock, false},
        {Window::SalesChart, true},
        {Window::ProfitChart, true},
        {Window::ShopDetails, true},
        {Window::DeliverySchedule, false},
    };
    StockATitleOfEach(game());
    QMdiArea* area = main->area();
    for (const Case& c : cases) {
        SCOPED_TRACE(WindowObjectName(c.window));
        ShowForm(c.window, game());
        QMdiSubWindow* sub = FrameOf(c.window);
        ASSERT_NE(sub, nullptr);
        QCoreApplication::processEvents();
        EXPECT_TRUE(FrameShows(sub, QStyle::SC_TitleBarMinButton));
        EXPECT_TRUE(FrameShows(sub, QStyle::SC_TitleBarCloseButton));
        EXPECT_EQ(FrameShows(sub, QStyle::SC_TitleBarMaxButton), c.maximises);
        EXPECT_EQ(MenuOffersMaximise(sub), c.maximises);

        DoubleClickTitle(sub);
        QCoreApplication::processEvents();
        EXPECT_EQ(sub->isMaximized(), c.maximises);
        if (c.maximises) {
            EXPECT_EQ(sub->geometry(), area->viewport()->rect());
        }
        CloseForm(c.window);
        QCoreApplication::processEvents();
    }
}

// The menu items behind the report-window commands minimise the active one
// of the windows without a maximise button and restore it at the size and
// in the layout it had: their size rules rest while they are minimised. A
// list that got shorter meanwhile leaves the minimised frame as it is, and
// the window comes back as it would open on that list now.
TEST_F(WindowFrames, MenuItemsMinimiseAndRestoreTheWindowsWithoutMaximise) {
    struct Case {
        Window window;
        const char* menuItem;
    };
    const Case cases[] = {
        {Window::MagazineStock, "MZssiInfo"},
        {Window::BookStock, "MSyosekiZaiko"},
        {Window::DeliverySchedule, "MNyuuka"},
    };
    QMdiArea* area = main->area();
    for (const Case& c : cases) {
        SCOPED_TRACE(WindowObjectName(c.window));
        FillTheLists(game());
        QAction* item = main->menuItem(c.menuItem);
        ASSERT_NE(item, nullptr);
        const auto choose = [&] {
            item->trigger();
            QCoreApplication::processEvents();
            LookAtRedrawFlags();
        };
        choose();
        QMdiSubWindow* sub = FrameOf(c.window);
        ASSERT_NE(sub, nullptr);
        ASSERT_EQ(area->activeSubWindow(), sub);
        const Look opened = LookOf(sub);

        // A double click on the title leaves the window to the menu item.
        DoubleClickTitle(sub);
        choose();
        EXPECT_TRUE(sub->isMinimized());
        choose();
        EXPECT_FALSE(sub->isMinimized());
        EXPECT_FALSE(sub->isMaximized());
        EXPECT_EQ(LookOf(sub), opened);

        choose();
        ASSERT_TRUE(sub->isMinimized());
        const QRect minimised = sub->geometry();
        ShortenTheLists(game());
        LookAtRedrawFlags();
        EXPECT_TRUE(sub->geometry() == minimised) << "minimised, the frame is now " << sub->width() << "x"
                                                  << sub->height();
        choose();
        ASSERT_FALSE(sub->isMinimized());
        const Look restored = LookOf(sub);
        CloseForm(c.window);
        QCoreApplication::processEvents();
        choose();
        QMdiSubWindow* reopened = FrameOf(c.window);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(restored, LookOf(reopened));
        CloseForm(c.window);
        QCoreApplication::processEvents();
    }
}

// Whatever shows it (the game, a menu item), a window comes in front of a
// maximised report window and is the active one; the report window stays
// maximised behind it.
TEST_F(WindowFrames, AWindowShownOverAMaximisedReportWindowIsTheActiveOne) {
    QMdiArea* area = main->area();
    ShowForm(Window::FloorView, game());
    ShowForm(Window::ShopInfo, game());
    game().ShowClerkMessages = 1;
    QueueClerkMessage(game(), "书架装满了。");
    ShowForm(Window::ClerkPopup, game());
    ShowForm(Window::Ledger, game());
    QMdiSubWindow* ledger = FrameOf(Window::Ledger);
    ASSERT_NE(ledger, nullptr);
    ledger->showMaximized();

    struct Case {
        const char* what;
        Window window;
        std::function<void()> show;
    };
    GameState& g = game();
    const Case cases[] = {
        {"an open report window", Window::ShopInfo, [&] { ShowForm(Window::ShopInfo, g); }},
        {"a new report window", Window::ClerkInfo, [&] { ShowForm(Window::ClerkInfo, g); }},
        {"the clerk's note, shown again", Window::ClerkPopup, [&] { ShowForm(Window::ClerkPopup, g); }},
        {"the scene window from the window menu", Window::FloorView,
         [&] { main->menuItem("MVisual")->trigger(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        area->setActiveSubWindow(ledger);
        ASSERT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), ledger);
        c.show();
        QMdiSubWindow* shown = FrameOf(c.window);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(area->activeSubWindow(), shown);
        EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), shown);
        EXPECT_TRUE(ledger->isMaximized());
    }

    // A dialog comes over all of them as the active window.
    area->setActiveSubWindow(ledger);
    bool active = false;
    WhenModal([&](QWidget* w) {
        // The activation reaches the application through the event queue,
        // a moment after the dialog shows (the wait only guards a hang).
        active = QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 10000);
        static_cast<QDialog*>(w)->reject();
    });
    ShowForm(Window::Version, game());
    EXPECT_TRUE(active);
}
