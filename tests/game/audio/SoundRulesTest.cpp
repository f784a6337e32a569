#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MusicManager.h"
#include "game/profile/Player.h"
#include "screens/SharedObjects.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

class SoundRules : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        screens::SharedObjects::Add(engine::Scene::Root());
        Frame();
    }
    void TearDown() override { engine::Engine::Reset(); }

    static void Frame() { engine::Engine::RunFrame(1.0f / 60, nullptr); }
    // Nothing is checked on the way, so the name must be that of an existing child with an
    // AudioSource.
    static engine::AudioSource& Track(const char* name) {
        return *MusicManager::manager->gameObject->Find(name)->GetComponent<engine::AudioSource>();
    }
    static Player& Profile() { return *Player::player; }
};

TEST_F(SoundRules, EffectsFollowTheSoundMode) {
    Profile().sfx = 2;
    AudioManager::Sfx("btn");
    EXPECT_TRUE(engine::AudioSystem::PlayedEffects().empty());
    Profile().sfx = 1;
    AudioManager::Sfx("btn");
    Profile().sfx = 0;
    AudioManager::Sfx("good");
    // An unknown name is passed over without failing and leaves no entry in the list.
    AudioManager::Sfx("nosuchsound");
    EXPECT_EQ(engine::AudioSystem::PlayedEffects(), (std::vector<std::string>{"btn", "good"}));
}

TEST_F(SoundRules, TheSameEffectRestarts) {
    auto& good =
        *AudioManager::manager->gameObject->Find("good")->GetComponent<engine::AudioSource>();
    AudioManager::Sfx("good");
    // The same source is started again, so its count reaches 2 and both requests are listed.
    AudioManager::Sfx("good");
    AudioManager::Sfx("bad");
    EXPECT_EQ(good.StartCount(), 2);
    EXPECT_EQ(engine::AudioSystem::PlayedEffects(),
              (std::vector<std::string>{"good", "good", "bad"}));
}

TEST_F(SoundRules, AskingForTheCurrentTrackDoesNotRestartIt) {
    MusicManager& music = *MusicManager::manager;
    music.PlayMusic("menu");
    music.PlayMusic("menu");
    EXPECT_EQ(Track("menu").StartCount(), 1);
    EXPECT_EQ(music.CurrentTrack(), "menu");
    // An unknown track changes nothing: "menu" stays current and keeps playing.
    music.PlayMusic("no such track");
    EXPECT_EQ(music.CurrentTrack(), "menu");
    EXPECT_TRUE(Track("menu").IsPlaying());
}

TEST_F(SoundRules, TracksChangeSilentlyWhenMusicIsOffAndStartWhenItComesBack) {
    MusicManager& music = *MusicManager::manager;
    music.PlayMusic("menu");
    Profile().sfx = 1;
    Frame();
    EXPECT_FALSE(Track("menu").IsPlaying());
    // With music off the current track changes at once, but its source is not started, so the
    // count stays 0.
    music.PlayMusic("france");
    EXPECT_EQ(music.CurrentTrack(), "france");
    EXPECT_FALSE(Track("france").IsPlaying());
    EXPECT_EQ(Track("france").StartCount(), 0);
    Profile().sfx = 0;
    // This frame starts the track chosen during the silence, not the one that was playing when
    // music went off.
    Frame();
    EXPECT_TRUE(Track("france").IsPlaying());
    EXPECT_EQ(Track("france").StartCount(), 1);
    EXPECT_FALSE(Track("menu").IsPlaying());
}

TEST_F(SoundRules, SilentModeStopsTheMusicInTheNextFrame) {
    MusicManager::manager->PlayMusic("2");
    Profile().sfx = 2;
    // The mode has changed but no frame has run yet, so the track still plays.
    EXPECT_TRUE(Track("2").IsPlaying());
    Frame();
    EXPECT_FALSE(Track("2").IsPlaying());
}

TEST_F(SoundRules, PauseStopsTheTrackAndResumeStartsItAgain) {
    MusicManager::manager->PlayMusic("japan");
    // No frame is needed here: pausing and resuming act within the call.
    engine::Engine::ApplicationPause(true);
    EXPECT_FALSE(Track("japan").IsPlaying());
    engine::Engine::ApplicationPause(false);
    EXPECT_TRUE(Track("japan").IsPlaying());
    // One start comes from PlayMusic and the second from resuming.
    EXPECT_EQ(Track("japan").StartCount(), 2);

    Profile().sfx = 1;
    Frame();
    // With music already off, resuming must not bring the track back.
    engine::Engine::ApplicationPause(true);
    engine::Engine::ApplicationPause(false);
    EXPECT_FALSE(Track("japan").IsPlaying());
}

TEST_F(SoundRules, SecondPlayersRemoveThemselves) {
    MusicManager* first = MusicManager::manager;
    AudioManager* firstEffects = AudioManager::manager;
    screens::SharedObjects::Add(engine::Scene::Root());
    EXPECT_EQ(MusicManager::manager, first);
    EXPECT_EQ(AudioManager::manager, firstEffects);
}

} // namespace
