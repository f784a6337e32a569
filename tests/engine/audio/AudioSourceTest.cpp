/*
 * Checks how audio sources start, stop and take over from one another, and what the audio system
 * puts on record. Nothing has to be heard: the tests read IsPlaying, the list of played effects
 * and the start count. The audio system is static state shared by the tests, so the fixture opens
 * it, clears its record and closes it again around each one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/EngineFixture.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Runs with SDL's dummy audio driver; without any device the sources keep the same state.
class AudioSourceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The result is not checked, as the tests must also hold on a machine where no device
        // opens.
        AudioSystem::Open();
        AudioSystem::ClearRecord();
    }
    void TearDown() override {
        // The reverse of SetUp: the engine fixture is taken down while the audio system is still
        // open.
        EngineFixture::TearDown();
        AudioSystem::Close();
    }
    // The name serves for both the object and the clip: "good" without music plays sfx/good.ogg,
    // while "theme1" as music loops music/theme1.ogg. The source belongs to its new object, so the
    // pointer lasts only as long as that object does.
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
    // Nothing stops the first source by hand; starting the second has to do it.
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
    // The object is freed only at the end of a frame, so the source can still be asked on the next
    // line. After RunFrames the pointer must not be used.
    GameObject::Destroy(music->gameObject);
    EXPECT_FALSE(music->IsPlaying());
    RunFrames(1);
    AudioSource* next = AddSource("theme2", true);
    next->Play();
    EXPECT_TRUE(next->IsPlaying()) << "no dangling owner is touched";
}

// A browser fetches most tracks after the game has started: a clip asked for before its file
// arrived must sound once it is there.
TEST_F(AudioSourceTest, ClipsThatArriveLateAreLoadedThen) {
    namespace fs = std::filesystem;
    const fs::path shipped = HUEGRID_ASSETS_DIR;
    const fs::path late = fs::path(testing::TempDir()) / "late-assets";
    fs::remove_all(late);
    fs::create_directories(late / "music");
    fs::create_directories(late / "sfx");
    Assets::SetRoot(late.string());

    AudioSource* track = AddSource("menu", true);
    track->loop = false; // a looping track counts as sounding even without its file
    AudioSource* effect = AddSource("good", false);
    track->Play();
    effect->Play();
    EXPECT_FALSE(track->IsPlaying());
    EXPECT_FALSE(effect->IsPlaying());
    AudioSource::RetryMusic();
    EXPECT_FALSE(track->IsPlaying()) << "still missing";

    fs::copy_file(shipped / "music/menu.ogg", late / "music/menu.ogg");
    fs::copy_file(shipped / "sfx/good.ogg", late / "sfx/good.ogg");
    // The retry starts only the wanted music. The effect has to be played again, since a late one
    // would no longer fit its moment.
    AudioSource::RetryMusic();
    EXPECT_TRUE(track->IsPlaying()) << "the wanted track starts when it arrives";
    effect->Play();
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(track->StartCount(), 1) << "a retry is not a new start by the game";

    AudioSource* stopped = AddSource("theme2", true);
    stopped->loop = false;
    stopped->Play();
    stopped->Stop();
    // Any playable track will do here, so the menu music is copied under the name this source asks
    // for.
    fs::copy_file(shipped / "music/menu.ogg", late / "music/theme2.ogg");
    AudioSource::RetryMusic();
    EXPECT_FALSE(stopped->IsPlaying()) << "a track stopped before it arrived stays silent";

    // The clips from the temporary folder are let go before it is deleted, and the root is put
    // back because it is static and outlives this test.
    AudioSource::ReleaseClips();
    Assets::SetRoot(shipped.string());
    fs::remove_all(late);
}

TEST_F(AudioSourceTest, GroupVolumesStayBetweenZeroAndOne) {
    AudioSystem::SetGroupVolume(AudioSystem::Group::Music, 1.5f);
    EXPECT_EQ(AudioSystem::GroupVolume(AudioSystem::Group::Music), 1.0f);
    AudioSystem::SetGroupVolume(AudioSystem::Group::Effects, -1);
    EXPECT_EQ(AudioSystem::GroupVolume(AudioSystem::Group::Effects), 0.0f);
    // Volumes outlast the test, so the effects are turned up again; the music was already left at
    // 1 by the clamping.
    AudioSystem::SetGroupVolume(AudioSystem::Group::Effects, 1);
}

} // namespace
} // namespace engine
