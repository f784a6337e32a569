#include "engine/assets/DataFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// mkstemp replaces these by letters and digits.
constexpr std::string_view tempSuffix = ".XXXXXX";
constexpr int maxDamagedCopies = 1000;

// lstat looks at the name itself, so a dangling link counts as taken. So does any error but
// ENOENT: a rename would silently replace whatever is there.
bool NameTaken(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

// For the base "save" a name needs 4 + 7 = 11 characters: "save.a1B2c3" matches, "save.damaged"
// with 12 does not.
bool IsTempOf(const std::string& name, const std::string& base) {
    if (name.size() != base.size() + tempSuffix.size() || name.compare(0, base.size(), base) != 0 ||
        name[base.size()] != '.')
        return false;
    return std::all_of(name.begin() + static_cast<long>(base.size()) + 1, name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

void (*changeListener)() = nullptr;
bool writesWait = false;
std::function<void()> waitingWriter;

// Passes `changed` through, telling the listener when it is true.
bool Changed(bool changed) {
    if (changed && changeListener) changeListener();
    return changed;
}

// write may take fewer bytes than offered, so the rest is offered again until none is left.
bool WriteFully(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // Zero counts as failure too, or the loop might never end.
        if (written <= 0) return false;
        bytes = bytes.subspan(size_t(written));
    }
    return true;
}

// Makes a rename in the folder of `path` durable.
bool SyncFolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

bool DataFile::Exists(const std::string& path) {
    WriteWaiting();
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::vector<uint8_t>> DataFile::ReadAll(const std::string& path, size_t maxBytes) {
    WriteWaiting();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::vector<uint8_t> bytes;
    uint8_t chunk[16384];
    for (;;) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 || size_t(count) > maxBytes - bytes.size()) {
            ::close(fd);
            return std::nullopt;
        }
        if (count == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + count);
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> DataFile::WriteTemp(const std::string& path,
                                               std::span<const uint8_t> bytes) {
    std::string tempPath = path + std::string(tempSuffix);
    // mkstemp creates the file and puts its final name into tempPath, which the rename and the
    // clean-up need.
    const int fd = ::mkstemp(tempPath.data());
    if (fd < 0) return std::nullopt;
    // Flushed before any rename, or a power loss could leave the real name on incomplete data.
    const bool written = WriteFully(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (written && closed) return tempPath;
    ::unlink(tempPath.c_str());
    return std::nullopt;
}

bool DataFile::Commit(const std::string& tempPath, const std::string& path) {
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        ::unlink(tempPath.c_str());
        return false;
    }
    // Told before the folder is flushed, because the new content is visible even if that flush
    // fails.
    Changed(true);
    // The new file is in place; false here means only that the rename may not survive a
    // power loss.
    return SyncFolderOf(path);
}

bool DataFile::WriteAtomically(const std::string& path, std::span<const uint8_t> bytes) {
    const auto tempPath = WriteTemp(path, bytes);
    return tempPath && Commit(*tempPath, path);
}

bool DataFile::Remove(const std::string& path) {
    return Changed(::unlink(path.c_str()) == 0);
}

bool DataFile::MakeFolder(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return true;
    return Changed(std::filesystem::create_directories(path, error));
}

std::optional<std::string> DataFile::MoveAside(const std::string& path) {
    // With ".damaged" and ".damaged-2" taken, the third round yields ".damaged-3".
    for (int copy = 1; copy <= maxDamagedCopies; ++copy) {
        const std::string aside = path + ".damaged" + (copy > 1 ? "-" + std::to_string(copy) : "");
        if (NameTaken(aside)) continue;
        if (!Changed(::rename(path.c_str(), aside.c_str()) == 0)) return std::nullopt;
        return aside;
    }
    return std::nullopt;
}

// Must not run between WriteTemp and Commit for the same path, as it would delete the file waiting
// for its rename.
int DataFile::RemoveLeftoverTemps(const std::string& path) {
    const std::filesystem::path file(path);
    const std::string base = file.filename().string();
    std::error_code error;
    std::filesystem::directory_iterator entries(
        file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path(), error);
    int removed = 0;
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::directory_entry& entry = *entries;
        std::error_code typeError;
        if (!entry.is_regular_file(typeError) || !IsTempOf(entry.path().filename().string(), base))
            continue;
        if (::unlink(entry.path().c_str()) == 0) ++removed;
    }
    // One notice covers all the files removed.
    Changed(removed > 0);
    return removed;
}

void DataFile::SetChangeListener(void (*listener)()) {
    changeListener = listener;
}

void DataFile::SetWritesWait(bool wait) {
    writesWait = wait;
}
bool DataFile::WritesWait() {
    return writesWait;
}
void DataFile::SetWaitingWriter(std::function<void()> writer) {
    waitingWriter = std::move(writer);
}
void DataFile::WriteLater() {
    if (changeListener) changeListener();
}
void DataFile::WriteWaiting() {
    if (writesWait && waitingWriter) waitingWriter();
}

} // namespace engine
