#include "screens/UiArt.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "game/puzzle/ColorSymbol.h"

#include <array>
#include <fstream>
#include <map>
#include <sstream>

namespace screens {

namespace UiArt {
namespace {
// name -> left, top, right, bottom in pixels
using SliceTable = std::map<std::string, std::array<float, 4>>;

SliceTable Read(const std::string& file) {
    SliceTable read;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name;
        std::array<float, 4> b{};
        // A line counts only if a name and four numbers parse; a later line for the same name
        // wins.
        if (fields >> name >> b[0] >> b[1] >> b[2] >> b[3]) read[name] = b;
    }
    return read;
}

// Read once for each assets folder: a run that points the assets elsewhere gets that folder's.
const SliceTable& Slices() {
    static std::map<std::string, SliceTable> byFile;
    const std::string file = engine::Assets::FullPath("ui/slices.txt");
    auto it = byFile.find(file);
    if (it == byFile.end()) it = byFile.emplace(file, Read(file)).first;
    return it->second;
}
} // namespace

std::shared_ptr<engine::Picture> Picture(const std::string& name) {
    return engine::Assets::LoadPicture("ui/" + name);
}

std::vector<std::shared_ptr<engine::Picture>> SymbolPictures() {
    std::vector<std::shared_ptr<engine::Picture>> pictures;
    for (const game::ColorSymbol symbol : game::kColorSymbols)
        pictures.push_back(Picture("symbol_" + std::string(game::SymbolName(symbol))));
    return pictures;
}

void Apply(engine::Image& image, const std::string& name, float unitsPerPixel) {
    image.sprite = Picture(name);
    const auto& slices = Slices();
    if (auto it = slices.find(name); it != slices.end()) {
        const auto& b = it->second;
        // The table runs left, top, right, bottom, but SetSliced takes left, bottom, right, top.
        image.SetSliced(b[0], b[3], b[2], b[1], unitsPerPixel);
    }
}

} // namespace UiArt

} // namespace screens
