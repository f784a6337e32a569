#include "game/profile/PlayerData.h"

#include "engine/serial/MemberReader.h"
#include "engine/serial/MemberWriter.h"
#include "engine/serial/Reader.h"
#include "engine/serial/Writer.h"

namespace {

const std::string playerClass = "PlayerData";
const std::string levelClass = "StringIntPair";

template <class Members, class Level> void VisitLevel(Members& m, Level& level) {
    m.String("id", level.id);
    m.Int32("count", level.count);
    m.Int32("time", level.time);
    m.Int32("mistakes", level.mistakes);
}

// The one list of members, in stored order, for writing and for reading.
template <class Members, class Record> void VisitPlayer(Members& m, Record& d) {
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
    m.ObjectList("levels", levelClass, d.levels,
                 [](auto& members, auto& level) { VisitLevel(members, level); });
    m.Int32("cover", d.cover);
    m.Int32("gold", d.gold);
    m.Int32("hints", d.hints);
    m.Int32("undos", d.undos);
    m.String("lang", d.lang);
    m.Int32("depletedLifes", d.depletedLifes);
}

} // namespace

std::vector<uint8_t> PlayerData::ToBytes() const {
    engine::serial::MemberWriter writer(playerClass, std::string(recordLibrary));
    VisitPlayer(writer, *this);
    return engine::serial::Writer::Write(*writer.Take());
}

std::optional<PlayerData> PlayerData::FromBytes(std::span<const uint8_t> bytes) {
    const auto root = engine::serial::Reader::Read(bytes);
    if (!root || (*root)->name != playerClass) return std::nullopt;
    engine::serial::MemberReader reader(**root);
    PlayerData record;
    VisitPlayer(reader, record);
    if (!reader.Ok()) return std::nullopt;
    return record;
}
