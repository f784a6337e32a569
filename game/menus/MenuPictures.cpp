// The level browser's volume of the player's own pictures made puzzles.
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/board/Pavlon.h"
#include "game/content/GameVolumes.h"
#include "game/content/LevelNames.h"
#include "game/menus/LevelSlot.h"
#include "game/menus/Menu.h"
#include "game/menus/VolumeSlot.h"
#include "game/pictures/KeptPictures.h"
#include "game/pictures/LevelPictures.h"
#include "game/pictures/PictureImporter.h"
#include "game/profile/Player.h"
#include "game/windows/MessageBox.h"

namespace game {

std::vector<int> Menu::PictureNumbers() {
    std::vector<int> numbers;
    for (const KeptPictures::Picture& picture : KeptPictures::Current().All())
        numbers.push_back(picture.number);
    return numbers;
}

// Listed in both games: the pictures are the player's, not a game's.
void Menu::AddPicturesVolume() {
    AddVolumeTile(kPicturesVolume)->ShowTitle("mypictures");
}

// The tile that adds a picture comes first; then the pictures in the order they were kept, each
// open at once (no picture waits for another) and named as the player named it.
void Menu::PopulatePictures() {
    LevelSlot* add = AddLevelTile(kPicturesVolume, 0);
    add->ShowAsAddTile(engine::Assets::LoadPicture("ui/add_picture"), "import_add");
    add->button->RemoveAllListeners();
    OnClick(add->button, [] { PictureImporter::ChoosePicture(); });
    const Player& player = *Player::player;
    const std::vector<int> numbers = PictureNumbers();
    for (const int number : numbers) {
        LevelSlot* tile = AddLevelTile(kPicturesVolume, number);
        const StringIntPair* r = player.GetLevelStats(LevelNames::LevelId(kPicturesVolume, number));
        if (r && r->count >= 0)
            tile->SetStars(r->count, r->mistakes, r->time);
        else
            tile->NewLevel(false);
        tile->ShowTitleAsWritten(LevelPictures::Title(kPicturesVolume, number));
        // The picture on the board stays: its board could not be shown or played on.
        const bool onTheBoard = pavlon && pavlon->vol == kPicturesVolume && pavlon->lvl == number;
        if (tile->deleteButton) {
            tile->deleteButton->gameObject->SetActive(!onTheBoard);
            OnClick(tile->deleteButton, [this, number] { AskToDelete(number); });
        }
    }
    FinishLevelList(static_cast<int>(numbers.size()) + 1);
}

void Menu::AskToDelete(int number) {
    auto remove = [this, number] {
        KeptPictures::Current().Remove(number);
        if (curVolume == kPicturesVolume) PopulateLevels(kPicturesVolume);
        ShowVolumeStars();
    };
    if (MessageBox::wnd) MessageBox::wnd->Show("import_delete", remove, "yes", "no", true);
}

} // namespace game
