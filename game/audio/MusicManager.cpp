/*
 * Keeps one current track as an index into the sources gathered in Awake. PlayMusic chooses the
 * track even while music is off; Update watches the sound mode and stops or restarts the chosen
 * track when music becomes forbidden or allowed, and pausing the application does much the same.
 * The index survives stopping, so that StartCurrent knows what to start again.
 */
#include "game/audio/MusicManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/LongLived.h"
#include "game/audio/CollectSources.h"
#include "game/audio/SoundMode.h"

namespace game {

void MusicManager::Awake() {
    if (engine::ClaimLongLivedSlot(manager, *this))
        _audioSources = CollectActiveSources(*gameObject);
    playingTrackIndex = -1;
    musicInit = false;
}

void MusicManager::OnDestroy() {
    if (manager == this) manager = nullptr;
}

void MusicManager::StopAll() {
    for (engine::AudioSource* source : _audioSources)
        source->Stop();
}

// An index of -1, before any track is chosen, makes this do nothing.
void MusicManager::StartCurrent() {
    if (playingTrackIndex < 0 || playingTrackIndex >= static_cast<int>(_audioSources.size()))
        return;
    engine::AudioSource* track = _audioSources[playingTrackIndex];
    track->Stop();
    track->Play();
}

void MusicManager::PlayMusic(const std::string& transformName) {
    for (int i = 0; i < static_cast<int>(_audioSources.size()); ++i) {
        // Asking for the current track again passes over it, so it is not restarted.
        if (_audioSources[i]->gameObject->name != transformName || i == playingTrackIndex) continue;
        StopAll();
        playingTrackIndex = i;
        if (SoundMode::MusicAllowed()) StartCurrent();
        return;
    }
}

std::string MusicManager::CurrentTrack() const {
    if (playingTrackIndex < 0 || playingTrackIndex >= static_cast<int>(_audioSources.size()))
        return {};
    return _audioSources[playingTrackIndex]->gameObject->name;
}

bool MusicManager::CurrentTrackPlaying() const {
    return playingTrackIndex >= 0 && playingTrackIndex < static_cast<int>(_audioSources.size()) &&
           _audioSources[playingTrackIndex]->IsPlaying();
}

void MusicManager::Update() {
    if (manager != this) return;
    const bool allowed = SoundMode::MusicAllowed();
    // The first Update only records the mode: PlayMusic has already started a chosen track if
    // music was allowed.
    if (!musicInit) {
        musicState = allowed;
        musicInit = true;
    }
    if (allowed == musicState) return;
    musicState = allowed;
    if (allowed)
        StartCurrent();
    else
        StopAll();
}

void MusicManager::OnApplicationPause(bool paused) {
    if (manager != this) return;
    if (paused)
        StopAll();
    else if (playingTrackIndex != -1 && SoundMode::MusicAllowed())
        StartCurrent();
}

} // namespace game
