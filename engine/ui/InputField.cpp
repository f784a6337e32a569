#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Control characters and malformed bytes are not text.
bool IsText(uint32_t c) {
    return c >= 0x20 && c != 0x7F && c != Utf8::kReplacement;
}
} // namespace

void InputField::SetText(const std::string& value) {
    text = value;
    Notify(valueChanged);
}

void InputField::Notify(const std::vector<Handler>& handlers) {
    // A handler may add listeners to this field, which can reallocate the vector being walked, so
    // a copy is called.
    const auto calling = handlers;
    for (const auto& h : calling)
        h(text);
}

void InputField::Type(const std::string& typed) {
    if (!focused) return;
    // Only a string that is exactly one of these counts as a key; within longer text IsText drops
    // the same characters.
    if (typed == "\n" || typed == "\b") {
        if (!composition.empty()) return; // the input method's keys while it composes
        if (typed == "\n") {
            EventSystem::SetFocus(nullptr);
            Notify(submit);
            return;
        }
        if (text.empty()) return;
        Utf8::EraseLast(text);
        Notify(valueChanged);
        return;
    }
    // Committed text ends the composition it came from.
    composition.clear();
    compositionCaret = 0;
    for (size_t i = 0; i < typed.size();) {
        const Utf8::Character c = Utf8::At(typed, i);
        // Counted again for each character, so long input is cut at the limit: with a limit of 5
        // and "abc" present, "defg" adds only "de".
        if (characterLimit > 0 && Utf8::Count(text) >= static_cast<size_t>(characterLimit)) break;
        if (IsText(c.codePoint)) text.append(typed, i, c.length);
        i += c.length;
    }
    Notify(valueChanged);
}

void InputField::Compose(const std::string& composing, int cursor) {
    if (!focused) return;
    composition.clear();
    compositionCaret = 0;
    int characters = 0;
    for (size_t i = 0; i < composing.size();) {
        const Utf8::Character c = Utf8::At(composing, i);
        if (IsText(c.codePoint)) {
            composition.append(composing, i, c.length);
            // Turns a cursor in characters into a byte offset: with two three-byte characters and
            // cursor 1, the caret stays at byte 3. Dropped characters do not count, and a cursor
            // past the end leaves the caret at the end.
            if (characters++ < cursor) compositionCaret = composition.size();
        }
        i += c.length;
    }
}

void InputField::SetFocused(bool focus) {
    // Repeating the current state changes nothing, so the endEdit handlers run once for each loss
    // of focus.
    if (focused == focus) return;
    focused = focus;
    composition.clear();
    compositionCaret = 0;
    if (focus) {
        StartSystemInput();
    } else {
        Platform::StopTextInput();
        Notify(endEdit);
    }
}

void InputField::StartSystemInput() const {
    const Renderer* renderer = Renderer::Current();
    if (!renderer || !gameObject) {
        Platform::StartTextInput(0, 0, 0, 0);
        return;
    }
    const Vector2 size = gameObject->Size();
    const Vector2 pivot = gameObject->rect ? gameObject->rect->pivot : Vector2{0.5f, 0.5f};
    const Affine toRoot = gameObject->LocalToRoot();
    // Local points are measured from the pivot: a 200 by 40 field with a centred pivot has corners
    // (-100, -20) and (100, 20).
    const Vector2 a = renderer->UnitsToPixels(toRoot.Apply({-pivot.x * size.x, -pivot.y * size.y}));
    const Vector2 b =
        renderer->UnitsToPixels(toRoot.Apply({(1 - pivot.x) * size.x, (1 - pivot.y) * size.y}));
    Platform::StartTextInput(
        static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y)),
        static_cast<int>(std::fabs(b.x - a.x)), static_cast<int>(std::fabs(b.y - a.y)));
}

void InputField::OnPointerDown(const PointerEvent&) {
    EventSystem::SetFocus(this);
}

void InputField::Update() {
    if (textComponent) {
        const bool caretOn = focused && std::fmod(Time::time, 1.0f) < 0.5f;
        // What a player typed is shown as typed, tags and all.
        textComponent->richText = false;
        const std::string caret = caretOn ? "|" : "";
        textComponent->text = text + composition.substr(0, compositionCaret) + caret +
                              composition.substr(compositionCaret);
        textComponent->underlineFrom = text.size();
        // The caret inside a composition breaks no underline; after it, it is not underlined.
        const bool caretInside = compositionCaret < composition.size();
        // The underline is in bytes of the joined string: 3 bytes of text and 6 of composition
        // with the caret inside give 3 to 10, or 3 to 9 while the caret is blinked off.
        textComponent->underlineTo =
            text.size() + composition.size() + (caretInside ? caret.size() : 0);
    }
    if (placeholder)
        placeholder->gameObject->SetActive(text.empty() && composition.empty() && !focused);
}

} // namespace engine
