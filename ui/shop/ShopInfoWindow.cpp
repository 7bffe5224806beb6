/*
 * Shows the shop's name, funds, date and hour, sales and shelf figures, customers, two gauges and
 * the star rating in one eight-column grid. The constructor builds every label, bar and star once.
 * Redraw writes the current ShopInfoView texts into them and resets the window caption. On first
 * show, Form_Load places the window below the floor view. FlagTaken raises the details window's
 * flag, so that window redraws alongside this one, and keeps the caption current even when this
 * window is not redrawn.
 */
#include "ui/shop/ShopInfoWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "shop/ShopInfo.h"
#include "ui/platform/WindowRegistry.h"

// ---- the window ----

using shop_info_window::Caption;
using shop_info_window::ShowValue;
using shop_info_window::ValueLabel;

ShopInfoWindow::ShopInfoWindow(GameState& g) : ReportWindow(Window::ShopInfo, &GameState::ShopInfoDirty, g) {
    setWindowTitle(QStringLiteral("书店信息"));
    // The star pictures must be loaded before Redraw calls ShowStars.
    Starg = StarPictures(Window::ShopInfo);

    // Name and funds are sized to their widest text from the start, so growing figures never
    // re-lay the grid.
    NameLabel = ValueLabel("NameLabel", shop_info_window::WidestShopName(), this);
    FundsLabel = ValueLabel("FundsLabel", shop_info_window::WidestFunds(), this);
    YearLabel = ValueLabel("YearLabel", 0, this);
    MonthLabel = ValueLabel("MonthLabel", 0, this);
    DayLabel = ValueLabel("DayLabel", 0, this);
    WeekdayLabel = ValueLabel("WeekdayLabel", 0, this);
    HourLabel = ValueLabel("HourLabel", 0, this);
    // The four trade figures each get at least 100 pixels.
    SoldLabel = ValueLabel("SoldLabel", 100, this);
    CapacityLabel = ValueLabel("CapacityLabel", 100, this);
    OnShelvesLabel = ValueLabel("OnShelvesLabel", 100, this);
    CustomersLabel = ValueLabel("CustomersLabel", 100, this);
    DirtLabel = ValueLabel("DirtLabel", 50, this);
    QuakeLabel = ValueLabel("QuakeLabel", 50, this);
    DirtBar = new ShopGaugeBar(this);
    QuakeBar = new ShopGaugeBar(this);

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);

    // Left: who and when.
    grid->addWidget(Caption("书店名称", this), 0, 0);
    grid->addWidget(NameLabel, 0, 1);
    grid->addWidget(Caption("资金", this), 1, 0);
    grid->addWidget(FundsLabel, 1, 1);
    QHBoxLayout* date = shop_info_window::DateLine(this, YearLabel, MonthLabel, DayLabel, WeekdayLabel);
    date->addStretch();
    // The date line spans the caption and value columns 0 and 1, and the hour line below does the
    // same.
    grid->addLayout(date, 2, 0, 1, 2);
    auto* hour = new QHBoxLayout;
    hour->setSpacing(2);
    hour->addWidget(HourLabel);
    hour->addWidget(Caption("时", this));
    hour->addStretch();
    grid->addLayout(hour, 3, 0, 1, 2);

    // Middle: the trade.
    grid->addWidget(Caption("售出数", this), 0, 2);
    grid->addWidget(SoldLabel, 0, 3);
    grid->addWidget(Caption("最大书籍数", this), 1, 2);
    grid->addWidget(CapacityLabel, 1, 3);
    grid->addWidget(Caption("现在书籍数", this), 2, 2);
    grid->addWidget(OnShelvesLabel, 2, 3);
    grid->addWidget(Caption("顾客数", this), 3, 2);
    grid->addWidget(CustomersLabel, 3, 3);

    // Right: the rating and the gauges.
    grid->addWidget(Caption("星级", this), 0, 4);
    // The stars span columns 5 and 6, which are the bar and value columns of the gauge rows below.
    grid->addLayout(shop_info_window::StarRow(this, Star), 0, 5, 1, 2);
    // Each gauge row uses column 4 for the caption, 5 for the bar and 6 for the value.
    shop_info_window::AddGaugeRow(grid, 1, 4, "脏乱度", DirtBar, DirtLabel, this);
    shop_info_window::AddGaugeRow(grid, 2, 4, "抗震度", QuakeBar, QuakeLabel, this);
    // The empty row 4 and the empty column 7 take all spare space, keeping the content packed at
    // the top left.
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(7, 1);
}

// The placement runs once, before the base class handles the first show; later shows leave the
// window where the player put it.
void ShopInfoWindow::showEvent(QShowEvent* e) {
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    ReportWindow::showEvent(e);
}

// Sits directly below the floor view at the left edge of the main window.
void ShopInfoWindow::Form_Load() {
    int top = 0;
    // If the floor view is open, the top is the height of its frame; otherwise the window goes to
    // the very top.
    if (QWidget* floor = OpenForm(Window::FloorView)) top = FrameOf(floor)->height();
    FrameOf(this)->move(0, top);
}

// Whether this window is in sight or not, the details window, which shows
// part of the same data, follows it, and its caption (which the window list
// shows) stays current.
void ShopInfoWindow::FlagTaken() {
    // Setting ShopDetailsDirty makes the details window redraw too.
    game().ShopDetailsDirty = 1;
    setWindowTitle(QString::fromStdString(ShopInfoCaption(game())));
}

void ShopInfoWindow::Redraw() {
    GameState& g = game();
    const ShopInfoTexts t = ShopInfoView(g);
    // The caption is rewritten on every redraw, since the window list shows it.
    setWindowTitle(QString::fromStdString(t.caption));
    ShowValue(FundsLabel, t.funds);
    ShowValue(SoldLabel, t.copiesSold);
    ShowValue(CapacityLabel, t.shelfCapacity);
    ShowValue(OnShelvesLabel, t.copiesOnShelves);
    ShowValue(YearLabel, t.year);
    ShowValue(MonthLabel, t.month);
    ShowValue(DayLabel, t.day);
    ShowValue(WeekdayLabel, t.weekday);
    ShowValue(HourLabel, t.hour);
    ShowValue(CustomersLabel, t.customers);
    ShowValue(NameLabel, t.shopName);
    shop_info_window::ShowGauge(DirtLabel, DirtBar, t.dirtiness);
    shop_info_window::ShowGauge(QuakeLabel, QuakeBar, t.quakeResistance);
    ShowStars(Star, Starg, t.litStars);
}
