#include "game/content/LocalizedString.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/content/Data.h"
#include "game/content/Localization.h"
#include "game/content/Typefaces.h"
#include "game/profile/Player.h"

namespace game {

std::string LocalizedString::Localize(std::string_view key, bool returnEmpty) {
    const std::string* code =
        Player::player && Player::player->lang ? &*Player::player->lang : nullptr;
    return LocalizeIn(Data::lang(), key, code, returnEmpty);
}

void LocalizedString::LocalizeNow() {
    auto* label = gameObject->GetComponent<engine::Text>();
    if (!label) return;
    std::string text = asWritten ? key : Localize(key, false);
    label->text = text.empty() ? key : std::move(text);
    shownText = label->text;
}

void LocalizedString::ShowAsWritten(const std::string& text) {
    key = text;
    asWritten = true;
    if (auto* label = gameObject->GetComponent<engine::Text>()) label->text = text;
    shownText = text;
}

void LocalizedString::UpdateFromKey(const std::string& theKey) {
    key = theKey;
    LocalizeNow();
}

void LocalizedString::Start() {
    auto* label = gameObject->GetComponent<engine::Text>();
    if (!label) {
        engine::Log::Warning("LocalizedString has no text component for :" + gameObject->name);
        enabled = false;
        return;
    }
    if (label->text != shownText) key = label->text;
    label->text.clear();
    renderedOnce = false; // a copy of a rendered label renders afresh
}

void LocalizedString::Update() {
    Refresh();
}

void LocalizedString::Refresh() {
    // A window can call this before the first Update, and the key must be taken from the label
    // before anything is rendered into it.
    if (!started) {
        started = true;
        Start();
    }
    const Player* player = Player::player;
    if (!enabled || !player) return;
    if (renderedOnce && player->lang == langID) return;
    renderedOnce = true;
    langID = player->lang;
    Typefaces::Follow(langID ? &*langID : nullptr);
    LocalizeNow();
}

} // namespace game
