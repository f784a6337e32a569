#pragma once

#include "engine/core/Math.h"
#include "game/windows/Window.h"
#include "game/windows/WindowSlot.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

// The general message box: a text with an OK button and an optional cancel button. It pauses
// the game while open; either button closes it.
class MessageBox : public WindowSlot<MessageBox, Window> {
public:
    using Action = std::function<void()>;

    engine::Button* ok = nullptr;
    engine::Button* cancel = nullptr;
    engine::Text* okText = nullptr;
    engine::Text* cancelText = nullptr;
    engine::Text* message = nullptr;
    engine::Vector2 okDefaultPosition;
    engine::Vector2 okCenterPosition;

    // The message by its text key; the button captions stay as they are.
    void Show(const std::string& text, bool showCancel, Action okAction = {},
              Action cancelAction = {});
    // The message and both captions by their text keys.
    void Show(const std::string& ttext, Action action, const std::string& tok,
              const std::string& tcancel, bool showCancel);
    void OK();

    void Start() override;
    template <class Visit> void VisitReferences(Visit& visit) {
        visit(ok, cancel, okText, cancelText, message);
    }

private:
    void Open(const std::string& textKey, bool showCancel, const Action& okAction,
              const Action& cancelAction);
};

} // namespace game
