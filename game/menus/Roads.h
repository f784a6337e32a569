#pragma once

namespace engine {
class Component;
}

namespace game {

class Pavlon;

// Every change of screen and of the level browser's state, one named function each, so that
// the road from one to the other reads here and nowhere else.
//
// The browser lies over the board on the "game" screen and is in front while `Player.menu` is
// set; only these functions set or clear it. Its followers read it through BrowserInFront()
// every frame: the board slides out and stops its clock, the bar slides and fades away, the
// board's zoom is off, and the browser fades in, lists the volumes and levels anew after a
// change (a win sets `Player.levelComplete`) and shows the tile of the level in progress.
//
// A change of screen darkens the screen with the fader and loads the new one a second later,
// from a timed sequence on the component `from`: one that is destroyed before then stays put.
namespace Roads {

bool BrowserInFront();

// The browser comes to the front; on the start screens it is what the "game" screen opens on.
void ShowBrowser();
// The browser goes; the level on the board slides back in (on the main menu: Play opens on it).
void ShowBoard();
// A level chosen in the browser, or a picture just made a puzzle: the board slides out, builds
// it from scratch and slides in.
void OpenLevel(Pavlon& board, int vol, int lvl);
// A level is left for the browser. The first return from a level other than the very first
// asks the profile, once, to rate the game.
void LevelToBrowser(int vol, int lvl);
// The win display's continue button: to the browser once the profile has seen it, otherwise to
// the start screen with the menu's music.
void ContinueAfterWin(engine::Component& from, int vol, int lvl);
// The bar's back button: to the browser once the profile has seen it, else to the start screen.
void BackFromLevel(engine::Component& from);

// The first screen after the boot screen, at once: the main menu on a desktop, else the game.
void LeaveBoot();
// The mobile start screen ("menu_mobile"), with the menu's music when `menuMusic` is set.
void ToStartScreen(engine::Component& from, bool menuMusic);
// The desktop main menu ("menu").
void ToMainMenu(engine::Component& from);
// The "game" screen: the board with its bar and the browser, as `Player.menu` has it.
void ToGame(engine::Component& from);

} // namespace Roads

} // namespace game
