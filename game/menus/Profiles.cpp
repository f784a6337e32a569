#include "game/menus/Profiles.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/menus/NewGame.h"
#include "game/profile/Player.h"
#include "game/profile/ProfileStore.h"
#include "game/profile/Settings.h"
#include "game/windows/MessageBox.h"

#include <optional>

namespace game {

namespace {

// Also makes the object visible, which undoes the hiding at the start of FillRows. A missing
// object is skipped.
void SetLabel(engine::GameObject* object, const std::string& text) {
    if (!object) return;
    if (auto* label = object->GetComponent<engine::Text>()) label->text = text;
    object->SetActive(true);
}

void OnClick(engine::GameObject& window, const char* name, std::function<void()> action) {
    if (engine::GameObject* object = window.Find(name))
        if (auto* button = object->GetComponent<engine::Button>())
            button->AddListener([action = std::move(action)] {
                AudioManager::Sfx("btn");
                action();
            });
}

} // namespace

void Profiles::Start() {
    TakeSlot();
    HideWindow();
    activeId = -1;
    selection = gameObject->Find("selected");
    // The layout counts rows from 1, the lists from 0: "player1" is at index 0. Missing objects
    // are stored as null, so the three lists keep kSlots entries and share one index.
    for (int p = 1; p <= kSlots; ++p) {
        const std::string row = std::to_string(p);
        players.push_back(gameObject->Find("player" + row));
        times.push_back(gameObject->Find("time" + row));
        engine::GameObject* button = gameObject->Find("profile" + row);
        buttons.push_back(button ? button->GetComponent<engine::Button>() : nullptr);
    }
    OnClick(*gameObject, "select", [this] { Select(); });
    OnClick(*gameObject, "new", [this] {
        if (NewGame::wnd) NewGame::wnd->Show(true, [this](const std::string& n) { Create(n); });
    });
    OnClick(*gameObject, "delete", [this] { Delete(); });
}

void Profiles::Show() {
    PopOpen();
    FillRows();
}

// `slot` is the profile's slot, not the row it is shown in. It is stored even when there is no
// selection marker to move.
void Profiles::Mark(engine::Button& row, int slot) {
    if (selection) {
        selection->localPosition = row.gameObject->localPosition;
        selection->SetActive(true);
    }
    activeId = slot;
}

void Profiles::FillRows() {
    activeId = -1;
    for (int j = 0; j < kSlots; ++j) {
        const size_t row = static_cast<size_t>(j);
        if (players[row]) players[row]->SetActive(false);
        if (times[row]) times[row]->SetActive(false);
        if (buttons[row]) buttons[row]->gameObject->SetActive(false);
    }
    if (selection) selection->SetActive(false);
    Settings& settings = *Settings::settings;
    int next = 0, first = -1;
    engine::Button* firstRow = nullptr;
    // The rows are read from the files: the record in play stays the profile it is.
    for (int k = 0; k < kSlots; ++k) {
        const std::optional<PlayerData> stored = ProfileStore::Read(k);
        if (!stored) continue;
        const size_t row = static_cast<size_t>(next++);
        SetLabel(players[row], stored->name.value_or(""));
        SetLabel(times[row], std::to_string(stored->score));
        engine::Button* button = buttons[row];
        if (button) {
            button->gameObject->SetActive(true);
            if (settings.profile == k) Mark(*button, k);
            button->RemoveAllListeners();
            button->AddListener([this, button, k] {
                Mark(*button, k);
                AudioManager::Sfx("btn");
            });
        }
        if (first == -1) {
            first = k;
            firstRow = button;
        }
    }
    if (first != -1 && activeId == -1) {
        // The selected slot is gone: the first profile listed takes its place, and shows it.
        activeId = first;
        if (firstRow) Mark(*firstRow, first);
        settings.profile = first;
        settings.Save();
    }
}

void Profiles::Select() {
    Settings::settings->profile = activeId;
    Settings::settings->Save();
    Close();
}

// Changes the settings only in memory; Select and Create save them before they call this.
void Profiles::Close() {
    close = true;
    Settings::settings->profile = activeId;
}

void Profiles::Create(const std::string& name) {
    int free = -1;
    for (int i = 0; i < kSlots && free == -1; ++i)
        if (!ProfileStore::Read(i)) free = i;
    if (free == -1) {
        if (MessageBox::wnd) MessageBox::wnd->Show("toomanyprofiles", false);
        return;
    }
    Player::player->Create(free, name);
    Settings::settings->profile = free;
    activeId = free;
    Settings::settings->Save();
    Close();
}

void Profiles::Delete() {
    if (!MessageBox::wnd) return;
    MessageBox::wnd->Show("deleteprofile", true, [this] {
        Player& player = *Player::player;
        // The profile in play goes with its file; another one leaves the record as it is.
        if (activeId == player.id)
            player.DeleteProfile();
        else
            ProfileStore::DeleteSlot(activeId);
        FillRows();
    });
}

} // namespace game
