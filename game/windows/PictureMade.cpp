#include "game/windows/PictureMade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameVolumes.h"
#include "game/content/LocalizedString.h"
#include "game/pictures/LevelPictures.h"
#include "game/pictures/PictureImport.h"
#include "game/puzzle/Difficulty.h"

namespace game {
namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

template <typename Part> void Show(Part* part, bool shown) {
    if (part) part->gameObject->SetActive(shown);
}

// Size, colours and difficulty, one a line, each after its caption.
std::string FactsOf(const KeptPuzzle& puzzle) {
    const auto line = [](const char* key, const std::string& value) {
        return LocalizedString::Localize(key, false) + ": " + value;
    };
    return line("import_size",
                std::to_string(puzzle.width) + " \u00d7 " + std::to_string(puzzle.height)) +
           "\n" + line("import_colors", std::to_string(puzzle.colors)) + "\n" +
           line("import_grade",
                std::to_string(puzzle.grade) + " / " + std::to_string(Difficulty::hardest));
}

// What was changed for the puzzle to have a single solution, and whether it needs a guess.
std::string NoteOf(const KeptPuzzle& puzzle) {
    std::string note;
    const auto add = [&](const char* key) {
        note += (note.empty() ? "" : "\n") + LocalizedString::Localize(key, false);
    };
    if (puzzle.fewerColors) add("import_fewercolors");
    if (puzzle.resized) add("import_resized");
    if (puzzle.changedCells > 0) add("import_changed");
    if (!puzzle.byLineLogic) add("import_guessing");
    return note;
}

} // namespace

void PictureMade::Start() {
    playBeside = play->gameObject->localPosition;
    laterBeside = later->gameObject->localPosition;
    alone = (playBeside + laterBeside) * 0.5f;
    TakeSlot();
    HideWindow();
}

void PictureMade::Update() {
    Window::Update();
    // The loading picture turns in steps, as the board's does.
    if (working && working->ActiveSelf())
        working->localRotation =
            -30.0f * static_cast<float>(static_cast<int>(engine::Time::time * 12));
}

void PictureMade::ShowWorking() {
    ShowWindow();
    heading->text = LocalizedString::Localize("import_making", false);
    for (engine::Text* part : {title, facts, note})
        Show(part, false);
    Show(preview, false);
    Show(play, false);
    Show(later, false);
    Show(working, true);
    StartBackdropFade();
}

void PictureMade::ShowPuzzle(const KeptPuzzle& puzzle, std::shared_ptr<engine::Picture> picture,
                             Action playAction, Action laterAction) {
    if (!IsShown()) {
        ShowWindow();
        StartBackdropFade();
    }
    Show(working, false);
    heading->text = LocalizedString::Localize("import_title", false);
    title->text = LevelPictures::Title(kPicturesVolume, puzzle.number);
    facts->text = FactsOf(puzzle);
    note->text = NoteOf(puzzle);
    for (engine::Text* part : {title, facts, note})
        Show(part, true);
    preview->sprite = std::move(picture);
    preview->sourceRect.reset();
    Show(preview, preview->sprite != nullptr);
    const auto offer = [this](engine::Button& button, const Action& action) {
        button.RemoveAllListeners();
        button.AddListener([this, action] {
            Close();
            action();
        });
        Show(&button, static_cast<bool>(action));
    };
    offer(*play, playAction);
    offer(*later, laterAction);
    // One button alone stands in the middle.
    const bool both = playAction && laterAction;
    play->gameObject->localPosition = both ? playBeside : alone;
    later->gameObject->localPosition = both ? laterBeside : alone;
}

void PictureMade::Close() {
    CloseAndResume();
}

} // namespace game
