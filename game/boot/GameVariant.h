#pragma once

namespace game {

// Which start-up and which menu buttons the program shows. The phone variant boots into the game
// and keeps the desktop-only buttons hidden; the desktop variant boots into the main menu, where
// the profiles live.
enum class Variant { Phone, Desktop };

struct GameVariant {
    static inline Variant current = Variant::Desktop;

    static bool IsDesktop() { return current == Variant::Desktop; }
};

} // namespace game
