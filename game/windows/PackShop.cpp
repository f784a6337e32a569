#include "game/windows/PackShop.h"

#include "engine/core/Saturating.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/profile/Player.h"
#include "game/windows/Bank.h"
#include "game/windows/ShopOffers.h"

namespace game {

void PackShop::Start() {
    Register();
    HideWindow();
    close->AddListener([this] { OK(); });
    for (size_t i = 0; i < buy.size(); ++i)
        buy[i]->AddListener([this, i] { Buy(static_cast<int>(i)); });
}

void PackShop::Show() {
    ShowWindow();
    if (Player::player) Player::player->pause = true;
    StartBackdropFade();
}

void PackShop::OK() {
    CloseAndResume();
}

// Offer must be 0 to 2, or at() throws. Offer 1 with 130 coins and 2 in stock leaves 10 coins and
// 7 in stock.
void PackShop::Buy(int offer) {
    AudioManager::Sfx("btn");
    Player* player = Player::player;
    if (!player) return;
    const int32_t price = ShopOffers::price.at(offer);
    if (player->gold < price) {
        if (Bank::wnd) Bank::wnd->ShowShortOfCoins();
        return;
    }
    // A stock near the integer limit stops there instead of overflowing.
    Stock() = engine::SaturatingAdd(Stock(), ShopOffers::count.at(offer));
    player->gold -= price;
    player->needSave = true;
    OK();
}

} // namespace game
