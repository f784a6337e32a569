// Any bytes given to the picture reader, with the level pictures' size limit, end in a picture
// or an error, never a crash, a hang or an allocation without bound; a picture read is never
// larger than the limit; read by rows, it gives the same pixels or an error.
//
// libpng refuses a chunk whose checksum does not match before it looks at the chunk's data, so
// nearly every changed file would end at its first chunk. The bytes are also read with their
// chunks' checksums made right (here only, never in the reader), as a file damaged with care
// would come: those reach the decoder.
#include "engine/assets/PngReader.h"
#include "game/puzzle/LevelPictureLimit.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

constexpr size_t signatureBytes = 8;

uint32_t BigEndian(const uint8_t* at) {
    return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | at[3];
}

// The bytes with the checksum of every whole chunk after the signature made right.
std::vector<uint8_t> WithChecksumsMended(std::span<const uint8_t> file) {
    std::vector<uint8_t> mended(file.begin(), file.end());
    size_t at = signatureBytes;
    while (mended.size() >= at + 12) {
        const size_t length = BigEndian(&mended[at]);
        if (length > mended.size() - at - 12) break;
        const uint8_t* typeAndData = &mended[at + 4];
        const auto sum =
            static_cast<uint32_t>(crc32(0, typeAndData, static_cast<uInt>(length + 4)));
        uint8_t* checksum = &mended[at + 8 + length];
        for (int i = 0; i < 4; ++i)
            checksum[i] = static_cast<uint8_t>(sum >> (24 - 8 * i));
        at += 12 + length;
    }
    return mended;
}

void CheckReading(std::span<const uint8_t> file) {
    std::string error;
    const auto image = engine::PngReader::Decode(file, game::maxLevelPictureSide, error);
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
        file, game::maxLevelPictureSide, rowError, [&](int y, const uint8_t* row) {
            if (y != next++) std::abort();
            if (image) rows.insert(rows.end(), row, row + static_cast<size_t>(image->width) * 4);
        });
    if (byRows ? !image || rows != image->rgba : rowError.empty()) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> file(data, size);
    CheckReading(file);
    const std::vector<uint8_t> mended = WithChecksumsMended(file);
    if (!std::equal(mended.begin(), mended.end(), file.begin())) CheckReading(mended);
    return 0;
}
