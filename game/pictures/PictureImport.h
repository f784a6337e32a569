#pragma once

#include "game/puzzle/PuzzleMaker.h"

#include <memory>
#include <optional>
#include <string>

namespace game {

// A puzzle made of a picture and kept, as the player is told of it before playing.
struct KeptPuzzle {
    int number = 0;
    std::string title;
    int width = 0;
    int height = 0;
    int colors = 0;
    int grade = 0;
    int changedCells = 0;
    bool fewerColors = false;
    bool resized = false;
    bool byLineLogic = true;
};

// One picture on its way to becoming a kept puzzle: its file read as PNG or JPEG with the game's
// readers and limits, then made a fair puzzle a step at a time, then kept.
class PictureImport {
public:
    enum class Problem {
        None,
        Unreadable,    // no PNG or JPEG the readers take (or larger than they allow)
        NothingLeft,   // all transparent, or as pale as the board
        OneColor,      // one colour all over
        NoOneSolution, // no change within reach gives it a single solution
        NotKept,       // the data folder did not take it
        Full           // the player keeps as many pictures as the game lists
    };

    // path: the file to read; name: what the player calls it, the title's source.
    PictureImport(std::string path, const std::string& name);
    ~PictureImport();

    // One step: the file is read in the first, the puzzle made in the following ones. False once
    // the import is made or has failed.
    bool Step();
    // All steps at once.
    void Finish();

    const std::string& Title() const { return title; }
    Problem Failed() const { return problem; }
    // Once made: the level and how it was made.
    const PuzzleMaker::Made* Made() const;
    // Keeps the made puzzle in the data folder; nothing when it cannot (Failed() then says
    // NotKept).
    std::optional<KeptPuzzle> Keep();

    // The localisation key of the message that tells the player a problem.
    static const char* MessageKey(Problem problem);
    // The reader's own words for an unreadable file, for the log and the command line.
    const std::string& ReadError() const { return readError; }

private:
    std::string path;
    std::string title;
    std::string readError;
    std::unique_ptr<PuzzleMaker> maker;
    Problem problem = Problem::None;
    bool read = false;
};

} // namespace game
