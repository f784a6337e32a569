#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Whole-file access to the persistent data folder, by full path.
class DataFile {
public:
    static bool Exists(const std::string& path);
    // Nothing when the file cannot be read or holds more than maxBytes.
    static std::optional<std::vector<uint8_t>> ReadAll(const std::string& path,
                                                       size_t maxBytes = SIZE_MAX);

    // Replaces the file as a whole: the bytes go to a new file beside it, which is flushed to
    // the disk and then renamed over the old one. On any failure the old file stays as it was
    // and false is returned.
    static bool WriteAtomically(const std::string& path, std::span<const uint8_t> bytes);

    // The two steps of WriteAtomically. WriteTemp returns the new file's path, or nothing
    // when it could not be written; Commit renames it over `path` (and removes it if that
    // fails).
    static std::optional<std::string> WriteTemp(const std::string& path,
                                                std::span<const uint8_t> bytes);
    static bool Commit(const std::string& tempPath, const std::string& path);

    static bool Remove(const std::string& path);
    // Makes a folder (and the folders above it) unless it is there; false when it cannot be.
    static bool MakeFolder(const std::string& path);
    // Renames a file that cannot be read to a name of its own beside it (path + ".damaged",
    // then ".damaged-2", ...), never over an earlier one, so that it is kept for inspection
    // and no longer loaded. The new name, or nothing when it could not be moved.
    static std::optional<std::string> MoveAside(const std::string& path);
    // Removes the new files that WriteTemp left beside `path` when the program stopped before
    // their rename; the number removed.
    static int RemoveLeftoverTemps(const std::string& path);

    // Called after every change that reached the data folder (a commit, a removal, a file
    // moved aside), e.g. to copy the folder to a browser's lasting storage.
    static void SetChangeListener(void (*listener)());

    // Where the folder reaches lasting storage only when a host copies it there (a browser,
    // a moment after a change), a write may wait for that copy: the writer says so with
    // WriteLater, which the listener hears as a change, and the waiting writer runs when the
    // host asks (WriteWaiting, just before it copies) and before any read of a file.
    static void SetWritesWait(bool wait);
    static bool WritesWait();
    static void SetWaitingWriter(std::function<void()> writer);
    static void WriteLater();
    static void WriteWaiting();
};

} // namespace engine
