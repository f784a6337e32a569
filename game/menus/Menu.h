#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Picture;
class Text;
} // namespace engine

namespace game {

class LevelSlot;
class Pavlon;
class VolumeSlot;

// The level browser over the board: the volumes of the game the player is in with the stars won
// in each, the levels of a chosen volume as tiles with their state and preview, and a tile that
// continues the game in progress. Shown while the player record's menu flag is set.
class Menu : public engine::Cloneable<Menu> {
public:
    // Filled by the screen layout.
    Pavlon* pavlon = nullptr;
    LevelSlot* levelSlot = nullptr;   // template of a level tile, kept inactive
    VolumeSlot* volumeSlot = nullptr; // template of a volume tile, kept inactive
    engine::Text* musicState = nullptr;
    engine::GameObject* levelsList = nullptr;  // scroll content of the level tiles
    engine::GameObject* volumesList = nullptr; // scroll content of the volume tiles
    engine::GameObject* volumes = nullptr;     // the volume panel
    engine::GameObject* levels = nullptr;      // the level panel
    engine::GameObject* logo = nullptr;
    engine::GameObject* logo2 = nullptr;
    engine::Button* backButton = nullptr;
    engine::Button* mainMenuButton = nullptr;
    engine::Button* mainMenuButtonMobile = nullptr;
    engine::Button* button = nullptr;
    engine::Button* review = nullptr;
    engine::Button* settings = nullptr;
    engine::Button* help = nullptr;
    engine::Button* helpPC = nullptr;
    engine::Button* sound = nullptr;
    engine::Button* addMoreCoins = nullptr;
    engine::Text* coins = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr; // the browser's alpha group
    // Index 0: the plain tile of every preview cell; index k + 1: the overlay of tile cover k.
    std::vector<std::shared_ptr<engine::Picture>> covers;

    // A preview is a square of this many pixels; every cell of the picture is a 10 x 10 tile.
    static constexpr int kPreviewPixels = 256;
    static constexpr int kCellPixels = 10;
    // The lists place their tiles in two columns of slots of this size (content units).
    static constexpr engine::Vector2 kSlot{500, 900};
    static constexpr float kListWidth = 1000;

    using PreviewAction = std::function<void(std::shared_ptr<engine::Picture>, int, int, int)>;

    void PopulateVolumes();
    void PopulateLevels(int volume);
    std::shared_ptr<engine::Picture> PreviewLevel(int vol, int level, const PreviewAction& action);
    void PreviewCurrentLevel();
    std::shared_ptr<engine::Picture> SpriteFromArray(const std::vector<engine::Color>& clr, int w,
                                                     int h, int& ccount) const;

    // Read by the state dump.
    int CurVolume() const { return curVolume; }
    float T() const { return t; }
    const LevelSlot* PreviewSlot() const { return previewSlot; }

    void Start() override;
    void Update() override;
    template <class Visit> void VisitReferences(Visit& visit) {
        visit(pavlon, levelSlot, volumeSlot, previewSlot, musicState, coins, canvasGroup,
              levelsList, volumesList, volumes, levels, logo, logo2, backButton, mainMenuButton,
              mainMenuButtonMobile, button, review, settings, help, helpPC, sound, addMoreCoins);
    }
    // The screen was laid out anew: the tiles, copies of the templates, are made again.
    void AdoptLayout(const Component&, const Component&) override { relaidOut = true; }

private:
    // Every button of the browser clicks before it acts.
    static void OnClick(engine::Button* button, std::function<void()> action);
    VolumeSlot* AddVolumeTile(int vol);
    LevelSlot* AddLevelTile(int vol, int lvl);
    void FinishLevelList(int tiles);
    // The player's own pictures: their volume at the end of the list, their tiles after the one
    // that adds a picture, each with a button that deletes it.
    void AddPicturesVolume();
    void PopulatePictures();
    void AskToDelete(int number);
    static std::vector<int> PictureNumbers();
    void BindButtons();
    void ShowVolumePanel();
    void OpenVolume(int vol);
    void ChooseLevel(LevelSlot& tile);
    void Fade();
    void DrawMissingPreviews();
    void CheckCover();
    void RefreshAfterChange();
    void ShowVolumeStars();
    void RebuildTiles();
    // Places the tiles of a list in its slots in list order and names them by their place.
    static void Arrange(engine::GameObject& list);
    static void SizeList(engine::GameObject& list, int tiles);
    static void ScrollToTop(engine::GameObject& list);

    LevelSlot* previewSlot = nullptr; // the current-game tile
    int curVolume = 0;                // 0 while the volume panel is shown
    int cover = -1;                   // the tile cover the previews were drawn for
    float t = 1;                      // 0 fully shown, 1 fully hidden
    float musicStateShow = 0;
    bool relaidOut = false;
};

} // namespace game
