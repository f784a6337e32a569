#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {
class AudioSource;
}

namespace game {

// Plays one music track at a time, by the names of the objects that carry the tracks, and
// follows the profile's sound mode.
class MusicManager : public engine::Cloneable<MusicManager> {
public:
    static inline MusicManager* manager = nullptr;

    int playingTrackIndex = -1;
    bool musicInit = false;
    bool musicState = false;

    void PlayMusic(const std::string& transformName);
    // Name of the current track, or empty for none.
    std::string CurrentTrack() const;
    bool CurrentTrackPlaying() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void StopAll();
    void StartCurrent();
    std::vector<engine::AudioSource*> _audioSources;
};

} // namespace game
