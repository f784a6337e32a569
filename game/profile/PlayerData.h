#pragma once

#include "engine/core/Saturating.h"
#include "game/profile/ProfileTypes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game {

// The player record as stored in a profile file. Player derives from it, so every stored field
// is declared once; VisitMembers names them in their stored order for the file, and the state
// dump reads them through it too.
class PlayerData {
public:
    bool orvane = false;
    IntList completeColors;
    int32_t leveltime = 0;
    int32_t mistakes = 0;
    int32_t vol = 0;
    int32_t lvl = 0;
    int32_t clr = 0;
    std::optional<std::string> name; // written as empty text while null
    int32_t sfx = 0;
    float time = 0;
    int32_t tutorial = 0;
    int32_t hard = 0;
    int32_t score = 0;
    int32_t stars = 0;
    IntList currentLevel; // an array in the file, not a list
    StringList settings;
    LevelList levels;
    int32_t cover = 0;
    int32_t gold = 0;
    int32_t hints = 0;
    int32_t undos = 0;
    std::optional<std::string> lang; // written as empty text while null
    int32_t depletedLifes = 0;

    static inline const std::string className = "PlayerData";
    static inline const std::string levelClassName = "StringIntPair";

    // Hands every stored member to `m` by name, in stored order; `Record` is PlayerData or a
    // const one, `Members` a writer, a reader or the dump.
    template <class Members, class Record> static void VisitMembers(Members& m, Record& d) {
        m.Bool("orvane", d.orvane);
        m.Int32List("completeColors", d.completeColors);
        m.Int32("leveltime", d.leveltime);
        m.Int32("mistakes", d.mistakes);
        m.Int32("vol", d.vol);
        m.Int32("lvl", d.lvl);
        m.Int32("clr", d.clr);
        m.String("name", d.name);
        m.Int32("sfx", d.sfx);
        m.Float("time", d.time);
        m.Int32("tutorial", d.tutorial);
        m.Int32("hard", d.hard);
        m.Int32("score", d.score);
        m.Int32("stars", d.stars);
        m.Int32Array("currentLevel", d.currentLevel);
        m.StringList("settings", d.settings);
        m.ObjectList("levels", levelClassName, d.levels,
                     [](auto& members, auto& level) { VisitLevel(members, level); });
        m.Int32("cover", d.cover);
        m.Int32("gold", d.gold);
        m.Int32("hints", d.hints);
        m.Int32("undos", d.undos);
        m.String("lang", d.lang);
        m.Int32("depletedLifes", d.depletedLifes);
    }

    template <class Members, class Level> static void VisitLevel(Members& m, Level& level) {
        m.String("id", level.id);
        m.Int32("count", level.count);
        m.Int32("time", level.time);
        m.Int32("mistakes", level.mistakes);
    }

    // The total stars of the level records: the sum of their positive counts, stopping at the
    // largest number.
    static int32_t ScoreOf(const LevelList& levels) {
        int32_t total = 0;
        if (levels)
            for (const StringIntPair& record : *levels)
                if (record.count > 0) total = engine::SaturatingAdd(total, record.count);
        return total;
    }

    // The same record always gives the same bytes. The lists are written as they are held.
    std::vector<uint8_t> ToBytes() const;
    // Nothing for a damaged stream or a record of another class. Null level records are left
    // out, null texts read as empty.
    static std::optional<PlayerData> FromBytes(std::span<const uint8_t> bytes);
};

} // namespace game
