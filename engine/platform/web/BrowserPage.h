#pragma once

#include <string>

namespace engine {

// The web page around the browser build: what the page tells the game (hidden, Back, files to
// come, a file that arrived or will not) and what the game tells the page (first frame, frame
// times, a file wanted now, saved data, quit). The page's side is web/loader.js.
namespace BrowserPage {

// Listens to the page; from then on every change of the data folder is copied to the
// browser's lasting storage, and every file on its way that the game wants is asked for.
void Attach();
// The page made the canvas's WebGL context to keep what is drawn from one frame to the next.
bool CanvasKeepsFrames();
// A frame is wanted now: a loop asleep while nothing moved runs again (BrowserLoop.cpp).
void Wake();
// After each frame run: its cost in milliseconds; the first one takes the loading bar away.
void FrameRan(double milliseconds);
// The game quit: the page goes back to where the player came from.
void Leave();
// Opens the page's picture chooser; a chosen file arrives as a dropped one.
void ChoosePicture();
// Opens an address in a new tab, which gets no hold on this page; a relative one is found
// beside the page.
void OpenInNewTab(const std::string& url);

} // namespace BrowserPage

} // namespace engine
