#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

// Scales a region of an RGBA picture smoothly (linearly both ways) to w x h pixels as the
// picture's rows arrive, top row first, so that a large picture (a background read from its
// file) is never held whole: only two of its rows, scaled across.
class RowScaler {
public:
    // `region` in the picture's pixels, y from the top; `out` takes h rows of w RGBA pixels.
    RowScaler(const PixelRect& region, int w, int h, uint8_t* out, int outPitch);
    // Row y of the picture; rows outside the region are passed over. Once the region's last row
    // is in, every row of `out` is written.
    void Add(int y, const uint8_t* rgba);
    // Every pixel written so far is fully opaque.
    bool Opaque() const { return opaque; }

private:
    // The source row, and the weight of the one below it, of a row of `out`.
    void SourceOf(int outRow, int& top, uint32_t& weight) const;

    PixelRect region;
    int w, h;
    uint8_t* out;
    int outPitch;
    bool opaque = true;
    std::vector<int> left;             // per output column: the source column left of it,
    std::vector<int> right;            // the one right of it
    std::vector<uint32_t> across;      // and the weight of the right one, 0..256
    std::vector<uint16_t> acrossLanes; // that weight four times, once for each byte
    std::vector<uint32_t> rows[2];     // source rows scaled across, by their parity
    int nextOut = 0;
};

} // namespace engine
