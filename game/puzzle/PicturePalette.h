#pragma once

#include "game/puzzle/ColorDifference.h"
#include "game/puzzle/PictureSample.h"

#include <optional>
#include <vector>

namespace game {

// The few colours a picture is played in, found by k-means in CIELAB over its sample. Pixels
// that are transparent, as pale as the white board or of the picture's plain background are
// left out: they become empty cells, which the white board shows as it shows white.
class PicturePalette {
public:
    static constexpr int maxColors = 6;

    explicit PicturePalette(const PictureSample& sample);

    // Whether sample pixel i (as PictureSample::Pixels orders them) becomes an empty cell.
    bool IsEmpty(std::size_t i) const { return empty[i] != 0; }
    // The colour of sample pixel i as the palette sees it: a dim photograph's is brightened.
    const Lab& ToneOf(std::size_t i) const { return tones[i]; }
    // The colours the picture asks for, 1 to maxColors; 0 when nothing but empty cells is left.
    int NaturalCount() const { return naturalCount; }
    // At most `count` colours, every pair at least the levelcheck bound apart and each at least
    // the white-board bound from the board; fewer where the picture has fewer.
    const std::vector<Rgba>& Colors(int count) const;
    // A photograph, not a drawing of flat colours: its cells are smoothed of lone specks.
    bool IsPhotoLike() const { return photoLike; }
    // The plain colour around the picture that was taken for its background, if any.
    const std::optional<Lab>& Background() const { return background; }

private:
    void Choose(const PictureSample& sample);
    // False when the lightness spans enough already.
    bool StretchLightness(const PictureSample& sample);
    void FindBackground(const PictureSample& sample);
    void MarkEmpty(const PictureSample& sample);

    std::vector<Lab> tones;
    std::vector<char> empty;
    std::optional<Lab> background;
    int naturalCount = 0;
    bool photoLike = false;
    std::vector<std::vector<Rgba>> colorsByCount; // index: the count asked for
};

// The squared CIE76 distance, what k-means minimises.
double SquaredDistance(const Lab& first, const Lab& second);
// The palette entry nearest to a colour.
int NearestColor(const Lab& color, const std::vector<Lab>& palette);

} // namespace game
