#include "game/menus/Menu.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/board/Pavlon.h"
#include "game/boot/GameVariant.h"
#include "game/content/Data.h"
#include "game/content/GameVolumes.h"
#include "game/content/LevelNames.h"
#include "game/content/StorePage.h"
#include "game/menus/LevelSlot.h"
#include "game/menus/Roads.h"
#include "game/menus/SoundModeButton.h"
#include "game/menus/VolumeSlot.h"
#include "game/profile/Player.h"
#include "game/windows/Bank.h"
#include "game/windows/Help.h"
#include "game/windows/MessageBox.h"
#include "game/windows/Options.h"

#include <algorithm>

namespace game {

namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(engine::Button* button, bool shown) {
    if (button) button->gameObject->SetActive(shown);
}

void RemoveChildren(engine::GameObject& list) {
    // Destroyed children can still be met in the list afterwards, which is why Arrange and other
    // loops test IsDestroyed.
    for (const auto& child : list.Children())
        engine::GameObject::Destroy(child.get());
}

} // namespace

void Menu::OnClick(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->AddListener([action = std::move(action)] {
        AudioManager::Sfx("btn");
        action();
    });
}

void Menu::Start() {
    BindButtons();
    const Player& player = *Player::player;
    t = Roads::BrowserInFront() ? 0 : 1;
    Show(backButton, false);
    Show(levelSlot ? levelSlot->gameObject : nullptr, false);
    Show(volumeSlot ? volumeSlot->gameObject : nullptr, false);
    Show(levels, false);
    PopulateVolumes();
    Show(player.orvane ? logo : logo2, false);
    // The phone has no main menu; a desktop reaches its profiles there and has its own help
    // button in place of the phone's.
    if (GameVariant::IsDesktop()) {
        Show(help, false);
    } else {
        Show(helpPC, false);
        Show(mainMenuButton, false);
    }
}

void Menu::BindButtons() {
    OnClick(review, [] { engine::Platform::OpenUrl(kStorePageUrl); });
    OnClick(sound, [this] { musicStateShow = SoundModeButton::Press(musicState); });
    OnClick(addMoreCoins, [] {
        if (Bank::wnd) Bank::wnd->Show();
    });
    OnClick(button, [] { Roads::ShowBoard(); });
    for (engine::Button* helpButton : {help, helpPC})
        OnClick(helpButton, [] {
            if (Help::wnd) Help::wnd->Show();
        });
    OnClick(settings, [] {
        if (Options::wnd) Options::wnd->Show();
    });
    OnClick(mainMenuButton, [this] { Roads::ToMainMenu(*this); });
    OnClick(mainMenuButtonMobile, [this] {
        if (curVolume != 0)
            ShowVolumePanel();
        else
            Roads::ToStartScreen(*this, true);
    });
    OnClick(backButton, [this] { ShowVolumePanel(); });
}

void Menu::ShowVolumePanel() {
    curVolume = 0;
    Show(backButton, false);
    Show(volumes, true);
    Show(levels, false);
}

void Menu::OpenVolume(int vol) {
    curVolume = vol;
    PopulateLevels(vol);
    Show(backButton, true);
    Show(volumes, false);
    Show(levels, true);
}

void Menu::PopulateVolumes() {
    if (!volumesList || !volumeSlot) return;
    RemoveChildren(*volumesList);
    const bool orvane = Player::player->orvane;
    int made = 0;
    for (const DataTypes::Volumes& row : Data::volumes().ToArray()) {
        if ((!orvane && !row.mobile) || (orvane && !row.orvane)) continue;
        AddVolumeTile(row.id);
        ++made;
    }
    AddPicturesVolume();
    ++made;
    SizeList(*volumesList, made);
    if (previewSlot && !previewSlot->gameObject->IsDestroyed())
        previewSlot->gameObject->SetAsFirstSibling();
    Arrange(*volumesList);
}

VolumeSlot* Menu::AddVolumeTile(int vol) {
    engine::GameObject* copy =
        engine::GameObject::Instantiate(*volumeSlot->gameObject, volumesList);
    auto* tile = copy->GetComponent<VolumeSlot>();
    tile->vol = vol;
    copy->SetActive(true);
    copy->localScale = volumeSlot->gameObject->localScale;
    if (auto thumb = engine::Assets::LoadPicture(LevelNames::ThumbnailPath(vol));
        thumb && tile->preview) {
        tile->preview->sprite = thumb;
        tile->preview->sourceRect.reset();
    }
    OnClick(tile->button, [this, vol] { OpenVolume(vol); });
    return tile;
}

void Menu::PopulateLevels(int volume) {
    if (!levelsList || !levelSlot) return;
    RemoveChildren(*levelsList);
    curVolume = volume;
    if (volume == kPicturesVolume) {
        PopulatePictures();
        return;
    }
    const DataTypes::Volumes* row = Data::volumes().Find(volume);
    if (!row) return;
    const Player& player = *Player::player;
    const StringIntPair* prev = nullptr;
    for (int i = 0; i < row->count; ++i) {
        LevelSlot* tile = AddLevelTile(volume, LevelNames::LevelInSlot(*row, i));
        const StringIntPair* r = player.GetLevelStats(LevelNames::LevelId(volume, tile->lvl));
        if (r && r->count >= 0)
            tile->SetStars(r->count, r->mistakes, r->time);
        else
            tile->NewLevel(i > 0 && !(prev && prev->count >= 0));
        prev = r;
    }
    FinishLevelList(row->count);
}

LevelSlot* Menu::AddLevelTile(int vol, int lvl) {
    engine::GameObject* copy = engine::GameObject::Instantiate(*levelSlot->gameObject, levelsList);
    auto* tile = copy->GetComponent<LevelSlot>();
    tile->vol = vol;
    tile->lvl = lvl;
    copy->SetActive(true);
    copy->localScale = levelSlot->gameObject->localScale;
    OnClick(tile->button, [this, tile] { ChooseLevel(*tile); });
    return tile;
}

void Menu::FinishLevelList(int tiles) {
    SizeList(*levelsList, tiles);
    Arrange(*levelsList);
    ScrollToTop(*levelsList);
}

void Menu::ChooseLevel(LevelSlot& tile) {
    if (tile.completePrev) {
        tile.AnimateQuestion();
        return;
    }
    Pavlon* board = pavlon;
    const int vol = tile.vol, lvl = tile.lvl;
    auto start = [board, vol, lvl] { Roads::OpenLevel(*board, vol, lvl); };
    if (board->LevelInProgress() && MessageBox::wnd)
        MessageBox::wnd->Show("newpuzzle", start, "yes", "no", true);
    else
        start();
}

void Menu::Update() {
    if (relaidOut) RebuildTiles();
    const Player& player = *Player::player;
    if (canvasGroup) {
        canvasGroup->alpha = 1 - t;
        canvasGroup->blocksRaycasts = canvasGroup->alpha > 0;
    }
    SoundModeButton::Tick(musicState, musicStateShow);
    if (coins) coins->text = std::to_string(player.gold);
    Fade();
    if (!Roads::BrowserInFront()) return;
    if (levelsList && levelsList->ActiveSelf()) DrawMissingPreviews();
    CheckCover();
    if (pavlon && (pavlon->hasChanged || player.levelComplete)) RefreshAfterChange();
    PreviewCurrentLevel();
}

void Menu::Fade() {
    Player& player = *Player::player;
    const float dt = engine::Time::deltaTime;
    if (!Roads::BrowserInFront()) {
        t = std::min(t + dt, 1.0f);
        return;
    }
    t -= dt;
    if (t < 0) {
        if (!player.HasSetting("scrolllist")) {
            player.AddSetting("scrolllist");
            player.needSave = true;
            if (MessageBox::wnd)
                MessageBox::wnd->Show(
                    "scrolllistvol", [] {}, "msgboxok", "no", false);
        }
        t = 0;
    }
}

void Menu::DrawMissingPreviews() {
    for (const auto& child : levelsList->Children()) {
        auto* tile = child->GetComponent<LevelSlot>();
        // The method runs each frame while the list is active, so the picture test is what ends
        // the requests for a tile once SetParams has stored one.
        if (!tile || child->IsDestroyed() || tile->HasPicture()) continue;
        PreviewLevel(tile->vol, tile->lvl, [tile](auto picture, int w, int h, int c) {
            tile->SetParams(std::move(picture), w, h, c);
        });
    }
}

void Menu::CheckCover() {
    const int wanted = Player::player->cover;
    // The field starts at -1, so the first check counts as a change for a player cover of 0 or
    // more.
    if (cover == wanted) return;
    if (pavlon) pavlon->hasChanged = true;
    cover = wanted;
    if (!levelsList || !levelsList->ActiveSelf()) return;
    for (const auto& child : levelsList->Children())
        if (auto* tile = child->GetComponent<LevelSlot>(); tile && tile->HasPicture())
            tile->DropPicture();
}

void Menu::RefreshAfterChange() {
    Player& player = *Player::player;
    if (previewSlot) engine::GameObject::Destroy(previewSlot->gameObject);
    previewSlot = nullptr;
    // Makes the finished level's tile again from its new record, which has to happen before the
    // flag is cleared below.
    if (player.levelComplete && curVolume != 0) PopulateLevels(curVolume);
    pavlon->hasChanged = false;
    player.levelComplete = false;
    ShowVolumeStars();
    // A change shows the volume panel again, with the new stars of the volume left.
    if (!volumesList) return;
    for (const auto& child : volumesList->Children())
        if (auto* tile = child->GetComponent<VolumeSlot>();
            tile && !child->IsDestroyed() && tile->vol == curVolume)
            ShowVolumePanel();
}

void Menu::ShowVolumeStars() {
    const Player& player = *Player::player;
    if (!volumesList) return;
    for (const auto& child : volumesList->Children()) {
        auto* tile = child->GetComponent<VolumeSlot>();
        if (!tile || child->IsDestroyed()) continue;
        std::vector<int> levels;
        if (tile->vol == kPicturesVolume) {
            levels = PictureNumbers();
        } else if (const DataTypes::Volumes* row = Data::volumes().Find(tile->vol)) {
            for (int l = 1; l <= row->count; ++l)
                levels.push_back(l);
        }
        int won = 0;
        for (const int l : levels) {
            const int stars = player.GetLevelStars(LevelNames::LevelId(tile->vol, l));
            if (stars >= 0) won += stars; // levels only unlocked count nothing
        }
        tile->ShowStars(won, static_cast<int>(levels.size()) * 3);
    }
    Arrange(*volumesList);
}

void Menu::RebuildTiles() {
    relaidOut = false;
    if (previewSlot) engine::GameObject::Destroy(previewSlot->gameObject);
    previewSlot = nullptr;
    // The open volume stays open: only the tiles change their shape.
    const int open = curVolume;
    PopulateVolumes();
    // PopulateVolumes sets no star totals, so the new tiles need this call.
    ShowVolumeStars();
    if (open != 0) PopulateLevels(open);
}

void Menu::Arrange(engine::GameObject& list) {
    int place = 0;
    for (const auto& child : list.Children()) {
        if (child->IsDestroyed()) continue;
        // Place 3 is column 1, row 1 and lands at x = 0.5 * 500 = 250, y = -1.5 * 900 = -1350; the
        // two columns lie evenly about x = 0.
        const int column = place % 2, row = place / 2;
        child->localPosition = {(column - 0.5f) * kSlot.x, -(row + 0.5f) * kSlot.y};
        child->name = std::to_string(place);
        ++place;
    }
}

void Menu::SizeList(engine::GameObject& list, int tiles) {
    // The extra row leaves room for one tile beyond the count, such as the current-game tile: 5
    // tiles give 5 / 2 + 1 = 3 rows, or 2700 units, enough for 6, and 6 tiles give 4 rows, enough
    // for 7.
    list.Rect().sizeDelta = {kListWidth, static_cast<float>(tiles / 2) * kSlot.y + kSlot.y};
}

void Menu::ScrollToTop(engine::GameObject& list) {
    if (auto* scroll = list.GetComponentInParent<engine::ScrollRect>()) {
        scroll->StopMovement();
        scroll->SetNormalizedPosition({0, 1});
    }
}

} // namespace game
