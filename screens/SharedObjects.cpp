#include "screens/SharedObjects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MusicManager.h"
#include "game/profile/Player.h"
#include "game/profile/Settings.h"

namespace screens {

namespace SharedObjects {

// The sizes must match the header's. An entry left out would be a null pointer, which the loops in
// Add cannot turn into a string.
const char* const kEffects[6] = {"btn", "good", "bad", "coin", "hint", "win"};
const char* const kTracks[21] = {"menu",        "1",      "2",     "3",      "4",         "france",
                                 "thailand",    "italy",  "usa",   "mexico", "australia", "japan",
                                 "england",     "spain",  "china", "brazil", "russia",    "egypt",
                                 "southafrica", "greece", "turkey"};

void Add(engine::GameObject& root) {
    root.AddChild("Settings")->AddComponent<game::Settings>();
    root.AddChild("Player")->AddComponent<game::Player>();

    engine::GameObject* effects = root.AddChild("AudioManager");
    for (const char* name : kEffects) {
        auto* source = effects->AddChild(name)->AddComponent<engine::AudioSource>();
        source->clip = std::string("sfx/") + name + ".ogg";
    }
    // Added after the sources, so they already exist when the component is attached.
    effects->AddComponent<game::AudioManager>();

    engine::GameObject* music = root.AddChild("MusicManager");
    for (const char* name : kTracks) {
        auto* source = music->AddChild(name)->AddComponent<engine::AudioSource>();
        // The track "menu" plays "music/menu.ogg".
        source->clip = std::string("music/") + name + ".ogg";
        source->music = true;
        source->loop = true;
    }
    music->AddComponent<game::MusicManager>();
}

} // namespace SharedObjects

} // namespace screens
