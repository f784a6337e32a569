/*
 * Shows a notice in the shared message box unless the box is absent or busy, and reports which.
 */
#include "game/windows/PlayerNotice.h"

#include "game/windows/MessageBox.h"

namespace game {

namespace PlayerNotice {

bool Tell(const std::string& text) {
    if (!MessageBox::wnd || MessageBox::wnd->IsShown()) return false;
    MessageBox::wnd->Show(text, {}, "ok", "cancel", false);
    return true;
}

} // namespace PlayerNotice

} // namespace game
