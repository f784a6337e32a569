#include "tools/levelcheck/LevelVerdict.h"

#include "game/puzzle/LevelFairness.h"
#include "game/puzzle/PuzzleSolver.h"
#include "tools/levelcheck/LevelFile.h"

#include <iomanip>
#include <sstream>

namespace {

// Starts again with every cell open to the full domain and lets the solver propagate without any
// guess, so the picture does not depend on what Solve found.
std::vector<std::string> LineLogicPicture(game::PuzzleSolver& solver, const game::Clues& clues) {
    std::vector<game::CellDomain> cells(static_cast<std::size_t>(clues.Width() * clues.Height()),
                                        game::FullDomain(clues.ColorCount()));
    int sweeps = 0;
    solver.Propagate(cells, sweeps);
    std::vector<std::string> rows;
    // Row 0 is the bottom one, so counting down yields the top row first. Cells lie row by row: in
    // a grid 5 wide, x = 2, y = 3 is index 17.
    for (int y = clues.Height() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < clues.Width(); ++x) {
            const game::CellDomain cell = cells[static_cast<std::size_t>(y * clues.Width() + x)];
            const int color = game::DecidedColor(cell);
            // The decided test comes first because color only means something for a decided cell.
            // Of the decided ones, a negative colour is an empty cell and colour 2 prints as 'c'.
            row += !game::IsDecided(cell) ? '?' : color < 0 ? '.' : static_cast<char>('a' + color);
        }
        rows.push_back(row);
    }
    return rows;
}

std::string OutcomeText(game::SolveResult::Outcome outcome) {
    switch (outcome) {
    case game::SolveResult::Outcome::Unique:
        return "unique";
    case game::SolveResult::Outcome::Multiple:
        return "NOT UNIQUE";
    case game::SolveResult::Outcome::NoSolution:
        return "NO SOLUTION";
    case game::SolveResult::Outcome::GaveUp:
        return "UNDECIDED (search too long)";
    }
    return "";
}

std::string Hex(const game::Rgba& color) {
    std::ostringstream text;
    text << '#' << std::hex << std::setfill('0');
    // The loop variable is an int because a byte would be streamed as a character. The width lasts
    // for one output only, so it is set again per channel: 10 prints as "0a".
    for (const int channel : {color.r, color.g, color.b})
        text << std::setw(2) << channel;
    return text.str();
}

std::string PairText(const LevelVerdict& verdict, const game::PictureLooks::ClosestPair& pair) {
    if (pair.first < 0) return "-";
    std::ostringstream text;
    text << Hex(verdict.palette[static_cast<std::size_t>(pair.first)]) << "/"
         << Hex(verdict.palette[static_cast<std::size_t>(pair.second)]) << " dE00 " << std::fixed
         << std::setprecision(1) << pair.difference;
    return text.str();
}

std::string ColorBlindText(const LevelVerdict& verdict) {
    std::ostringstream text;
    for (std::size_t v = 0; v < game::kColorBlindVisions.size(); ++v)
        text << "  " << game::VisionName(game::kColorBlindVisions[v]) << " "
             << PairText(verdict, verdict.looks.closestColorBlind[v]);
    return text.str();
}

std::string PalestText(const LevelVerdict& verdict) {
    if (verdict.looks.palest < 0) return "palest -";
    std::ostringstream text;
    text << "palest " << Hex(verdict.palette[static_cast<std::size_t>(verdict.looks.palest)])
         << " dE00 " << std::fixed << std::setprecision(1) << verdict.looks.palestDifference;
    return text.str();
}

std::string ColorsTooCloseText() {
    return "COLOURS TOO CLOSE (below dE00 " +
           std::to_string(static_cast<int>(game::PictureLooks::leastColorDifference)) + ")";
}

std::string TooPaleText() {
    return "TOO PALE ON THE WHITE BOARD (below dE00 " +
           std::to_string(static_cast<int>(game::PictureLooks::leastBoardDifference)) + ")";
}

} // namespace

LevelVerdict LevelVerdict::Judge(const std::string& name, const std::filesystem::path& path) {
    LevelVerdict verdict;
    verdict.name = name;
    std::string error;
    const auto grid = LevelFile::Load(path, error);
    if (!grid) {
        verdict.problem = "unreadable: " + error;
        return verdict;
    }
    verdict.width = grid->Width();
    verdict.height = grid->Height();
    verdict.colors = grid->ColorCount();
    const game::LevelFairness fairness = game::LevelFairness::Of(*grid);
    switch (fairness.flaw) {
    case game::LevelFairness::Flaw::Size:
        verdict.problem = "size outside 1x1 to 25x25";
        return verdict;
    case game::LevelFairness::Flaw::ColorCount:
        verdict.problem = "needs 1 to 6 opaque colours";
        return verdict;
    case game::LevelFairness::Flaw::NoUniqueSolution:
        verdict.problem = OutcomeText(fairness.result.outcome);
        break;
    case game::LevelFairness::Flaw::ColorsTooClose:
        verdict.problem = ColorsTooCloseText();
        break;
    case game::LevelFairness::Flaw::TooPale:
        verdict.problem = TooPaleText();
        break;
    case game::LevelFairness::Flaw::None:
        break;
    }
    verdict.palette = grid->Palette();
    verdict.looks = fairness.looks;
    verdict.result = fairness.result;
    verdict.solved = true;
    verdict.grade = fairness.grade;
    const game::Clues clues = game::Clues::FromGrid(*grid);
    game::PuzzleSolver solver(clues);
    verdict.lineLogicPicture = LineLogicPicture(solver, clues);
    return verdict;
}

std::string LevelVerdict::Line() const {
    std::ostringstream line;
    line << name << "  ";
    if (width > 0) line << width << "x" << height << "  " << colors << " colours  ";
    if (!solved) {
        line << problem;
        return line.str();
    }
    line << OutcomeText(result.outcome) << "  "
         << (result.byLineLogic ? "line logic" : "search needed") << "  passes "
         << result.linePasses << "  guesses " << result.searchNodes << "  grade " << grade << "  "
         << "closest " << PairText(*this, looks.closest) << "  " << PalestText(*this) << "  lonely "
         << looks.lonelyCells << ColorBlindText(*this);
    // Said even when the solution is not unique, so that the level tools can merge such colours.
    if (looks.ColorsTooClose()) line << "  " << ColorsTooCloseText();
    if (looks.TooPale()) line << "  " << TooPaleText();
    return line.str();
}
