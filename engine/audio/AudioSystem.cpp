/*
 * Opens and closes the sound device and keeps the group volumes and the record of effects, which
 * both outlast Close. AudioSource checks the open flag before it plays anything.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <algorithm>

namespace engine {
namespace {
struct AudioState {
    bool open = false;
    float volumes[2] = {1.0f, 1.0f};
    std::vector<std::string> played;
};
AudioState& State() {
    static AudioState state;
    return state;
}
} // namespace

bool AudioSystem::Open() {
    AudioState& s = State();
    if (s.open) return true;
    const MixerFunctions* mix = Mixer();
    if (!mix) return false;
    // SDL's audio must be up before the device opens. 1024 frames at 44100 a second make about 23
    // ms of sound per buffer.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        mix->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("no audio device: ") + SDL_GetError());
        return false;
    }
    mix->Init(MIX_INIT_OGG);
    // With 24 effects sounding, a further one gets no channel and is dropped.
    mix->AllocateChannels(24);
    s.open = true;
    return true;
}

void AudioSystem::Close() {
    AudioState& s = State();
    if (!s.open) return;
    // Chunks and music are freed through the mixer, so they go before it closes.
    AudioSource::ReleaseClips();
    Mixer()->CloseAudio();
    Mixer()->Quit();
    s.open = false;
}

bool AudioSystem::IsOpen() {
    return State().open;
}

void AudioSystem::SetGroupVolume(Group group, float volume) {
    State().volumes[static_cast<int>(group)] = std::clamp(volume, 0.0f, 1.0f);
    AudioSource::ApplyVolumes();
}

float AudioSystem::GroupVolume(Group group) {
    return State().volumes[static_cast<int>(group)];
}

const std::vector<std::string>& AudioSystem::PlayedEffects() {
    return State().played;
}
void AudioSystem::RecordEffect(const std::string& name) {
    State().played.push_back(name);
}
void AudioSystem::ClearRecord() {
    State().played.clear();
}

} // namespace engine
