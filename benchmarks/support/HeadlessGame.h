#pragma once

// The "game" screen headless at phone size, opened as a run of the game would open it, for
// benchmarks that measure parts of it.
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "game/boot/Splash.h"
#include "game/content/Typefaces.h"
#include "screens/Screens.h"

namespace bench {

class HeadlessGame {
public:
    HeadlessGame() : window(true, 720, 1280, "bench") {
        engine::Assets::SetRoot(HUEGRID_ASSETS_DIR);
        game::Typefaces::Register();
        game::Splash::enabled = false;
        screens::RegisterScreens();
        engine::Scene::LoadScreen("game");
        Frame();
    }
    ~HeadlessGame() { engine::Engine::Reset(); }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // One frame, drawn as a window would draw it.
    void Frame() { engine::Engine::RunFrame(1.0f / 60, &window.GetRenderer()); }
    engine::Renderer& Renderer() { return window.GetRenderer(); }
    template <typename T> T* Find() const {
        return engine::Scene::Root().GetComponentInChildren<T>(true);
    }

private:
    engine::Window window;
};

} // namespace bench
