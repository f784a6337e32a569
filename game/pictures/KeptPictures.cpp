#include "game/pictures/KeptPictures.h"

#include "engine/assets/Assets.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/PngWriter.h"
#include "engine/core/Log.h"
#include "game/puzzle/PictureCells.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace game {
namespace {

constexpr const char* kIndexHeader =
    "# Huegrid: the player's own pictures, one a line: its number, a tab, its title.";

std::string Folder() {
    return engine::Assets::DataFolder() + "/pictures";
}

std::string IndexFile(const std::string& folder) {
    return folder + "/index.txt";
}

std::optional<int> PositiveNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1) return {};
    return value;
}

} // namespace

KeptPictures::KeptPictures(std::string folder) : folder(std::move(folder)) {
    Read();
}

KeptPictures& KeptPictures::Current() {
    // A test or a new --data-dir moves the data folder: its pictures are read afresh.
    static KeptPictures current(Folder());
    if (current.folder != Folder()) current = KeptPictures(Folder());
    return current;
}

std::string KeptPictures::FileOf(int number) {
    return Folder() + "/" + std::to_string(number) + ".png";
}

const KeptPictures::Picture* KeptPictures::Find(int number) const {
    const auto found = std::find_if(pictures.begin(), pictures.end(),
                                    [&](const Picture& p) { return p.number == number; });
    return found == pictures.end() ? nullptr : &*found;
}

// A line that cannot be read, or names a picture whose file is gone, is left out; the next
// write of the index drops it.
void KeptPictures::Read() {
    const auto bytes = engine::DataFile::ReadAll(IndexFile(folder));
    if (!bytes) return;
    std::istringstream lines(std::string(bytes->begin(), bytes->end()));
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
        const std::string key = line.substr(0, tab);
        const std::string value = line.substr(tab + 1);
        if (key == "next") {
            if (const auto n = PositiveNumber(value)) next = std::max(next, *n);
            continue;
        }
        const auto number = PositiveNumber(key);
        if (!number || Find(*number) || !engine::DataFile::Exists(FileOf(*number))) continue;
        pictures.push_back({*number, value});
        next = std::max(next, *number + 1);
    }
}

bool KeptPictures::WriteIndex() const {
    std::string text = std::string(kIndexHeader) + "\nnext\t" + std::to_string(next) + "\n";
    for (const Picture& picture : pictures)
        text += std::to_string(picture.number) + "\t" + picture.title + "\n";
    return engine::DataFile::WriteAtomically(
        IndexFile(folder),
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<int> KeptPictures::Keep(const ColorGrid& grid, const std::string& title) {
    if (Full() || !engine::DataFile::MakeFolder(folder)) return std::nullopt;
    const auto file = engine::PngWriter::Encode(grid.Width(), grid.Height(), LevelPixels(grid));
    if (!file) return std::nullopt;
    // A file of that number left by a run cut short is no kept picture: its number is passed.
    int number = next;
    while (engine::DataFile::Exists(FileOf(number)))
        ++number;
    if (!engine::DataFile::WriteAtomically(FileOf(number), *file)) return std::nullopt;
    const int nextBefore = next;
    pictures.push_back({number, title});
    next = number + 1;
    if (!WriteIndex()) {
        pictures.pop_back();
        next = nextBefore;
        engine::DataFile::Remove(FileOf(number));
        return std::nullopt;
    }
    return number;
}

bool KeptPictures::Remove(int number) {
    const auto found = std::find_if(pictures.begin(), pictures.end(),
                                    [&](const Picture& p) { return p.number == number; });
    if (found == pictures.end()) return false;
    const Picture removed = *found;
    const auto at = pictures.erase(found);
    if (!WriteIndex()) {
        pictures.insert(at, removed);
        return false;
    }
    // The index no longer names it; a file left behind here is passed over by later numbers.
    if (!engine::DataFile::Remove(FileOf(number)))
        engine::Log::Warning("could not remove " + FileOf(number));
    return true;
}

} // namespace game
