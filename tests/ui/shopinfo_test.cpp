/*
 * Tests the shop information and shop details report windows, opened as children of a test window
 * area. Nothing is drawn until the open windows look at their redraw flags, and each look takes
 * (zeroes) the flag a window acts on. The fixture fills one GameState with known figures; each
 * test toggles windows open, calls LookAtRedrawFlags, and reads labels, gauges and star pictures.
 * Drawing the information window raises ShopDetailsDirty, so the details window follows the
 * information window rather than changes to money or time. Other tests cover placement under the
 * floor view, the toggle's minimise, restore and focus steps, closing every window, and a value
 * label that holds one size until a text no longer fits.
 */
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QTest>
#include <memory>

#include "commands/StartNewGame.h"
#include "ui/platform/WindowRegistry.h"
#include "platform/Platform.h"
#include "ui/shop/ShopInfoWindow.h"
#include "ui/shop/ShopDetailsWindow.h"
#include "ui/shop/ShopInfoKit.h"
#include "state/Ledger.h"
#include "state/NewGame.h"
#include "tests/ui/ChildWindowArea.h"
#include "tests/ui/WindowTestPlatform.h"

namespace {

// Each test owns a fresh GameState through game_, and the windows read that state, so the figures
// SetUp stores are what the first draw must show.
class ShopInfoWindows : public ChildWindowAreaTest {
protected:
    void SetUp() override {
        // The base SetUp runs first, so the child window area exists before any window is toggled
        // open.
        ChildWindowAreaTest::SetUp();
        GameState& g = game();
        g.ShopName = "青叶书房";
        g.ShopOpen = 1;
        // 4000000 is expected as 400万0000円: the part below 万 keeps four digits, zeros included.
        g.Funds = 4000000;
        g.CopiesSold = 120;
        g.ShelfCapacity = 800;
        g.CopiesOnShelves = 350;
        g.TotalCustomers = 42;
        g.Year = 2024;
        g.Month = 3;
        g.Day = 9;
        // Weekday 6 is expected as 星期六 in both windows.
        g.Weekday = 6;
        // Hour 0 is expected as 上午 0; the tests also expect 12 as 下午 0 and 23 as 下午 11, so an
        // afternoon hour shows as the hour minus 12.
        g.Hour = 0;
        g.Dirtiness = 36;
        g.QuakeResistance = 15;
        g.Popularity = 10;
        g.Fame = 10;
        g.ShopSize = 1;
        g.StarLevel = 1;
    }

    GameState& game() { return *game_; }
    // The dynamic_cast yields null if the form handed back is not a ShopInfoWindow, which is why
    // each test asserts the pointer before using it.
    static ShopInfoWindow* Info() { return dynamic_cast<ShopInfoWindow*>(OpenForm(Window::ShopInfo)); }
    static ShopDetailsWindow* Details() { return dynamic_cast<ShopDetailsWindow*>(OpenForm(Window::ShopDetails)); }
    // The open windows look at their redraw flags once: true when this
    // flag was taken.
    bool Drawn(Value GameState::*flag) {
        LookAtRedrawFlags();
        // Reading through a member pointer lets one helper check either ShopInfoDirty or
        // ShopDetailsDirty; a flag still at 1 means no open window acted on it during this look.
        return (game().*flag).asInt() == 0;
    }
    static int LitCount(const std::array<QLabel*, 5>& stars, const std::array<QPixmap, 2>& starg) {
        // Starg[0] is the lit picture, and QImage equality compares pixels, so a star showing any
        // other picture counts as unlit: 1 for StarLevel 1 and 5 for StarLevel 5 in the tests
        // below.
        const QImage lit = starg[0].toImage();
        int n = 0;
        for (QLabel* s : stars) n += s->pixmap().toImage() == lit ? 1 : 0;
        return n;
    }

    std::unique_ptr<GameState> game_ = std::make_unique<GameState>();
};

}  // namespace

TEST_F(ShopInfoWindows, ShopInfoDrawsTheShopAndRaisesTheDetailsFlag) {
    ToggleReportWindow(Window::ShopInfo, game());
    ShopInfoWindow* f = Info();
    ASSERT_NE(f, nullptr);
    // WindowOpen entry 4 follows this window: it is 1 while the window is open and 0 once its
    // close has been processed.
    EXPECT_EQ(game().WindowOpen[4].asInt(), 1);
    // Right after opening, the title is the plain one; the shop name and its open state only enter
    // it with the first draw.
    EXPECT_EQ(f->windowTitle(), QStringLiteral("书店信息"));
    // Cleared first, so the check after the draw proves that the information window's draw raised
    // it, not the opening.
    game().ShopDetailsDirty = 0;
    ASSERT_TRUE(Drawn(&GameState::ShopInfoDirty));

    EXPECT_EQ(game().ShopDetailsDirty.asInt(), 1);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("店铺的信息-青叶书房 营业中"));
    // The child window's frame carries the same title, so the window list shows the current shop
    // state.
    EXPECT_EQ(Frame(Window::ShopInfo)->windowTitle(), f->windowTitle());
    EXPECT_EQ(f->FundsLabel->text(), QStringLiteral("400万0000円"));
    EXPECT_EQ(f->SoldLabel->text(), QStringLiteral("120册"));
    EXPECT_EQ(f->CapacityLabel->text(), QStringLiteral("800册"));
    EXPECT_EQ(f->OnShelvesLabel->text(), QStringLiteral("350册"));
    EXPECT_EQ(f->CustomersLabel->text(), QStringLiteral("42人"));
    EXPECT_EQ(f->YearLabel->text(), QStringLiteral("2024"));
    EXPECT_EQ(f->MonthLabel->text(), QStringLiteral("3"));
    EXPECT_EQ(f->DayLabel->text(), QStringLiteral("9"));
    EXPECT_EQ(f->WeekdayLabel->text(), QStringLiteral("星期六"));
    EXPECT_EQ(f->HourLabel->text(), QStringLiteral("上午 0"));
    EXPECT_EQ(f->NameLabel->text(), QStringLiteral("青叶书房"));
    EXPECT_EQ(f->DirtLabel->text(), QStringLiteral("36/100"));
    EXPECT_EQ(f->QuakeLabel->text(), QStringLiteral("15/100"));
    // Both gauges are as wide in pixels as their values, 36 and 15.
    EXPECT_EQ(f->DirtBar->barWidth(), 36);
    EXPECT_EQ(f->QuakeBar->barWidth(), 15);
    EXPECT_EQ(LitCount(f->Star, f->Starg), 1);

    // A flag left at 0 draws nothing.
    game().Funds = 5;
    // Funds changed but ShopInfoDirty is still 0, so this look leaves the label at the old amount:
    // the window redraws from its flag, not from every change of state.
    LookAtRedrawFlags();
    EXPECT_EQ(f->FundsLabel->text(), QStringLiteral("400万0000円"));

    // The next change: closed shop, late hour, five stars.
    game().ShopOpen = 0;
    game().Hour = 23;
    game().StarLevel = 5;
    game().ShopInfoDirty = 1;
    ASSERT_TRUE(Drawn(&GameState::ShopInfoDirty));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("店铺的信息-青叶书房 打烊中"));
    EXPECT_EQ(f->HourLabel->text(), QStringLiteral("下午 11"));
    // An amount under 10000 has no 万 part, so 5 is shown as 5円.
    EXPECT_EQ(f->FundsLabel->text(), QStringLiteral("5円"));
    EXPECT_EQ(LitCount(f->Star, f->Starg), 5);

    CloseForm(Window::ShopInfo);
    // The close finishes through queued events, so WindowOpen and IsFormOpen are checked only
    // after those events are processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(game().WindowOpen[4].asInt(), 0);
    EXPECT_FALSE(IsFormOpen(Window::ShopInfo));
}

TEST_F(ShopInfoWindows, ShopDetailsDrawsItsFiguresAndKeepsItsCaption) {
    game().Hour = 12;
    game().ShopSize = 3;
    game().Popularity = -5;  // a dismissal can leave it below 0 until the week ends
    game().Fame = 64;
    ToggleReportWindow(Window::ShopDetails, game());
    ShopDetailsWindow* f = Details();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(game().WindowOpen[41].asInt(), 1);
    // With the details window open alone, its own flag is set and then taken at this first look.
    ASSERT_TRUE(Drawn(&GameState::ShopDetailsDirty));

    // Unlike the information window's title, the details title stays the same after drawing.
    EXPECT_EQ(f->windowTitle(), QStringLiteral("店铺的详细信息"));
    EXPECT_EQ(f->HourLabel->text(), QStringLiteral("下午 0"));
    EXPECT_EQ(f->WeekdayLabel->text(), QStringLiteral("星期六"));
    // ShopSize 3 is expected as 大.
    EXPECT_EQ(f->SizeLabel->text(), QStringLiteral("大"));
    EXPECT_EQ(f->FundsLabel->text(), QStringLiteral("400万0000円"));
    EXPECT_EQ(f->NameLabel->text(), QStringLiteral("青叶书房"));
    EXPECT_EQ(f->FameLabel->text(), QStringLiteral("64/100"));
    EXPECT_EQ(f->PopularityLabel->text(), QStringLiteral("-5/100"));
    // The label shows -5 as it is, while the gauge stops at 0 width instead of going negative.
    EXPECT_EQ(f->PopularityBar->barWidth(), 0);
    EXPECT_EQ(f->FameBar->barWidth(), 64);
    EXPECT_EQ(f->DirtLabel->text(), QStringLiteral("36/100"));
    EXPECT_EQ(f->QuakeLabel->text(), QStringLiteral("15/100"));
    EXPECT_EQ(LitCount(f->Star, f->Starg), 1);

    // The four gauges stand top to bottom: fame, popularity, dirtiness, quake.
    EXPECT_LT(f->FameBar->y(), f->PopularityBar->y());
    EXPECT_LT(f->PopularityBar->y(), f->DirtBar->y());
    EXPECT_LT(f->DirtBar->y(), f->QuakeBar->y());

    CloseForm(Window::ShopDetails);
    QCoreApplication::processEvents();
    EXPECT_EQ(game().WindowOpen[41].asInt(), 0);
}

TEST_F(ShopInfoWindows, DetailsFollowTheInformationWindowOnly) {
    // Only the details window open: money and time do not reach it.
    ToggleReportWindow(Window::ShopDetails, game());
    ShopDetailsWindow* details = Details();
    ASSERT_TRUE(Drawn(&GameState::ShopDetailsDirty));
    AddMoney(game(), -300000, Facilities, 0);
    game().Hour = 15;
    // Two looks are taken so that a change passed on at one look and drawn at the next would also
    // show; with only the details window open, neither happens.
    LookAtRedrawFlags();
    LookAtRedrawFlags();
    EXPECT_EQ(details->FundsLabel->text(), QStringLiteral("400万0000円"));
    EXPECT_EQ(details->HourLabel->text(), QStringLiteral("上午 0"));

    // With the information window open, a purchase reaches both, the
    // details at the look after the information window's.
    ToggleReportWindow(Window::ShopInfo, game());
    ShopInfoWindow* info = Info();
    ASSERT_TRUE(Drawn(&GameState::ShopInfoDirty));
    // The information window's first draw raised the details flag; this second look takes it.
    ASSERT_TRUE(Drawn(&GameState::ShopDetailsDirty));
    // Funds are now 4000000 − 300000 − 100000 = 3600000, shown as 360万0000円, so the earlier
    // deduction appears too once the details draw from current state.
    AddMoney(game(), -100000, Facilities, 0);
    // The first look draws the information window and raises the details flag; the second look
    // draws the details.
    LookAtRedrawFlags();
    LookAtRedrawFlags();
    EXPECT_EQ(info->FundsLabel->text(), QStringLiteral("360万0000円"));
    EXPECT_EQ(details->FundsLabel->text(), QStringLiteral("360万0000円"));
    // Hour 15 is picked up by the same draw: 15 − 12 gives 下午 3.
    EXPECT_EQ(details->HourLabel->text(), QStringLiteral("下午 3"));
}

TEST_F(ShopInfoWindows, AnInformationWindowOutOfSightDrawsLaterButTheDetailsFollowAtOnce) {
    ToggleReportWindow(Window::ShopDetails, game());
    ToggleReportWindow(Window::ShopInfo, game());
    ShopInfoWindow* info = Info();
    ShopDetailsWindow* details = Details();
    ASSERT_TRUE(Drawn(&GameState::ShopInfoDirty));
    ASSERT_TRUE(Drawn(&GameState::ShopDetailsDirty));

    // Below the area's edge, as in the main window's first size: the flag
    // is taken, the details follow, the caption (in the window list) is
    // current, and the figures wait.
    QMdiSubWindow* frame = Frame(Window::ShopInfo);
    // Placed 40 pixels below the bottom of the viewport, so no part of the window is visible.
    frame->move(0, area_->viewport()->height() + 40);
    QCoreApplication::processEvents();
    // The rest of this part only means something if the window really is out of sight.
    ASSERT_TRUE(info->visibleRegion().isEmpty());
    game().ShopOpen = 0;
    AddMoney(game(), -100000, Facilities, 0);
    ASSERT_TRUE(Drawn(&GameState::ShopInfoDirty));
    LookAtRedrawFlags();
    // 4000000 − 100000 = 3900000, shown as 390万0000円: the details window drew although the
    // information window only took its flag.
    EXPECT_EQ(details->FundsLabel->text(), QStringLiteral("390万0000円"));
    EXPECT_EQ(info->windowTitle(), QStringLiteral("店铺的信息-青叶书房 打烊中"));
    LookAtRedrawFlags();
    // A second look still leaves the hidden window's figures at the old amount.
    EXPECT_EQ(info->FundsLabel->text(), QStringLiteral("400万0000円"));

    // Back in sight, it draws at its next look without raising the flag
    // again or telling the details twice.
    game().ShopDetailsDirty = 0;
    frame->move(0, 0);
    QCoreApplication::processEvents();
    LookAtRedrawFlags();
    EXPECT_EQ(info->FundsLabel->text(), QStringLiteral("390万0000円"));
    EXPECT_EQ(game().ShopInfoDirty.asInt(), 0);
    EXPECT_EQ(game().ShopDetailsDirty.asInt(), 0);
}

TEST_F(ShopInfoWindows, ShopInfoSitsBelowTheFloorView) {
    NewGameStart start;
    ASSERT_TRUE(NewGameStart::FromDate(2024, 3, 9, 9, 1, start));
    StartNewGame(game(), "青叶书房", start);
    ShowForm(Window::FloorView, game());
    QMdiSubWindow* floor = Frame(Window::FloorView);
    ASSERT_NE(floor, nullptr);
    ToggleReportWindow(Window::ShopInfo, game());
    // The information frame's top-left corner sits at x 0 and at a y equal to the floor view
    // frame's height, directly below it.
    EXPECT_EQ(Frame(Window::ShopInfo)->pos(), QPoint(0, floor->height()));
    CloseForm(Window::FloorView);
}

TEST_F(ShopInfoWindows, ToggleOpensMinimisesRestoresAndFocuses) {
    ToggleReportWindow(Window::ShopInfo, game());
    QMdiSubWindow* info = Frame(Window::ShopInfo);
    // Made active so the first toggle meets an active window in its normal state.
    area_->setActiveSubWindow(info);
    ASSERT_EQ(area_->activeSubWindow(), info);

    ToggleReportWindow(Window::ShopInfo, game());  // active and normal: minimised
    EXPECT_TRUE(info->isMinimized());
    ToggleReportWindow(Window::ShopInfo, game());  // active and minimised: restored
    EXPECT_FALSE(info->isMinimized());
    EXPECT_FALSE(info->isMaximized());

    info->showMaximized();
    area_->setActiveSubWindow(info);
    ToggleReportWindow(Window::ShopInfo, game());  // active and maximised: left alone
    EXPECT_TRUE(info->isMaximized());
    // Set back to normal so the remaining steps start from a normal window.
    info->showNormal();

    // Another child active: a minimised window is restored, a normal one
    // takes the focus.
    ToggleReportWindow(Window::ShopDetails, game());
    QMdiSubWindow* details = Frame(Window::ShopDetails);
    info->showMinimized();
    area_->setActiveSubWindow(details);
    ASSERT_EQ(area_->activeSubWindow(), details);
    ToggleReportWindow(Window::ShopInfo, game());
    EXPECT_FALSE(info->isMinimized());

    // With the details window active again, a toggle on the normal information window activates it
    // instead of minimising it.
    area_->setActiveSubWindow(details);
    ToggleReportWindow(Window::ShopInfo, game());
    EXPECT_EQ(area_->activeSubWindow(), info);
    // None of these toggles closed the window.
    EXPECT_EQ(game().WindowOpen[4].asInt(), 1);
}

TEST_F(ShopInfoWindows, ClosingEveryWindowClearsBothEntries) {
    ToggleReportWindow(Window::ShopInfo, game());
    ToggleReportWindow(Window::ShopDetails, game());
    EXPECT_EQ(game().WindowOpen[4].asInt(), 1);
    EXPECT_EQ(game().WindowOpen[41].asInt(), 1);
    // Both report windows close in one call; their WindowOpen entries, 4 and 41, are cleared only
    // after the close events run.
    UnloadAllForms();
    QCoreApplication::processEvents();
    EXPECT_EQ(game().WindowOpen[4].asInt(), 0);
    EXPECT_EQ(game().WindowOpen[41].asInt(), 0);
    EXPECT_FALSE(IsFormOpen(Window::ShopInfo));
    EXPECT_FALSE(IsFormOpen(Window::ShopDetails));
}

namespace {

// A value label keeps its size while its texts fit and widens first for one
// that does not, also one of the same length whose characters are wider.
TEST(ShopValueLabel, KeepsItsSizeWhileItsTextsFitAndWidensForOneThatDoesNot) {
    QWidget window;
    // A plain top-level window outside the child area, so only the label's own size rules set its
    // width.
    auto* layout = new QHBoxLayout(&window);
    QLabel* label = shop_info_window::ValueLabel("Label1", 10, &window);
    layout->addWidget(label);
    // The stretch takes the spare width, so the layout does not widen the label past the size it
    // sets for itself.
    layout->addStretch();
    window.show();
    // Waiting for exposure lets the layout give the label its real size before it is measured.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // fits compares the label's width with the pixel advance of the text in the label's own font.
    const auto fits = [label](const char* text) {
        return label->width() >= label->fontMetrics().horizontalAdvance(QString::fromUtf8(text));
    };

    shop_info_window::ShowValue(label, "1,234円");
    const QSize first = label->size();
    EXPECT_TRUE(fits("1,234円"));
    // Equal minimum and maximum sizes mean the label is fixed at its current size.
    EXPECT_EQ(label->minimumSize(), label->maximumSize()) << "shown, the label keeps its size";
    shop_info_window::ShowValue(label, "9,876円");
    // Another text of the same length fits, so the size does not change.
    EXPECT_EQ(label->size(), first);
    EXPECT_EQ(label->text(), QString::fromUtf8("9,876円"));

    // The first two texts have the same character count but different widths, and the third is
    // longer; after each one, the label is wide enough and fixed again.
    for (const char* text : {"iiiiiii", "WWWWWWW", "12,345,678円"}) {
        SCOPED_TRACE(text);
        shop_info_window::ShowValue(label, text);
        EXPECT_TRUE(fits(text));
        EXPECT_EQ(label->minimumSize(), label->maximumSize());
    }
}

}  // namespace
