#include "engine/audio/Mixer.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// The sound library is found where the build expects it, and plays through SDL's dummy device.
TEST(Mixer, TheSoundLibraryLoadsAndPlaysAnEffect) {
    Assets::SetRoot(HUEGRID_ASSETS_DIR);
    const MixerFunctions* mix = Mixer();
    ASSERT_NE(mix, nullptr);
    ASSERT_TRUE(AudioSystem::Open());
    Mix_Chunk* chunk =
        mix->LoadWAV_RW(SDL_RWFromFile(Assets::FullPath("sfx/btn.ogg").c_str(), "rb"), 1);
    ASSERT_NE(chunk, nullptr) << SDL_GetError();
    const int channel = mix->PlayChannelTimed(-1, chunk, 0, -1);
    EXPECT_GE(channel, 0);
    EXPECT_TRUE(mix->Playing(channel));
    mix->HaltChannel(channel);
    mix->FreeChunk(chunk);
    AudioSystem::Close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace
} // namespace engine
