#pragma once

#include <optional>
#include <string>

namespace app {

// The browser build is played on phones; the desktop build on a desktop.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kDefaultVariant = "phone";
#else
inline constexpr const char* kDefaultVariant = "desktop";
#endif

// The most frames a run or a script line asks for: a year at 60 frames a second.
inline constexpr long maxFrames = 2147483647;

// The command line of the program.
struct ProgramOptions {
    bool headless = false;
    int width = 0; // 0: a window of the variant's shape that fits the display; headless 720x1280
    int height = 0;
    std::string dataDir;
    std::string script;
    std::string assetsDir;
    float fixedDt = 0; // 0: measured frame time in a window, 1/60 s headless
    long frames = -1;  // -1: run until the window closes (headless: 1)
    std::string screenshot;
    std::string dump;
    std::string frameTimes; // a window's drawn frames, when and how long, written at exit
    std::string screen = "boot";
    std::string lang;    // system language as an ISO 639-1 code, for testing
    long long seed = -1; // seeds the game's random numbers (coins, hints) when not negative
    std::string variant = kDefaultVariant; // "phone" or "desktop": start-up and menu buttons
    bool splash = true;                    // the splash pictures over the first screen
    bool splashShown = false;              // a browser page shows the first picture while it loads
    std::string cheatName = "M O P L U N"; // a new profile of this name starts rich
    std::string importPicture;             // a picture to make a puzzle of and open on the board
};

// Parses the arguments; prints help or the error and returns the exit status when the program
// should not run (2 for a flag that cannot be taken as it stands).
std::optional<int> ParseOptions(int argc, char** argv, ProgramOptions& options);

} // namespace app
