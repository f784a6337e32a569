#include "game/puzzle/PicturePalette.h"

#include "game/puzzle/PictureLooks.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace game {
namespace {

// A pixel this close (CIEDE2000) to the plain background is background.
constexpr double kBackgroundReach = 10;
// Border pixels this close (CIE76) to each other are of one plain colour...
constexpr double kBorderReach = 10;
// ... and a background when they make up this share of the border.
constexpr double kBackgroundShare = 0.6;
// A drawing needs a further colour while more than this share of its pixels is farther than
// kMissedBy (CIE76) from every colour it has and every blend of two.
constexpr double kMissedBy = 12;
constexpr double kMissedShare = 0.001;
// A photograph takes a further colour while its pixels' mean distance from their colours is
// more than this many times what six colours give.
constexpr double kWorthAColor = 1.3;
// Six colours come this close (mean CIE76) to the pixels of a drawing, even a blurred one.
constexpr double kDrawingDistortion = 2.5;
// The bounds are kept with this to spare, so that rounding to 8 bits cannot break them.
constexpr double kSpare = 0.5;
constexpr int kRefineRounds = 60;
// A colour is the mean of its pixels this near (CIE76) to the most common of them.
constexpr double kCommonReach = 10;
// A photograph's lightness is spread to run from kLevelsLow to kLevelsHigh, leaving out the
// darkest and the lightest kLevelsClip of its pixels.
constexpr double kLevelsLow = 15;
constexpr double kLevelsHigh = 85;
constexpr double kLevelsClip = 0.02;
// A photograph with fewer colours than this has its lightness spread, if it spans less.
constexpr int kFewestPhotoColors = 3;

const Lab& BoardLab() {
    static const Lab board = ToLab(PictureLooks::board);
    return board;
}

} // namespace

double SquaredDistance(const Lab& first, const Lab& second) {
    const double l = first.l - second.l, a = first.a - second.a, b = first.b - second.b;
    return l * l + a * a + b * b;
}

int NearestColor(const Lab& color, const std::vector<Lab>& palette) {
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(palette.size()); ++i)
        if (SquaredDistance(color, palette[static_cast<std::size_t>(i)]) <
            SquaredDistance(color, palette[static_cast<std::size_t>(nearest)]))
            nearest = i;
    return nearest;
}

namespace {

// Pixels of nearly one colour, gathered so that k-means runs over a few thousand of them.
struct Bin {
    double weight = 0;
    Lab mean;
};

std::vector<Bin> BinsOf(const std::vector<Lab>& colors) {
    std::unordered_map<long long, std::size_t> index;
    std::vector<Bin> bins;
    for (const Lab& c : colors) {
        const long long key = (static_cast<long long>(std::floor(c.l / 4)) * 64 +
                               static_cast<long long>(std::floor((c.a + 128) / 6))) *
                                  64 +
                              static_cast<long long>(std::floor((c.b + 128) / 6));
        const auto [it, added] = index.try_emplace(key, bins.size());
        if (added) bins.push_back({});
        Bin& bin = bins[it->second];
        bin.mean.l += c.l;
        bin.mean.a += c.a;
        bin.mean.b += c.b;
        bin.weight += 1;
    }
    for (Bin& bin : bins)
        bin.mean = {bin.mean.l / bin.weight, bin.mean.a / bin.weight, bin.mean.b / bin.weight};
    return bins;
}

// Lloyd's rounds from the given centres; a centre that loses every bin goes.
std::vector<Lab> Refine(std::vector<Lab> centres, const std::vector<Bin>& bins) {
    std::vector<int> owner(bins.size(), -1);
    for (int round = 0; round < kRefineRounds; ++round) {
        bool moved = false;
        for (std::size_t i = 0; i < bins.size(); ++i) {
            const int nearest = NearestColor(bins[i].mean, centres);
            moved = moved || nearest != owner[i];
            owner[i] = nearest;
        }
        if (!moved && round > 0) break;
        std::vector<Bin> sums(centres.size());
        for (std::size_t i = 0; i < bins.size(); ++i) {
            Bin& sum = sums[static_cast<std::size_t>(owner[i])];
            sum.weight += bins[i].weight;
            sum.mean.l += bins[i].mean.l * bins[i].weight;
            sum.mean.a += bins[i].mean.a * bins[i].weight;
            sum.mean.b += bins[i].mean.b * bins[i].weight;
        }
        std::vector<Lab> next;
        for (const Bin& sum : sums)
            if (sum.weight > 0)
                next.push_back(
                    {sum.mean.l / sum.weight, sum.mean.a / sum.weight, sum.mean.b / sum.weight});
        if (next.size() != centres.size()) owner.assign(bins.size(), -1);
        centres = std::move(next);
    }
    return centres;
}

// Each colour moved to what most of its pixels show: the mean of its pixels near its most
// common one. Blends at its edges and its shadows pull a mean toward grey and dark; a
// photograph's balloon stays the red most of it is.
std::vector<Lab> CommonCentres(const std::vector<Lab>& centres, const std::vector<Bin>& bins) {
    std::vector<std::vector<const Bin*>> members(centres.size());
    for (const Bin& bin : bins)
        members[static_cast<std::size_t>(NearestColor(bin.mean, centres))].push_back(&bin);
    std::vector<Lab> common;
    for (std::size_t c = 0; c < centres.size(); ++c) {
        const auto& own = members[c];
        if (own.empty()) {
            common.push_back(centres[c]);
            continue;
        }
        const Bin* most = *std::max_element(own.begin(), own.end(), [](const Bin* a, const Bin* b) {
            return a->weight < b->weight;
        });
        Bin near;
        for (const Bin* bin : own) {
            if (SquaredDistance(bin->mean, most->mean) > kCommonReach * kCommonReach) continue;
            near.weight += bin->weight;
            near.mean.l += bin->mean.l * bin->weight;
            near.mean.a += bin->mean.a * bin->weight;
            near.mean.b += bin->mean.b * bin->weight;
        }
        common.push_back(
            {near.mean.l / near.weight, near.mean.a / near.weight, near.mean.b / near.weight});
    }
    return common;
}

// Mean CIE76 distance of the pixels from their nearest centre.
double Distortion(const std::vector<Lab>& centres, const std::vector<Bin>& bins) {
    double sum = 0, weight = 0;
    for (const Bin& bin : bins) {
        sum += std::sqrt(SquaredDistance(
                   bin.mean, centres[static_cast<std::size_t>(NearestColor(bin.mean, centres))])) *
               bin.weight;
        weight += bin.weight;
    }
    return sum / weight;
}

// The most common colour first, then each time the colour that is both common and far from
// those chosen: a start for k-means that needs no random numbers.
std::vector<Lab> FirstCentres(int count, const std::vector<Bin>& bins) {
    std::vector<Lab> centres;
    std::vector<double> nearest(bins.size(), 1e300);
    for (int c = 0; c < count; ++c) {
        std::size_t best = 0;
        double bestScore = -1;
        for (std::size_t i = 0; i < bins.size(); ++i) {
            if (!centres.empty())
                nearest[i] = std::min(nearest[i], SquaredDistance(bins[i].mean, centres.back()));
            const double score = centres.empty() ? bins[i].weight : bins[i].weight * nearest[i];
            if (score > bestScore) {
                bestScore = score;
                best = i;
            }
        }
        if (bestScore <= 0) break; // fewer colours than asked for
        centres.push_back(bins[best].mean);
    }
    return centres;
}

// A colour at least the white-board bound from the board: darkened, its hue kept, until it is.
Lab AwayFromTheBoard(Lab color) {
    while (color.l > 0 && ColorDifference(ToRgba(color), PictureLooks::board) <
                              PictureLooks::leastBoardDifference + kSpare)
        color.l -= 1;
    return color;
}

// Colours of which every pair is at least the levelcheck bound apart: the closest two become one
// between them, the others move to fit, until none are too close.
std::vector<Rgba> KeepApart(std::vector<Lab> centres, const std::vector<Bin>& bins) {
    for (;;) {
        std::vector<Rgba> colors;
        for (Lab& centre : centres) {
            centre = AwayFromTheBoard(centre);
            colors.push_back(ToRgba(centre));
        }
        int first = -1, second = -1;
        double closest = PictureLooks::leastColorDifference + kSpare;
        for (int i = 0; i < static_cast<int>(colors.size()); ++i)
            for (int j = i + 1; j < static_cast<int>(colors.size()); ++j) {
                const double d = ColorDifference(colors[static_cast<std::size_t>(i)],
                                                 colors[static_cast<std::size_t>(j)]);
                if (d < closest) {
                    closest = d;
                    first = i;
                    second = j;
                }
            }
        if (first < 0) return colors;
        Lab& kept = centres[static_cast<std::size_t>(first)];
        const Lab& gone = centres[static_cast<std::size_t>(second)];
        kept = {(kept.l + gone.l) / 2, (kept.a + gone.a) / 2, (kept.b + gone.b) / 2};
        centres.erase(centres.begin() + second);
        centres = CommonCentres(Refine(std::move(centres), bins), bins);
    }
}

// A drawing's pixels lie on a few colours (and the blends at their edges), a photograph's
// spread between any six.
bool IsSpread(const std::vector<Bin>& bins) {
    return Distortion(Refine(FirstCentres(PicturePalette::maxColors, bins), bins), bins) >
           kDrawingDistortion;
}

// The squared CIE76 distance from a colour to the blends of two others.
double SquaredDistanceToBlend(const Lab& color, const Lab& first, const Lab& second) {
    const Lab step{second.l - first.l, second.a - first.a, second.b - first.b};
    const double length = step.l * step.l + step.a * step.a + step.b * step.b;
    const double t = length > 0
                         ? std::clamp(((color.l - first.l) * step.l + (color.a - first.a) * step.a +
                                       (color.b - first.b) * step.b) /
                                          length,
                                      0.0, 1.0)
                         : 0.0;
    return SquaredDistance(color,
                           {first.l + t * step.l, first.a + t * step.a, first.b + t * step.b});
}

// The share of the pixels that no colour comes near, nor a blend of two at a soft edge (also
// with what is around the picture: the board and its background).
double ShareMissed(const std::vector<Lab>& colors, const std::vector<Lab>& around,
                   const std::vector<Bin>& bins) {
    std::vector<Lab> ends = colors;
    ends.insert(ends.end(), around.begin(), around.end());
    constexpr double reach = kMissedBy * kMissedBy;
    double missed = 0, all = 0;
    for (const Bin& bin : bins) {
        all += bin.weight;
        bool near = false;
        for (std::size_t i = 0; i < colors.size() && !near; ++i)
            for (std::size_t j = i; j < ends.size() && !near; ++j)
                near = SquaredDistanceToBlend(bin.mean, colors[i], ends[j]) <= reach;
        if (!near) missed += bin.weight;
    }
    return missed / all;
}

// A drawing has as many colours as it takes to leave hardly a pixel without its own, so that a
// one-cell eye keeps its colour; where colours too alike had to become one, the count that
// leaves the fewest pixels without one.
int DrawingColorCount(const std::vector<std::vector<Rgba>>& kept, const std::vector<Lab>& around,
                      const std::vector<Bin>& bins) {
    int best = 1;
    double fewestMissed = 2;
    for (int count = 1; count <= PicturePalette::maxColors; ++count) {
        std::vector<Lab> labs;
        for (const Rgba& c : kept[static_cast<std::size_t>(count)])
            labs.push_back(ToLab(c));
        const double missed = ShareMissed(labs, around, bins);
        if (missed < kMissedShare) return count;
        if (missed < fewestMissed) {
            fewestMissed = missed;
            best = count;
        }
    }
    return best;
}

// A photograph has as many colours as are worth it: a further one must bring its colours
// noticeably nearer to the pixels.
int PhotoColorCount(const std::vector<std::vector<Lab>>& centres, const std::vector<Bin>& bins) {
    const double most = Distortion(centres[PicturePalette::maxColors], bins);
    for (int count = 1; count < PicturePalette::maxColors; ++count)
        if (Distortion(centres[static_cast<std::size_t>(count)], bins) <= most * kWorthAColor)
            return count;
    return PicturePalette::maxColors;
}

} // namespace

PicturePalette::PicturePalette(const PictureSample& sample) {
    tones.reserve(sample.Pixels().size());
    std::vector<Lab> opaque;
    for (const PictureSample::Pixel& p : sample.Pixels()) {
        tones.push_back(p.lab);
        if (p.alpha >= 0.5) opaque.push_back(p.lab);
    }
    if (!opaque.empty()) photoLike = IsSpread(BinsOf(opaque));
    // Only a drawing has a plain background; a photograph's border is part of its picture.
    if (!photoLike) FindBackground(sample);
    Choose(sample);
    // A dim or hazy photograph's tones fall too close together for colours that must stay
    // apart: its lightness is spread, as a camera's auto levels would, and the colours chosen
    // again.
    if (photoLike && naturalCount < kFewestPhotoColors && StretchLightness(sample)) Choose(sample);
}

void PicturePalette::Choose(const PictureSample& sample) {
    colorsByCount.assign(maxColors + 1, {});
    naturalCount = 0;
    MarkEmpty(sample);
    // A picture that is all background is its own picture.
    if (background && std::all_of(empty.begin(), empty.end(), [](char e) { return e != 0; })) {
        background.reset();
        MarkEmpty(sample);
    }
    std::vector<Lab> colors;
    for (std::size_t i = 0; i < tones.size(); ++i)
        if (!empty[i]) colors.push_back(tones[i]);
    if (colors.empty()) return;
    const std::vector<Bin> bins = BinsOf(colors);

    // Palettes by the number of k-means centres they grew from; merging may leave fewer colours.
    std::vector<std::vector<Lab>> centres(maxColors + 1);
    std::vector<std::vector<Rgba>> kept(maxColors + 1);
    for (int count = 1; count <= maxColors; ++count) {
        centres[count] = Refine(FirstCentres(count, bins), bins);
        kept[count] = KeepApart(CommonCentres(centres[count], bins), bins);
    }
    std::vector<Lab> around{BoardLab()};
    if (background) around.push_back(*background);
    const int natural =
        photoLike ? PhotoColorCount(centres, bins) : DrawingColorCount(kept, around, bins);
    naturalCount = static_cast<int>(kept[natural].size());
    // At most n colours: the palette of the most centres, up to the natural count, that keeps
    // to n. Asked for more than it wants, a picture keeps to those it wants.
    for (int n = 1; n <= maxColors; ++n)
        for (int count = natural; count >= 1; --count)
            if (static_cast<int>(kept[count].size()) <= n) {
                colorsByCount[n] = kept[count];
                break;
            }
}

bool PicturePalette::StretchLightness(const PictureSample& sample) {
    std::vector<double> lightness;
    for (const PictureSample::Pixel& p : sample.Pixels())
        if (p.alpha >= 0.5) lightness.push_back(p.lab.l);
    std::sort(lightness.begin(), lightness.end());
    const double low = lightness[static_cast<std::size_t>(kLevelsClip * (lightness.size() - 1))];
    const double high =
        lightness[static_cast<std::size_t>((1 - kLevelsClip) * (lightness.size() - 1))];
    if (high - low >= kLevelsHigh - kLevelsLow) return false;
    const double scale = (kLevelsHigh - kLevelsLow) / std::max(high - low, 1.0);
    for (Lab& tone : tones)
        tone.l = std::clamp(kLevelsLow + (tone.l - low) * scale, 0.0, 100.0);
    return true;
}

const std::vector<Rgba>& PicturePalette::Colors(int count) const {
    return colorsByCount[static_cast<std::size_t>(std::clamp(count, 1, maxColors))];
}

void PicturePalette::FindBackground(const PictureSample& sample) {
    std::vector<Lab> border;
    int transparent = 0, total = 0;
    for (int y = 0; y < sample.Height(); ++y)
        for (int x = 0; x < sample.Width(); ++x) {
            if (x != 0 && y != 0 && x != sample.Width() - 1 && y != sample.Height() - 1) continue;
            ++total;
            const PictureSample::Pixel& p = sample.At(x, y);
            if (p.alpha < 0.5)
                ++transparent;
            else
                border.push_back(p.lab);
        }
    // A cut-out picture has its background already.
    if (transparent * 2 >= total) return;
    std::size_t best = 0;
    int bestCount = -1;
    for (std::size_t i = 0; i < border.size(); ++i) {
        int count = 0;
        for (const Lab& other : border)
            count += SquaredDistance(border[i], other) < kBorderReach * kBorderReach ? 1 : 0;
        if (count > bestCount) {
            bestCount = count;
            best = i;
        }
    }
    if (bestCount < kBackgroundShare * total) return;
    Lab sum;
    for (const Lab& other : border)
        if (SquaredDistance(border[best], other) < kBorderReach * kBorderReach) {
            sum.l += other.l;
            sum.a += other.a;
            sum.b += other.b;
        }
    background = Lab{sum.l / bestCount, sum.a / bestCount, sum.b / bestCount};
}

void PicturePalette::MarkEmpty(const PictureSample& sample) {
    empty.assign(sample.Pixels().size(), 0);
    for (std::size_t i = 0; i < empty.size(); ++i) {
        const Lab& tone = tones[i];
        empty[i] = sample.Pixels()[i].alpha < 0.5 ||
                   Ciede2000(tone, BoardLab()) < PictureLooks::leastBoardDifference ||
                   (background && Ciede2000(tone, *background) < kBackgroundReach);
    }
}

} // namespace game
