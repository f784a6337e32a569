#pragma once

namespace engine {
class GameObject;
}

namespace screens {

// The long-lived objects every screen carries: the settings, the player record and the two
// sound players.
// The first copies stay for the whole run; the copies of later screens remove themselves.
namespace SharedObjects {

void Add(engine::GameObject& root);

// The effect and track names the sound players carry.
extern const char* const kEffects[6];
extern const char* const kTracks[21];

} // namespace SharedObjects

} // namespace screens
