// Writes the profile of a player who has finished the tutorial and stands on a level, so that
// the game started on that data folder shows the level at once:
//   FinishedProfile DATA_FOLDER [VOLUME LEVEL] [--one-cell-left]
// With --one-cell-left every cell of the level is painted but one, of its last colour, whose
// page is the one shown: one press there wins the level. It prints that cell's x and y (y from
// the bottom row).
#include "engine/assets/Assets.h"
#include "engine/render/Picture.h"
#include "game/content/LevelNames.h"
#include "game/puzzle/CellState.h"
#include "game/puzzle/ColorGrid.h"
#include "game/puzzle/LevelPictureLimit.h"
#include "game/puzzle/SavedBoard.h"
#include "support/LevelOnScreen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// The board of the level painted whole but for its last cell of the last colour.
bool PaintAllButOne(game::PlayerData& profile, const bench::Level& level) {
    engine::Assets::SetRoot(HUEGRID_ASSETS_DIR);
    const auto picture = engine::Assets::LoadPicture(
        game::LevelNames::PicturePath(level.vol, level.lvl), game::maxLevelPictureSide);
    if (!picture) return false;
    const game::ColorGrid grid =
        game::ColorGrid::FromRgba(picture->Width(), picture->Height(), picture->Rgba(),
                                  game::ColorGrid::RowOrder::BottomFirst);
    const int w = grid.Width(), h = grid.Height(), colors = grid.ColorCount();
    if (colors == 0) return false;
    auto board = std::make_shared<std::vector<int32_t>>(game::SavedBoard::Length(w, h, colors), 0);
    int leftX = -1, leftY = -1;
    for (int k = 0; k < colors; ++k)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (grid.At(x, y) == k) {
                    (*board)[static_cast<size_t>(game::SavedBoard::Index(*board, k, x, y, w, h))] =
                        game::SavedBoard::MarkOf(game::CellState::Painted);
                    if (k == colors - 1) {
                        leftX = x;
                        leftY = y;
                    }
                }
    (*board)[static_cast<size_t>(game::SavedBoard::Index(*board, colors - 1, leftX, leftY, w, h))] =
        0;
    profile.currentLevel = board;
    profile.completeColors = std::make_shared<std::vector<int32_t>>();
    for (int k = 0; k + 1 < colors; ++k)
        profile.completeColors->push_back(k);
    profile.clr = colors - 1;
    std::printf("%d %d\n", leftX, leftY);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const bool oneLeft = argc > 2 && std::strcmp(argv[argc - 1], "--one-cell-left") == 0;
    const int args = argc - (oneLeft ? 1 : 0);
    if (args != 2 && args != 4) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER [VOLUME LEVEL] [--one-cell-left]\n", argv[0]);
        return 2;
    }
    bench::Level level{1, 1};
    if (args == 4) {
        level.vol = std::atoi(argv[2]);
        level.lvl = std::atoi(argv[3]);
    }
    std::filesystem::create_directories(argv[1]);
    game::PlayerData profile = bench::FinishedProfile(level);
    if (oneLeft && !PaintAllButOne(profile, level)) {
        std::fprintf(stderr, "no level picture for vol%d/%d\n", level.vol, level.lvl);
        return 1;
    }
    bench::WriteProfile(argv[1], profile);
    return 0;
}
