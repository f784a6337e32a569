#include "screens/ShopsLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/windows/Bank.h"
#include "game/windows/HintShop.h"
#include "game/windows/OutOfLives.h"
#include "game/windows/ShopOffers.h"
#include "game/windows/UndoShop.h"
#include "screens/LayoutBuilder.h"
#include "screens/WindowParts.h"

#include <array>
#include <string>

namespace {
using engine::Vector2;
using namespace WindowParts;

constexpr float kBadgeSize = 130;
constexpr Vector2 kOfferSize{270, 250};
constexpr Vector2 kWideButtonSize{400, 150};
constexpr float kAmountFontSize = 58;
constexpr float kPriceFontSize = 50;
constexpr float kBodyFontSize = 52;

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
    const Vector2 panel = PanelSize({1040, 700});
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
    const Vector2 panel = PanelSize({1040, 720});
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

// Coins cannot be bought: the coin shop shows where they come from, a coin on painted cells.
void BuildBank(engine::GameObject& root) {
    engine::GameObject* window = Backdrop(root, "Bank", engine::Color::Clear());
    auto* bank = window->AddComponent<Bank>();
    const Vector2 panel = PanelSize({1040, 760});
    Panel(*window, panel);
    Title(*window, "coins", {0, TitleY(panel)}, panel.x - 2 * kInset);
    constexpr float kTile = 130;
    constexpr std::array<engine::Color, 3> kPaint{
        {{0.96f, 0.58f, 0.45f, 1}, {0.42f, 0.70f, 0.92f, 1}, {0.58f, 0.80f, 0.44f, 1}}};
    const float tilesY = TitleY(panel) - 80 - kTile / 2;
    engine::GameObject* tiles = Layout::Object(*window, "cells", {0, tilesY});
    for (int i = 0; i < static_cast<int>(kPaint.size()); ++i)
        Icon(*tiles, std::to_string(i), "cell_tile", {(i - 1) * kTile, 0}, {kTile, kTile})->color =
            kPaint[i];
    Icon(*tiles, "coin", "coin", {0, 0}, {kTile * 0.7f, kTile * 0.7f});
    Vector2 centre, size;
    BodyBox(panel, tilesY - kTile / 2 - 20, centre, size);
    LocalizedLabel(*window, "message", "notenoughcoins", centre, size, kBodyFontSize);
    bank->close = CloseButton(*window, panel);
}

} // namespace

void BuildShopWindows(engine::GameObject& root) {
    BuildPackShop<HintShop>(root, "HintShop", "icon_hint");
    BuildPackShop<UndoShop>(root, "UndoShop", "icon_undo");
    BuildOutOfLives(root);
    BuildBank(root);
}
