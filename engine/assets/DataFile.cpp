#include "engine/assets/DataFile.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

void (*changeListener)() = nullptr;

// Passes `changed` through, telling the listener when it is true.
bool Changed(bool changed) {
    if (changed && changeListener) changeListener();
    return changed;
}

bool WriteFully(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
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
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::vector<uint8_t>> DataFile::ReadAll(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::vector<uint8_t> bytes;
    uint8_t chunk[16384];
    for (;;) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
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
    std::string tempPath = path + ".XXXXXX";
    const int fd = ::mkstemp(tempPath.data());
    if (fd < 0) return std::nullopt;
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

bool DataFile::MoveAside(const std::string& path) {
    return Changed(::rename(path.c_str(), (path + ".damaged").c_str()) == 0);
}

void DataFile::SetChangeListener(void (*listener)()) {
    changeListener = listener;
}

} // namespace engine
