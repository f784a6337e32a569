// Any bytes given to the picture reader, with the level pictures' size limit, end in a picture
// or an error, never a crash, a hang or an allocation without bound; a picture read is never
// larger than the limit; read by rows, it gives the same pixels or an error.
#include "engine/assets/PngReader.h"
#include "game/puzzle/LevelPictureLimit.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto image = engine::PngReader::Decode(std::span<const uint8_t>(data, size),
                                                 game::maxLevelPictureSide, error);
    if (image &&
        (image->width > game::maxLevelPictureSide || image->height > game::maxLevelPictureSide ||
         image->rgba.size() != static_cast<size_t>(image->width) * image->height * 4))
        std::abort();
    if (!image && error.empty()) std::abort();
    // Read by rows, the same bytes give the same pixels, or an error (perhaps after some rows);
    // rows come in order.
    std::string rowError;
    std::vector<uint8_t> rows;
    int next = 0;
    const bool byRows = engine::PngReader::DecodeRows(
        std::span<const uint8_t>(data, size), game::maxLevelPictureSide, rowError,
        [&](int y, const uint8_t* row) {
            if (y != next++) std::abort();
            if (image) rows.insert(rows.end(), row, row + static_cast<size_t>(image->width) * 4);
        });
    if (byRows ? !image || rows != image->rgba : rowError.empty()) std::abort();
    return 0;
}
