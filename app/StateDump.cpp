#include "app/StateDump.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "game/audio/MusicManager.h"
#include "game/board/Cell.h"
#include "game/board/Number.h"
#include "game/board/Pavlon.h"
#include "game/profile/Player.h"

#include <fstream>

namespace StateDump {
namespace {
using nlohmann::json;

json Nullable(const std::optional<std::string>& text) { return text ? json(*text) : json(nullptr); }

template <typename List> json ListOrNull(const List& list) { return list ? json(*list) : json(nullptr); }

json PlayerState(const Player& p) {
    json levels = json::array();
    if (p.levels)
        for (const auto& r : *p.levels)
            levels.push_back({{"id", r.id}, {"count", r.count}, {"time", r.time}, {"mistakes", r.mistakes}});
    return {{"gold", p.gold},
            {"hints", p.hints},
            {"undos", p.undos},
            {"vol", p.vol},
            {"lvl", p.lvl},
            {"clr", p.clr},
            {"sfx", p.sfx},
            {"tutorial", p.tutorial},
            {"hard", p.hard},
            {"cover", p.cover},
            {"lang", Nullable(p.lang)},
            {"name", Nullable(p.name)},
            {"id", p.id},
            {"score", p.score},
            {"stars", p.stars},
            {"time", p.time},
            {"settings", ListOrNull(p.settings)},
            {"levels", p.levels ? levels : json(nullptr)},
            {"currentLevel", ListOrNull(p.currentLevel)},
            {"completeColors", ListOrNull(p.completeColors)},
            {"mistakes", p.mistakes},
            {"leveltime", p.leveltime},
            {"depletedLifes", p.depletedLifes},
            {"pause", p.pause},
            {"menu", p.menu},
            {"needSave", p.needSave},
            {"orvane", p.orvane},
            {"levelComplete", p.levelComplete}};
}

json Clues(const std::vector<std::vector<Number*>>& lines) {
    json out = json::array();
    for (const auto& line : lines) {
        json numbers = json::array();
        for (const Number* n : line)
            numbers.push_back({{"num", n->num}, {"start", n->start}, {"end", n->end}, {"crossed", n->crossed}});
        out.push_back(numbers);
    }
    return out;
}

json BoardState(const Pavlon& b) {
    json colors = json::array();
    for (const auto& c : b.colors) colors.push_back({c.r, c.g, c.b, c.a});
    json pages = json::array();
    for (const GameColor& page : b.pages) {
        json rows = json::array();
        for (int y = 0; y < page.h; ++y) {
            json row = json::array();
            for (int x = 0; x < page.w; ++x) row.push_back(page.At(x, y)->state);
            rows.push_back(row);
        }
        pages.push_back({{"clr", page.clr}, {"cells", rows}, {"hnums", Clues(page.hnums)}, {"vnums", Clues(page.vnums)}});
    }
    float left, bottom, width, height;
    b.FieldScreenRect(left, bottom, width, height);
    const float screenHeight = engine::Renderer::Current() ? engine::Renderer::Current()->PixelHeight() : 0;
    return {{"vol", b.vol},
            {"lvl", b.lvl},
            {"w", b.w},
            {"h", b.h},
            {"colors", colors},
            {"fieldRect", {left, screenHeight - bottom - height, width, height}},
            {"activeColor", b.activeColor},
            {"mistakes", b.mistakes},
            {"time", b.time},
            {"win", b.win},
            {"t", b.t},
            {"loading", b.loading},
            {"completeColors", ListOrNull(b.completeColors)},
            {"pages", pages}};
}

json AudioState() {
    const MusicManager* music = MusicManager::manager;
    const std::string track = music ? music->CurrentTrack() : std::string{};
    return {{"sfx", engine::AudioSystem::PlayedEffects()},
            {"music", track.empty() ? json(nullptr) : json(track)},
            {"musicPlaying", music && music->CurrentTrackPlaying()}};
}

} // namespace

json Collect() {
    json state{{"screen", engine::Scene::CurrentName()}, {"windows", json::object()}, {"audio", AudioState()}};
    state["player"] = Player::player ? PlayerState(*Player::player) : json(nullptr);
    state["settings"] = nullptr;
    const Pavlon* board = engine::Scene::Root().GetComponentInChildren<Pavlon>(true);
    if (board) state["board"] = BoardState(*board);
    return state;
}

bool Write(const std::string& path) {
    std::ofstream out(path);
    if (!out) return false;
    out << Collect().dump(1) << '\n';
    return static_cast<bool>(out);
}

} // namespace StateDump
