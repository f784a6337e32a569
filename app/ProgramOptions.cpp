#include "app/ProgramOptions.h"

#include <CLI/CLI.hpp>
#include <cstdio>

std::optional<int> ParseOptions(int argc, char** argv, ProgramOptions& options) {
    CLI::App app{"Huegrid, a colour picture-logic puzzle game"};
    std::string size;
    app.add_flag("--headless", options.headless,
                 "Run without a window; draws into an off-screen surface");
    app.add_option(
        "--size", size,
        "Window size in pixels, WxH (default: the largest of the variant's shape, tall or "
        "wide, that fits the display; headless 720x1280)");
    app.add_option("--data-dir", options.dataDir,
                   "Folder for profiles and settings (default: the user's folder)");
    app.add_option("--script", options.script, "Feed input from a script file");
    app.add_option("--assets", options.assetsDir, "Folder of the game's assets");
    app.add_option("--fixed-dt", options.fixedDt, "Fixed frame time in seconds");
    app.add_option("--frames", options.frames, "Number of frames to run");
    app.add_option("--screenshot", options.screenshot, "Save a PNG of the screen at exit");
    app.add_option("--dump", options.dump, "Write the state dump (JSON) at exit");
    app.add_option("--screen", options.screen, "First screen (default boot)");
    app.add_option("--lang", options.lang, "System language to report, as an ISO 639-1 code");
    app.add_option("--seed", options.seed,
                   "Seed of the game's random numbers, for repeatable runs");
    app.add_option("--variant", options.variant,
                   std::string("Start-up and menu buttons of the phone or the desktop (default ") +
                       kDefaultVariant + ")")
        ->check(CLI::IsMember({"phone", "desktop"}));
    app.add_flag("!--no-splash", options.splash, "Start without the splash pictures");
    app.add_option("--cheat-name", options.cheatName,
                   "Profile name that starts with many coins (empty: none)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (!size.empty()) {
        int w = 0, h = 0;
        if (std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2 || w < 64 || h < 64 || w > 8192 ||
            h > 8192) {
            std::fprintf(stderr, "--size wants WxH in pixels, e.g. 720x1280\n");
            return 2;
        }
        options.width = w;
        options.height = h;
    }
    if (options.fixedDt < 0 || options.fixedDt > 1) {
        std::fprintf(stderr, "--fixed-dt wants seconds between 0 and 1\n");
        return 2;
    }
    return std::nullopt;
}
