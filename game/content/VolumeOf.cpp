#include "game/content/VolumeOf.h"

#include "game/content/Data.h"
#include "game/content/GameVolumes.h"

namespace game {

const DataTypes::Volumes* VolumeOf(int id) {
    static const DataTypes::Volumes pictures(kPicturesVolume, "4", 0, {}, false, false, false, 1);
    if (id == kPicturesVolume) return &pictures;
    return Data::volumes().Find(id);
}

} // namespace game
