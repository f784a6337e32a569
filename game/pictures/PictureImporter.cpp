#include "game/pictures/PictureImporter.h"

#include "engine/platform/Platform.h"
#include "game/board/Pavlon.h"
#include "game/content/GameVolumes.h"
#include "game/menus/Menu.h"
#include "game/menus/Roads.h"
#include "game/pictures/PendingPuzzle.h"
#include "game/pictures/PictureImport.h"
#include "game/profile/Player.h"
#include "game/profile/TutorialProgress.h"
#include "game/windows/MessageBox.h"
#include "game/windows/PictureMade.h"
#include "game/windows/PlayerNotice.h"

namespace game {

void PictureImporter::ChoosePicture() {
    if (engine::Platform::ChoosePicture()) return;
    PlayerNotice::Tell("import_drop");
}

void PictureImporter::Start() {
    importer = this;
}

void PictureImporter::OnDestroy() {
    if (importer == this) importer = nullptr;
}

void PictureImporter::Update() {
    for (engine::Input::DroppedFile& file : engine::Input::TakeDroppedFiles())
        waiting.push_back(std::move(file));
    if (!untold.empty() && PlayerNotice::Tell(untold)) untold.clear();
    if (busy || !PictureMade::wnd || !MessageBox::wnd) return;
    if (auto made = PendingPuzzle::Take()) {
        Offer(*made);
        return;
    }
    if (waiting.empty()) return;
    busy = true;
    StartSequence(Import(std::move(waiting.front())));
    waiting.pop_front();
}

// One step a frame: a photograph of millions of pixels is read in one, and a puzzle changed
// until it has one solution takes a few dozen.
engine::Sequence PictureImporter::Import(engine::Input::DroppedFile file) {
    PictureMade::wnd->ShowWorking();
    co_await engine::NextFrame(); // the window is on screen before the work starts
    PictureImport import(file.path, file.name);
    while (import.Step())
        co_await engine::NextFrame();
    const auto kept = import.Keep();
    busy = false;
    if (!kept) {
        PictureMade::wnd->Close();
        untold = PictureImport::MessageKey(import.Failed());
        co_return;
    }
    Offer(*kept);
}

// A board in progress is not given up unasked: its player chooses between the new puzzle and
// later. During the tutorial the puzzle waits among the player's pictures.
void PictureImporter::Offer(const KeptPuzzle& puzzle) {
    const Player& player = *Player::player;
    const bool tutorial = player.tutorial != TutorialProgress::kFinished;
    const bool inProgress = pavlon && pavlon->LevelInProgress();
    auto picture = menu ? menu->PreviewLevel(kPicturesVolume, puzzle.number, nullptr) : nullptr;
    const int number = puzzle.number;
    if (tutorial) {
        PictureMade::wnd->ShowPuzzle(puzzle, picture, {}, [] {});
    } else if (inProgress) {
        PictureMade::wnd->ShowPuzzle(
            puzzle, picture, [this, number] { Open(number); }, [] {});
    } else {
        Open(number);
        PictureMade::wnd->ShowPuzzle(puzzle, picture, [] {});
    }
}

void PictureImporter::Open(int number) {
    if (pavlon) Roads::OpenLevel(*pavlon, kPicturesVolume, number);
}

} // namespace game
