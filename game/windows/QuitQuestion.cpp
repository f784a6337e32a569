/*
 * Asks through the shared message box whether to quit; without a box nothing happens.
 */
#include "game/windows/QuitQuestion.h"

#include "engine/platform/Platform.h"
#include "game/windows/MessageBox.h"

namespace game {

namespace QuitQuestion {

void Ask() {
    if (!MessageBox::wnd) return;
    MessageBox::wnd->Show(
        "quitgame", [] { engine::Platform::Quit(); }, "ok", "cancel", true);
}

} // namespace QuitQuestion

} // namespace game
