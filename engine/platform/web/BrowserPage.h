#pragma once

#include <string>

namespace engine {

// The web page around the browser build: what the page tells the game (hidden, Back, a file
// that arrived) and what the game tells the page (first frame, frame times, saved data, quit).
// The page's side is web/loader.js.
namespace BrowserPage {

// Listens to the page; from then on every change of the data folder is copied to the
// browser's lasting storage.
void Attach();
// After each frame run: its cost in milliseconds; the first one takes the loading bar away.
void FrameRan(double milliseconds);
// The game quit: the page goes back to where the player came from.
void Leave();
// Opens an address in a new tab, which gets no hold on this page; a relative one is found
// beside the page.
void OpenInNewTab(const std::string& url);

} // namespace BrowserPage

} // namespace engine
