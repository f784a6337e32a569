#include "game/pictures/LevelPictures.h"

#include "engine/assets/Assets.h"
#include "engine/assets/PngReader.h"
#include "engine/core/Log.h"
#include "engine/render/Picture.h"
#include "game/content/GameVolumes.h"
#include "game/content/LevelNames.h"
#include "game/content/LocalizedString.h"
#include "game/pictures/KeptPictures.h"
#include "game/puzzle/LevelPictureLimit.h"

namespace game {

namespace LevelPictures {

std::shared_ptr<engine::Picture> Load(int vol, int lvl) {
    if (vol != kPicturesVolume)
        return engine::Assets::LoadPicture(LevelNames::PicturePath(vol, lvl), maxLevelPictureSide);
    // Read afresh each time: a number removed and a file rewritten are never seen stale.
    if (!KeptPictures::Current().Find(lvl)) return nullptr;
    std::string error;
    auto image = engine::PngReader::Load(KeptPictures::FileOf(lvl), maxLevelPictureSide, error,
                                         engine::PngReader::Rows::BottomFirst);
    if (!image) {
        engine::Log::Warning("kept picture " + std::to_string(lvl) + " refused: " + error);
        return nullptr;
    }
    return std::make_shared<engine::Picture>(image->width, image->height, std::move(image->rgba));
}

std::string Title(int vol, int lvl) {
    if (vol != kPicturesVolume)
        return LocalizedString::Localize(LevelNames::TitleKey(vol, lvl), false);
    const KeptPictures::Picture* picture = KeptPictures::Current().Find(lvl);
    if (picture && !picture->title.empty()) return picture->title;
    return LocalizedString::Localize("mypicture", false) + " " + std::to_string(lvl);
}

} // namespace LevelPictures

} // namespace game
