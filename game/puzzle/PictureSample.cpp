#include "game/puzzle/PictureSample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace game {
namespace {

const std::array<double, 256>& LinearOfChannel() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int c = 0; c < 256; ++c)
            values[static_cast<std::size_t>(c)] =
                ToLinear(Rgba{static_cast<std::uint8_t>(c), 0, 0, 255}).r;
        return values;
    }();
    return table;
}

int SampleSide(int side, int longSide) {
    if (longSide <= PictureSample::maxSide) return side;
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(side) *
                                                    PictureSample::maxSide / longSide)));
}

} // namespace

Span PartOf(int count, int parts, int index) {
    const auto edge = [&](int i) {
        return static_cast<int>(static_cast<long long>(count) * i / parts);
    };
    return {edge(index), std::max(edge(index + 1), edge(index) + 1)};
}

int PixelBlock(const PicturePixels& picture) {
    const int width = picture.width, height = picture.height;
    const auto same = [&](int a, int b) {
        const std::uint8_t* p = &picture.rgba[static_cast<std::size_t>(a) * 4];
        const std::uint8_t* q = &picture.rgba[static_cast<std::size_t>(b) * 4];
        return (p[3] == 0 && q[3] == 0) || std::equal(p, p + 4, q); // clear is clear
    };
    // Every change of colour along a row or a column falls on a block's edge.
    int block = std::gcd(width, height);
    for (int y = 0; y < height && block > 1; ++y)
        for (int x = 1; x < width && block > 1; ++x)
            if (!same(y * width + x, y * width + x - 1)) block = std::gcd(block, x);
    for (int x = 0; x < width && block > 1; ++x)
        for (int y = 1; y < height && block > 1; ++y)
            if (!same(y * width + x, (y - 1) * width + x)) block = std::gcd(block, y);
    return block;
}

PictureSample::PictureSample(const PicturePixels& picture) {
    if (picture.width < 1 || picture.height < 1 ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4)
        throw std::invalid_argument("picture size does not match its pixels");
    const int longSide = std::max(picture.width, picture.height);
    width = SampleSide(picture.width, longSide);
    height = SampleSide(picture.height, longSide);
    pixels.resize(static_cast<std::size_t>(width * height));
    const auto& linear = LinearOfChannel();
    for (int y = 0; y < height; ++y) {
        const Span rows = PartOf(picture.height, height, y);
        for (int x = 0; x < width; ++x) {
            const Span columns = PartOf(picture.width, width, x);
            // Premultiplied sums: a transparent pixel adds no colour.
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = rows.begin; sy < rows.end; ++sy) {
                const std::uint8_t* p =
                    &picture
                         .rgba[(static_cast<std::size_t>(sy) * picture.width + columns.begin) * 4];
                for (int sx = columns.begin; sx < columns.end; ++sx, p += 4) {
                    const double alpha = p[3] / 255.0;
                    r += linear[p[0]] * alpha;
                    g += linear[p[1]] * alpha;
                    b += linear[p[2]] * alpha;
                    a += alpha;
                }
            }
            const int count = (rows.end - rows.begin) * (columns.end - columns.begin);
            Pixel& pixel = pixels[static_cast<std::size_t>(y * width + x)];
            pixel.alpha = a / count;
            if (a > 0) pixel.lab = ToLab(LinearRgb{r / a, g / a, b / a});
        }
    }
}

} // namespace game
