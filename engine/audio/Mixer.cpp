/*
 * Hands out the table of mixer functions: a browser build fills it with linked addresses, other
 * builds look each name up in a shared library on the first call. The one list in the header
 * drives both, so a function added there appears in the struct and in either table.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <string>

namespace engine {

#ifdef __EMSCRIPTEN__ // linked in whole
const MixerFunctions* Mixer() {
#define HUEGRID_MIXER_LINKED(name) &Mix_##name,
    static const MixerFunctions linked{HUEGRID_MIXER_FUNCTIONS(HUEGRID_MIXER_LINKED)};
#undef HUEGRID_MIXER_LINKED
    return &linked;
}
#else
namespace {
#if defined(_WIN32)
constexpr const char* kLibrary = "SDL2_mixer.dll";
#elif defined(__APPLE__)
constexpr const char* kLibrary = "libSDL2_mixer-2.0.0.dylib";
#else
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";
#endif

bool Load(MixerFunctions& functions) {
    void* library = SDL_LoadObject(kLibrary); // kept for the whole run
    if (!library) {
        Log::Warning(std::string("no sound library: ") + SDL_GetError());
        return false;
    }
    bool complete = true;
// One missing name turns complete false for good, so a partly filled table is not handed out.
#define HUEGRID_MIXER_LOAD(name)                                                                   \
    functions.name =                                                                               \
        reinterpret_cast<decltype(functions.name)>(SDL_LoadFunction(library, "Mix_" #name));       \
    complete = complete && functions.name;
    HUEGRID_MIXER_FUNCTIONS(HUEGRID_MIXER_LOAD)
#undef HUEGRID_MIXER_LOAD
    if (!complete) Log::Warning(std::string("sound library incomplete: ") + SDL_GetError());
    return complete;
}
} // namespace

const MixerFunctions* Mixer() {
    static MixerFunctions functions;
    // Load runs once, so a failure is kept and later calls give null too.
    static const bool loaded = Load(functions);
    return loaded ? &functions : nullptr;
}
#endif

} // namespace engine
