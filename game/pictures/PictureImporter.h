#pragma once

#include "engine/core/Component.h"
#include "engine/input/Input.h"

#include <deque>
#include <memory>
#include <string>

namespace game {

class Menu;
class Pavlon;
struct KeptPuzzle;

// Makes puzzles of the pictures the player gives the game, on the screen with the board: a file
// dropped on the window or chosen in a browser's picture chooser, or a puzzle --import made
// before the start. Each is read and made a step a frame while a window says so, kept, shown
// to the player and opened on the board.
class PictureImporter : public engine::Cloneable<PictureImporter> {
public:
    // Filled by the screen layout.
    Pavlon* pavlon = nullptr;
    Menu* menu = nullptr; // draws the puzzle's picture for the window

    static inline PictureImporter* importer = nullptr;

    // The platform's picture chooser; where there is none, the player is told to drop one.
    static void ChoosePicture();
    bool Busy() const { return busy; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    template <class Visit> void VisitReferences(Visit& visit) { visit(pavlon, menu); }

private:
    engine::Sequence Import(engine::Input::DroppedFile file);
    void Offer(const KeptPuzzle& puzzle);
    void Open(int number);

    std::deque<engine::Input::DroppedFile> waiting;
    bool busy = false;
    // Why the last picture became no puzzle, until the message box is free to tell it.
    std::string untold;
};

} // namespace game
