#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/content/Data.h"
#include "game/content/LevelNames.h"
#include "screens/Screens.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Every file the volume table names exists among the shipped assets.
TEST(AssetPaths, EveryVolumeHasItsPicturesBackgroundsThumbnailAndMusic) {
    engine::Assets::SetRoot(HUEGRID_ASSETS_DIR);
    for (const auto& volume : game::Data::volumes().ToArray()) {
        // Levels count from 1, so a volume with count 8 needs pictures 1 to 8.
        for (int l = 1; l <= volume.count; ++l) {
            EXPECT_TRUE(engine::Assets::Exists(game::LevelNames::PicturePath(volume.id, l)))
                << volume.id << "/" << l;
            EXPECT_TRUE(engine::Assets::Exists(game::LevelNames::BackgroundPath(volume, l)))
                << volume.id << "/" << l;
        }
        // Only volumes with one of these flags are held to having a thumbnail.
        if (volume.mobile || volume.orvane) {
            EXPECT_TRUE(engine::Assets::Exists(game::LevelNames::ThumbnailPath(volume.id)))
                << volume.id;
        }
        EXPECT_TRUE(std::filesystem::is_regular_file(
            engine::Assets::FullPath("music/" + volume.music + ".ogg")))
            << volume.music;
    }
}

// Every picture and sound the screen layouts ask for exists.
TEST(AssetPaths, TheScreensFindEveryPictureAndSoundTheyName) {
    engine::Engine::Reset();
    engine::Assets::SetRoot(HUEGRID_ASSETS_DIR);
    // The menus write the first profile: never into the user's own folder.
    const auto data = std::filesystem::temp_directory_path() / "huegrid-asset-paths";
    engine::Assets::SetDataFolder(data.string());
    screens::RegisterScreens();
    for (const char* screen : {"boot", "game", "menu_mobile", "menu"}) {
        engine::Scene::LoadScreen(screen);
        engine::Scene::ApplyPendingLoad();
        for (int i = 0; i < 10; ++i)
            engine::Engine::RunFrame(1.0f / 60, nullptr);
        EXPECT_EQ(engine::Assets::MissingPictures(), std::vector<std::string>{}) << screen;
        std::vector<engine::AudioSource*> sources;
        engine::Scene::Root().GetComponentsInChildren(sources, true);
        engine::Scene::PersistentRoot().GetComponentsInChildren(sources, true);
        EXPECT_FALSE(sources.empty());
        for (const engine::AudioSource* source : sources)
            EXPECT_TRUE(std::filesystem::is_regular_file(engine::Assets::FullPath(source->clip)))
                << source->clip;
    }
    engine::Engine::Reset();
    std::filesystem::remove_all(data);
}

} // namespace
