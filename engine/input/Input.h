#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {

// Input as the frame sees it. Platform events and the script driver both queue raw input here;
// the frame loop turns it into state and routed pointer events.
class Input {
public:
    // TextComposing: the text an input method is composing, not yet typed (empty: none);
    // `cursor` is the character of it the method's cursor stands before.
    // Cancel: the press in progress is no press any more (a second finger landed); Pinch: two
    // fingers moved, `pixels` their middle; KeyDown, KeyUp: a key held, named in `text`.
    enum class RawKind {
        Down,
        Move,
        Up,
        Escape,
        TextTyped,
        Wheel,
        TextComposing,
        Cancel,
        Pinch,
        KeyDown,
        KeyUp,
        FileDropped
    };
    struct Raw {
        RawKind kind = RawKind::Move;
        Vector2 pixels;
        int button = 0; // 0 primary, 1 secondary, 2 middle
        std::string text;
        float wheel = 0; // notches turned, positive away from the user
        int cursor = 0;
        float scale = 1;   // a pinch: how much the fingers' distance grew
        Vector2 pan{0, 0}; // a pinch: how far the fingers' middle moved, in pixels
        std::string name = {};
    };
    struct DroppedFile {
        std::string path;
        std::string name;
    };

    static void Queue(const Raw& raw);
    static void QueuePointer(RawKind kind, Vector2 pixels, int button = 0);
    static void QueueEscape();
    static void QueueText(const std::string& text);
    static void QueueWheel(Vector2 pixels, float notches);
    static void QueueComposition(const std::string& text, int cursor);
    static void QueueKey(const std::string& key, bool down);
    static void QueueFileDrop(const std::string& path, const std::string& name);
    static std::vector<Raw> TakeQueued();

    static void BeginFrame(); // clears the per-frame flags
    static void Apply(const Raw& raw, Vector2 units);

    static bool GetMouseButton(int button);     // held now
    static bool GetMouseButtonDown(int button); // pressed in this frame
    static bool GetMouseButtonUp(int button);   // released in this frame
    static bool EscapePressed();
    static bool AnyKeyPressed();                 // Escape or typed text in this frame
    static Vector2 PointerPosition();            // root units
    static bool KeyHeld(const std::string& key); // "space"
    // The files given since the last call, oldest first; they wait for a taker across frames
    // and screens.
    static std::vector<DroppedFile> TakeDroppedFiles();
    static bool HasDroppedFiles();
    static void Reset();
};

} // namespace engine
