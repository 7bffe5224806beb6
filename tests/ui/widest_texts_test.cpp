// Every figure and one-line text a window shows, at the widest that play
// lets it reach, shows whole in the type it is drawn with: no label's or
// option's size hint (Qt's own measure of its text with the frame, the
// margins, the indent or the option's mark) is wider than its box.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "state/Money.h"
#include "state/NewGame.h"
#include "state/StateLayout.h"
#include "state/TableRows.h"
#include "tests/TestShop.h"
#include "tests/ui/ChildWindowArea.h"
#include "tests/ui/ModalDriver.h"
#include "tests/ui/WindowTestPlatform.h"
#include "ui/platform/WindowRegistry.h"
#include "ui/stock/OrderDialog.h"

namespace {

// The widest values play reaches, each by the game's own rules.
// - Funds: the edge of the saved field's range, where AddMoney holds money;
//   the minus sign makes them widest.
// - Copies in stock and on order: a delivery that meets full shelves brings
//   what room there is, up to the whole shelf room of the largest shop (the
//   top of Book.StandingOrder's range), and leaves the standing order at
//   that stock; magazines are held to the same stock, though each issue
//   sends the last one's copies back first. A magazine's standing order is
//   at most 999.
// - What the trade piles up: the busy shop's ten years take its best title
//   to about 9,000 copies sold, the shop to 256,000 copies, 116,000
//   customers and 3.5亿 of funds; these are a century of that and more.
// - A shop name: as many full-width characters as the new-game dialog
//   takes.
// - Circulation: the chart's scale whose labels are the widest ("1000万").
constexpr std::int64_t kWidestTitleSold = 99'999;
constexpr std::int64_t kWidestShopCount = 9'999'999;
constexpr std::int64_t kWidestBooking = 9'999'999'999;
constexpr std::int64_t kWidestCirculation = 24'999'999;
constexpr std::int64_t kLargestLoan = 3'150'000;  // every floor spot furnished

std::int64_t LargestDelivery() { return Layout().find("Book.StandingOrder")->rule.hi; }

void Widest(GameState& g) {
    g.Funds = -kYenLimit;
    std::string name;
    for (int k = 0; k < kShopNameMaxChars; ++k) name += "鑫";
    g.ShopName = name;
    g.Bookshop.Name[0] = name;
    const std::int64_t copies = LargestDelivery();
    g.ShelfCapacity = copies;
    g.CopiesOnShelves = copies;
    g.CopiesSold = kWidestShopCount;
    g.TotalCustomers = kWidestShopCount;
    g.RobberyDemand = kWidestBooking;
    for (Value& loan : g.Loan.Amount) loan = kLargestLoan;
    for (auto* side : {&g.Ledger.Income, &g.Ledger.Expense})
        for (auto& category : *side)
            for (Money& period : category) period = Money::FromWhole(kWidestBooking);
    for (auto* history : {&g.ProfitHistory.Monthly, &g.ProfitHistory.Daily, &g.ProfitHistory.Yearly})
        for (Value& v : *history) v = -kWidestBooking;
    for (auto* history : {&g.CopiesSoldHistory.Monthly, &g.CopiesSoldHistory.Daily, &g.CopiesSoldHistory.Yearly})
        for (Value& v : *history) v = kWidestShopCount;
    for (int b = 0; b < RowsInUse(g.BookCount, g.Book.Title); ++b) {
        g.Book.Stock[b] = copies;
        g.Book.StandingOrder[b] = copies;
        g.Book.DaysToDelivery[b] = 3;
        g.Book.CopiesSold[b] = kWidestTitleSold;
    }
    for (int m = 0; m < RowsInUse(g.MagazineCount, g.Magazine.Name); ++m) {
        g.Magazine.Stock[m] = copies;
        g.Magazine.StandingOrder[m] = 999;
        g.Magazine.IssueSales[m][1] = kWidestTitleSold;
        for (Value& c : g.Magazine.Circulation[m]) c = kWidestCirculation;
    }
}

std::string Name(const QWidget* w) { return w->objectName().toStdString(); }

// The texts of `window` wider than their boxes, or in a box that reaches
// past the edge of what holds it, each once.
void CollectCut(QWidget* window, std::set<std::string>& cut) {
    const auto look = [&](QWidget* box, const QString& text) {
        if (!box->isVisibleTo(window) || text.isEmpty()) return;
        const std::string seen = Name(window) + " " + Name(box) + " \"" + text.toStdString() + "\" ";
        if (box->sizeHint().width() > box->width())
            cut.insert(seen + "needs " + std::to_string(box->sizeHint().width()) + " px in " +
                       std::to_string(box->width()));
        if (!box->parentWidget()->rect().contains(box->geometry()))
            cut.insert(seen + "reaches past the edge of " + Name(box->parentWidget()));
    };
    for (QLabel* l : window->findChildren<QLabel*>())
        if (!l->wordWrap()) look(l, l->text());
    for (QRadioButton* o : window->findChildren<QRadioButton*>()) look(o, o->text());
}

// An order dialog: every title selected in turn, the list scrolled as the
// player scrolls it.
void CollectCutOverTitles(QWidget* window, std::set<std::string>& cut) {
    auto* f = dynamic_cast<OrderDialog*>(window);
    ASSERT_NE(f, nullptr);
    ASSERT_GT(f->listed(), kOrderRowsShown);
    for (int top = 0; top <= f->VScroll1->maximum(); ++top) {
        f->VScroll1->setValue(top);
        for (int slot = 0; slot < kOrderRowsShown; ++slot) {
            f->SSCheck1[slot]->click();
            CollectCut(window, cut);
        }
    }
}

struct WindowAtItsWidest {
    Window window;
    bool child = false;  // beside the game, drawn from its own timer
    std::function<void(QWidget*, std::set<std::string>&)> collect = CollectCut;
};

class WidestTexts : public ChildWindowAreaTest {
protected:
    std::unique_ptr<GameState> game_ = NewTestShop({.year = 2026, .month = 6, .day = 10, .hour = 11, .seed = 3});
};

}  // namespace

TEST_F(WidestTexts, EveryTextShowsWholeInItsBox) {
    GameState& g = *game_;
    Widest(g);
    const WindowAtItsWidest windows[] = {
        {Window::MagazineOrder, false, CollectCutOverTitles},
        {Window::BookOrder, false, CollectCutOverTitles},
        {Window::MagazineStock, true},
        {Window::BookStock, true},
        {Window::DeliverySchedule, true},
        {Window::BookTopTen},
        {Window::MagazineTopTen},
        {Window::ShopInfo, true},
        {Window::ShopDetails, true},
        {Window::Ledger, true},
        {Window::SalesChart, true},
        {Window::ProfitChart, true},
        {Window::DayReport},
        {Window::MonthReport},
        {Window::Bank},
        {Window::Borrow},
        {Window::LoanRepayment},
        {Window::Robbery},
        {Window::InsurancePayout},
    };
    std::set<std::string> cut;
    for (const WindowAtItsWidest& w : windows) {
        SCOPED_TRACE(WindowObjectName(w.window));
        if (w.child) {
            ShowForm(w.window, g);
            QWidget* open = OpenForm(w.window);
            ASSERT_NE(open, nullptr);
            LookAtRedrawFlags();  // drawn at its look
            w.collect(open, cut);
            continue;
        }
        bool looked = false;
        WhenModal([&](QWidget* open) {
            looked = true;
            w.collect(open, cut);
            static_cast<QDialog*>(open)->reject();
        });
        ShowForm(w.window, g);
        EXPECT_TRUE(looked);
    }
    for (const std::string& c : cut) ADD_FAILURE() << c;
}
