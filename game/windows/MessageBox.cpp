#include "game/windows/MessageBox.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/LocalizedString.h"
#include "game/profile/Player.h"
#include "game/windows/PlayerNotice.h"
#include "game/windows/QuitQuestion.h"

namespace game {

namespace {
// A caption that carries a localised label keeps the key, so it follows a change of language.
void SetCaption(engine::Text& caption, const std::string& key) {
    if (auto* localized = caption.gameObject->GetComponent<LocalizedString>())
        localized->UpdateFromKey(key);
    else
        caption.text = LocalizedString::Localize(key, false);
}
} // namespace

void MessageBox::Start() {
    okDefaultPosition = ok->gameObject->localPosition;
    // Halfway between the two buttons, for a box without cancel: OK at x = -100 and cancel at x =
    // 100 would give 0.
    okCenterPosition = (okDefaultPosition + cancel->gameObject->localPosition) * 0.5f;
    TakeSlot();
    Player::quitQuestion = QuitQuestion::Ask;
    Player::tellPlayer = PlayerNotice::Tell;
    HideWindow();
}

void MessageBox::Show(const std::string& text, bool showCancel, Action okAction,
                      Action cancelAction) {
    Open(text, showCancel, okAction, cancelAction);
}

void MessageBox::Show(const std::string& ttext, Action action, const std::string& tok,
                      const std::string& tcancel, bool showCancel) {
    SetCaption(*okText, tok);
    SetCaption(*cancelText, tcancel);
    Open(ttext, showCancel, action, {});
}

void MessageBox::OK() {
    CloseAndResume();
}

void MessageBox::Open(const std::string& textKey, bool showCancel, const Action& okAction,
                      const Action& cancelAction) {
    ShowWindow();
    // Drops the previous caller's actions, which would otherwise run again on this message's
    // click.
    ok->RemoveAllListeners();
    // Calling an empty std::function throws, so an omitted action is not added.
    if (okAction) ok->AddListener(okAction);
    ok->AddListener([this] { OK(); });
    cancel->RemoveAllListeners();
    cancel->AddListener([this] { OK(); });
    // Added after the closing listener, whereas the OK action is added before it.
    if (cancelAction) cancel->AddListener(cancelAction);
    message->text = LocalizedString::Localize(textKey, false);
    if (Player::player) Player::player->pause = true;
    cancel->gameObject->SetActive(showCancel);
    // Set on every opening, because the previous message may have left the button in the other
    // place.
    ok->gameObject->localPosition = showCancel ? okDefaultPosition : okCenterPosition;
    StartBackdropFade();
}

} // namespace game
