/*
 * Turns a profile record into bytes and back. Both ways go through VisitMembers, so the field
 * order can't differ between them.
 */
#include "game/profile/PlayerData.h"

#include "engine/serial/MemberReader.h"
#include "engine/serial/MemberWriter.h"
#include "engine/serial/Reader.h"
#include "engine/serial/Writer.h"

namespace game {

std::vector<uint8_t> PlayerData::ToBytes() const {
    engine::serial::MemberWriter writer(className, std::string(recordLibrary));
    VisitMembers(writer, *this);
    return engine::serial::Writer::Write(*writer.Take());
}

std::optional<PlayerData> PlayerData::FromBytes(std::span<const uint8_t> bytes) {
    const auto root = engine::serial::Reader::Read(bytes);
    if (!root || (*root)->name != className) return std::nullopt;
    engine::serial::MemberReader reader(**root);
    PlayerData record;
    VisitMembers(reader, record);
    // A record that fails part way is dropped whole, so no caller gets half-filled fields.
    if (!reader.Ok()) return std::nullopt;
    return record;
}

} // namespace game
