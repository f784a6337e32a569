#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

// The mobile start screen: the player chooses between the first game and the country volumes,
// each with the stars won in it, and reaches the coin shop, help, options, the store page and
// the sound mode.
class MenuMobile : public engine::Cloneable<MenuMobile> {
public:
    // Filled by the screen layout.
    engine::Button* game1 = nullptr;
    engine::Button* game2 = nullptr;
    engine::Text* solved1 = nullptr;
    engine::Text* solved2 = nullptr;
    engine::Text* coins = nullptr;
    engine::Button* addMoreCoins = nullptr;
    engine::Button* help = nullptr;
    engine::Button* settings = nullptr;
    engine::Button* review = nullptr;
    engine::Button* sound = nullptr;
    engine::Text* musicState = nullptr;

    // Stars won and possible over every volume of one game, joined by "/".
    static std::string GameStars(bool orvane);

    // A game card: that game's level browser, over the board.
    void Enter(bool orvane);

    void Start() override;
    void Update() override;
    template <class Visit> void VisitReferences(Visit& visit) {
        visit(game1, game2, addMoreCoins, help, settings, review, sound, solved1, solved2, coins,
              musicState);
    }

private:
    float musicStateShow = 0;
};

} // namespace game
