#pragma once

#include "game/puzzle/ColorDifference.h"
#include "game/puzzle/PicturePixels.h"

#include <vector>

namespace game {

// A picture brought down to at most maxSide pixels a side: each pixel is the average of the
// picture's pixels it covers, in linear light and weighted by their opacity, so that a photo
// of millions of pixels costs the importer no more than a small drawing.
class PictureSample {
public:
    static constexpr int maxSide = 256;

    struct Pixel {
        Lab lab;          // the colour, meaningless where alpha is 0
        double alpha = 0; // 0 transparent to 1 opaque
    };

    explicit PictureSample(const PicturePixels& picture);

    int Width() const { return width; }
    int Height() const { return height; }
    // Row y counts from the top, as in the picture.
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const std::vector<Pixel>& Pixels() const { return pixels; }

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

// The side of the square blocks of one colour the picture is drawn in, 1 for most pictures: a
// drawing of a few pixels exported larger is made a puzzle of its own pixels.
int PixelBlock(const PicturePixels& picture);

// The pixels of [0, count) that part `index` of `parts` equal parts covers; never empty while
// parts <= count.
struct Span {
    int begin = 0;
    int end = 0;
};
Span PartOf(int count, int parts, int index);

} // namespace game
