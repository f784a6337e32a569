#pragma once

#include "engine/assets/DataFile.h"

#include <optional>
#include <span>
#include <string>

namespace game {

// Reading and writing the record files of the data folder (the profiles and the settings).
namespace StoredFile {

// Sets a file that does not hold a readable record aside under a name of its own, so that
// nothing is lost. When it cannot be moved, the file stays where it is and no later write of
// this run replaces it; the player is told.
void KeepDamaged(const std::string& path);
// Replaces the file as a whole. On failure (a full disk, a folder that cannot be written, a
// damaged file that must be kept) the old file stays, the log says why and the player is told
// once a run; false.
bool Write(const std::string& path, std::span<const uint8_t> bytes);
// Deletes the file; false when there was none. A deleted file is no longer kept.
bool Remove(const std::string& path);
// A new run: forgets the files kept and the problems told in the last one, and removes what
// writes cut short by a stopped program left beside the game's files.
void StartRun();

// The record in the file, or nothing for a missing or damaged file (which is kept aside).
template <typename Record> std::optional<Record> Read(const std::string& path) {
    if (!engine::DataFile::Exists(path)) return std::nullopt;
    const auto bytes = engine::DataFile::ReadAll(path);
    std::optional<Record> record = bytes ? Record::FromBytes(*bytes) : std::nullopt;
    if (!record) KeepDamaged(path);
    return record;
}

} // namespace StoredFile

} // namespace game
