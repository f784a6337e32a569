#include "game/profile/ProfileStore.h"

#include "engine/assets/Assets.h"
#include "game/profile/Player.h"
#include "game/profile/PlayerData.h"
#include "game/profile/StoredFile.h"

namespace ProfileStore {
namespace {

PlayerData ToRecord(const Player& p) {
    PlayerData d;
    d.orvane = p.orvane;
    d.completeColors = p.completeColors;
    d.leveltime = p.leveltime;
    d.mistakes = p.mistakes;
    d.vol = p.vol;
    d.lvl = p.lvl;
    d.clr = p.clr;
    d.name = p.name.value_or("");
    d.sfx = p.sfx;
    d.time = p.time;
    d.tutorial = p.tutorial;
    d.hard = p.hard;
    d.score = p.score;
    d.stars = p.stars;
    d.currentLevel =
        p.currentLevel ? std::make_shared<std::vector<int32_t>>(*p.currentLevel) : nullptr;
    d.settings = p.settings;
    d.levels = p.levels;
    d.cover = p.cover;
    d.gold = p.gold;
    d.hints = p.hints;
    d.undos = p.undos;
    d.lang = p.lang.value_or("");
    d.depletedLifes = p.depletedLifes;
    return d;
}

void FromRecord(const PlayerData& d, Player& p) {
    p.orvane = d.orvane;
    p.completeColors = d.completeColors;
    p.leveltime = d.leveltime;
    p.mistakes = d.mistakes;
    p.vol = d.vol;
    p.lvl = d.lvl;
    p.clr = d.clr;
    p.name = d.name;
    p.sfx = d.sfx;
    p.time = d.time;
    p.tutorial = d.tutorial;
    p.hard = d.hard;
    p.score = d.score;
    p.stars = d.stars;
    if (d.currentLevel) p.currentLevel = std::make_shared<std::vector<int32_t>>(*d.currentLevel);
    p.settings = d.settings;
    p.levels = d.levels;
    p.cover = d.cover;
    p.gold = d.gold;
    p.hints = d.hints;
    p.undos = d.undos;
    p.lang = d.lang;
    p.depletedLifes = d.depletedLifes;
}

} // namespace

std::string FilePath(int slot) {
    return engine::Assets::DataFolder() + "/profile" + std::to_string(slot) + ".dat";
}

bool LoadPlayer(Player& player) {
    if (player.id < 0) return false;
    const std::optional<PlayerData> record = ReadStoredRecord<PlayerData>(FilePath(player.id));
    if (!record) return false;
    FromRecord(*record, player);
    player.UpdateScore();
    return true;
}

void SavePlayer(const Player& player) {
    if (player.tutorial == -1) WritePlayer(player);
}

void WritePlayer(const Player& player) {
    if (player.id < 0) return;
    WriteStoredRecord(FilePath(player.id), ToRecord(player));
}

bool DeletePlayerFile(const Player& player) {
    const std::string path = FilePath(player.id);
    if (player.id < 0 || !engine::DataFile::Exists(path)) return false;
    return engine::DataFile::Remove(path);
}

} // namespace ProfileStore
