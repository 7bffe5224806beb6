/*
 * Shows the shop's date, name, funds, size, star rating and four gauges in one window, registered
 * with the ShopDetailsDirty flag. The constructor builds every label and bar once and lays them
 * out, and Redraw only writes new texts and values into them. The texts come from ShopDetailsView,
 * and the labels, gauges and stars are written through the shared shop window helpers. Redraw
 * dereferences every member label, bar and star, so it relies on the constructor having filled
 * them all.
 */
#include "ui/shop/ShopDetailsWindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "shop/ShopInfo.h"

using shop_info_window::Caption;
using shop_info_window::ValueLabel;

ShopDetailsWindow::ShopDetailsWindow(GameState& g) : ReportWindow(Window::ShopDetails, &GameState::ShopDetailsDirty, g) {
    setWindowTitle(QStringLiteral("店铺的详细信息"));
    // Element 0 is the lit star and element 1 the unlit one; ShowStars in Redraw needs both, so
    // they are loaded before any redraw can run.
    Starg = StarPictures(Window::ShopDetails);

    YearLabel = ValueLabel("YearLabel", 0, this);
    MonthLabel = ValueLabel("MonthLabel", 0, this);
    DayLabel = ValueLabel("DayLabel", 0, this);
    WeekdayLabel = ValueLabel("WeekdayLabel", 0, this);
    HourLabel = ValueLabel("HourLabel", 0, this);
    // The date labels start at no minimum width, but the shop size gets 30 pixels. Funds and name
    // are sized to their widest possible text, so ShowValue can later keep each label's size
    // instead of laying the window out again.
    SizeLabel = ValueLabel("SizeLabel", 30, this);
    FundsLabel = ValueLabel("FundsLabel", shop_info_window::WidestFunds(), this);
    NameLabel = ValueLabel("NameLabel", shop_info_window::WidestShopName(), this);

    auto* top = new QVBoxLayout(this);
    top->setSpacing(4);

    // Unlike the shop information window, the hour and its caption join the date on the same line
    // here.
    QHBoxLayout* date = shop_info_window::DateLine(this, YearLabel, MonthLabel, DayLabel, WeekdayLabel);
    date->addSpacing(6);
    date->addWidget(HourLabel);
    date->addWidget(Caption("时", this));
    date->addStretch();
    top->addLayout(date);

    auto* info = new QGridLayout;
    info->setHorizontalSpacing(8);
    info->setVerticalSpacing(4);
    info->addWidget(Caption("书店名称", this), 0, 0);
    info->addWidget(NameLabel, 0, 1);
    info->addWidget(Caption("资金", this), 1, 0);
    info->addWidget(FundsLabel, 1, 1);
    info->addWidget(Caption("店铺规模", this), 2, 0);
    info->addWidget(SizeLabel, 2, 1);
    info->addWidget(Caption("星级", this), 3, 0);
    // StarRow creates the five star labels into Star; until this line they are null.
    info->addLayout(shop_info_window::StarRow(this, Star), 3, 1);
    // Only the value column stretches, so the captions keep their natural width.
    info->setColumnStretch(1, 1);
    top->addLayout(info);

    // The four gauges, from top to bottom: fame, popularity, dirtiness,
    // quake resistance.
    auto* frame = new QGroupBox(QStringLiteral("参数"), this);
    auto* gauges = new QGridLayout(frame);
    gauges->setHorizontalSpacing(8);
    gauges->setVerticalSpacing(4);
    // Each row holds pointers to the window's own members, so the loop below creates each label
    // and bar straight into the fields that Redraw later uses.
    struct Row {
        const char* caption;
        const char* name;
        QLabel** label;
        ShopGaugeBar** bar;
    };
    const Row rows[] = {
        {"知名度", "FameLabel", &FameLabel, &FameBar},
        {"人气", "PopularityLabel", &PopularityLabel, &PopularityBar},
        {"脏乱度", "DirtLabel", &DirtLabel, &DirtBar},
        {"抗震度", "QuakeLabel", &QuakeLabel, &QuakeBar},
    };
    int r = 0;
    for (const Row& row : rows) {
        *row.label = ValueLabel(row.name, 50, frame);
        *row.bar = new ShopGaugeBar(frame);
        // The caption goes in column 0, the bar in column 1 and the value label in column 2 of row
        // r.
        shop_info_window::AddGaugeRow(gauges, r, 0, row.caption, *row.bar, *row.label, frame);
        ++r;
    }
    // The value labels' column takes the spare width.
    gauges->setColumnStretch(2, 1);
    top->addWidget(frame);
    top->addStretch();
}

// Each helper skips work where nothing changed. ShowValue returns on an unchanged text, a gauge
// bar repaints only when its width changes, and ShowStars sets only the pictures that differ.
void ShopDetailsWindow::Redraw() {
    const ShopDetailsTexts t = ShopDetailsView(game());
    shop_info_window::ShowValue(YearLabel, t.year);
    shop_info_window::ShowValue(MonthLabel, t.month);
    shop_info_window::ShowValue(DayLabel, t.day);
    shop_info_window::ShowValue(WeekdayLabel, t.weekday);
    shop_info_window::ShowValue(HourLabel, t.hour);
    shop_info_window::ShowValue(SizeLabel, t.shopSize);
    shop_info_window::ShowValue(FundsLabel, t.funds);
    shop_info_window::ShowValue(NameLabel, t.shopName);
    shop_info_window::ShowGauge(DirtLabel, DirtBar, t.dirtiness);
    shop_info_window::ShowGauge(QuakeLabel, QuakeBar, t.quakeResistance);
    shop_info_window::ShowGauge(PopularityLabel, PopularityBar, t.popularity);
    shop_info_window::ShowGauge(FameLabel, FameBar, t.fame);
    // Stars with index below litStars are lit; a count of 5 or more lights all five, and 0 or less
    // lights none.
    ShowStars(Star, Starg, t.litStars);
}
