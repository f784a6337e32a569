#pragma once

#include "game/puzzle/LevelFairness.h"
#include "game/puzzle/LineLogicRepair.h"
#include "game/puzzle/PictureCells.h"
#include "game/puzzle/PicturePixels.h"

#include <memory>
#include <optional>
#include <vector>

namespace game {

// Makes a fair level of any picture: fitted into at most 25 x 25 cells in its shape, its colours
// reduced, then proven to have one solution. Where it has more, it is changed as little as it
// takes, trying the cheapest first: a cell or two near what line logic leaves open, one colour
// fewer, one size down or up. The work is done a step at a time, so that a frame loop can
// spread it over frames.
class PuzzleMaker {
public:
    enum class Failure {
        None,
        NothingLeft,  // every pixel is transparent, as pale as the board or background
        OneColor,     // a picture of one colour all over: its puzzle would be a full grid
        NoOneSolution // no try within reach has a single solution
    };

    struct Made {
        ColorGrid grid;
        LevelFairness fairness;
        int changedCells = 0; // cells changed from how the picture looked in that size
        bool fewerColors = false;
        int sizeChange = 0; // the longer side against the picture's own fit: -1, 0 or 1
    };

    // The longer side of a grid: at most this, and never more cells than the picture has pixels.
    static constexpr int maxSide = LevelFairness::maxSide;
    // Cell changes allowed for each try before it is given up: one in sixteen cells, 4 to 24.
    static int MaxChanges(GridSize size);

    explicit PuzzleMaker(PicturePixels picture);
    ~PuzzleMaker();

    // One step of the work; false once it is done.
    bool Step();
    bool Done() const { return done; }
    // Once done: the level, or nothing and why.
    const std::optional<Made>& Result() const { return made; }
    Failure Failed() const { return failure; }

    // All steps at once.
    static PuzzleMaker Make(PicturePixels picture);
    PuzzleMaker(PuzzleMaker&&) noexcept;

private:
    struct Attempt;
    void Prepare();
    void AddAttempt(int longSide, int colors, int penalty, int sizeChange);
    bool StepRepairs();
    bool StepSearch();
    void Finish(const Attempt& attempt, ColorGrid grid, LevelFairness fairness);

    PicturePixels picture;
    int ownLongSide = 0; // the picture's long side in cells of its own pixel blocks
    // Made a step each: the picture sampled, its colours reduced, then the tries.
    std::unique_ptr<PictureSample> sample;
    std::unique_ptr<PicturePalette> palette;
    std::vector<Attempt> attempts;
    std::size_t searched = 0; // attempts whose grid the full search has tried
    bool prepared = false;
    bool done = false;
    std::optional<Made> made;
    Failure failure = Failure::None;
};

} // namespace game
