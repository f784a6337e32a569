#include "engine/audio/AudioSource.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <SDL_mixer.h>
#include <map>

namespace engine {
namespace {
struct Clips {
    std::map<std::string, Mix_Chunk*> chunks;
    Mix_Music* music = nullptr;
    std::string musicClip;
    AudioSource* musicOwner = nullptr;
};
Clips& State() {
    static Clips clips;
    return clips;
}

Mix_Chunk* Chunk(const std::string& clip) {
    auto& chunks = State().chunks;
    const auto known = chunks.find(clip);
    if (known != chunks.end() && known->second) return known->second;
    // A sound that failed is tried again: in a browser it may still be on its way.
    const std::string file = Assets::FullPath(clip);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
    if (!chunk && Assets::OnItsWay(file))
        Assets::Want(file);
    else if (!chunk && known == chunks.end())
        Log::Warning("sound not loaded: " + clip);
    chunks[clip] = chunk;
    return chunk;
}

// Adding 0.5 rounds to the nearest of the mixer's steps from 0 to 128: 0.7 at full group volume
// gives 89.6, then 90.1, cut to 90.
int MixVolume(float sourceVolume, AudioSystem::Group group) {
    return static_cast<int>(sourceVolume * AudioSystem::GroupVolume(group) * MIX_MAX_VOLUME + 0.5f);
}
} // namespace

void AudioSource::Play() {
    ++starts;
    if (!music) {
        AudioSystem::RecordEffect(gameObject ? gameObject->name : clip);
        if (!AudioSystem::IsOpen()) return;
        if (channel >= 0 && Mix_Playing(channel)) Mix_HaltChannel(channel);
        Mix_Chunk* chunk = Chunk(clip);
        if (!chunk) return;
        channel = Mix_PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
        if (channel >= 0) Mix_Volume(channel, MixVolume(volume, AudioSystem::Group::Effects));
        return;
    }
    Clips& s = State();
    if (s.musicOwner && s.musicOwner != this) s.musicOwner->musicPlaying = false;
    s.musicOwner = this;
    musicPlaying = true;
    StartMusic();
}

void AudioSource::StartMusic() {
    Clips& s = State();
    if (!AudioSystem::IsOpen()) return;
    if (s.musicClip != clip || !s.music) {
        Mix_HaltMusic();
        if (s.music) Mix_FreeMusic(s.music);
        const std::string file = Assets::FullPath(clip);
        s.music = Mix_LoadMUS(file.c_str());
        if (!s.music && Assets::OnItsWay(file))
            Assets::Want(file); // RetryMusic starts it once it is there
        else if (!s.music && s.musicClip != clip)
            Log::Warning("music not loaded: " + clip);
        s.musicClip = clip;
    }
    if (!s.music) return;
    Mix_VolumeMusic(MixVolume(volume, AudioSystem::Group::Music));
    Mix_PlayMusic(s.music, loop ? -1 : 1);
}

void AudioSource::RetryMusic() {
    Clips& s = State();
    if (s.musicOwner && s.musicOwner->musicPlaying && !s.music) s.musicOwner->StartMusic();
}

void AudioSource::Stop() {
    if (!music) {
        if (AudioSystem::IsOpen() && channel >= 0 && Mix_Playing(channel)) Mix_HaltChannel(channel);
        channel = -1;
        return;
    }
    if (!musicPlaying) return;
    musicPlaying = false;
    if (State().musicOwner == this) {
        State().musicOwner = nullptr;
        if (AudioSystem::IsOpen()) Mix_HaltMusic();
    }
}

bool AudioSource::IsPlaying() const {
    if (music) {
        if (!musicPlaying) return false;
        return !AudioSystem::IsOpen() || loop || Mix_PlayingMusic();
    }
    return AudioSystem::IsOpen() && channel >= 0 && Mix_Playing(channel);
}

void AudioSource::OnDestroy() {
    if (music && State().musicOwner == this) Stop();
}

void AudioSource::ApplyVolumes() {
    Clips& s = State();
    if (!AudioSystem::IsOpen()) return;
    if (s.musicOwner) Mix_VolumeMusic(MixVolume(s.musicOwner->volume, AudioSystem::Group::Music));
    Mix_Volume(-1, MixVolume(1.0f, AudioSystem::Group::Effects));
}

void AudioSource::ReleaseClips() {
    Clips& s = State();
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, chunk] : s.chunks)
        if (chunk) Mix_FreeChunk(chunk);
    s.chunks.clear();
    if (s.music) Mix_FreeMusic(s.music);
    s.music = nullptr;
    s.musicClip.clear();
    if (s.musicOwner) s.musicOwner->musicPlaying = false;
    s.musicOwner = nullptr;
}

} // namespace engine
