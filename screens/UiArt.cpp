#include "screens/UiArt.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"

#include <array>
#include <fstream>
#include <map>
#include <sstream>

namespace UiArt {
namespace {
// name -> left, top, right, bottom in pixels
const std::map<std::string, std::array<float, 4>>& Slices() {
    static const std::map<std::string, std::array<float, 4>> slices = [] {
        std::map<std::string, std::array<float, 4>> read;
        std::ifstream in(engine::Assets::FullPath("ui/slices.txt"));
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            std::string name;
            std::array<float, 4> b{};
            if (fields >> name >> b[0] >> b[1] >> b[2] >> b[3]) read[name] = b;
        }
        return read;
    }();
    return slices;
}
} // namespace

std::shared_ptr<engine::Picture> Picture(const std::string& name) {
    return engine::Assets::LoadPicture("ui/" + name);
}

void Apply(engine::Image& image, const std::string& name, float unitsPerPixel) {
    image.sprite = Picture(name);
    const auto& slices = Slices();
    if (auto it = slices.find(name); it != slices.end()) {
        const auto& b = it->second;
        image.SetSliced(b[0], b[3], b[2], b[1], unitsPerPixel);
    }
}

} // namespace UiArt
