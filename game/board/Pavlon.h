#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/board/GameColor.h"
#include "game/profile/ProfileTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Picture;
class Text;
class CanvasGroup;
} // namespace engine

// The puzzle board: builds a level's colour pages from its picture, lays itself out, slides
// in and out between levels and keeps the play clock.
class Pavlon : public engine::Cloneable<Pavlon> {
public:
    // Filled by the screen layout.
    engine::GameObject* field = nullptr;
    engine::GameObject* fieldBackground = nullptr;
    engine::GameObject* cell = nullptr;   // template with the children cover, color, wrong, unused
    engine::GameObject* number = nullptr; // template with a text label and the child cross
    engine::GameObject* back = nullptr;   // template of a clue strip
    engine::Image* background1 = nullptr;
    engine::Image* background2 = nullptr;
    engine::GameObject* coin = nullptr;
    engine::GameObject* hint = nullptr;
    engine::GameObject* counter = nullptr;
    engine::Text* counterLabel = nullptr;
    engine::GameObject* loadingBar = nullptr;
    engine::GameObject* levelTitle = nullptr;
    engine::GameObject* continueButton = nullptr;
    engine::GameObject* continueRightButton = nullptr;
    engine::GameObject* didYouKnowButton = nullptr;
    engine::GameObject* flare = nullptr;

    static constexpr int off = 0;

    std::vector<engine::Color> colors;
    IntList completeColors = std::make_shared<std::vector<int32_t>>();
    std::vector<GameColor> pages;
    int activeColor = -1;
    int w = 0;
    int h = 0;
    int maxHNums = 0;
    int maxVNums = 0;
    int mistakes = 0;
    std::string levelName;
    float time = 0;
    bool hasChanged = false;
    bool arePlaying = false;
    bool loading = false;
    std::vector<engine::GameObject*> separators;
    int vol = 0;
    int lvl = 0;
    int nextVol = -1;
    int nextLvl = -1;
    float win = 0;
    bool reload = false;
    engine::GameObject* backContainer = nullptr;
    float t = 1; // slide: 0 in place, 1 pushed off to the right
    int hard = -1;
    bool down = false; // a stroke is in progress

    engine::Sequence LoadLevel(int v, int l);
    void SelectColor(int id);
    void UpdateField(bool all);
    void Reload();
    void LoadNextLevel(int v, int l);

    // The grid's rectangle on screen in pixels, y upwards: left, bottom, width, height.
    void FieldScreenRect(float& left, float& bottom, float& width, float& height) const;
    // Scale that fits the board and its clues into the screen.
    float Fit() const;

    void Start() override;
    void Update() override;
    void RemapReferences(const engine::ObjectMap& map) override;

private:
    void ResetForBuild(int v, int l);
    void ShowBackground(int v, int l);
    void TearDownBoard();
    engine::Sequence BuildPages(const std::vector<engine::Color>& pixels);
    engine::Sequence BuildClues();
    void BuildRowClues(GameColor& page, int j, float ty);
    void BuildColumnClues(GameColor& page, int c, float tx);
    engine::GameObject* EmitNumber(std::vector<Number*>& line, int num, int start, int end, engine::Vector2 at);
    void BuildStrips();
    void BuildSeparators();
    void ResumeSavedBoard();
    bool HasPaintedCellElsewhere(int page, int x, int y) const;
    void RefreshPage(GameColor& page);
    void AutoEmpty(GameColor& page, int x, int y);
    void LayOut();
    void ChangeLevelAndClock();
    void CrossFadeBackground();

    bool buildRunning = false;
};
