#pragma once

#include "engine/core/Component.h"

namespace game {

// What every modal window shares. The window's root object is a full-screen backdrop image
// that takes the presses meant for what lies behind it; the controls are its children.
class Window : public engine::Component {
public:
    bool IsShown() const;
    // A window that holds the game paused for as long as it is open, also under a window
    // opened and closed on top of it.
    virtual bool HoldsPause() const { return false; }

    void Update() override;
    // A window that goes with its screen while shown takes its pause with it: the next screen
    // opens with none of its windows shown.
    void OnDestroy() override;

protected:
    void ShowWindow();
    void HideWindow();
    // The closing operation: the click sound, the window goes, and the game runs again unless
    // a window that holds the pause is still open beneath.
    void CloseAndResume();
    // Darkens the backdrop from clear over about a second; a new fade replaces a running one.
    void StartBackdropFade();

private:
    static bool AnotherHoldsThePause();
};

} // namespace game
