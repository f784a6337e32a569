/*
 * Keeps one shared player in `manager` and restarts effects by object name. Awake must claim the
 * slot and gather the sources before Sfx can play anything; the sound mode is checked in Sfx, not
 * in Play.
 */
#include "game/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/LongLived.h"
#include "game/audio/CollectSources.h"
#include "game/audio/SoundMode.h"

namespace game {

void AudioManager::Sfx(const std::string& sfx) {
    if (!manager || !SoundMode::EffectsAllowed()) return;
    manager->Play(sfx);
}

void AudioManager::Play(const std::string& transformName) {
    for (engine::AudioSource* source : _audioSources)
        if (source->gameObject->name == transformName) {
            source->Stop();
            source->Play();
            return;
        }
}

void AudioManager::Awake() {
    if (engine::ClaimLongLivedSlot(manager, *this))
        _audioSources = CollectActiveSources(*gameObject);
}

// Only the holder clears the slot, so destroying a duplicate leaves it alone.
void AudioManager::OnDestroy() {
    if (manager == this) manager = nullptr;
}

} // namespace game
