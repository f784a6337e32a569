#include "engine/assets/Assets.h"

#include "engine/assets/JpegReader.h"
#include "engine/assets/PngReader.h"
#if defined(HUEGRID_JPEG_ROWS)
#include "engine/assets/JpegRowReader.h"
#endif
#include "engine/core/Log.h"
#include "engine/render/Picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <span>
#include <sstream>

namespace engine {
namespace {
constexpr std::string_view kFileScheme = "file://";

struct AssetState {
    std::string root = "assets";
    std::string dataFolder;
    std::map<std::string, std::shared_ptr<Picture>> pictures; // null entries remember misses
    struct Expected {
        int width, height;
        std::string assetPath; // with its extension
    };
    std::map<std::string, Expected> expectedPictures; // by asset path without extension
    std::set<std::string> expectedFiles;              // asset paths, pictures among them
    std::set<std::string> wanted;
    std::function<void(const std::string&)> wantListener;
};
AssetState& State() {
    static AssetState state;
    return state;
}

// A splash picture, decoded once and drawn from its rows (RequestPicture); every other JPEG is
// read whole through JpegReader, and every PNG through the one PNG reader, with their limits.
std::shared_ptr<SDL_Surface> DecodeJpeg(const std::string& file, std::string& error) {
    SDL_Surface* loaded = IMG_LoadTyped_RW(SDL_RWFromFile(file.c_str(), "rb"), 1, "JPG");
    if (!loaded) error = IMG_GetError();
    return loaded ? std::shared_ptr<SDL_Surface>(loaded, SDL_FreeSurface) : nullptr;
}

// Gives a decoded picture's rows to `row` as RGBA, top row first.
bool JpegRows(const SDL_Surface& decoded, const PngReader::RowSink& row) {
    std::vector<uint8_t> rgba(static_cast<size_t>(decoded.w) * 4);
    for (int y = 0; y < decoded.h; ++y) {
        if (SDL_ConvertPixels(decoded.w, 1, decoded.format->format,
                              static_cast<const uint8_t*>(decoded.pixels) +
                                  static_cast<size_t>(y) * decoded.pitch,
                              decoded.pitch, SDL_PIXELFORMAT_RGBA32, rgba.data(),
                              decoded.w * 4) != 0)
            return false;
        row(y, rgba.data());
    }
    return true;
}

// The pixels of a picture file, bottom row first; nothing, with a line in the log, when it is
// refused.
std::optional<PngReader::Image> ReadPixels(const std::string& file, int maxSide) {
    std::string error = "not a PNG or JPEG file";
    std::optional<PngReader::Image> image;
    if (file.ends_with(".png"))
        image = PngReader::Load(file, maxSide, error, PngReader::Rows::BottomFirst);
    else if (file.ends_with(".jpg"))
        image = JpegReader::Load(file, maxSide, error, PngReader::Rows::BottomFirst);
    if (!image) Log::Warning("picture " + file + " refused: " + error);
    return image;
}

std::shared_ptr<Picture> ReadPicture(const std::string& file, int maxSide) {
    auto image = ReadPixels(file, maxSide);
    return image ? std::make_shared<Picture>(image->width, image->height, std::move(image->rgba))
                 : nullptr;
}

// Pixels read again (or late) are moved into the picture, never held twice.
Picture::Reader ReaderOf(const std::string& file, int maxSide) {
    return [file, maxSide] {
        auto image = ReadPixels(file, maxSide);
        return image ? std::move(image->rgba) : std::vector<uint8_t>{};
    };
}

// A PNG read again a row at a time; anything else, or a PNG rows cannot give, is not.
Picture::RowReader RowReaderOf(const std::function<std::string()>& file, int maxSide) {
    return [file, maxSide](const PngReader::RowSink& row) {
        const std::string path = file();
        std::string error;
        return path.ends_with(".png") && PngReader::LoadRows(path, maxSide, error, row);
    };
}

// A PNG is read up to its size here and its pixels when they are first asked for (drawn), so
// that what is built but never shown (a hidden window, the level browser) costs no memory.
// Pictures as small as level pictures (at most 100 x 100, their pixels read at once) and
// icons, and JPEG pictures (the splash pictures, drawn at once) are read whole, so that a
// damaged one reads as missing.
constexpr long kReadWholeBelow = 128L * 128L;

std::shared_ptr<Picture> PictureOnFirstUse(const std::string& file, int maxSide) {
    std::shared_ptr<Picture> picture;
    if (file.ends_with(".png")) {
        std::string error;
        const auto size = PngReader::LoadSize(file, maxSide, error);
        if (!size) {
            Log::Warning("picture " + file + " refused: " + error);
            return nullptr;
        }
        if (static_cast<long>(size->width) * size->height >= kReadWholeBelow)
            picture = std::make_shared<Picture>(size->width, size->height, std::vector<uint8_t>{});
    }
    if (!picture) picture = ReadPicture(file, maxSide);
    if (!picture) return nullptr;
    picture->SetReader(ReaderOf(file, maxSide));
    picture->SetRowReader(RowReaderOf([file] { return file; }, maxSide));
    return picture;
}

std::string Resolve(const std::string& assetPath) {
    const std::string base = Assets::FullPath(assetPath);
    // Most names come without their extension, so theirs are tried first: in a browser each
    // look at the file system costs the first frame time.
    static constexpr std::array<const char*, 3> kUnnamed{".png", ".jpg", ""};
    const bool named = assetPath.ends_with(".png") || assetPath.ends_with(".jpg");
    for (const char* ext : std::span(kUnnamed).subspan(named ? 2 : 0)) {
        const std::string candidate = base + ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

std::string WithoutExtension(const std::string& assetPath) {
    for (const std::string_view ext : {".png", ".jpg"})
        if (assetPath.ends_with(ext)) return assetPath.substr(0, assetPath.size() - ext.size());
    return assetPath;
}

// An expected picture not yet there: transparent at its size, read once its file arrives.
std::shared_ptr<Picture> PictureOnItsWay(const std::string& assetPath, int maxSide) {
    const auto& expected = State().expectedPictures;
    const auto it = expected.find(WithoutExtension(assetPath));
    if (it == expected.end()) return nullptr;
    const auto& [width, height, file] = it->second;
    if (width > maxSide || height > maxSide) return nullptr;
    auto picture = std::make_shared<Picture>(width, height, std::vector<uint8_t>{});
    picture->SetReader([assetPath, maxSide] { return ReaderOf(Resolve(assetPath), maxSide)(); });
    picture->SetRowReader(RowReaderOf([assetPath] { return Resolve(assetPath); }, maxSide));
    // Asked whenever it would be drawn: what is never shown is never fetched.
    picture->SetArrival([assetPath, wantedFile = Assets::FullPath(file)] {
        if (!Resolve(assetPath).empty()) return true;
        Assets::Want(wantedFile);
        return false;
    });
    return picture;
}

// The asset path of a file below the assets folder; empty for any other file.
std::string AssetPathOf(const std::string& file) {
    const std::string prefix = State().root + "/";
    return file.starts_with(prefix) ? file.substr(prefix.size()) : std::string{};
}
} // namespace

void Assets::SetRoot(const std::string& folder) {
    State().root = folder;
    ForgetPictures();
}
const std::string& Assets::Root() {
    return State().root;
}
std::string Assets::FullPath(const std::string& assetPath) {
    return State().root + "/" + assetPath;
}

std::shared_ptr<Picture> Assets::LoadPicture(const std::string& assetPath, int maxSide) {
    auto& cache = State().pictures;
    if (auto it = cache.find(assetPath); it != cache.end()) {
        // Loaded before for a caller that allows larger pictures.
        const auto& picture = it->second;
        if (picture && (picture->Width() > maxSide || picture->Height() > maxSide)) return nullptr;
        return picture;
    }
    const std::string file = Resolve(assetPath);
    auto picture =
        file.empty() ? PictureOnItsWay(assetPath, maxSide) : PictureOnFirstUse(file, maxSide);
    cache[assetPath] = picture;
    return picture;
}

void Assets::ExpectPicture(const std::string& assetPath, int width, int height) {
    State().expectedPictures[WithoutExtension(assetPath)] = {width, height, assetPath};
    ExpectFile(assetPath);
}

void Assets::ExpectFile(const std::string& assetPath) {
    State().expectedFiles.insert(assetPath);
}

bool Assets::OnItsWay(const std::string& file) {
    const std::string assetPath = AssetPathOf(file);
    std::error_code ec;
    return !assetPath.empty() && State().expectedFiles.contains(assetPath) &&
           !std::filesystem::is_regular_file(file, ec);
}

void Assets::Want(const std::string& file) {
    AssetState& s = State();
    if (!OnItsWay(file)) return;
    const std::string assetPath = AssetPathOf(file);
    if (s.wanted.insert(assetPath).second && s.wantListener) s.wantListener(assetPath);
}

void Assets::SetWantListener(std::function<void(const std::string&)> listener) {
    State().wantListener = std::move(listener);
}

void Assets::GiveUp(const std::string& assetPath) {
    AssetState& s = State();
    s.expectedFiles.erase(assetPath);
    s.expectedPictures.erase(WithoutExtension(assetPath));
}

bool Assets::Exists(const std::string& assetPath) {
    if (!Resolve(assetPath).empty()) return true;
    const AssetState& s = State();
    return s.expectedFiles.contains(assetPath) ||
           s.expectedPictures.contains(WithoutExtension(assetPath));
}

std::vector<std::string> Assets::MissingPictures() {
    std::vector<std::string> missing;
    for (const auto& [path, picture] : State().pictures)
        if (!picture) missing.push_back(path);
    return missing;
}
void Assets::ForgetPictures() {
    State().pictures.clear();
}
void Assets::ForgetMissingPictures() {
    std::erase_if(State().pictures, [](const auto& entry) { return !entry.second; });
}

std::string Assets::SuppliedFolder() {
    return State().root + "/supplied";
}

std::optional<std::string> Assets::RequestText(const std::string& url) {
    if (url.compare(0, kFileScheme.size(), kFileScheme) != 0) return std::nullopt;
    std::ifstream in(url.substr(kFileScheme.size()), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::shared_ptr<Picture> Assets::RequestPicture(const std::string& url) {
    if (url.compare(0, kFileScheme.size(), kFileScheme) != 0) return nullptr;
    const std::string file = url.substr(kFileScheme.size());
    if (!file.ends_with(".jpg")) return ReadPicture(file, maxPictureSide);
#if defined(HUEGRID_JPEG_ROWS)
    // Decoded a row at a time into the copy scaled to the screen, when it is first drawn.
    std::string rowsError;
    if (const auto size = JpegRowReader::ReadSize(file, rowsError)) {
        auto picture = std::make_shared<Picture>(size->width, size->height, std::vector<uint8_t>{});
        picture->SetReader(ReaderOf(file, maxPictureSide));
        picture->SetRowReader([file](const PngReader::RowSink& row) {
            std::string error;
            if (JpegRowReader::Read(file, error, row)) return true;
            Log::Warning("picture " + file + " not read by rows: " + error);
            return false;
        });
        return picture;
    }
#endif
    // A splash picture is drawn as a copy scaled to the screen, made from its rows as they are
    // converted: its pixels are never held whole beside the decoded picture.
    std::string error;
    std::shared_ptr<SDL_Surface> decoded = DecodeJpeg(file, error);
    if (!decoded) {
        Log::Warning("picture " + file + " refused: " + error);
        return nullptr;
    }
    auto picture = std::make_shared<Picture>(decoded->w, decoded->h, std::vector<uint8_t>{});
    picture->SetReader(ReaderOf(file, maxPictureSide));
    picture->SetRowReader([file, decoded](const PngReader::RowSink& row) mutable {
        std::string ignored;
        std::shared_ptr<SDL_Surface> rows =
            decoded ? std::move(decoded) : DecodeJpeg(file, ignored);
        return rows && JpegRows(*rows, row);
    });
    return picture;
}

void Assets::SetDataFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    State().dataFolder = folder;
}

const std::string& Assets::DataFolder() {
    AssetState& s = State();
    if (s.dataFolder.empty()) {
        if (char* pref = SDL_GetPrefPath("Huegrid", "Huegrid")) {
            s.dataFolder = pref;
            SDL_free(pref);
            while (!s.dataFolder.empty() && s.dataFolder.back() == '/')
                s.dataFolder.pop_back();
        } else {
            s.dataFolder = ".";
        }
    }
    return s.dataFolder;
}

} // namespace engine
