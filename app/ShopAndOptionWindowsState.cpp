#include "app/ShopAndOptionWindowsState.h"

#include "app/DumpValues.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/windows/Bank.h"
#include "game/windows/HintShop.h"
#include "game/windows/Options.h"
#include "game/windows/OptionsPC.h"
#include "game/windows/OutOfLives.h"
#include "game/windows/UndoShop.h"

#include <string>
#include <vector>

using namespace game;

namespace app {

namespace ShopAndOptionWindowsState {
namespace {
using nlohmann::json;

// The texts drawn on an object and its children, in drawing order.
json TextsOn(const engine::GameObject* object) {
    // A null object yields an empty array, so the key keeps its type whether or not the control
    // exists.
    json texts = json::array();
    if (!object) return texts;
    std::vector<engine::Text*> labels;
    object->GetComponentsInChildren(labels, true);
    for (const engine::Text* label : labels)
        texts.push_back(label->text);
    return texts;
}

// A missing button becomes a null object here, which the overload above turns into an empty array.
json TextsOn(const engine::Button* button) {
    return TextsOn(button ? button->gameObject : nullptr);
}

// Gives null for a missing window, so the result can go straight to TextsOn or SliderValue, which
// both accept null.
const engine::GameObject* Child(const engine::Component* window, const char* name) {
    return window ? window->gameObject->Find(name) : nullptr;
}

// Whether the window is open, and how dark its backdrop has faded.
json Shown(const Window* window) {
    // The backdrop is the Image on the window's own object. Without one the value is null, which
    // differs from a backdrop faded to 0.
    const engine::Image* backdrop =
        window ? window->gameObject->GetComponent<engine::Image>() : nullptr;
    return {{"shown", window && window->IsShown()},
            {"backdrop", backdrop ? json(backdrop->color.a) : json(nullptr)}};
}

json PackShopState(const PackShop* shop) {
    json state = Shown(shop);
    state["close"] = TextsOn(shop ? shop->close : nullptr);
    // An array of arrays: one list of texts for each offer, in the order of shop->buy.
    state["buy"] = json::array();
    if (shop)
        for (const engine::Button* offer : shop->buy)
            state["buy"].push_back(TextsOn(offer));
    return state;
}

json OutOfLivesState(const OutOfLives* revive) {
    json state = Shown(revive);
    state["message"] = TextsOn(Child(revive, "message"));
    state["restart"] = TextsOn(revive ? revive->restart : nullptr);
    state["buy"] = TextsOn(revive ? revive->buy : nullptr);
    return state;
}

json BankState(const Bank* bank) {
    json state = Shown(bank);
    // Null means there is no label, while an empty string means the label is blank.
    state["held"] = bank && bank->held ? json(bank->held->text) : json(nullptr);
    state["shortage"] = bank && bank->shortage && bank->shortage->ActiveSelf();
    state["close"] = TextsOn(bank ? bank->close : nullptr);
    return state;
}

// The index of the one mark shown, or null.
json ShownMark(const std::vector<engine::GameObject*>& marks) {
    // The first active mark wins: with marks 0 and 1 off and mark 2 on, the result is 2. The
    // entries must not be null.
    for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i]->ActiveSelf()) return i;
    return nullptr;
}

json ButtonTexts(const std::vector<engine::Button*>& buttons) {
    // Entry i belongs to button i, since a null button still adds an empty array.
    json texts = json::array();
    for (const engine::Button* button : buttons)
        texts.push_back(TextsOn(button));
    return texts;
}

json ToggleOn(const engine::Toggle* toggle) {
    return toggle ? json(toggle->isOn) : json(nullptr);
}

json OptionsState(const Options* options) {
    json state = Shown(options);
    if (!options) return state;
    state["message"] = DumpValues::TextOf(options->message);
    state["selection"] = ShownMark(options->selection);
    state["langSelection"] = ShownMark(options->langSelection);
    state["checkers"] = ShownMark(options->checkers);
    state["langIcons"] = ButtonTexts(options->langIcons);
    state["checkbox"] = ButtonTexts(options->checkbox);
    state["colorSymbols"] = ToggleOn(options->colorSymbols);
    state["texts"] = TextsOn(options->gameObject);
    return state;
}

json SliderValue(const engine::GameObject* object) {
    const auto* slider = object ? object->GetComponent<engine::Slider>() : nullptr;
    // Null stands for no slider, so it can't be mistaken for a slider set to 0.
    return slider ? json(slider->Value()) : json(nullptr);
}

json OptionsPCState(const OptionsPC* options) {
    json state = Shown(options);
    state["soundvolume"] = SliderValue(Child(options, "soundvolume"));
    state["musicvolume"] = SliderValue(Child(options, "musicvolume"));
    const engine::GameObject* symbols = Child(options, "colorsymbols");
    state["colorsymbols"] = ToggleOn(symbols ? symbols->GetComponent<engine::Toggle>() : nullptr);
    state["texts"] = TextsOn(options ? options->gameObject : nullptr);
    return state;
}
} // namespace

// Assigns by key, so entries the caller has already put in windows under other names stay.
void AddTo(json& windows) {
    windows["HintShop"] = PackShopState(HintShop::wnd);
    windows["UndoShop"] = PackShopState(UndoShop::wnd);
    windows["OutOfLives"] = OutOfLivesState(OutOfLives::wnd);
    windows["Bank"] = BankState(Bank::wnd);
    windows["Options"] = OptionsState(Options::wnd);
    windows["OptionsPC"] = OptionsPCState(OptionsPC::wnd);
}
} // namespace ShopAndOptionWindowsState

} // namespace app
