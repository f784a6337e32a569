#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Picture;
class Text;
} // namespace engine

namespace game {

// One level tile of the level browser: solved (preview, title, stars, time, mistakes, size,
// colours), new (a question mark) or waiting for the previous level (a backdrop).
class LevelSlot : public engine::Cloneable<LevelSlot> {
public:
    // Filled by the screen layout.
    engine::Image* preview = nullptr;
    engine::Text* title = nullptr; // carries a text localiser: a key written here becomes its key
    engine::Text* time = nullptr;
    engine::Text* size = nullptr;
    engine::Text* colors = nullptr;
    engine::Text* mistakes = nullptr;
    engine::GameObject* newLevel = nullptr;
    engine::GameObject* solvedLevel = nullptr;
    engine::GameObject* unknown = nullptr;
    engine::GameObject* completeprev = nullptr;
    engine::GameObject* completeprevbg = nullptr;
    std::vector<engine::GameObject*> stars;
    engine::Button* button = nullptr;
    engine::GameObject* solvedMark = nullptr;  // the tick among the solved level's marks
    engine::GameObject* currentMark = nullptr; // marks the tile of the game in progress
    engine::Button* deleteButton = nullptr;    // on the tile of a player's own picture

    int vol = 0;
    int lvl = 0;
    bool completePrev = false;

    void SetParams(std::shared_ptr<engine::Picture> sprite, int w, int h, int c);
    void NewLevel(bool _completePrev);
    void SetStars(int s, int m, int t);
    void AnimateQuestion();
    // The tile of the game on the board: its marks say "in progress", not "solved".
    void ShowAsCurrentGame();
    // A title that is no key of the text table: a picture the player named.
    void ShowTitleAsWritten(const std::string& text);
    // The tile that adds a picture of the player's own: its picture, its caption, nothing else.
    void ShowAsAddTile(std::shared_ptr<engine::Picture> picture, const std::string& captionKey);
    // The tile's picture as SetParams gave it; none until then or once the picture is dropped.
    bool HasPicture() const;
    void DropPicture();
    bool QuestionPlaying() const { return questionPlaying; }

    // Minutes and seconds of a record's time; the hours are dropped.
    static std::string TimeText(int seconds);

    template <class Visit> void VisitReferences(Visit& visit) {
        visit(preview, title, time, size, colors, mistakes, newLevel, solvedLevel, unknown,
              completeprev, completeprevbg, solvedMark, currentMark, stars, button, deleteButton);
    }

private:
    engine::Sequence Question();
    bool questionPlaying = false;
};

} // namespace game
