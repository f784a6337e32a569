// Any bytes given to the level-picture decoder end in a picture or an error, never a crash,
// a hang or an allocation without bound.
#include "game/puzzle/PngDecoder.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    game::PngDecoder::Decode(std::span<const uint8_t>(data, size), error);
    return 0;
}
