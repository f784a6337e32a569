#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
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
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("no audio device: ") + SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(24);
    s.open = true;
    return true;
}

void AudioSystem::Close() {
    AudioState& s = State();
    if (!s.open) return;
    AudioSource::ReleaseClips();
    Mix_CloseAudio();
    Mix_Quit();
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
