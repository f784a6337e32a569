#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Text;

// A one-line text entry: a press focuses it, typed text goes in, Enter or a press elsewhere
// ends the edit. Shows its placeholder while empty.
class InputField : public Cloneable<InputField> {
public:
    using Handler = std::function<void(const std::string&)>;

    std::string text;
    int characterLimit = 0; // 0: no limit; counted in characters, not bytes
    Text* textComponent = nullptr;
    Text* placeholder = nullptr;

    void AddValueChangedListener(Handler h) { valueChanged.push_back(std::move(h)); }
    void AddEndEditListener(Handler h) { endEdit.push_back(std::move(h)); }
    // Enter: the edit ends and the text is handed in.
    void AddSubmitListener(Handler h) { submit.push_back(std::move(h)); }
    void SetText(const std::string& value);
    bool IsFocused() const { return focused; }

    // Typed input: UTF-8 text, "\b" erases the last character, "\n" ends the edit.
    void Type(const std::string& typed);
    void SetFocused(bool focus);

    bool WantsPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void Update() override;
    void RemapReferences(const ObjectMap& map) override;

private:
    void Notify(const std::vector<Handler>& handlers);
    std::vector<Handler> valueChanged;
    std::vector<Handler> endEdit;
    std::vector<Handler> submit;
    bool focused = false;
};

} // namespace engine
