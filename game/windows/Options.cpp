#include "game/windows/Options.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/audio/AudioManager.h"
#include "game/content/LanguageCodes.h"
#include "game/content/LocalizedString.h"
#include "game/profile/ColorSymbolsSetting.h"
#include "game/profile/Player.h"

namespace game {

namespace {
// Shows the mark of the chosen value only; a value without a mark shows none.
void ShowOnly(const std::vector<engine::GameObject*>& marks, int chosen) {
    // A chosen value of -1 or past the end switches every mark off.
    for (size_t i = 0; i < marks.size(); ++i)
        marks[i]->SetActive(static_cast<int>(i) == chosen);
}

// Each button of the row chooses its own index.
void BindChoices(const std::vector<engine::Button*>& buttons,
                 const std::vector<engine::GameObject*>& marks,
                 const std::function<void(int)>& choose) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        // A fresh constant per button, so each listener keeps its own index.
        const int value = static_cast<int>(i);
        // The list of marks is held by reference, so callers must pass one that lasts as long as
        // the listeners, such as a member, and not a temporary.
        buttons[i]->AddListener([&marks, choose, value] {
            AudioManager::Sfx("btn");
            if (!Player::player) return;
            choose(value);
            ShowOnly(marks, value);
        });
    }
}
} // namespace

int Options::LangToID(const std::string& lang) {
    // The qualifier is needed: a plain LangToID here would find this member and call itself.
    return game::LangToID(lang);
}

std::string Options::IDToLang(int id) {
    return game::IDToLang(id);
}

void Options::Start() {
    TakeSlot();
    HideWindow();
    BindChoices(covers, selection, [](int i) { Player::player->cover = i; });
    BindChoices(langIcons, langSelection, [](int i) { Player::player->lang = IDToLang(i); });
    BindChoices(checkbox, checkers, [](int i) { Player::player->hard = i; });
    if (colorSymbols)
        colorSymbols->AddValueChangedListener([](bool on) {
            AudioManager::Sfx("btn");
            if (Player::player) ColorSymbolsSetting::Set(*Player::player, on);
        });
}

void Options::Update() {
    // Refreshed each frame, so the description follows a click on a difficulty button.
    ShowDescription();
}

void Options::Show(Action action) {
    Player* player = Player::player;
    if (!player) return;
    ShowMarks();
    ShowDescription();
    ShowWindow();
    ok->RemoveAllListeners();
    if (action) ok->AddListener(std::move(action));
    ok->AddListener([this] { OK(); });
    cancel->RemoveAllListeners();
    cancel->AddListener([this] { Cancel(); });
    cover = player->cover;
    hard = player->hard;
    symbols = ColorSymbolsSetting::On(*player);
    StartBackdropFade();
    player->pause = true;
}

void Options::ShowMarks() {
    const Player& player = *Player::player;
    ShowOnly(selection, player.cover);
    ShowOnly(langSelection, game::LangToID(player.lang ? &*player.lang : nullptr));
    ShowOnly(checkers, player.hard);
    if (colorSymbols) colorSymbols->SetIsOnWithoutNotify(ColorSymbolsSetting::On(player));
}

void Options::ShowDescription() {
    if (!Player::player || !message) return;
    message->text =
        LocalizedString::Localize(Player::player->hard == 1 ? "advanceddesc" : "easydesc", false);
}

void Options::OK() {
    // The choices are already in the player, so only the request to save remains.
    if (Player::player) Player::player->needSave = true;
    CloseAndResume();
}

// The language stays as chosen: only the cover, the difficulty and the symbols go back.
void Options::Cancel() {
    if (Player::player) {
        Player::player->cover = cover;
        Player::player->hard = hard;
        ColorSymbolsSetting::Set(*Player::player, symbols);
    }
    CloseAndResume();
}

} // namespace game
