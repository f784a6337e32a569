#pragma once

#include "game/windows/Window.h"
#include "game/windows/WindowSlot.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
class Toggle;
} // namespace engine

namespace game {

// The profile's options: language, difficulty, the picture on painted cells and the colour
// symbols. Each array is indexed by the value it stands for. The choices apply at once; Cancel
// takes back the cover, the difficulty and the symbols, but a chosen language stays.
class Options : public WindowSlot<Options, Window> {
public:
    using Action = std::function<void()>;

    engine::Button* ok = nullptr;
    engine::Button* cancel = nullptr;
    engine::Text* message = nullptr; // the description of the chosen difficulty
    std::vector<engine::Button*> covers;
    std::vector<engine::GameObject*> selection;
    std::vector<engine::Button*> langIcons;
    std::vector<engine::GameObject*> langSelection;
    std::vector<engine::Button*> checkbox;
    std::vector<engine::GameObject*> checkers;
    engine::Toggle* colorSymbols = nullptr; // a symbol for every colour

    // action, when given, runs on OK before the window closes.
    void Show(Action action = {});
    static int LangToID(const std::string& lang);
    static std::string IDToLang(int id);
    // Every language is always offered.
    void HideLanguageOptions() {}

    void Start() override;
    void Update() override;
    template <class Visit> void VisitReferences(Visit& visit) {
        visit(ok, cancel, message, colorSymbols, covers, langIcons, checkbox, selection,
              langSelection, checkers);
    }

private:
    void OK();
    void Cancel();
    void ShowMarks();
    void ShowDescription();

    int32_t cover = 0;
    int32_t hard = 0;
    bool symbols = false;
};

} // namespace game
