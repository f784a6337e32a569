#pragma once

#include <optional>
#include <string>

namespace game {

// What went wrong with the game's files in this run, so that the player hears of each kind of
// problem once a run, through the message box, and never while saves succeed.
namespace SaveProblems {

enum class Kind {
    NotSaved,     // a write failed: a full disk, a folder that cannot be written
    DamagedKept,  // a damaged file could not be moved aside and is not written over
    DamagedAside, // a damaged file was moved aside; its slot starts afresh
    NotAFile,     // something other than a file (a folder) stands in a file's place
};

void Report(Kind kind);
// The first problem reported this run that the player has not been told of yet.
std::optional<Kind> Untold();
void Told(Kind kind);
// A new run: nothing reported, nothing told.
void Forget();

// What the player reads, in the active player's language.
std::string Text(Kind kind);

} // namespace SaveProblems

} // namespace game
