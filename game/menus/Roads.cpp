#include "game/menus/Roads.h"

#include "engine/core/Component.h"
#include "engine/core/Delayed.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MusicManager.h"
#include "game/board/Pavlon.h"
#include "game/boot/GameVariant.h"
#include "game/content/GameVolumes.h"
#include "game/content/StorePage.h"
#include "game/profile/Player.h"
#include "game/windows/Fader.h"
#include "game/windows/MessageBox.h"

#include <string>

namespace game::Roads {

namespace {

constexpr const char* kGameScreen = "game";
constexpr const char* kMainMenuScreen = "menu";
constexpr const char* kStartScreen = "menu_mobile";
// The fader darkens the screen over this time before the next one is loaded.
constexpr float kFadeSeconds = 1;

void FadeThenLoad(engine::Component& from, std::string screen, bool menuMusic) {
    if (Fader::fader) Fader::fader->fadein = true;
    from.StartSequence(engine::WaitThenCall(kFadeSeconds, [screen, menuMusic] {
        if (menuMusic && MusicManager::manager) MusicManager::manager->PlayMusic("menu");
        engine::Scene::LoadScreen(screen);
    }));
}

bool SeenTheBrowser() {
    return Player::player->HasSetting("scrolllist");
}

} // namespace

bool BrowserInFront() {
    return Player::player->menu;
}

void ShowBrowser() {
    Player::player->menu = true;
}

void ShowBoard() {
    Player::player->menu = false;
}

void OpenLevel(Pavlon& board, int vol, int lvl) {
    board.Reload();
    board.LoadNextLevel(vol, lvl);
    ShowBoard();
}

void LevelToBrowser(int vol, int lvl) {
    ShowBrowser();
    Player& player = *Player::player;
    if (IsFirstGameFirstLevel(vol, lvl) || player.HasSetting("review")) return;
    player.AddSetting("review");
    player.needSave = true;
    if (MessageBox::wnd)
        MessageBox::wnd->Show(
            "rategame5stars", [] { engine::Platform::OpenUrl(kStorePageUrl); }, "yes", "no", true);
}

void ContinueAfterWin(engine::Component& from, int vol, int lvl) {
    if (SeenTheBrowser()) {
        AudioManager::Sfx("btn");
        LevelToBrowser(vol, lvl);
        return;
    }
    ToStartScreen(from, true);
}

void BackFromLevel(engine::Component& from) {
    if (SeenTheBrowser())
        ShowBrowser();
    else
        ToStartScreen(from, false);
}

void LeaveBoot() {
    engine::Scene::LoadScreen(GameVariant::IsDesktop() ? kMainMenuScreen : kGameScreen);
}

void ToStartScreen(engine::Component& from, bool menuMusic) {
    FadeThenLoad(from, kStartScreen, menuMusic);
}

void ToMainMenu(engine::Component& from) {
    FadeThenLoad(from, kMainMenuScreen, false);
}

void ToGame(engine::Component& from) {
    FadeThenLoad(from, kGameScreen, false);
}

} // namespace game::Roads
