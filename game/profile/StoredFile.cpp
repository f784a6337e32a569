#include "game/profile/StoredFile.h"

#include "engine/core/Log.h"
#include "game/profile/ProfileStore.h"
#include "game/profile/SaveProblems.h"
#include "game/profile/Settings.h"

#include <filesystem>
#include <map>

namespace game {

namespace StoredFile {
namespace {
// Files that must not be written over, with the problem a write to them reports: damaged ones
// that could not be moved aside, and what is not a file at all.
std::map<std::string, SaveProblems::Kind>& Kept() {
    static std::map<std::string, SaveProblems::Kind> kept;
    return kept;
}

void KeepInPlace(const std::string& path, SaveProblems::Kind kind) {
    Kept()[path] = kind;
    SaveProblems::Report(kind);
}
} // namespace

void KeepDamaged(const std::string& path) {
    if (const auto aside = engine::DataFile::MoveAside(path)) {
        engine::Log::Warning("unreadable " + path + " kept as " + *aside);
        SaveProblems::Report(SaveProblems::Kind::DamagedAside);
        return;
    }
    engine::Log::Warning("unreadable " + path + " could not be moved aside; it is kept in place " +
                         "and will not be written over");
    KeepInPlace(path, SaveProblems::Kind::DamagedKept);
}

std::optional<std::vector<uint8_t>> Contents(const std::string& path) {
    if (Kept().count(path)) return std::nullopt; // found and told once this run
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
    if (!error && status.type() != std::filesystem::file_type::regular) {
        engine::Log::Warning(path + " is not a file; it is left as it is, and no save can " +
                             "replace it");
        KeepInPlace(path, SaveProblems::Kind::NotAFile);
        return std::nullopt;
    }
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > maxFileBytes)
        engine::Log::Warning(path + " holds " + std::to_string(size) +
                             " bytes, far more than any saved file");
    auto bytes =
        error || size > maxFileBytes ? std::nullopt : engine::DataFile::ReadAll(path, maxFileBytes);
    if (!bytes) KeepDamaged(path);
    return bytes;
}

bool Write(const std::string& path, std::span<const uint8_t> bytes) {
    if (const auto kept = Kept().find(path); kept != Kept().end()) {
        SaveProblems::Report(kept->second);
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
