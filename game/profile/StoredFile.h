#pragma once

#include "engine/assets/DataFile.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game {

// Reading and writing the record files of the data folder (the profiles and the settings).
namespace StoredFile {

// No profile or settings file comes near this. A profile holds some hundred level records and
// one saved board of at most 262,144 cells (the reader's limit), a megabyte at the very most;
// those the game writes are some kilobytes. A larger file is taken for a damaged one, unread.
inline constexpr uintmax_t maxFileBytes = 4u << 20;

// Sets a file that does not hold a readable record aside under a name of its own, so that
// nothing is lost, and the player is told. When it cannot be moved, the file stays where it is
// and no later write of this run replaces it.
void KeepDamaged(const std::string& path);
// The bytes of the file; nothing for a missing one and for one that cannot hold a record (too
// large, unreadable: kept as damaged; a folder or another thing that is not a file: left in
// place, never written over, and the player is told).
std::optional<std::vector<uint8_t>> Contents(const std::string& path);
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
    const auto bytes = Contents(path);
    if (!bytes) return std::nullopt;
    std::optional<Record> record = Record::FromBytes(*bytes);
    if (!record) KeepDamaged(path);
    return record;
}

} // namespace StoredFile

} // namespace game
