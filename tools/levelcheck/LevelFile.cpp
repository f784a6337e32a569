#include "tools/levelcheck/LevelFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <charconv>
#include <memory>

namespace {

// The whole text as a decimal number without sign or leading zeros, or nothing.
std::optional<int> PlainNumber(const std::string& text) {
    if (text.empty() || text.size() > 6 || (text.size() > 1 && text[0] == '0')) return {};
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return {};
    return value;
}

} // namespace

std::string LevelFile::Name() const {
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
            if (file.path().extension() != ".png") continue;
            const auto level = PlainNumber(file.path().stem().string());
            if (level) levels.push_back({*volume, *level, file.path()});
        }
    }
    std::sort(levels.begin(), levels.end(), [](const LevelFile& a, const LevelFile& b) {
        return std::pair(a.volume, a.level) < std::pair(b.volume, b.level);
    });
    return levels;
}

std::optional<game::ColorGrid> LevelFile::Load(const std::filesystem::path& path,
                                               std::string& error) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(
        IMG_Load(path.string().c_str()), SDL_FreeSurface);
    if (!loaded) {
        error = IMG_GetError();
        return {};
    }
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) {
        error = SDL_GetError();
        return {};
    }
    const int width = rgba->w;
    const int height = rgba->h;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    const auto* rows = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < height; ++y)
        std::copy_n(rows + static_cast<std::ptrdiff_t>(y) * rgba->pitch, width * 4,
                    pixels.begin() + static_cast<std::ptrdiff_t>(y) * width * 4);
    return game::ColorGrid::FromRgba(width, height, pixels, game::ColorGrid::RowOrder::TopFirst);
}
