#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// RGBA pixels at half the size (never below one pixel): each pixel the average of a square of
// four, weighted by their alpha so that the colour of transparent pixels does not bleed in; an
// odd last row or column is counted twice. Row order is kept, whichever it is.
std::vector<uint8_t> HalvedPixels(const std::vector<uint8_t>& rgba, int w, int h, int& halfW,
                                  int& halfH);

} // namespace engine
