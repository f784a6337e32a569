#pragma once

#include "game/windows/PopWindow.h"
#include "game/windows/WindowSlot.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class InputField;
} // namespace engine

namespace game {

// The name window: the player types a name and accepts it with Yes or OK (Enter too), or
// cancels with No. A name of blanks only is refused and the field keeps the focus.
class NewGame : public WindowSlot<NewGame, PopWindow> {
public:
    using NameAction = std::function<void(const std::string&)>;

    // showCancel: Yes and No, else a single OK.
    void Show(bool showCancel, NameAction ok, std::function<void()> cancel = {});

    // Read by the state dump.
    const engine::InputField* Input() const { return input; }
    const engine::Button* Yes() const { return byes; }
    const engine::Button* No() const { return bno; }
    const engine::Button* Ok() const { return bok; }

    void Start() override;
    template <class Visit> void VisitReferences(Visit& visit) { visit(byes, bno, bok, input); }

private:
    void Accept();
    void Cancel();
    void Finish();

    engine::Button* byes = nullptr;
    engine::Button* bno = nullptr;
    engine::Button* bok = nullptr;
    engine::InputField* input = nullptr;
    NameAction fnc;
};

} // namespace game
