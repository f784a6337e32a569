#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

#include <string>

namespace engine {

// A sound on a named object. Effects are loaded whole and overlap one another; a music
// source streams its file, and only one music source sounds at a time.
class AudioSource : public Cloneable<AudioSource> {
public:
    std::string clip; // asset path, e.g. "sfx/good.ogg"
    bool loop = false;
    bool music = false;
    float volume = 1.0f;

    void Play(); // from the beginning; an effect already sounding restarts
    void Stop();
    bool IsPlaying() const;
    int StartCount() const { return starts; } // how often Play started it

    void OnDestroy() override;

    // Starts the track that should be sounding but could not be loaded, once its file is there
    // (a browser fetches the tracks after the first frame).
    static void RetryMusic();
    static void ApplyVolumes();
    static void ReleaseClips();

private:
    void StartMusic();

    int channel = -1;
    int starts = 0;
    bool musicPlaying = false;
};

} // namespace engine
