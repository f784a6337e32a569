#pragma once

#include "game/puzzle/Clues.h"
#include "game/puzzle/PictureLooks.h"
#include "game/puzzle/SolveResult.h"

#include <filesystem>
#include <string>
#include <vector>

// What the validator concludes about one level picture.
struct LevelVerdict {
    std::string name;
    int width = 0;
    int height = 0;
    int colors = 0;
    bool solved = false; // the picture was readable and within the limits
    game::SolveResult result;
    int grade = 0;
    game::PictureLooks looks;
    std::vector<game::Rgba> palette;
    // Why the level is not a fair puzzle; empty when it is one.
    std::string problem;
    // Cells that line logic alone leaves open, top row first ('?' open, '.' none, 'a' colour 0 …).
    std::vector<std::string> lineLogicPicture;

    static LevelVerdict Judge(const std::string& name, const std::filesystem::path& path);

    bool IsFair() const { return problem.empty(); }
    std::string Line() const;
};
