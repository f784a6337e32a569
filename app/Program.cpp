#include "app/Program.h"

#include "app/AssetCheck.h"
#include "app/ImportFlag.h"
#include "app/ScriptDriver.h"
#include "app/StateDump.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fonts.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "game/boot/GameVariant.h"
#include "game/boot/Splash.h"
#include "game/content/Typefaces.h"
#include "game/menus/MainMenu.h"
#include "game/pictures/PendingPuzzle.h"
#include "game/profile/StoredFile.h"
#include "screens/Screens.h"

#include <cstdlib>
#include <fstream>

using namespace game;

namespace app {

namespace {
// The shapes of the two variants: a phone held upright, a desktop's wide screen.
constexpr int kPhoneWidth = 720, kPhoneHeight = 1280;
constexpr int kDesktopWidth = 1366, kDesktopHeight = 768;
} // namespace

Program::Program(const ProgramOptions& opts) : options(opts) {
    // Every run starts from a clean slate, also when several run in one process (tests).
    engine::Engine::Reset();
    PendingPuzzle::Take();
    if (options.headless && !std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Assets::SetRoot(options.assetsDir.empty() ? HUEGRID_ASSETS_DIR : options.assetsDir);
    if (!options.dataDir.empty()) engine::Assets::SetDataFolder(options.dataDir);
    StoredFile::StartRun();
    engine::Platform::SetSystemLanguageOverride(options.lang);
    GameVariant::current = options.variant == "phone" ? Variant::Phone : Variant::Desktop;
    Splash::enabled = options.splash;
    Splash::firstShown = options.splashShown;
    MainMenu::cheatName = options.cheatName;
    if (options.seed >= 0) engine::Random::Seed(static_cast<uint64_t>(options.seed));
    const AssetCheck::Findings assets = AssetCheck::Check();
    assetProblem = assets.problem;
    if (!assetProblem.empty()) return;
    if (!assets.notice.empty()) engine::Log::Warning(assets.notice);
    if (!options.importPicture.empty()) {
        importProblem = ImportFlag::Run(options.importPicture);
        if (!importProblem.empty()) return;
    }
    Typefaces::Register();
    OpenWindow();
    if (!window->Ok()) return;
    if (auto icon = engine::Assets::LoadPicture("ui/app_icon_64")) window->SetIcon(*icon);
    loop = std::make_unique<engine::FrameLoop>(*window);
    screens::RegisterScreens();
    engine::Scene::LoadScreen(options.screen);
}

void Program::OpenWindow() {
    // Both sizes must be positive to count. A headless run without them takes the phone's shape,
    // whatever the variant.
    const bool exact = options.width > 0 && options.height > 0;
    if (exact || options.headless) {
        window =
            std::make_unique<engine::Window>(options.headless, exact ? options.width : kPhoneWidth,
                                             exact ? options.height : kPhoneHeight, "Huegrid");
        return;
    }
    const bool phone = GameVariant::current == Variant::Phone;
    window =
        std::make_unique<engine::Window>(false, phone ? kPhoneWidth : kDesktopWidth,
                                         phone ? kPhoneHeight : kDesktopHeight, "Huegrid", true);
}

Program::~Program() {
    // The run is over: what the game has not yet written, it writes now.
    engine::Engine::ApplicationQuit();
    loop.reset();
    // The objects go before the fonts and the window they draw with. What the run leaves for
    // its caller (a quit request) stays until the next run's reset.
    engine::Scene::Clear();
    engine::Fonts::CloseAll();
    engine::AudioSystem::Close();
    window.reset();
}

bool Program::Ok() const {
    // An unknown screen name fails the run here, even when the window opened.
    return window && window->Ok() && engine::Scene::HasScreen(options.screen);
}

float Program::FrameTime() const {
    if (options.fixedDt > 0) return options.fixedDt;
    // RunFrame does not measure time, so script and headless frames have the same length on a slow
    // machine as on a fast one.
    return 1.0f / 60.0f;
}

void Program::RunFrame() {
    // Headless runs draw only when a picture is taken: nothing of the game depends on drawing.
    if (!loop->Step(FrameTime(), !options.headless)) engine::Platform::Quit();
}

bool Program::Screenshot(const std::string& path) {
    // Draws afresh, because headless frames leave nothing drawn.
    engine::Engine::Draw(window->GetRenderer());
    return window->GetRenderer().SaveScreenshot(path);
}

int Program::Run() {
    if (!assetProblem.empty()) {
        std::fprintf(stderr, "huegrid: %s; name the folder with --assets DIR\n",
                     assetProblem.c_str());
        return 1;
    }
    if (!importProblem.empty()) {
        std::fprintf(stderr, "huegrid: %s\n", importProblem.c_str());
        return 2;
    }
    if (!Ok()) return 1;
    int status = 0;
    if (!options.script.empty()) {
        std::ifstream in(options.script);
        if (!in) {
            std::fprintf(stderr, "script not readable: %s\n", options.script.c_str());
            return 2;
        }
        ScriptDriver driver(*this);
        status = driver.Run(in);
    } else if (options.headless) {
        const long frames = options.frames < 0 ? 1 : options.frames;
        for (long i = 0; i < frames && !engine::Platform::QuitRequested(); ++i)
            RunFrame();
    } else {
        loop->KeepDrawnFrameTimes(!options.frameTimes.empty());
        loop->Run(options.fixedDt, options.frames);
    }
    Finish();
    return status;
}

void Program::Finish() {
    if (!options.screenshot.empty()) Screenshot(options.screenshot);
    if (!options.dump.empty()) StateDump::Write(options.dump);
    if (!options.frameTimes.empty()) {
        std::ofstream out(options.frameTimes);
        for (const auto& frame : loop->DrawnFrameTimes())
            out << std::fixed << frame.began << ' ' << frame.seconds * 1000 << '\n';
    }
}

} // namespace app
