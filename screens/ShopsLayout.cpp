#include "screens/ShopsLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLines.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/windows/Bank.h"
#include "game/windows/HintShop.h"
#include "game/windows/OutOfLives.h"
#include "game/windows/ShopOffers.h"
#include "game/windows/UndoShop.h"
#include "screens/LayoutBuilder.h"
#include "screens/WindowParts.h"

#include <algorithm>
#include <array>
#include <string>

using namespace game;

namespace screens {

namespace {
using engine::Vector2;
using namespace WindowParts;

constexpr float kBadgeSize = 130;
constexpr Vector2 kOfferSize{270, 250};
constexpr Vector2 kWideButtonSize{400, 150};
constexpr float kAmountFontSize = 58;
constexpr float kPriceFontSize = 50;
constexpr float kBodyFontSize = 52;
constexpr Vector2 kWalletSize{380, 96};
constexpr float kTextGap = 10;
constexpr float kPriceChip = 76;
constexpr engine::Color kWarningColor{0.75f, 0.22f, 0.18f, 1};

// The picture that says what a window is about, on a round badge above its content.
void Badge(engine::GameObject& window, Vector2 panel, const std::string& picture) {
    const Vector2 centre{0, TitleY(panel)};
    Icon(window, "badge", "button_small_round", centre, {kBadgeSize, kBadgeSize});
    Icon(window, "badgeIcon", picture, centre + Vector2{0, 4},
         {kBadgeSize * 0.6f, kBadgeSize * 0.6f});
}

// "coin 120" on a button's face, the coin left of the number.
void PriceLine(engine::Button& button, const std::string& price, float y) {
    Icon(*button.gameObject, "coin", "coin", {-55, y}, {56, 56});
    ButtonText(*button.gameObject, "price", price, {25, y}, {140, 60}, kPriceFontSize);
}

// Offer i as a card: what it gives (the item's picture and how many) above what it costs.
engine::Button* OfferCard(engine::GameObject& offers, int offer, Vector2 centre,
                          const std::string& picture) {
    engine::Button* card = PillButton(offers, std::to_string(offer), centre, kOfferSize);
    Icon(*card->gameObject, "item", picture, {0, 74}, {84, 84});
    ButtonText(*card->gameObject, "count", "\u00d7" + std::to_string(ShopOffers::count[offer]),
               {0, 2}, {220, 70}, kAmountFontSize);
    PriceLine(*card, std::to_string(ShopOffers::price[offer]), -70);
    return card;
}

engine::Button* CloseButton(engine::GameObject& window, Vector2 panel) {
    engine::Button* close = PillButton(window, "close", {0, ButtonRowY(panel)});
    Caption(*close, "closeText", "close");
    return close;
}

template <typename Shop>
void BuildPackShop(engine::GameObject& root, const std::string& name, const std::string& item) {
    engine::GameObject* window = Backdrop(root, name, engine::Color::Clear());
    auto* shop = window->AddComponent<Shop>();
    const Vector2 panel = FitPanel(*window, {1040, 700}, {960, 680});
    Panel(*window, panel);
    Badge(*window, panel, item);
    // The cards stand in the middle of the space between the badge and the close button.
    const float top = TitleY(panel) - kBadgeSize / 2;
    const float bottom = ButtonRowY(panel) + kButtonSize.y / 2;
    engine::GameObject* offers = Layout::Object(*window, "buy", {0, (top + bottom) / 2});
    const float step = kOfferSize.x + kButtonGap;
    for (int i = 0; i < static_cast<int>(shop->buy.size()); ++i)
        shop->buy[i] = OfferCard(*offers, i, {(i - 1) * step, 0}, item);
    shop->close = CloseButton(*window, panel);
}

// The centre height of a row of buttons of that height at the panel's lower edge.
float RowY(Vector2 panel, float height) {
    return ButtonRowY(panel) - kButtonSize.y / 2 + height / 2;
}

void BuildOutOfLives(engine::GameObject& root) {
    engine::GameObject* window = Backdrop(root, "OutOfLives", engine::Color::Clear());
    auto* revive = window->AddComponent<OutOfLives>();
    const Vector2 panel = FitPanel(*window, {1040, 720}, {920, 540});
    Panel(*window, panel);
    Icon(*window, "heart", "heart_empty", {0, TitleY(panel)}, {kBadgeSize, kBadgeSize});
    const float x = (kWideButtonSize.x + kButtonGap) / 2;
    const float y = RowY(panel, kWideButtonSize.y);
    Vector2 centre, size;
    BodyBox(panel, TitleY(panel) - kBadgeSize / 2 - 20, centre, size);
    size.y -= kWideButtonSize.y - kButtonSize.y;
    centre.y += (kWideButtonSize.y - kButtonSize.y) / 2;
    LocalizedLabel(*window, "message", "outoflives", centre, size, kBodyFontSize);

    revive->restart = PillButton(*window, "restart", {-x, y}, kWideButtonSize);
    Icon(*revive->restart->gameObject, "icon", "icon_restart", {-130, 4}, {70, 70});
    ButtonText(*revive->restart->gameObject, "restartText", "restartgame", {40, 4}, {240, 90},
               kPriceFontSize);

    revive->buy = PillButton(*window, "buy", {x, y}, kWideButtonSize);
    ButtonText(*revive->buy->gameObject, "buyText", "continuegame", {0, 30}, {330, 56}, 44);
    PriceLine(*revive->buy, std::to_string(OutOfLives::price), -26);
}

// The coins held, on a pill like the bar's counter: the coin at its left end.
engine::Text* Wallet(engine::GameObject& window, Vector2 centre) {
    engine::GameObject* pill = Layout::Object(window, "wallet", centre, kWalletSize);
    Layout::AddImage(*pill, "input_field")->raycastTarget = false;
    Icon(*pill, "coin", "coin", {-kWalletSize.x / 2 + 60, 0}, {84, 84});
    engine::Text* count = Label(*pill, "held", {40, 0}, {kWalletSize.x - 170, 80}, 60);
    count->bold = true;
    count->wrap = false;
    count->color = kTitleColor;
    return count;
}

// A corner of a board: a cell just painted, a coin rising from it under the player's finger.
void CoinUnderCell(engine::GameObject& window, Vector2 centre, float side) {
    constexpr int kCells = 3;
    const float cell = side / kCells;
    engine::GameObject* board = Layout::Object(window, "cells", centre, {side, side});
    Layout::AddImage(*board)->raycastTarget = false;
    auto* grid = board->AddComponent<engine::GridLines>();
    grid->cellSize = {cell, cell};
    grid->color = {0.78f, 0.79f, 0.84f, 1};
    constexpr engine::Color kBlue{0.42f, 0.70f, 0.92f, 1};
    constexpr engine::Color kGreen{0.58f, 0.80f, 0.44f, 1};
    struct Painted {
        int x, y;
        engine::Color color;
    };
    constexpr std::array<Painted, 6> kPainted{{{0, 0, kBlue},
                                               {1, 0, kBlue},
                                               {0, 1, kBlue},
                                               {1, 1, kGreen},
                                               {1, 2, kGreen},
                                               {2, 2, kGreen}}};
    const auto at = [&](int x, int y) { return Vector2{(x - 1) * cell, (y - 1) * cell}; };
    for (const Painted& p : kPainted)
        Icon(*board, "cell", "cell_tile", at(p.x, p.y), {cell, cell})->color = p.color;
    Icon(*board, "coin", "coin", at(1, 1) + Vector2{0, cell * 0.75f}, {cell * 0.9f, cell * 0.9f});
    // The fingertip, near the top of the picture, rests on the painted cell.
    Icon(*board, "hand", "hand", at(1, 1) + Vector2{cell * 0.25f, -cell * 0.55f},
         {cell * 1.2f, cell * 1.2f});
}

// What coins buy, each with its price: a hint, an undo, a revive.
void Prices(engine::GameObject& window, Vector2 left, float width) {
    struct Price {
        const char* picture;
        int32_t coins;
    };
    const std::array<Price, 3> kPrices{{{"icon_hint", ShopOffers::price[0]},
                                        {"icon_undo", ShopOffers::price[0]},
                                        {"heart", OutOfLives::price}}};
    engine::GameObject* row =
        Layout::Object(window, "prices", left + Vector2{width / 2, 0}, {width, kPriceChip});
    const float step = std::min(width / 3, 200.0f);
    for (size_t i = 0; i < kPrices.size(); ++i) {
        const Vector2 at{-width / 2 + kPriceChip / 2 + step * static_cast<float>(i), 0};
        engine::GameObject* chip =
            Layout::Object(*row, std::to_string(i), at, {kPriceChip, kPriceChip});
        Icon(*chip, "badge", "button_small_round", {0, 0}, {kPriceChip, kPriceChip});
        Icon(*chip, "icon", kPrices[i].picture, {0, 3}, {kPriceChip * 0.6f, kPriceChip * 0.6f});
        engine::Text* price =
            Label(*chip, "price", {kPriceChip / 2 + 55, 0}, {100, kPriceChip}, 40);
        price->text = std::to_string(kPrices[i].coins);
        price->bold = true;
        price->wrap = false;
        price->hAlign = engine::Text::HAlign::Left;
    }
}

// A text that starts at the left of its box, the box given by its upper left corner.
engine::Text* TextBox(engine::GameObject& window, const std::string& key, Vector2 upperLeft,
                      Vector2 size, float fontSize) {
    engine::Text* text = LocalizedLabel(
        window, key, key, upperLeft + Vector2{size.x / 2, -size.y / 2}, size, fontSize);
    text->hAlign = engine::Text::HAlign::Left;
    return text;
}

// How coins are found and what they buy, filling a column from its upper left corner down to
// `bottom`.
void AboutCoins(engine::GameObject& window, Vector2 upperLeft, float width, float bottom,
                float fontSize) {
    constexpr float kSpendHeight = 64;
    const float earnHeight = upperLeft.y - bottom - kSpendHeight - kPriceChip - 2 * kTextGap;
    TextBox(window, "coinsearn", upperLeft, {width, earnHeight}, fontSize);
    const Vector2 spendAt = upperLeft - Vector2{0, earnHeight + kTextGap};
    TextBox(window, "coinsspend", spendAt, {width, kSpendHeight}, fontSize - 4);
    Prices(window, {upperLeft.x, bottom + kPriceChip / 2}, width);
}

// Coins cannot be bought: the coin shop shows the coins held, that coins lie under painted
// cells, and what they buy. A tall window stacks its picture above the text; a wide one sets
// them side by side.
void BuildBank(engine::GameObject& root) {
    engine::GameObject* window = Backdrop(root, "Bank", engine::Color::Clear());
    auto* bank = window->AddComponent<Bank>();
    const engine::Vector2 screen = engine::Scene::ScreenSize();
    const bool tall = screen.y > screen.x;
    const Vector2 panel = tall ? FitPanel(*window, {1000, 1180}, {900, 1100})
                               : FitPanel(*window, {1200, 760}, {1100, 700});
    Panel(*window, panel);
    bank->held = Wallet(*window, {0, TitleY(panel)});

    const float left = -panel.x / 2 + kInset;
    const float width = panel.x - 2 * kInset;
    const float bottom = ButtonRowY(panel) + kButtonSize.y / 2 + 2 * kTextGap;
    float top = TitleY(panel) - kWalletSize.y / 2 - kTextGap;
    constexpr float kShortageHeight = 64;
    // Kept free when the shop was not opened by a purchase: a gap below the coins held.
    engine::Text* shortage =
        TextBox(*window, "notenoughcoins", {left, top}, {width, kShortageHeight}, 36);
    shortage->bold = true;
    shortage->wrap = false; // one headline line, however long the language makes it
    shortage->color = kWarningColor;
    shortage->hAlign = engine::Text::HAlign::Center;
    bank->shortage = shortage->gameObject;
    top -= kShortageHeight + kTextGap;

    if (tall) {
        constexpr float kPictureSide = 330;
        CoinUnderCell(*window, {0, top - kPictureSide / 2}, kPictureSide);
        AboutCoins(*window, {left, top - kPictureSide - 3 * kTextGap}, width, bottom, 44);
    } else {
        const float side = std::min(top - bottom, width * 0.25f);
        CoinUnderCell(*window, {left + side / 2, (top + bottom) / 2}, side);
        AboutCoins(*window, {left + side + kButtonGap, top}, width - side - kButtonGap, bottom, 38);
    }
    bank->close = CloseButton(*window, panel);
}

} // namespace

void BuildShopWindows(engine::GameObject& root) {
    BuildPackShop<HintShop>(root, "HintShop", "icon_hint");
    BuildPackShop<UndoShop>(root, "UndoShop", "icon_undo");
    BuildOutOfLives(root);
    BuildBank(root);
}

} // namespace screens
