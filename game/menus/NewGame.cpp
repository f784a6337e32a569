#include "game/menus/NewGame.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/audio/AudioManager.h"

#include <algorithm>

namespace game {

namespace {

template <typename Control> Control* Child(engine::GameObject& window, const char* name) {
    engine::GameObject* object = window.Find(name);
    return object ? object->GetComponent<Control>() : nullptr;
}

} // namespace

void NewGame::Start() {
    TakeSlot();
    HideWindow();
    byes = Child<engine::Button>(*gameObject, "msgboxyes");
    bno = Child<engine::Button>(*gameObject, "msgboxno");
    bok = Child<engine::Button>(*gameObject, "msgboxok");
    input = Child<engine::InputField>(*gameObject, "InputField");
    // Added once and never removed. Between two shows fnc is null, so Accept does nothing but
    // focus the field.
    if (input) input->AddSubmitListener([this](const std::string&) { Accept(); });
}

void NewGame::Show(bool showCancel, NameAction ok, std::function<void()> cancel) {
    ShowWindow();
    if (input) {
        input->SetText("");
        engine::EventSystem::SetFocus(input);
    }
    PopOpen();
    // Both buttons accept; showCancel decides below which of them is visible.
    for (engine::Button* accept : {byes, bok})
        if (accept) accept->AddListener([this] { Accept(); });
    if (bno) bno->AddListener([this] { Cancel(); });
    if (bno) bno->gameObject->SetActive(showCancel);
    if (byes) byes->gameObject->SetActive(showCancel);
    if (bok) bok->gameObject->SetActive(!showCancel);
    fnc = std::move(ok);
    if (cancel && bno) bno->AddListener(std::move(cancel));
}

void NewGame::Accept() {
    const std::string typed = input ? input->text : std::string();
    // Blanks are removed only for the test: " Ann " is passed on as typed, while "   " is refused.
    std::string blanksRemoved = typed;
    std::erase(blanksRemoved, ' ');
    if (!fnc || blanksRemoved.empty()) {
        if (input) engine::EventSystem::SetFocus(input);
        return;
    }
    AudioManager::Sfx("btn");
    // Runs a copy, so the callable stays alive even if fnc is assigned during the call.
    const NameAction action = fnc;
    action(typed);
    Finish();
}

void NewGame::Cancel() {
    AudioManager::Sfx("btn");
    Finish();
}

void NewGame::Finish() {
    close = true;
    for (engine::Button* b : {byes, bno, bok})
        if (b) b->RemoveAllListeners();
    fnc = nullptr;
}

} // namespace game
