#include "game/puzzle/PuzzleMaker.h"

#include <algorithm>

namespace game {
namespace {

// What a try costs before its first cell change: another colour count or size is a larger
// change to the picture than a cell or two.
constexpr int kFewerColorsCost = 2;
constexpr int kOtherSizeCost = 2;

// The search past line logic may guess this often on a try before the try counts as not having
// one solution: a player waits for the import.
constexpr int kSearchBudget = 2000;

// A grid of fewer cells along its long side than this is no picture any more.
constexpr int kLeastLongSide = 5;

// A level of the grid's colours, with the palette of what its cells hold, read as the game reads
// the level's file.
ColorGrid AsLevel(const ColorGrid& grid) {
    return ColorGrid::FromRgba(grid.Width(), grid.Height(), LevelPixels(grid),
                               ColorGrid::RowOrder::TopFirst);
}

bool HasEmptyCell(const ColorGrid& grid) {
    return std::find(grid.Cells().begin(), grid.Cells().end(), -1) != grid.Cells().end();
}

} // namespace

struct PuzzleMaker::Attempt {
    int penalty = 0;
    bool fewerColors = false;
    int sizeChange = 0;
    LineLogicRepair repair;
    bool givenUp = false;

    int Cost() const { return penalty + repair.Changes(); }
    GridSize Size() const { return {repair.Grid().Width(), repair.Grid().Height()}; }
};

int PuzzleMaker::MaxChanges(GridSize size) {
    return std::clamp(size.width * size.height / 16, 4, 24);
}

PuzzleMaker::PuzzleMaker(PicturePixels picture) : picture(std::move(picture)) {}
PuzzleMaker::~PuzzleMaker() = default;
PuzzleMaker::PuzzleMaker(PuzzleMaker&&) noexcept = default;

PuzzleMaker PuzzleMaker::Make(PicturePixels picture) {
    PuzzleMaker maker(std::move(picture));
    while (maker.Step()) {
    }
    return maker;
}

bool PuzzleMaker::Step() {
    if (done) return false;
    if (!sample) {
        ownLongSide = std::max(picture.width, picture.height) / PixelBlock(picture);
        sample = std::make_unique<PictureSample>(picture);
        picture = {};
        return true;
    }
    if (!palette) {
        palette = std::make_unique<PicturePalette>(*sample);
        return true;
    }
    if (!prepared) {
        Prepare();
        return !done;
    }
    if (StepRepairs()) return !done;
    return StepSearch();
}

void PuzzleMaker::AddAttempt(int longSide, int colors, int penalty, int sizeChange) {
    const GridSize size = FitGrid(sample->Width(), sample->Height(), longSide);
    ColorGrid grid = AsLevel(PictureCells(*sample, *palette, size, colors));
    attempts.push_back({penalty, colors < palette->NaturalCount(), sizeChange,
                        LineLogicRepair(std::move(grid)), false});
}

void PuzzleMaker::Prepare() {
    prepared = true;
    const int natural = palette->NaturalCount();
    const int longSide = std::min(maxSide, ownLongSide);
    if (natural > 0) AddAttempt(longSide, natural, 0, 0);
    const ColorGrid* base = attempts.empty() ? nullptr : &attempts.front().repair.Grid();
    if (!base || base->ColorCount() == 0) {
        failure = Failure::NothingLeft;
        done = true;
        return;
    }
    if (base->ColorCount() == 1 && !HasEmptyCell(*base)) {
        failure = Failure::OneColor;
        done = true;
        return;
    }
    if (natural > 1) AddAttempt(longSide, natural - 1, kFewerColorsCost, 0);
    if (longSide - 1 >= kLeastLongSide) AddAttempt(longSide - 1, natural, kOtherSizeCost, -1);
    if (longSide + 1 <= std::min(maxSide, std::max(sample->Width(), sample->Height())))
        AddAttempt(longSide + 1, natural, kOtherSizeCost, 1);
}

// Best first: the cheapest try that is still open gets the next cell change, so the first try
// that line logic solves is the least changed picture.
bool PuzzleMaker::StepRepairs() {
    Attempt* cheapest = nullptr;
    for (Attempt& attempt : attempts)
        if (!attempt.givenUp && (!cheapest || attempt.Cost() < cheapest->Cost()))
            cheapest = &attempt;
    if (!cheapest) return false;
    if (cheapest->repair.OpenCells() == 0) {
        const ColorGrid grid = AsLevel(cheapest->repair.Grid());
        LevelFairness fairness = LevelFairness::Of(grid);
        if (fairness.IsFair() && fairness.result.byLineLogic) {
            Finish(*cheapest, grid, std::move(fairness));
            return true;
        }
        cheapest->givenUp = true;
        return true;
    }
    if (cheapest->repair.Changes() >= MaxChanges(cheapest->Size()) ||
        !cheapest->repair.ChangeOneCell())
        cheapest->givenUp = true;
    return true;
}

// No try became solvable by line logic: the first, in order of cost, that the full search
// proves to have one solution will do.
bool PuzzleMaker::StepSearch() {
    std::vector<const Attempt*> byCost;
    for (const Attempt& attempt : attempts)
        byCost.push_back(&attempt);
    std::stable_sort(byCost.begin(), byCost.end(),
                     [](const Attempt* a, const Attempt* b) { return a->Cost() < b->Cost(); });
    if (searched >= byCost.size()) {
        failure = Failure::NoOneSolution;
        done = true;
        return false;
    }
    const Attempt& attempt = *byCost[searched++];
    const ColorGrid grid = AsLevel(attempt.repair.Grid());
    LevelFairness fairness = LevelFairness::Of(grid, kSearchBudget);
    if (fairness.IsFair()) Finish(attempt, grid, std::move(fairness));
    return !done;
}

void PuzzleMaker::Finish(const Attempt& attempt, ColorGrid grid, LevelFairness fairness) {
    made = Made{std::move(grid), std::move(fairness), attempt.repair.Changes(), attempt.fewerColors,
                attempt.sizeChange};
    done = true;
}

} // namespace game
