#include "support/BoardFixture.h"

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SequenceRunner.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "game/board/Pavlon.h"
#include "game/profile/Player.h"
#include "screens/Screens.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <random>

// Each value reads red, green, blue, alpha from the highest byte down. 'h' has the same red, green
// and blue as 'r' and differs in alpha alone, 0xFE against 0xFF.
const BoardFixture::Palette BoardFixture::kColors = {
    {'r', 0xE03030FF}, {'g', 0x30A040FF}, {'b', 0x3050D0FF}, {'y', 0xF0C020FF},
    {'k', 0x202020FF}, {'w', 0xF8F8F8FF}, {'h', 0xE03030FE}};

void BoardFixture::SetUp() {
    engine::Engine::Reset();
    engine::Platform::SetSystemLanguageOverride("en");
    std::mt19937 name{std::random_device{}()};
    assets = (std::filesystem::temp_directory_path() / ("huegrid-assets-" + std::to_string(name())))
                 .string();
    std::filesystem::create_directories(assets);
    engine::Assets::SetRoot(assets);
    engine::Assets::SetDataFolder(assets + "/data");
    screens::RegisterScreens();
}

void BoardFixture::TearDown() {
    engine::Engine::Reset();
    std::filesystem::remove_all(assets);
    engine::Assets::SetRoot(HUEGRID_ASSETS_DIR);
}

// The first row sets the width, so there must be at least one row and none may be shorter than it.
// A letter other than '.' has to be in the palette, as at throws for an unknown one; '.' becomes a
// fully transparent pixel.
void BoardFixture::WritePicture(const std::string& assetPath, const std::vector<std::string>& rows,
                                const Palette& palette) {
    const int h = static_cast<int>(rows.size());
    const int w = static_cast<int>(rows.front().size());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const char letter = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            const uint32_t rgba = letter == '.' ? 0u : palette.at(letter);
            // Rows are stepped by pitch, not by w * 4, because a surface may pad its rows.
            uint8_t* p = pixels + y * surface->pitch + x * 4;
            p[0] = static_cast<uint8_t>(rgba >> 24);
            p[1] = static_cast<uint8_t>(rgba >> 16);
            p[2] = static_cast<uint8_t>(rgba >> 8);
            p[3] = static_cast<uint8_t>(rgba);
        }
    const auto file = std::filesystem::path(assets) / (assetPath + ".png");
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0);
    SDL_FreeSurface(surface);
    engine::Assets::ForgetPictures();
}

void BoardFixture::Frames(int count) {
    // Frames advance by the fixed step rather than by real time, so a count means the same game
    // time on a slow machine.
    for (int i = 0; i < count; ++i)
        engine::Engine::RunFrame(engine::Time::fixedDeltaTime, nullptr);
}

game::Pavlon& BoardFixture::OpenScreen() {
    engine::Scene::LoadScreen("game");
    Frames(1);
    return *engine::Scene::Root().GetComponentInChildren<game::Pavlon>(true);
}

int BoardFixture::Build(game::Pavlon& board, int vol, int lvl) {
    // Read before the sequence starts, so that the difference returned covers the fixed steps from
    // the start of loading to its end.
    const long before = engine::SequenceRunner::Instance().FixedStepCount();
    board.StartSequence(board.LoadLevel(vol, lvl));
    // The guard stops a level that never finishes from hanging the test. After 10000 frames the
    // method returns with loading still set.
    for (int guard = 0; board.loading && guard < 10000; ++guard)
        Frames(1);
    return static_cast<int>(engine::SequenceRunner::Instance().FixedStepCount() - before);
}

game::Pavlon& BoardFixture::OpenBoard(int vol, int lvl) {
    game::Pavlon& board = OpenScreen();
    Build(board, vol, lvl);
    return board;
}
