/*
 * Keeps damaged files from being written over and reports failed writes. A path whose damaged file
 * cannot be moved aside enters a set held for the run; Write refuses such a path until Remove
 * deletes the file or StartRun clears the set. StartRun therefore belongs before the first read of
 * a run, or it would forget what that read found.
 */
#include "game/profile/StoredFile.h"

#include "engine/core/Log.h"
#include "game/profile/ProfileStore.h"
#include "game/profile/SaveProblems.h"
#include "game/profile/Settings.h"

#include <set>

namespace game {

namespace StoredFile {
namespace {
// Damaged files that could not be moved aside: writing them over would lose them.
std::set<std::string>& Kept() {
    static std::set<std::string> kept;
    return kept;
}
} // namespace

void KeepDamaged(const std::string& path) {
    if (const auto aside = engine::DataFile::MoveAside(path)) {
        engine::Log::Warning("unreadable " + path + " kept as " + *aside);
        return;
    }
    // Matched later by exact text, so reads and writes must build the path the same way, as the
    // FilePath functions do.
    Kept().insert(path);
    engine::Log::Warning("unreadable " + path + " could not be moved aside; it is kept in place " +
                         "and will not be written over");
    SaveProblems::Report(SaveProblems::Kind::DamagedKept);
}

bool Write(const std::string& path, std::span<const uint8_t> bytes) {
    if (Kept().count(path)) {
        SaveProblems::Report(SaveProblems::Kind::DamagedKept);
        return false;
    }
    if (engine::DataFile::WriteAtomically(path, bytes)) return true;
    engine::Log::Warning("could not save " + path);
    SaveProblems::Report(SaveProblems::Kind::NotSaved);
    return false;
}

bool Remove(const std::string& path) {
    // If the deletion fails, a path in the set stays there and its damaged file is still not
    // written over.
    if (!engine::DataFile::Exists(path) || !engine::DataFile::Remove(path)) return false;
    Kept().erase(path);
    return true;
}

void StartRun() {
    Kept().clear();
    SaveProblems::Forget();
    int removed = engine::DataFile::RemoveLeftoverTemps(Settings::FilePath());
    for (int slot = 0; slot < ProfileStore::slots; ++slot)
        removed += engine::DataFile::RemoveLeftoverTemps(ProfileStore::FilePath(slot));
    if (removed > 0)
        engine::Log::Info("removed " + std::to_string(removed) + " unfinished save(s)");
}

} // namespace StoredFile

} // namespace game
