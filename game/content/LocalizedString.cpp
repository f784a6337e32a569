#include "game/content/LocalizedString.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/content/Data.h"
#include "game/content/Localization.h"
#include "game/profile/Player.h"

std::string LocalizedString::Localize(std::string_view key, bool returnEmpty) {
    const std::string* code =
        Player::player && Player::player->lang ? &*Player::player->lang : nullptr;
    return LocalizeIn(Data::lang(), key, code, returnEmpty);
}

void LocalizedString::LocalizeNow() {
    keyGiven = true;
    auto* label = gameObject->GetComponent<engine::Text>();
    if (!label) return;
    std::string text = Localize(key, false);
    label->text = text.empty() ? key : std::move(text);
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
    if (!keyGiven) key = label->text;
    label->text.clear();
}

void LocalizedString::Update() {
    const Player* player = Player::player;
    if (!player) return;
    if (rendered && player->lang == langID) return;
    rendered = true;
    langID = player->lang;
    LocalizeNow();
}
