/*
 * Handles the registers at the two counter places: what each star level offers, whether a purchase
 * is allowed, buying a model, removing it, and the texts the windows show. A purchase and a
 * removal both overwrite the place's ServiceTime and then hand the replaced time to
 * KeepCounterSale, so that call always sees the new time in the slot and the old one as its
 * argument. Kind is indexed by place 1..2, every other per-place column by place - 1.
 */
#include "shop/Registers.h"

#include <algorithm>
#include <vector>

#include "floor/FloorClick.h"
#include "platform/Platform.h"
#include "state/FormatMoney.h"
#include "state/Ledger.h"
#include "state/SpritePool.h"
#include "state/Counters.h"
#include "state/CounterService.h"

namespace {

// Where the register stands on the floor and which frame of the sprite
// sheet shows it.
struct RegisterFrame {
    // x and y are where the sprite stands on the floor, srcX, srcY, width and height the frame in
    // the sheet, and depthOffset the last argument of SpawnSprite. For example, the abacus at
    // place 2 stands at (180, 162) and is cut from (130, 183), 14 by 8.
    int x, y, srcX, srcY, width, height, depthOffset;
};

// By model row, then place 1 and place 2.
constexpr RegisterFrame kRegisterFrames[kRegisterModels][kRegisterPlaces] = {
    {{218, 127, 116, 183, 14, 8, -4}, {180, 162, 130, 183, 14, 8, 10}},   // abacus
    {{222, 128, 116, 176, 12, 7, -4}, {180, 162, 128, 176, 12, 7, 10}},   // calculator
    {{214, 115, 116, 191, 22, 21, 8}, {176, 153, 115, 212, 23, 18, 10}},  // old register
    {{214, 115, 192, 187, 22, 21, 8}, {176, 154, 192, 208, 22, 18, 0}},   // standard register
    {{214, 117, 144, 182, 22, 19, 6}, {176, 153, 166, 182, 22, 19, 2}},   // LCD register
    {{213, 114, 138, 201, 28, 24, 8}, {173, 152, 166, 201, 26, 21, 2}},   // small workstation
};

// The models offered by the whole part of the star level.
const std::vector<int>& OfferedModels(int starLevel) {
    // The lists are static so the returned references outlive the call. A star level of 0 or above
    // 5 falls to kNone, which gives an empty offer.
    static const std::vector<int> kNone;
    static const std::vector<int> kLevel1 = {0, 1, 2, 3};
    static const std::vector<int> kLevel2And3 = {0, 1, 2, 3, 4};
    static const std::vector<int> kLevel4And5 = {0, 1, 2, 3, 4, 5};
    switch (starLevel) {
    case 1: return kLevel1;
    case 2:
    case 3: return kLevel2And3;
    case 4:
    case 5: return kLevel4And5;
    default: return kNone;
    }
}

// 1..2 is the range of Kind's index. Callers subtract 1 for the other columns.
bool ValidPlace(int place) { return place >= 1 && place <= kRegisterPlaces; }
bool ValidModel(int m) { return m >= 0 && m < kRegisterModels; }

}  // namespace

// Each row holds {service time, popularity change}. The small workstation is the only row with a
// negative service time, -1, and it has the largest popularity gain, +5.
const RegisterModelEffect kRegisterEffects[kRegisterModels] = {
    {5, -1},  // "算盘"
    {4, 0},   // "计算器，使用太阳能。"
    {3, +2},  // "旧收银机"
    {2, +3},  // "普通收银机"
    {1, +4},  // "液晶显示，性能相当高。"
    {-1, +5}, // "小型工作站"
};

// Entry 0 is empty because the holders count from 1.
const char* const kRegisterPictureHolders[kRegisterModels + 1] = {
    "",
    "Graphic/Rezi2.dat",
    "Graphic/Rezi1.dat",
    "Graphic/Rezi3.dat",
    "Graphic/Rezi4.dat",
    "Graphic/Rezi5.dat",
    "Graphic/Rezi6.dat",
};

void BuildRegisterOffer(GameState& g) {
    const auto& rows = OfferedModels(OfferedStarLevel(g));
    g.OfferedListCount = 0;
    for (int row : rows) {
        // The count is read back on each pass, so rows fill from index 0 in offer order. At star
        // level 3, rows 0..4 are written and the count ends at 5.
        const int n = g.OfferedListCount.i();
        g.OfferedList[n] = row;
        g.OfferedListCount = n + 1;
    }
}

PlaceRefusal CheckRegisterPurchase(const GameState& g, int place, int modelRow) {
    // The checks follow the order of PlaceRefusal, and the first one that fails is the answer. A
    // return of 0 means the floor has no such register place.
    const int fromSize = FirstShopSizeWith(FloorHit::Register, place);
    if (fromSize == 0) return PlaceRefusal::NoSuchSpot;
    if (g.ShopSize.asInt() < fromSize) return PlaceRefusal::BeyondTheShop;
    if (!NoRegisterAt(g, place)) return PlaceRefusal::Furnished;
    const auto& offered = OfferedModels(OfferedStarLevel(g));
    if (std::find(offered.begin(), offered.end(), modelRow) == offered.end()) return PlaceRefusal::NotOffered;
    return PlaceRefusal::None;
}

void BuyRegister(GameState& g, int place, int modelRow) {
    if (!ValidPlace(place) || !ValidModel(modelRow)) return;
    const int i = place - 1;
    const RegisterModelEffect& effect = kRegisterEffects[modelRow];

    AddToScore(g.Bookshop.EffortPoints[0], 1);
    g.RegisterSlot.TypeIndex[i] = modelRow;
    AddMoney(g, -g.RegisterType.Price[modelRow].asInt(), Facilities, 0);

    // The old time must be read before it is overwritten, because KeepCounterSale is given it
    // after the new time is in place.
    const int oldTime = g.RegisterSlot.ServiceTime[i].i();
    g.RegisterSlot.ServiceTime[i] = effect.serviceTime;
    KeepCounterSale(g, place, oldTime);
    const RegisterFrame& f = kRegisterFrames[modelRow][i];
    const int sprite = SpawnSprite(g, f.x, f.y, f.srcX, f.srcY, f.width, f.height, f.depthOffset);
    // A full pool leaves the place without a picture rather than pointing
    // at a sprite that belongs to something else.
    g.RegisterSlot.Sprite[i] = sprite >= 0 ? Value(sprite) : Value();
    // The sum is clamped to 0..100. At 98, an LCD register (+4) gives 102, stored as 100. At 0, an
    // abacus (-1) stays 0.
    std::int64_t popularity = g.Popularity.asInt() + effect.popularityChange;
    if (popularity >= 100) popularity = 100;
    if (popularity <= 0) popularity = 0;
    g.Popularity = popularity;

    // This is the only write in the method indexed by place rather than i.
    g.RegisterSlot.Kind[place] = modelRow + 1;
    if (g.SoundOn.asInt() == 1) Ui().PlaySound("Gold.wav");
}

bool RemoveRegister(GameState& g, int place) {
    if (!ValidPlace(place)) return false;
    const std::string title = QuestionTitleFor(g.GameTitle.asText());
    if (Ui().MessageBox("真的要撤除吗？", MsgStyle::Question, title) != MsgAnswer::Yes) return false;
    const int i = place - 1;
    // Only a standing register still owns the sprite it recorded; after a
    // removal the slot may have gone to something else.
    const bool standing = g.RegisterSlot.Kind[place].asInt() != 0;
    g.RegisterSlot.Kind[place] = 0;
    if (standing && !g.RegisterSlot.Sprite[i].isEmpty()) RemoveSprite(g, g.RegisterSlot.Sprite[i].i());
    g.ServedCount[i] = 0;
    const int oldTime = g.RegisterSlot.ServiceTime[i].i();
    // The steps run in the same order as in BuyRegister: the old time is kept, the slot is reset
    // to 10, and then the old time goes to KeepCounterSale.
    g.RegisterSlot.ServiceTime[i] = kEmptyRegisterServiceTime;
    KeepCounterSale(g, place, oldTime);
    return true;
}

bool NoRegisterAt(const GameState& g, int place) {
    if (!ValidPlace(place)) return true;
    return g.RegisterSlot.Kind[place].asInt() == 0;
}

RegisterModelTexts RegisterModelView(const GameState& g, int m) {
    if (!ValidModel(m)) return {};
    return {FormatMoney(g.RegisterType.Price[m]) + "円", g.RegisterType.SpeedText[m].asText(),
            g.RegisterType.Name[m].asText()};
}

RegisterInfoTexts RegisterInfoView(const GameState& g, int place) {
    RegisterInfoTexts t;
    if (!ValidPlace(place)) return t;
    // Kind 0 gives m = -1. That fails ValidModel, so an empty place returns model -1 with empty
    // texts.
    const int m = g.RegisterSlot.Kind[place].i() - 1;
    if (!ValidModel(m)) return t;
    t.model = m;
    t.speed = g.RegisterType.SpeedText[m].asText();
    // ServedCount is read at place - 1, while Kind above is read at place.
    t.served = std::to_string(g.ServedCount[place - 1].asInt()) + "回";
    t.name = g.RegisterType.Name[m].asText();
    return t;
}
