#include "engine/audio/AudioSystem.h"

#include "engine/assets/Assets.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// The sound device opens on SDL's dummy driver, and the sound library plays an effect on it.
TEST(AudioSystem, TheDeviceOpensAndPlaysAnEffect) {
    Assets::SetRoot(HUEGRID_ASSETS_DIR);
    ASSERT_TRUE(AudioSystem::Open());
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromFile(Assets::FullPath("sfx/btn.ogg").c_str(), "rb"), 1);
    ASSERT_NE(chunk, nullptr) << SDL_GetError();
    const int channel = Mix_PlayChannelTimed(-1, chunk, 0, -1);
    EXPECT_GE(channel, 0);
    EXPECT_TRUE(Mix_Playing(channel));
    Mix_HaltChannel(channel);
    Mix_FreeChunk(chunk);
    AudioSystem::Close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace
} // namespace engine
