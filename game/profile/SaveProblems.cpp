/*
 * Keeps two flags for each kind of problem, reported and told, for the length of a run. Report may
 * be called again and again; Untold offers a kind until Told marks it, and after that repeats stay
 * silent until Forget.
 */
#include "game/profile/SaveProblems.h"

#include "game/content/Localization.h"
#include "game/profile/Player.h"
#include "game/profile/SaveProblemTexts.h"

#include <array>

namespace game {

namespace SaveProblems {
namespace {

// Must equal the number of Kind values, which index the arrays.
constexpr size_t kinds = 2;

struct State {
    std::array<bool, kinds> reported{};
    std::array<bool, kinds> told{};
};
State& Get() {
    static State state;
    return state;
}
size_t Index(Kind kind) {
    return static_cast<size_t>(kind);
}

} // namespace

void Report(Kind kind) {
    Get().reported[Index(kind)] = true;
}

std::optional<Kind> Untold() {
    // When both are waiting, NotSaved comes first, whichever was reported earlier.
    for (const Kind kind : {Kind::NotSaved, Kind::DamagedKept})
        if (Get().reported[Index(kind)] && !Get().told[Index(kind)]) return kind;
    return std::nullopt;
}

void Told(Kind kind) {
    Get().told[Index(kind)] = true;
}

void Forget() {
    Get() = State{};
}

std::string Text(Kind kind) {
    // Null when there is no active player or no language is set.
    const std::string* code =
        Player::player && Player::player->lang ? &*Player::player->lang : nullptr;
    return LocalizeIn(SaveProblemTexts(), kind == Kind::NotSaved ? "savefailed" : "damagedkept",
                      code, false);
}

} // namespace SaveProblems

} // namespace game
