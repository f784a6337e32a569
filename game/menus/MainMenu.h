#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

// The desktop main menu: greets the active profile, starts the game, opens the desktop options
// and the profile window, and asks before quitting. It gives a profile its first start.
class MainMenu : public engine::Cloneable<MainMenu> {
public:
    // The name that gives a new profile a large stock of coins on its first start; none: never.
    static inline std::string cheatName;

    // Read by the state dump.
    const engine::Text* WelcomeLabel() const { return profile; }

    // The Play button: the selected profile's game on the board.
    void Play();

    void Start() override;
    void Update() override;
    template <class Visit> void VisitReferences(Visit& visit) { visit(profile); }

private:
    // Makes the record hold the selected slot's profile, unless it does already.
    void HoldSelectedProfile();
    static void AskToQuit();

    engine::Text* profile = nullptr; // the welcome label
    int prevProfile = -2;            // the slot the label was last filled for
};

} // namespace game
