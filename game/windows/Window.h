#pragma once

#include "engine/core/Component.h"

// What every modal window shares. The window's root object is a full-screen backdrop image
// that takes the presses meant for what lies behind it; the controls are its children.
class Window : public engine::Component {
public:
    bool IsShown() const;

protected:
    void ShowWindow();
    void HideWindow();
    // The closing operation: the click sound, the game runs again, the window goes.
    void CloseAndResume();
    // Darkens the backdrop from clear over about a second; a new fade replaces a running one.
    void StartBackdropFade();
};
