#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectMap.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace engine {
namespace {
size_t CharacterCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
void EraseLastCharacter(std::string& s) {
    while (!s.empty()) {
        const unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}
} // namespace

void InputField::RemapReferences(const ObjectMap& map) {
    map.RemapInPlace(textComponent);
    map.RemapInPlace(placeholder);
}

void InputField::SetText(const std::string& value) {
    text = value;
    Notify(valueChanged);
}

void InputField::Notify(const std::vector<Handler>& handlers) {
    const auto calling = handlers;
    for (const auto& h : calling)
        h(text);
}

void InputField::Type(const std::string& typed) {
    if (!focused) return;
    if (typed == "\n") {
        EventSystem::SetFocus(nullptr);
        Notify(submit);
        return;
    }
    if (typed == "\b") {
        if (text.empty()) return;
        EraseLastCharacter(text);
        Notify(valueChanged);
        return;
    }
    for (size_t i = 0; i < typed.size();) {
        size_t len = 1;
        while (i + len < typed.size() &&
               (static_cast<unsigned char>(typed[i + len]) & 0xC0) == 0x80)
            ++len;
        if (characterLimit > 0 && CharacterCount(text) >= static_cast<size_t>(characterLimit))
            break;
        if (static_cast<unsigned char>(typed[i]) >= 0x20) text += typed.substr(i, len);
        i += len;
    }
    Notify(valueChanged);
}

void InputField::SetFocused(bool focus) {
    if (focused == focus) return;
    focused = focus;
    if (!focus) Notify(endEdit);
}

void InputField::OnPointerDown(const PointerEvent&) {
    EventSystem::SetFocus(this);
}

void InputField::Update() {
    const bool caretOn = focused && std::fmod(Time::time, 1.0f) < 0.5f;
    if (textComponent) textComponent->text = caretOn ? text + "|" : text;
    if (placeholder) placeholder->gameObject->SetActive(text.empty() && !focused);
}

} // namespace engine
