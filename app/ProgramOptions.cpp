#include "app/ProgramOptions.h"

#include "screens/Screens.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

// The whole text as a whole number, or nothing: no trailing words.
template <typename Number> std::optional<Number> Whole(std::string_view text) {
    Number value{};
    // from_chars skips no blanks, takes no plus sign and reports overflow as an error, so " 12",
    // "+12" and a number too large for the type all give nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The test of end refuses trailing characters: for 12x the parse succeeds with 12 but stops at
    // the x.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

CLI::Validator WholeNumber(long long least, long long most) {
    const std::string range = std::to_string(least) + " to " + std::to_string(most);
    // CLI11 reads an empty string from a validator as acceptance and any other as the error
    // message. The limits and the range text are captured by value, since the validator outlives
    // this call. Both limits are included.
    return {[=](const std::string& text) -> std::string {
                const auto value = Whole<long long>(text);
                if (!value || *value < least || *value > most)
                    return "wants a whole number from " + range;
                return {};
            },
            "INT " + range};
}

// The whole text as a decimal number, or nothing.
std::optional<double> Decimal(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod leaves end where it stopped, so 0.5s ends at the s and is refused. An empty text
    // needs its own test, as there end already equals the end of the text.
    if (text.empty() || end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

const CLI::Validator seconds{[](const std::string& text) -> std::string {
                                 const auto value = Decimal(text);
                                 // strtod also reads the words nan and inf. A nan would slip
                                 // through both comparisons, each being false for it, so isfinite
                                 // has to catch it. 0 is accepted and acts like leaving the flag
                                 // out.
                                 if (!value || !std::isfinite(*value) || *value < 0 || *value > 1)
                                     return "wants seconds between 0 and 1";
                                 return {};
                             },
                             "SECONDS 0 to 1"};

const CLI::Validator windowSize{[](const std::string& text) -> std::string {
                                    // Without an x the height stays empty, so 720 alone is
                                    // refused. The split is at the first x: in 720x1280x2 the
                                    // height text is 1280x2, which Whole turns down.
                                    const size_t x = text.find('x');
                                    const auto w = Whole<int>(text.substr(0, x));
                                    const auto h = x == std::string::npos
                                                       ? std::nullopt
                                                       : Whole<int>(text.substr(x + 1));
                                    if (!w || !h || *w < 64 || *h < 64 || *w > 8192 || *h > 8192)
                                        return "wants WxH in pixels from 64 to 8192, e.g. 720x1280";
                                    return {};
                                },
                                "WxH"};

} // namespace

std::optional<int> ParseOptions(int argc, char** argv, ProgramOptions& options) {
    CLI::App app{"Huegrid, a colour picture-logic puzzle game"};
    std::string size;
    app.add_flag("--headless", options.headless,
                 "Run without a window; draws into an off-screen surface");
    app.add_option(
           "--size", size,
           "Window size in pixels, WxH (default: the largest of the variant's shape, tall or "
           "wide, that fits the display; headless 720x1280)")
        ->check(windowSize);
    app.add_option("--data-dir", options.dataDir,
                   "Folder for profiles and settings (default: the user's folder)");
    app.add_option("--script", options.script, "Feed input from a script file")
        ->check(CLI::ExistingFile);
    app.add_option("--assets", options.assetsDir, "Folder of the game's assets");
    app.add_option("--fixed-dt", options.fixedDt, "Fixed frame time in seconds")->check(seconds);
    app.add_option("--frames", options.frames, "Number of frames to run")
        ->check(WholeNumber(0, maxFrames));
    app.add_option("--screenshot", options.screenshot, "Save a PNG of the screen at exit");
    app.add_option("--dump", options.dump, "Write the state dump (JSON) at exit");
    app.add_option("--frame-times", options.frameTimes,
                   "Write at exit when each drawn frame of a window began (s, steady clock) and "
                   "how long it took (ms)");
    app.add_option("--screen", options.screen, "First screen (default boot)")
        ->check(CLI::IsMember(screens::ScreenNames()));
    app.add_option("--lang", options.lang, "System language to report, as an ISO 639-1 code");
    app.add_option("--seed", options.seed, "Seed of the game's random numbers, for repeatable runs")
        ->check(WholeNumber(0, std::numeric_limits<long long>::max()));
    app.add_option("--variant", options.variant,
                   std::string("Start-up and menu buttons of the phone or the desktop (default ") +
                       kDefaultVariant + ")")
        ->check(CLI::IsMember({"phone", "desktop"}));
    app.add_flag("!--no-splash", options.splash, "Start without the splash pictures");
    app.add_flag("--splash-shown", options.splashShown,
                 "The first splash picture is on screen already: it starts in full light");
    app.add_option("--cheat-name", options.cheatName,
                   "Profile name that starts with many coins (empty: none)");
    app.add_option("--import", options.importPicture,
                   "Make a puzzle of a PNG or JPEG picture, keep it in the data folder's "
                   "pictures/ and open it on the board (exit status 2 when the file is no "
                   "picture or no puzzle can be made of it)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help is no error; every flag that cannot be taken as it stands is one.
        const int status = app.exit(e);
        return status == 0 ? 0 : 2;
    }
    if (!size.empty()) {
        const size_t x = size.find('x');
        options.width = *Whole<int>(size.substr(0, x));
        options.height = *Whole<int>(size.substr(x + 1));
    }
    return std::nullopt;
}

} // namespace app
