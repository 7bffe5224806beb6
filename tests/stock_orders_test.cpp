// The game side of the two ordering dialogs: list order, row and panel
// texts, the edited quantities, what the commits change, and the scale of
// the circulation chart.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "state/NewGame.h"
#include "stock/BookOrders.h"
#include "stock/CirculationChart.h"
#include "stock/MagazineOrders.h"
#include "stock/OrderList.h"
#include "tests/TestSupport.h"
#include "tests/TestShop.h"

namespace {

// Builds the default test shop, whose built-in catalogue holds the 61 magazines and 94 books that
// the counts below rely on.
std::unique_ptr<GameState> NewGame() {
    return NewTestShop();
}

// Copies the first BookCount entries of BookDisplayOrder into a vector, so a whole sort result can
// be compared in one assertion.
std::vector<int> BookOrder(const GameState& g) {
    std::vector<int> out;
    for (int p = 0; p < g.BookCount.i(); ++p) out.push_back(g.BookDisplayOrder[p].i());
    return out;
}

}  // namespace

// ---- shared list rules ----

TEST(OrderList, ScrollMaximumKeepsTheLastTitleInTheLastFullSlot) {
    // The cases bear out a maximum of the title count minus 11, never below 0; for example 61
    // titles give 61 - 11 = 50, and 11 or fewer titles give 0.
    const struct {
        int titles, max;
    } cases[] = {{61, 50}, {94, 83}, {12, 1}, {11, 0}, {10, 0}, {1, 0}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(OrderListScrollMax(c.titles), c.max) << c.titles << " titles";
}

TEST(OrderList, SpinnerRunsOppositeToTheQuantity) {
    // The spinner counts down as the copies go up: spinner = 999 - copies, so 300 copies read as
    // 699. An unset Value gives 999, the same as 0, and CopiesFromSpinner turns each spinner value
    // back into the copies.
    const struct {
        Value copies;
        int spinner;
    } cases[] = {{0, 999}, {1, 998}, {300, 699}, {999, 0}, {Value(), 999}};
    for (const auto& c : cases) {
        EXPECT_EQ(OrderSpinnerValue(c.copies), c.spinner);
        EXPECT_EQ(CopiesFromSpinner(c.spinner), c.copies.asInt());
    }
}

TEST(OrderList, TotalsIfEverythingSold) {
    // Retail is price times copies, wholesale is cost times copies, and profit is the difference.
    // For example, 370 * 300 = 111000 shows as "11万1000円" and 200 * 300 = 60000 as "6万0000円", with
    // four digits padded after 万.
    const struct {
        int cost, price, copies;
        const char *retail, *wholesale, *profit;
    } cases[] = {
        {200, 370, 300, "11万1000円", "6万0000円", "5万1000円"},
        {200, 370, 0, "0円", "0円", "0円"},
        {4000, 5480, 999, "547万4520円", "399万6000円", "147万8520円"},
        {500, 400, 10, "4000円", "5000円", "-1000円"},  // a loss shows as one
    };
    for (const auto& c : cases) {
        const OrderTotals t = TotalsIfAllSold(c.cost, c.price, c.copies);
        EXPECT_EQ(t.retail, c.retail);
        EXPECT_EQ(t.wholesale, c.wholesale);
        EXPECT_EQ(t.profit, c.profit);
    }
}

// ---- magazines ----

TEST(MagazineOrders, OpeningListsEveryTitleByIssueDayAndLoadsTheEdits) {
    // Opening the dialog returns the listed count and copies each standing order into its edit, so
    // the stale 7 left on title 5 is replaced by 40.
    auto g = NewGame();
    g->Magazine.StandingOrder[5] = 40;
    g->Magazine.EditedOrder[5] = 7;  // left from a cancelled visit
    ASSERT_EQ(OpenMagazineOrders(*g), 61);
    // The built-in catalogue is already in issue order.
    for (int p = 0; p < 61; ++p) EXPECT_EQ(g->MagazineWorkList[p].i(), p);
    EXPECT_EQ(g->Magazine.EditedOrder[5].asInt(), 40);

    // Reads the row at list position 5 of 61. The rows print plain yen and copy figures, while the
    // detail panel below groups 12000 as "1万2000册".
    const OrderRow row = OrderRowAt(MagazineOrderCatalogue(*g), 5, 61);
    EXPECT_EQ(row.name, "The词典月刊");
    EXPECT_EQ(row.second, "毎月 3日");  // the issue day
    EXPECT_EQ(row.cost, "4000円");  // plain digits in the rows
    EXPECT_EQ(row.price, "5480円");
    EXPECT_EQ(row.copies, "40册");

    g->Magazine.Stock[0] = 12000;
    const MagazineOrderDetail d = MagazineOrderDetailOf(*g, 0);
    EXPECT_EQ(d.issueDay, "毎月 1日发售");
    EXPECT_EQ(d.stock, "1万2000册");  // grouped in the panel
}

TEST(MagazineOrders, ListOrderWithEqualKeysAndUnlistedTitles) {
    // Uses a bare GameState, so only these six hand-set titles exist. FillMagazineWorkList keeps
    // only listed titles, which drops title 4, sorts them by IssueCode ascending and returns how
    // many there are.
    auto g = std::make_unique<GameState>();
    // Keys as a saved game might hold them: two equal, one unlisted.
    const struct {
        double key;
        int listed;
    } titles[] = {{61.0, 1}, {40.0, 1}, {1.0, 1}, {40.0, 1}, {2.0, 0}, {1.0, 1}};
    for (int t = 0; t < 6; ++t) {
        g->Magazine.IssueCode[t] = titles[t].key;
        g->Magazine.Listed[t] = titles[t].listed;
        g->Magazine.Name[t] = "m" + std::to_string(t);
    }
    g->MagazineCount = 6;
    ASSERT_EQ(FillMagazineWorkList(*g), 5);
    // Keys 1.0 sit on titles 2 and 5 and keys 40.0 on titles 1 and 3; each tied pair stays in row
    // order, and 61.0 on title 0 comes last.
    const int expected[] = {2, 5, 1, 3, 0};  // equal keys keep catalogue order
    for (int p = 0; p < 5; ++p) EXPECT_EQ(g->MagazineWorkList[p].i(), expected[p]) << "position " << p;

    // Past the last title the rows are blank.
    EXPECT_TRUE(OrderRowAt(MagazineOrderCatalogue(*g), 4, 5).filled);
    // Positions 5 and 11 lie past the last of the 5 entries and -1 lies before the first; each
    // comes back unfilled with empty texts.
    for (int p : {5, 11, -1}) {
        const OrderRow row = OrderRowAt(MagazineOrderCatalogue(*g), p, 5);
        EXPECT_FALSE(row.filled);
        EXPECT_EQ(row.name, "");
        EXPECT_EQ(row.copies, "");
    }
}

// Each step moves every edit by one in the held direction, clamped to 0..999. Ten raises give 995
// -> 999 (clamped), 0 -> 10 and 500 -> 510; twenty lowers then give 979, 0 (clamped) and 490.
TEST(MagazineOrders, AdjusterMovesEveryListedTitleWithinItsRange) {
    auto g = NewGame();
    OpenMagazineOrders(*g);
    auto& m = g->Magazine;
    m.EditedOrder[0] = 995;
    m.EditedOrder[1] = 0;
    m.EditedOrder[2] = 500;

    g->MagazineAdjustHold = AdjustIdle;
    EXPECT_FALSE(StepAllMagazineOrders(*g));
    EXPECT_EQ(m.EditedOrder[0].asInt(), 995);

    g->MagazineAdjustHold = AdjustRaise;
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(StepAllMagazineOrders(*g));  // one second of holding
    EXPECT_EQ(m.EditedOrder[0].asInt(), 999);
    EXPECT_EQ(m.EditedOrder[1].asInt(), 10);
    EXPECT_EQ(m.EditedOrder[2].asInt(), 510);

    g->MagazineAdjustHold = AdjustLower;
    for (int i = 0; i < 20; ++i) StepAllMagazineOrders(*g);
    EXPECT_EQ(m.EditedOrder[0].asInt(), 979);
    EXPECT_EQ(m.EditedOrder[1].asInt(), 0);
    EXPECT_EQ(m.EditedOrder[2].asInt(), 490);
    EXPECT_EQ(m.StandingOrder[2].asInt(), 0);  // only edits move
}

// The commit returns false while anything is ordered. The tally follows titles with a nonzero
// order (3 and 45), while the stocked count follows titles with copies in stock (7 and 8), which
// is why it stays 2 after the second commit sets every order to 0.
TEST(MagazineOrders, CommitTurnsEditsIntoStandingOrders) {
    auto g = NewGame();
    OpenMagazineOrders(*g);
    auto& m = g->Magazine;
    m.EditedOrder[3] = 20;
    m.EditedOrder[45] = 300;
    m.Stock[7] = 5;
    m.Stock[8] = 2;
    const auto effort = g->Bookshop.EffortPoints[0].asInt();

    // Each commit adds one effort point and sets the stock and schedule dirty flags, whether or
    // not anything changed.
    EXPECT_FALSE(CommitMagazineOrders(*g));
    EXPECT_EQ(m.StandingOrder[3].asInt(), 20);
    EXPECT_EQ(m.StandingOrder[45].asInt(), 300);
    EXPECT_EQ(g->MagazineTally.asInt(), 2);
    EXPECT_EQ(g->MagazineTitlesStocked.asInt(), 2);
    EXPECT_EQ(g->Bookshop.EffortPoints[0].asInt(), effort + 1);
    EXPECT_EQ(g->MagazineStockDirty.asInt(), 1);
    EXPECT_EQ(g->ScheduleDirty.asInt(), 1);

    // Everything set to 0: nothing is ordered, the stock window is to close
    // though copies are still on the shelves; every visit counts as effort.
    OpenMagazineOrders(*g);
    m.EditedOrder[3] = 0;
    m.EditedOrder[45] = 0;
    g->MagazineStockDirty = 0;
    EXPECT_TRUE(CommitMagazineOrders(*g));
    EXPECT_EQ(g->MagazineTally.asInt(), 0);
    EXPECT_EQ(g->MagazineTitlesStocked.asInt(), 2);
    EXPECT_EQ(g->Bookshop.EffortPoints[0].asInt(), effort + 2);
    EXPECT_EQ(g->MagazineStockDirty.asInt(), 1);
}

// ---- books ----

TEST(BookOrders, TitlesCompareByUtf16CodeUnits) {
    // The cases compare titles by UTF-16 code units. A title that begins another sorts first, and
    // the four-byte emoji becomes the surrogate D83D, which is lower than FF01.
    const struct {
        const char *a, *b;
        bool before;
    } cases[] = {
        {"中学", "中学1年社会", true},    // the beginning of another sorts first
        {"中学1年社会", "中学", false},
        {"NT", "NT", false},
        {"3D CG制作入门", "NT", true},     // digits before letters before CJK
        {"NT", "马", true},
        {"中学1年社会", "中学2年社会", true},
        {"\U0001F4D6", "\uFF01", true},   // a surrogate pair sorts by its first unit, D83D
    };
    for (const auto& c : cases) EXPECT_EQ(TitleSortsBefore(c.a, c.b), c.before) << c.a << " / " << c.b;
}

// Sorting by code unit puts "B" (0x42) before "a" (0x61) and "ab" after "a". The equal "a" titles
// on rows 1 and 4 and the equal "b" titles on rows 0 and 2 keep their row order, which gives 5, 1,
// 4, 3, 0, 2.
TEST(BookOrders, TitleOrderKeepsEveryTitleWithTiesByRow) {
    auto g = std::make_unique<GameState>();
    const char* titles[] = {"b", "a", "b", "ab", "a", "B"};
    for (int t = 0; t < 6; ++t) g->Book.Title[t] = titles[t];
    g->BookCount = 6;
    FillBookDisplayOrder(*g);
    EXPECT_EQ(BookOrder(*g), (std::vector<int>{5, 1, 4, 3, 0, 2}));
    EXPECT_EQ(g->BookTally.asInt(), 0);

    // The built-in catalogue: every title listed once, in ascending order.
    auto n = NewGame();
    ASSERT_EQ(OpenBookOrders(*n), 94);
    const std::vector<int> order = BookOrder(*n);
    // The set size proves that no title is listed twice, and a strict before-check on each
    // neighbouring pair proves the order is ascending.
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 94u);
    for (int p = 1; p < 94; ++p)
        EXPECT_TRUE(TitleSortsBefore(n->Book.Title[order[p - 1]].asText(), n->Book.Title[order[p]].asText())) << p;
    // Position 94 of 94 lies one past the last title, so that slot draws blank.
    EXPECT_FALSE(OrderRowAt(BookOrderCatalogue(*n), 94, 94).filled);  // the cut-off slot at the bottom

    // A row reads its own title's columns, the genre second.
    const OrderRow first = OrderRowAt(BookOrderCatalogue(*n), 0, 94);
    EXPECT_EQ(first.title, order[0]);
    EXPECT_EQ(first.name, n->Book.Title[order[0]].asText());
    EXPECT_EQ(first.second, n->Book.GenreText[order[0]].asText());
    EXPECT_EQ(first.description, n->Book.Description[order[0]].asText());
}

// A new or raised order starts a 3-day countdown only when none is under way. A running countdown
// is kept unless the order is set to 0, which clears it, and lowering never starts one. In this
// game, title 7 counts as stocked exactly when its countdown is running.
TEST(BookOrders, CommitRulesForTheDeliveryCountdown) {
    const struct {
        const char* what;
        int committed, countdown, edited;
        int countdownAfter;
    } cases[] = {
        {"new order", 0, 0, 5, 3},
        {"raised, nothing under way", 10, 0, 20, 3},
        {"raised while under way", 10, 2, 20, 2},
        {"lowered", 10, 0, 5, 0},
        {"lowered while under way", 10, 2, 5, 2},
        {"set to 0", 10, 2, 0, 0},
        {"unchanged after a delivery", 10, 0, 10, 0},
        {"unchanged while under way", 10, 1, 10, 1},
        {"left at 0", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto g = NewGame();
        auto& b = g->Book;
        b.StandingOrder[7] = c.committed;
        b.DaysToDelivery[7] = c.countdown;
        OpenBookOrders(*g);
        b.EditedOrder[7] = c.edited;
        CommitBookOrders(*g);
        EXPECT_EQ(b.DaysToDelivery[7].asInt(), c.countdownAfter) << c.what;
        EXPECT_EQ(b.StandingOrder[7].asInt(), c.edited) << c.what;
        EXPECT_EQ(g->BookTitlesStocked.asInt(), c.countdownAfter > 0 ? 1 : 0) << c.what;
    }
}

// Setting 1500 is clamped to 999 on commit. The reorder flag is copied per title, so the untouched
// title 5 keeps 1. The stocked count of 2 is title 3, which is in stock, plus title 2, which is
// ordered.
TEST(BookOrders, CommitCopiesModesAndCountsEffortEveryTime) {
    auto g = NewGame();
    auto& b = g->Book;
    b.Stock[3] = 4;
    OpenBookOrders(*g);
    SetBookEditedReorder(*g, 2, false);
    SetBookEditedOrder(*g, 2, 1500);  // kept within the spinner's range
    const auto effort = g->Bookshop.EffortPoints[0].asInt();
    CommitBookOrders(*g);
    EXPECT_EQ(b.KeepReordering[2].asInt(), 0);
    EXPECT_EQ(b.KeepReordering[5].asInt(), 1);
    EXPECT_EQ(b.StandingOrder[2].asInt(), 999);
    EXPECT_EQ(g->BookTitlesStocked.asInt(), 2);  // one in stock, one on its way

    // Nothing changed: still effort and both windows rebuilt.
    g->BookStockDirty = 0;
    g->ScheduleDirty = 0;
    OpenBookOrders(*g);
    CommitBookOrders(*g);
    EXPECT_EQ(g->Bookshop.EffortPoints[0].asInt(), effort + 2);
    EXPECT_EQ(g->BookStockDirty.asInt(), 1);
    EXPECT_EQ(g->ScheduleDirty.asInt(), 1);
    EXPECT_EQ(b.DaysToDelivery[2].asInt(), 3);
}

// The delivery text reads "无" while no order stands; after that it shows the current countdown and
// the standing quantity, and it follows DaysToDelivery when that is changed directly.
TEST(BookOrders, AnOrderedBookShowsItsDelivery) {
    auto g = NewGame();
    OpenBookOrders(*g);
    EXPECT_EQ(DeliveryText(*g, 12), "无");
    SetBookEditedOrder(*g, 12, 20);
    CommitBookOrders(*g);
    EXPECT_EQ(DeliveryText(*g, 12), "3日后20册");
    g->Book.DaysToDelivery[12] = 1;
    EXPECT_EQ(DeliveryText(*g, 12), "1日后20册");
}

// A raise stops at 999 but does not pull 1029, which is already past the spinner's range, down to
// it; lowering moves 1029 to 1026 and 1 through 2 to 0, clamped there. Title 50, which is not set
// here, shows that every title is stepped.
TEST(BookOrders, AdjusterMovesEveryTitleWithinItsRange) {
    auto g = NewGame();
    OpenBookOrders(*g);
    auto& b = g->Book;
    b.EditedOrder[0] = 999;
    b.EditedOrder[1] = 1029;  // an order cut to the shelves' room: past the spinner's end
    b.EditedOrder[93] = 1;
    g->BookAdjustHold = AdjustRaise;
    StepAllBookOrders(*g);
    EXPECT_EQ(b.EditedOrder[0].asInt(), 999);
    EXPECT_EQ(b.EditedOrder[1].asInt(), 1029);
    EXPECT_EQ(b.EditedOrder[93].asInt(), 2);
    EXPECT_EQ(b.EditedOrder[50].asInt(), 1);
    g->BookAdjustHold = AdjustLower;
    for (int i = 0; i < 3; ++i) StepAllBookOrders(*g);
    EXPECT_EQ(b.EditedOrder[0].asInt(), 996);
    EXPECT_EQ(b.EditedOrder[1].asInt(), 1026);
    EXPECT_EQ(b.EditedOrder[93].asInt(), 0);
    g->BookAdjustHold = AdjustIdle;
    EXPECT_FALSE(StepAllBookOrders(*g));
}

// ---- the circulation chart ----

namespace {

// Writes the values oldest first from index 11 down to index 0, so index 0 ends up holding the
// latest issue.
void SetHistory(GameState& g, int t, std::initializer_list<std::int64_t> oldestFirst) {
    int i = 11;
    for (auto v : oldestFirst) g.Magazine.Circulation[t][i--] = v;
}

}  // namespace

// The fourth value given is the peak and lands on chart point 4, because point 0 is the lead-in.
// The scale must keep 88 - peak / scale within 0..88: 24999 / 300 ≈ 83.3 fits, but 30000 / 300 =
// 100 would not, so the scale steps up to 3000.
TEST(CirculationChart, ScaleFollowsTheLargestValue) {
    const struct {
        std::int64_t oldest, others, peak;
        int scale;
        const char *middle, *upper;
    } cases[] = {
        {10'000, 10'000, 24'999, 300, "1万", "2万"},
        {10'000, 10'000, 30'000, 3'000, "10万", "20万"},
        {300'000, 300'000, 2'000'000, 30'000, "100万", "200万"},
        // Above the walk's ceiling: a title that starts at 3,000,000.
        {2'400'000, 2'300'000, 3'000'000, 300'000, "1000万", "2000万"},
        {100'000'000, 100'000'000, 2'147'483'647, 30'000'000, "10亿", "20亿"},
    };
    for (const auto& c : cases) {
        auto g = std::make_unique<GameState>();
        SetHistory(*g, 0, {c.oldest, c.others, c.others, c.peak, c.others, c.others, c.others, c.others,
                           c.others, c.others, c.others, c.others});
        const CirculationChart chart = ChartOf(*g, 0);
        EXPECT_EQ(chart.copiesPerPixel, c.scale) << c.peak;
        EXPECT_EQ(chart.middleLabel, c.middle) << c.peak;
        EXPECT_EQ(chart.upperLabel, c.upper) << c.peak;
        EXPECT_NEAR(chart.line[4].y, 88.0 - static_cast<double>(c.peak) / c.scale, 1e-9);
        for (const ChartPoint& p : chart.line) {
            EXPECT_GE(p.y, 0.0) << c.peak;  // every value inside the box
            EXPECT_LE(p.y, 88.0) << c.peak;
        }
    }
}

// Point 0 sits at x 0, level with the oldest issue, and the points follow every 8 px up to x 96
// for the latest. At a scale of 300, 3000 copies sit at y = 88 - 10 = 78.
TEST(CirculationChart, LineRunsFromALevelLeadInToTheLatestIssue) {
    auto g = std::make_unique<GameState>();
    SetHistory(*g, 0, {3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 10000});
    const CirculationChart c = ChartOf(*g, 0);
    EXPECT_DOUBLE_EQ(c.line[0].x, 0);
    EXPECT_DOUBLE_EQ(c.line[0].y, 78);  // level with the oldest issue
    EXPECT_DOUBLE_EQ(c.line[1].x, 8);
    EXPECT_DOUBLE_EQ(c.line[11].y, 78);
    EXPECT_DOUBLE_EQ(c.line[12].x, 96);
    EXPECT_NEAR(c.line[12].y, 88 - 10000.0 / 300, 1e-9);  // the latest, about 54.7
}

// RedrawCirculationChart stores MagazineChartScale, which follows the oldest issue: the built-in
// row 38 stores 31200, and setting its oldest figure to 250,000 stores 3120. The drawn scale of
// 300,000 keeps the latest issue, at or above 2,500,000, inside the box.
TEST(CirculationChart, RedrawSetsTheSavedScaleFromTheOldestIssue) {
    auto g = NewGame();
    // Row 38 starts at 3,000,000: its latest figure still lies above the
    // walk's ceiling, and the chart must hold it with labels that match.
    const CirculationChart c = RedrawCirculationChart(*g, 38);
    EXPECT_GE(g->Magazine.Circulation[38][0].asInt(), 2'500'000);
    EXPECT_EQ(c.copiesPerPixel, 300'000);
    EXPECT_EQ(c.middleLabel, "1000万");
    EXPECT_GT(c.line[12].y, 0.0);
    EXPECT_EQ(g->MagazineChartScale.asInt(), 31200);

    g->Magazine.Circulation[38][11] = 250'000;
    RedrawCirculationChart(*g, 38);
    EXPECT_EQ(g->MagazineChartScale.asInt(), 3120);
}
