#pragma once

#include <memory>

namespace engine {
class Picture;
}

// One cell of the empty grid: white with a fine grey rim, so the tiled field shows its cells.
std::shared_ptr<engine::Picture> GridTile();
