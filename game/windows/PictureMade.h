#pragma once

#include "engine/core/Math.h"
#include "game/windows/Window.h"
#include "game/windows/WindowSlot.h"

#include <functional>
#include <memory>

namespace engine {
class Button;
class GameObject;
class Image;
class Picture;
class Text;
} // namespace engine

namespace game {

struct KeptPuzzle;

// What became of a picture the player gave the game: first that its puzzle is being made, then
// the puzzle itself before it is played, with its size, colours, difficulty and what had to be
// changed for it to have a single solution. It holds the game paused while it is open.
class PictureMade : public WindowSlot<PictureMade, Window> {
public:
    // Filled by the screen layout.
    engine::Text* heading = nullptr;
    engine::Text* title = nullptr; // the picture's own title
    engine::Image* preview = nullptr;
    engine::Text* facts = nullptr;
    engine::Text* note = nullptr;
    engine::GameObject* working = nullptr; // turns while the puzzle is being made
    engine::Button* play = nullptr;
    engine::Button* later = nullptr;

    using Action = std::function<void()>;

    void ShowWorking();
    // "Play" is offered with a `playAction`, "Later" with a `laterAction`; each closes the
    // window before its action runs.
    void ShowPuzzle(const KeptPuzzle& puzzle, std::shared_ptr<engine::Picture> picture,
                    Action playAction, Action laterAction = {});
    void Close();

    bool HoldsPause() const override { return true; }
    void Start() override;
    void Update() override;
    template <class Visit> void VisitReferences(Visit& visit) {
        visit(heading, title, preview, facts, note, working, play, later);
    }

private:
    // Where the buttons stand side by side, and where one stands alone.
    engine::Vector2 playBeside;
    engine::Vector2 laterBeside;
    engine::Vector2 alone;
};

} // namespace game
