#include "app/ScriptDriver.h"
#include "app/StateDump.h"
#include "game/profile/Player.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>
#include <string>

// What the browser test asks the running game, as JSON: the state dump, and where a grid cell
// ("@X,Y") or an object (a path from the screen root) is on the canvas, in canvas pixels. The
// test then touches there through the page, as a player would. The page's benchmark asks many
// times a second how many cells of the board are marked, which the whole dump is too slow for.
namespace {
std::string answer; // lives until the next question
} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* huegrid_dump() {
    answer = app::StateDump::Collect().dump();
    return answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* huegrid_locate(const char* target) {
    engine::Vector2 pixels;
    const std::string error = app::ScriptDriver::Locate(target, pixels);
    answer = error.empty() ? nlohmann::json{{"x", pixels.x}, {"y", pixels.y}}.dump()
                           : nlohmann::json{{"error", error}}.dump();
    return answer.c_str();
}

// Cells of the level in play that hold a mark; -1 before a level is in play.
extern "C" EMSCRIPTEN_KEEPALIVE int huegrid_marks() {
    const game::Player* player = game::Player::player;
    if (!player || !player->currentLevel) return -1;
    int marks = 0;
    for (const int32_t cell : *player->currentLevel)
        marks += cell != 0 ? 1 : 0;
    return marks;
}
