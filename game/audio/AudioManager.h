#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {
class AudioSource;
}

namespace game {

// Plays the short sound effects by the names of the objects that carry them.
class AudioManager : public engine::Cloneable<AudioManager> {
public:
    static inline AudioManager* manager = nullptr;

    // Plays the effect unless there is no sound player or the profile is silent.
    static void Sfx(const std::string& sfx);
    // Restarts the first effect with that object name; nothing for an unknown name.
    void Play(const std::string& transformName);

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::AudioSource*> _audioSources;
};

} // namespace game
