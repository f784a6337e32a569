#include "game/windows/DidYouKnow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void DidYouKnow::Start() {
    TakeSlot();
    HideWindow();
}

void DidYouKnow::Show(const std::string& t) {
    text->text = t;
    ShowWindow();
    // Show may run many times; without this, listeners would pile up and one click would close the
    // window repeatedly.
    ok->RemoveAllListeners();
    ok->AddListener([this] { OK(); });
    StartBackdropFade();
}

void DidYouKnow::OK() {
    CloseAndResume();
}

} // namespace game
