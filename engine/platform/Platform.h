#pragma once

#include <map>
#include <string>

namespace engine {

class Window;

// What the game asks of the operating system.
class Platform {
public:
    // A run without a window (tests, pictures) opens nothing outside the program.
    static void SetHeadless(bool headless);
    static bool Headless();
    // The window that full screen applies to (null: none).
    static void SetWindow(Window* window);
    static void SetFullscreen(bool fullscreen);
    static bool Fullscreen();

    // The system language as an ISO 639-1 code ("en", "ja", "zh", "pt", ...).
    static std::string SystemLanguage();
    static void SetSystemLanguageOverride(const std::string& code); // tests and --lang
    static std::string AppVersion();
    // Opens a web page for the player, in a browser build in a tab of its own.
    static void OpenUrl(const std::string& url);
    // Lets the player choose a picture in the platform's own chooser (a browser's); the file
    // arrives as a dropped one. False where there is no chooser (a desktop, where a picture is
    // dropped on the window).
    static bool ChoosePicture();
    // The address OpenUrl opens: an address without a scheme names a page shipped with the
    // game, among its supplied files (in a browser, beside the game's page).
    static std::string PageAddress(const std::string& url);
    static void Quit();
    static bool QuitRequested();
    static void ClearQuit();
    static void SetTargetFrameRate(int fps);
    static int TargetFrameRate();
    static void ResetCursor(); // the system's own pointer cursor
    // The system's text input (an on-screen keyboard, an input method) is on only while a
    // field takes typing. The area (drawing pixels, origin top-left) is where the typed text
    // shows, so that an input method puts its candidate list beside it.
    static void StartTextInput(int x, int y, int width, int height);
    static void StopTextInput();
};

// Usage statistics: named events appended as JSON lines to a file in the data folder. Nothing
// leaves the device.
class UsageStats {
public:
    static void Event(const std::string& name,
                      const std::map<std::string, std::string>& values = {});
    static std::string FilePath();
};

} // namespace engine
