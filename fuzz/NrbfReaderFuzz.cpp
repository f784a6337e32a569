// Feeds arbitrary bytes to the profile and settings readers: none may crash, hang or grow
// without bound, and whatever reads as a record must write and read back to the same bytes.

#include "game/profile/PlayerData.h"
#include "game/profile/SettingsData.h"

#include <cstdlib>

namespace {

template <class Record> void CheckRecord(std::span<const uint8_t> bytes) {
    const auto record = Record::FromBytes(bytes);
    if (!record) return;
    const std::vector<uint8_t> written = record->ToBytes();
    const auto again = Record::FromBytes(written);
    if (!again || again->ToBytes() != written) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    CheckRecord<game::PlayerData>(bytes);
    CheckRecord<game::SettingsData>(bytes);
    return 0;
}
