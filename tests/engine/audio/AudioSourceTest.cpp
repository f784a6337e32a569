#include "engine/audio/AudioSource.h"

#include "engine/EngineFixture.h"
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Runs with SDL's dummy audio driver; without any device the sources keep the same state.
class AudioSourceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AudioSystem::Open();
        AudioSystem::ClearRecord();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        AudioSystem::Close();
    }
    AudioSource* AddSource(const std::string& name, bool music) {
        auto* source = Root().AddChild(name)->AddComponent<AudioSource>();
        source->clip = (music ? "music/" : "sfx/") + name + ".ogg";
        source->music = music;
        source->loop = music;
        return source;
    }
};

TEST_F(AudioSourceTest, EffectsArePlayedOnRecordByObjectName) {
    AudioSource* good = AddSource("good", false);
    AudioSource* bad = AddSource("bad", false);
    good->Play();
    bad->Play();
    good->Play();
    EXPECT_EQ(AudioSystem::PlayedEffects(), (std::vector<std::string>{"good", "bad", "good"}));
    AudioSystem::ClearRecord();
    EXPECT_TRUE(AudioSystem::PlayedEffects().empty());
}

TEST_F(AudioSourceTest, OneMusicSourcePlaysAtATime) {
    AudioSource* first = AddSource("theme1", true);
    AudioSource* second = AddSource("theme2", true);
    first->Play();
    EXPECT_TRUE(first->IsPlaying());
    second->Play();
    EXPECT_FALSE(first->IsPlaying()) << "the new track takes over";
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_TRUE(AudioSystem::PlayedEffects().empty()) << "music is not an effect";
    second->Stop();
    EXPECT_FALSE(second->IsPlaying());
}

TEST_F(AudioSourceTest, DestroyingThePlayingMusicSourceStopsIt) {
    AudioSource* music = AddSource("theme1", true);
    music->Play();
    GameObject::Destroy(music->gameObject);
    EXPECT_FALSE(music->IsPlaying());
    RunFrames(1);
    AudioSource* next = AddSource("theme2", true);
    next->Play();
    EXPECT_TRUE(next->IsPlaying()) << "no dangling owner is touched";
}

TEST_F(AudioSourceTest, GroupVolumesStayBetweenZeroAndOne) {
    AudioSystem::SetGroupVolume(AudioSystem::Group::Music, 1.5f);
    EXPECT_EQ(AudioSystem::GroupVolume(AudioSystem::Group::Music), 1.0f);
    AudioSystem::SetGroupVolume(AudioSystem::Group::Effects, -1);
    EXPECT_EQ(AudioSystem::GroupVolume(AudioSystem::Group::Effects), 0.0f);
    AudioSystem::SetGroupVolume(AudioSystem::Group::Effects, 1);
}

} // namespace
} // namespace engine
