/*
 * Loads the picture of each level in each volume and scores it as width times height times
 * distinct opaque colours. The best score wins, and its Level carries the numbers that name it and
 * the sizes for the benchmark's label.
 */
#pragma once

// The shipped level with the most cells over all its pages, found by the colours its picture
// really has.
#include "engine/assets/Assets.h"
#include "engine/render/Picture.h"
#include "game/content/Data.h"
#include "game/content/LevelNames.h"
#include "game/puzzle/LevelPictureLimit.h"

#include <set>
#include <string>
#include <tuple>

namespace bench {

struct Level {
    int vol = 0, lvl = 0, w = 0, h = 0, colors = 0;

    std::string Label() const {
        return "vol" + std::to_string(vol) + "/" + std::to_string(lvl) + " " + std::to_string(w) +
               "x" + std::to_string(h) + "x" + std::to_string(colors);
    }
};

// Only pixels with alpha 255 count, so soft edges add no colours; the set drops repeats.
inline int OpaqueColors(const engine::Picture& picture) {
    std::set<std::tuple<uint8_t, uint8_t, uint8_t>> colors;
    const auto& rgba = picture.Rgba();
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (rgba[i + 3] == 255) colors.insert({rgba[i], rgba[i + 1], rgba[i + 2]});
    return static_cast<int>(colors.size());
}

inline Level LargestLevel() {
    Level best;
    for (const auto& volume : game::Data::volumes().ToArray())
        for (int l = 1; l <= volume.count; ++l) {
            auto picture = engine::Assets::LoadPicture(game::LevelNames::PicturePath(volume.id, l),
                                                       game::maxLevelPictureSide);
            if (!picture) continue;
            const Level level{volume.id, l, picture->Width(), picture->Height(),
                              OpaqueColors(*picture)};
            // 25 x 25 with 6 colours (3750) beats 30 x 30 with 4 (3600). A tie keeps the earlier
            // level.
            if (level.w * level.h * level.colors > best.w * best.h * best.colors) best = level;
        }
    return best;
}

} // namespace bench
