#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/board/Cell.h"
#include "game/board/Pavlon.h"
#include "game/profile/Player.h"
#include "game/windows/MessageBox.h"
#include "support/BoardFixture.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

class PlayFlow : public BoardFixture {
protected:
    // Paints every cell of every page, colour by colour.
    static void Solve(Pavlon& board) {
        for (const game::BoardPage& page : board.puzzle.pages) {
            if (board.puzzle.activeColor != page.clr) board.SelectColor(page.clr);
            for (int y = 0; y < board.puzzle.h; ++y)
                for (int x = 0; x < board.puzzle.w; ++x)
                    if (page.At(x, y).state == game::CellState::Unpainted)
                        board.SelectCell(page.clr, x, y, true);
        }
    }
    // Frames until the board is in place again after a request.
    void SettleIn(Pavlon& board) {
        int guard = 0;
        do
            Frames(1);
        while ((board.loading || board.t > 0) && ++guard < 2000);
    }
    static int StarsShown(const Pavlon& board) {
        int shown = 0;
        for (const engine::GameObject* star : board.stars)
            shown += star->ActiveSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(PlayFlow, StarsAreThreeLessTheMistakes) {
    const std::pair<int, int> cases[] = {{0, 3}, {1, 2}, {2, 1}, {3, 0}, {7, 0}};
    for (int level = 1; level <= 5; ++level)
        WritePicture("vol3/" + std::to_string(level), {"rg", "gr"}, kColors);
    Pavlon& board = OpenBoard(3, 1);
    int level = 1;
    for (const auto& [mistakes, stars] : cases) {
        board.LoadNextLevel(3, level); // the way the browser asks, clearing the saved board
        SettleIn(board);
        Solve(board);
        board.puzzle.mistakes = mistakes;
        Frames(1);
        EXPECT_EQ(Player::player->GetLevelStars("3_" + std::to_string(level)), stars) << mistakes;
        EXPECT_EQ(StarsShown(board), stars) << mistakes;
        ++level;
    }
}

TEST_F(PlayFlow, TheRecordKeepsWholeSeconds) {
    WritePicture("vol3/1", {"r"}, kColors);
    Pavlon& board = OpenBoard(3, 1);
    // Close to a full minute, so that rounding would give 60 while cutting off the fraction gives
    // 59.
    board.time = 59.9f;
    Solve(board);
    Frames(1);
    EXPECT_EQ(Player::player->GetLevelStats("3_1")->time, 59);
}

TEST_F(PlayFlow, AReloadDuringTheWinRebuildsTheLevelFromScratch) {
    WritePicture("vol3/1", {"rg", "gr"}, kColors);
    Pavlon& board = OpenBoard(3, 1);
    SettleIn(board);
    Solve(board);
    Frames(60);
    ASSERT_GT(board.win, 0.0f);
    board.Reload();
    Frames(1);
    EXPECT_GT(board.t, 0.0f); // sliding out
    SettleIn(board);
    EXPECT_EQ(board.win, 0.0f);
    EXPECT_TRUE(board.puzzle.completeColors->empty());
    EXPECT_EQ(*Player::player->currentLevel, std::vector<int32_t>(8, 0));
    EXPECT_EQ(board.puzzle.pages[0].At(0, 0).state, game::CellState::Unpainted);
}

TEST_F(PlayFlow, ARequestDuringABuildWaitsForIt) {
    std::vector<std::string> rows(20, std::string(20, 'r'));
    for (int i = 0; i < 20; ++i)
        rows[static_cast<size_t>(i)][static_cast<size_t>(i)] = 'g';
    WritePicture("vol3/1", rows, kColors);
    WritePicture("vol3/2", {"rb", "br"}, kColors);
    Pavlon& board = OpenScreen();
    board.t = 1;
    board.StartSequence(board.LoadLevel(3, 1));
    Frames(3);
    ASSERT_TRUE(board.loading);
    board.LoadNextLevel(3, 2);
    Frames(3);
    EXPECT_EQ(board.lvl, 1) << "the second build must not start while the first runs";
    SettleIn(board);
    EXPECT_EQ(board.lvl, 2);
    EXPECT_EQ(board.puzzle.pages.size(), 2u);
    EXPECT_EQ(board.field->Children().size(),
              2u * 2 * 2 + 1); // the cells of two pages and the hint
}

TEST_F(PlayFlow, ASmallPictureIsLaidOutAsIfItHadTenCells) {
    // Full squares of 5, 10 and 12 cells: one clue per line each.
    WritePicture("vol3/1", std::vector<std::string>(5, std::string(5, 'r')), kColors);
    // Ten cells is the size up to which the scale stays the same, and twelve is the first here to
    // go beyond it.
    WritePicture("vol3/2", std::vector<std::string>(10, std::string(10, 'r')), kColors);
    WritePicture("vol3/3", std::vector<std::string>(12, std::string(12, 'r')), kColors);
    engine::Scene::SetScreenSize({1366, 768}); // a wide desktop window, before the bar is laid out
    Pavlon& board = OpenBoard(3, 1);
    const float five = board.Fit();
    Build(board, 3, 2);
    const float ten = board.Fit();
    Build(board, 3, 3);
    EXPECT_FLOAT_EQ(five, ten);
    EXPECT_LT(ten, 1.0f); // ten cells and their clues do not fit the height unscaled
    EXPECT_LT(board.Fit(), ten);
}

TEST_F(PlayFlow, TheRatePromptComesOnceAndNotFromTheFirstLevel) {
    WritePicture("vol1/1", {"r"}, kColors);
    WritePicture("vol3/1", {"r"}, kColors);
    // Volume 1, level 1 is the first level. Leaving it must neither ask nor store the setting, or
    // the later prompt would be lost.
    Pavlon& board = OpenBoard(1, 1);
    board.QuitToMenu();
    EXPECT_TRUE(Player::player->menu);
    EXPECT_FALSE(MessageBox::wnd->IsShown());
    EXPECT_FALSE(Player::player->HasSetting("review"));

    Build(board, 3, 1);
    board.QuitToMenu();
    EXPECT_TRUE(MessageBox::wnd->IsShown());
    // The setting is stored when the prompt is shown, before any answer, and needSave asks for it
    // to be written out.
    EXPECT_TRUE(Player::player->HasSetting("review"));
    EXPECT_TRUE(Player::player->needSave);
    MessageBox::wnd->OK();

    // Leaves the same level again, so the stored setting is what keeps the prompt away.
    board.QuitToMenu();
    EXPECT_FALSE(MessageBox::wnd->IsShown());
}

} // namespace
