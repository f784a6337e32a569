#include "tools/levelcheck/LevelFile.h"

#include "engine/assets/PngReader.h"
#include "game/puzzle/LevelPictureLimit.h"

#include <algorithm>
#include <charconv>

namespace {

// The whole text as a decimal number without sign or leading zeros, or nothing.
std::optional<int> PlainNumber(const std::string& text) {
    // At most six characters always fit an int. "0" passes, but "007" does not.
    if (text.empty() || text.size() > 6 || (text.size() > 1 && text[0] == '0')) return {};
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12a" parses as 12 with end short
    // of the text; comparing end refuses it.
    if (error != std::errc{} || end != text.data() + text.size()) return {};
    return value;
}

} // namespace

std::string LevelFile::Name() const {
    if (volume == 0) return "pictures/" + std::to_string(level);
    return "vol" + std::to_string(volume) + "/" + std::to_string(level);
}

std::vector<LevelFile> LevelFile::FindAll(const std::filesystem::path& assetsDir) {
    std::vector<LevelFile> levels;
    for (const auto& folder : std::filesystem::directory_iterator(assetsDir)) {
        const std::string folderName = folder.path().filename().string();
        if (!folder.is_directory() || !folderName.starts_with("vol")) continue;
        const auto volume = PlainNumber(folderName.substr(3));
        if (!volume) continue;
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
            // The comparison is exact, so a file ending in ".PNG" is passed over.
            if (file.path().extension() != ".png") continue;
            const auto level = PlainNumber(file.path().stem().string());
            if (level) levels.push_back({*volume, *level, file.path()});
        }
    }
    // Directory iteration has no set order. Comparing numbers rather than names puts vol2 before
    // vol10.
    std::sort(levels.begin(), levels.end(), [](const LevelFile& a, const LevelFile& b) {
        return std::pair(a.volume, a.level) < std::pair(b.volume, b.level);
    });
    return levels;
}

std::vector<LevelFile> LevelFile::FindKept(const std::filesystem::path& dataDir) {
    std::vector<LevelFile> levels;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(dataDir / "pictures", error)) {
        if (file.path().extension() != ".png") continue;
        if (const auto level = PlainNumber(file.path().stem().string()))
            levels.push_back({0, *level, file.path()});
    }
    std::sort(levels.begin(), levels.end(),
              [](const LevelFile& a, const LevelFile& b) { return a.level < b.level; });
    return levels;
}

std::optional<game::ColorGrid> LevelFile::Load(const std::filesystem::path& path,
                                               std::string& error) {
    const auto image = engine::PngReader::Load(path.string(), game::maxLevelPictureSide, error);
    if (!image) return {};
    return game::ColorGrid::FromRgba(image->width, image->height, image->rgba,
                                     game::ColorGrid::RowOrder::TopFirst);
}
