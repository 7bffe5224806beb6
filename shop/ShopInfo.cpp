/*
 * Turns the game state into the texts and gauge values of the shop information window and the shop
 * details window. Each view builder fills a fresh text struct on every call, sharing the date
 * fill, the gauge pairing and the star count; nothing is cached or written back. Money and counts
 * go through FormatMoney with a unit suffix.
 */
#include "shop/ShopInfo.h"

#include <algorithm>
#include <cmath>

#include "state/FormatMoney.h"

namespace {

// Indexed by shop size minus one; ShopSizeText gives an empty text for any size outside 1..3.
constexpr const char* kShopSizeNames[3] = {"小", "中", "大"};

GaugeView Gauge(const Value& v) { return GaugeView{GaugeText(v), v}; }

// The date and the hour, as both windows show them.
template <class Texts>
void FillDateTexts(Texts& t, const GameState& g) {
    const ShownDate today = TodayShown(g);
    t.year = std::to_string(today.year);
    t.month = std::to_string(today.month);
    t.day = std::to_string(today.day);
    t.weekday = WeekdayName(today.weekday);
    t.hour = HourText(g.Hour);
}

}  // namespace

std::string HourText(const Value& hour) {
    const auto h = hour.asInt();
    // Hours 0..11 read as morning; from 12 the count restarts, so hour 13 reads "下午 1" and hour 12
    // reads "下午 0".
    if (h < 12) return "上午 " + std::to_string(h);
    return "下午 " + std::to_string(h - 12);
}

std::string ShopSizeText(const Value& shopSize) {
    const auto s = shopSize.asInt();
    return (s >= 1 && s <= 3) ? kShopSizeNames[s - 1] : "";
}

std::string GaugeText(const Value& gauge) { return gauge.asText() + "/100"; }

int GaugeBarWidth(const Value& gauge, int frameWidth) {
    // Rounded share of the frame: gauge 37 in a 120-pixel frame gives lround(44.4) = 44; the clamp
    // keeps gauges above 100 or below 0 inside the frame.
    const long w = std::lround(frameWidth * gauge.asReal() / 100.0);
    return static_cast<int>(std::clamp<long>(w, 0, std::max(frameWidth, 0)));
}

int LitStars(const Value& starLevel) {
    // Only whole stars light, so level 3.7 lights 3; the result stays within 0..5.
    const double s = std::floor(starLevel.asReal());
    return static_cast<int>(std::clamp(s, 0.0, 5.0));
}

std::string ShopInfoCaption(const GameState& g) {
    return "店铺的信息-" + g.ShopName.asText() + " " + (g.ShopOpen.asInt() == 1 ? "营业中" : "打烊中");
}

ShopInfoTexts ShopInfoView(const GameState& g) {
    ShopInfoTexts t;
    t.caption = ShopInfoCaption(g);
    t.funds = FormatMoney(g.Funds) + "円";
    t.copiesSold = FormatMoney(g.CopiesSold) + "册";
    t.shelfCapacity = FormatMoney(g.ShelfCapacity) + "册";
    t.copiesOnShelves = FormatMoney(g.CopiesOnShelves) + "册";
    FillDateTexts(t, g);
    t.customers = FormatMoney(g.TotalCustomers) + "人";
    t.shopName = g.ShopName.asText();
    t.dirtiness = Gauge(g.Dirtiness);
    t.quakeResistance = Gauge(g.QuakeResistance);
    t.litStars = LitStars(g.StarLevel);
    return t;
}

ShopDetailsTexts ShopDetailsView(const GameState& g) {
    ShopDetailsTexts t;
    FillDateTexts(t, g);
    t.shopSize = ShopSizeText(g.ShopSize);
    t.funds = FormatMoney(g.Funds) + "円";
    t.shopName = g.ShopName.asText();
    t.dirtiness = Gauge(g.Dirtiness);
    t.quakeResistance = Gauge(g.QuakeResistance);
    t.popularity = Gauge(g.Popularity);
    t.fame = Gauge(g.Fame);
    t.litStars = LitStars(g.StarLevel);
    return t;
}
