#include "app/Program.h"

#include "app/ScriptDriver.h"
#include "app/StateDump.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fonts.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "game/boot/GameVariant.h"
#include "game/boot/Splash.h"
#include "screens/Screens.h"

#include <SDL.h>
#include <cstdlib>
#include <fstream>

Program::Program(const ProgramOptions& opts) : options(opts) {
    // Every run starts from a clean slate, also when several run in one process (tests).
    engine::Input::Reset();
    engine::EventSystem::Reset();
    engine::AudioSystem::ClearRecord();
    engine::Platform::ClearQuit();
    if (options.headless && !std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Assets::SetRoot(options.assetsDir.empty() ? HUEGRID_ASSETS_DIR : options.assetsDir);
    if (!options.dataDir.empty()) engine::Assets::SetDataFolder(options.dataDir);
    engine::Platform::SetSystemLanguageOverride(options.lang);
    GameVariant::current = options.variant == "phone" ? Variant::Phone : Variant::Desktop;
    Splash::enabled = options.splash;
    if (options.seed >= 0) engine::Random::Seed(static_cast<uint64_t>(options.seed));
    engine::Fonts::SetFiles(engine::Assets::FullPath("fonts/regular.otf"),
                            engine::Assets::FullPath("fonts/bold.otf"));
    window = std::make_unique<engine::Window>(options.headless, options.width, options.height,
                                              "Huegrid");
    if (!window->Ok()) return;
    engine::AudioSystem::Open();
    engine::Engine::ResetClocks();
    RegisterScreens();
    engine::Scene::LoadScreen(options.screen);
}

Program::~Program() {
    engine::Scene::Clear();
    engine::Fonts::CloseAll();
    engine::AudioSystem::Close();
    window.reset();
}

bool Program::Ok() const {
    return window && window->Ok() && engine::Scene::HasScreen(options.screen);
}

float Program::FrameTime() const {
    if (options.fixedDt > 0) return options.fixedDt;
    return 1.0f / 60.0f;
}

void Program::RunFrame() {
    bool pausedChanged = false, paused = false;
    if (!window->PumpEvents(pausedChanged, paused)) engine::Platform::Quit();
    if (pausedChanged) engine::Engine::ApplicationPause(paused);
    // Headless runs draw only when a picture is taken: nothing of the game depends on drawing.
    engine::Engine::RunFrame(FrameTime(), &window->GetRenderer(), !options.headless);
}

bool Program::Screenshot(const std::string& path) {
    engine::Engine::Draw(window->GetRenderer());
    return window->GetRenderer().SaveScreenshot(path);
}

void Program::RunInteractive() {
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    long frame = 0;
    while (!engine::Platform::QuitRequested() && (options.frames < 0 || frame < options.frames)) {
        const Uint64 now = SDL_GetPerformanceCounter();
        float dt =
            options.fixedDt > 0 ? options.fixedDt : static_cast<float>((now - last) / frequency);
        last = now;
        if (dt > 0.1f) dt = 0.1f; // a stall must not skip the game ahead
        bool pausedChanged = false, paused = false;
        if (!window->PumpEvents(pausedChanged, paused)) break;
        if (pausedChanged) engine::Engine::ApplicationPause(paused);
        engine::Engine::RunFrame(dt, &window->GetRenderer());
        ++frame;
        // Keep to the target frame rate when the display does not pace us.
        const double spent = (SDL_GetPerformanceCounter() - now) / frequency;
        const double budget = 1.0 / std::max(1, engine::Platform::TargetFrameRate());
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
    }
}

int Program::Run() {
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
        RunInteractive();
    }
    Finish();
    return status;
}

void Program::Finish() {
    if (!options.screenshot.empty()) Screenshot(options.screenshot);
    if (!options.dump.empty()) StateDump::Write(options.dump);
}
