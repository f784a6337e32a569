/*
 * Turns the settings record into serialized bytes and back. One visitor names the members for both
 * directions, so writer and reader cannot drift apart in names, types or order.
 */
#include "game/profile/SettingsData.h"

#include "engine/serial/MemberReader.h"
#include "engine/serial/MemberWriter.h"
#include "engine/serial/Reader.h"
#include "engine/serial/Writer.h"
#include "game/profile/ProfileTypes.h"

namespace game {

namespace {

const std::string settingsClass = "SettingsData";

// Record is deduced as const when writing and as non-const when reading. A new member is listed
// here once for both.
template <class Members, class Record> void VisitSettings(Members& m, Record& d) {
    m.Int32("profile", d.profile);
    m.Float("sound", d.sound);
    m.Float("music", d.music);
    m.Bool("fullscreen", d.fullscreen);
    m.Bool("customcursor", d.customcursor);
    m.Int32("levelsPlayed", d.levelsPlayed);
    m.Bool("appRated", d.appRated);
    m.Int64("lastAppRateTime", d.lastAppRateTime);
}

} // namespace

std::vector<uint8_t> SettingsData::ToBytes() const {
    engine::serial::MemberWriter writer(settingsClass, std::string(recordLibrary));
    VisitSettings(writer, *this);
    return engine::serial::Writer::Write(*writer.Take());
}

std::optional<SettingsData> SettingsData::FromBytes(std::span<const uint8_t> bytes) {
    const auto root = engine::serial::Reader::Read(bytes);
    if (!root || (*root)->name != settingsClass) return std::nullopt;
    engine::serial::MemberReader reader(**root);
    SettingsData record;
    VisitSettings(reader, record);
    // The members are read first and judged together here: if the reader is not Ok, the partly
    // filled record is dropped and StoredFile::Read treats the file as damaged.
    if (!reader.Ok()) return std::nullopt;
    return record;
}

} // namespace game
