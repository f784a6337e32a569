#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Picture;
} // namespace engine

namespace screens {

// The interface pictures of assets/ui by name, with the slice borders of assets/ui/slices.txt.
namespace UiArt {

// The tile covers a player chooses from: pictures drawn over painted cells.
inline constexpr int kTileCovers = 7;

std::shared_ptr<engine::Picture> Picture(const std::string& name);
// The pictures of the colour symbols, in the order of game::kColorSymbols.
std::vector<std::shared_ptr<engine::Picture>> SymbolPictures();
// Gives the image the picture and, when it has slice borders, sliced drawing.
void Apply(engine::Image& image, const std::string& name, float unitsPerPixel = 0.5f);

} // namespace UiArt

} // namespace screens
