#pragma once

#include <SDL_mixer.h>

namespace engine {

// The sound library's functions that the engine calls.
#define HUEGRID_MIXER_FUNCTIONS(X)                                                                 \
    X(OpenAudio)                                                                                   \
    X(CloseAudio)                                                                                  \
    X(Init)                                                                                        \
    X(Quit)                                                                                        \
    X(AllocateChannels)                                                                            \
    X(LoadWAV_RW)                                                                                  \
    X(FreeChunk)                                                                                   \
    X(PlayChannelTimed)                                                                            \
    X(Playing)                                                                                     \
    X(HaltChannel)                                                                                 \
    X(Volume)                                                                                      \
    X(LoadMUS)                                                                                     \
    X(FreeMusic)                                                                                   \
    X(PlayMusic)                                                                                   \
    X(PlayingMusic)                                                                                \
    X(HaltMusic)                                                                                   \
    X(VolumeMusic)

struct MixerFunctions {
#define HUEGRID_MIXER_POINTER(name) decltype(&Mix_##name) name;
    HUEGRID_MIXER_FUNCTIONS(HUEGRID_MIXER_POINTER)
#undef HUEGRID_MIXER_POINTER
};

// The functions, or null when the library is not there. A native build loads the library on
// the first call, when the sound device opens after the first picture: with the score of
// codec and synthesiser libraries it brings, loading it at start delayed that picture.
const MixerFunctions* Mixer();

} // namespace engine
