#pragma once

namespace game {

// The question asked on the Escape (Back) key while the game is not paused: the message box
// "quitgame" with OK and Cancel; OK quits the program, Cancel only closes the box.
namespace QuitQuestion {

void Ask();

} // namespace QuitQuestion

} // namespace game
