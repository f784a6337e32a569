#include "game/profile/SaveProblems.h"

#include "game/content/NoticeTexts.h"

#include <array>

namespace game {

namespace SaveProblems {
namespace {

constexpr Kind kinds[] = {Kind::NotSaved, Kind::DamagedKept, Kind::DamagedAside, Kind::NotAFile};
constexpr size_t kindCount = std::size(kinds);

struct State {
    std::array<bool, kindCount> reported{};
    std::array<bool, kindCount> told{};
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
    for (const Kind kind : kinds)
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
    switch (kind) {
    case Kind::NotSaved:
        return NoticeText("savefailed");
    case Kind::DamagedKept:
        return NoticeText("damagedkept");
    case Kind::DamagedAside:
        return NoticeText("damagedaside");
    case Kind::NotAFile:
        return NoticeText("notafile");
    }
    return {};
}

} // namespace SaveProblems

} // namespace game
