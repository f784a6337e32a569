#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Text;

// A one-line text entry: a press focuses it, typed text goes in, Enter or a press elsewhere
// ends the edit. Shows its placeholder while empty. While it has the focus the system's text
// input is on, and the text an input method is composing (Japanese, Chinese, ...) shows
// underlined after the typed text, with the caret where the method has its cursor, until the
// method commits it.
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
    const std::string& Composition() const { return composition; }

    // Typed input: UTF-8 text, "\b" erases the last character, "\n" ends the edit. While a
    // composition is open those two keys belong to the input method.
    void Type(const std::string& typed);
    // The input method's composition so far (empty: none); cursor in characters of it.
    void Compose(const std::string& composing, int cursor);
    void SetFocused(bool focus);

    bool WantsPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void Update() override;
    template <class Visit> void VisitReferences(Visit& visit) { visit(textComponent, placeholder); }

private:
    void Notify(const std::vector<Handler>& handlers);
    void StartSystemInput() const;
    std::vector<Handler> valueChanged;
    std::vector<Handler> endEdit;
    std::vector<Handler> submit;
    bool focused = false;
    std::string composition;
    size_t compositionCaret = 0; // byte of the composition the caret stands before
};

} // namespace engine
