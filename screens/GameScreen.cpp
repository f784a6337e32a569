#include "screens/GameScreen.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLines.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/Cell.h"
#include "game/board/Coin.h"
#include "game/board/Number.h"
#include "game/board/Pavlon.h"
#include "game/content/LocalizedString.h"
#include "game/menus/Menu.h"
#include "screens/InGameBar.h"
#include "screens/LayoutBuilder.h"
#include "screens/LevelBrowserLayout.h"
#include "screens/PicturesLayout.h"
#include "screens/SharedObjects.h"
#include "screens/SplashLayout.h"
#include "screens/TutorialLayout.h"
#include "screens/UiArt.h"
#include "screens/WindowParts.h"
#include "screens/WindowsLayout.h"

#include <string>

using namespace game;

namespace screens {

namespace {

constexpr int kCoinFrames = 8;
constexpr float kStarsY = -70; // below the level's title
constexpr float kCellSymbolSize = 58;

// A picture over the whole screen that starts fully transparent and ignores presses; the caller
// sets the colour of one that should show at once.
engine::Image* FullScreenBackground(engine::GameObject& root, const char* name) {
    engine::GameObject* object = Layout::Stretched(root, name);
    engine::Image* image = Layout::AddImage(*object);
    image->aspect = engine::Image::Aspect::Fill;
    image->raycastTarget = false;
    image->color = {1, 1, 1, 0};
    return image;
}

engine::GameObject* CellTemplate(engine::GameObject& board) {
    engine::GameObject* cell = Layout::Object(board, "cell");
    cell->AddComponent<Cell>();
    auto visual = [&](const char* name, const std::string& picture, engine::Color color) {
        engine::GameObject* object = Layout::Object(*cell, name);
        Layout::AddImage(*object, picture, color)->raycastTarget = false;
    };
    visual("color", "cell_tile", engine::Color::White());
    visual("cover", "", engine::Color::White());
    cell->Find("cover")->GetComponent<engine::Image>()->sprite =
        engine::Assets::LoadPicture("covers/cover_5");
    visual("wrong", "cell_wrong", engine::Color::White());
    visual("unused", "cell_unused", engine::Color::White());
    // Its picture and ink are the page's own.
    visual("symbol", "", engine::Color::White());
    cell->Find("symbol")->Rect().sizeDelta = {kCellSymbolSize, kCellSymbolSize};
    return cell;
}

// The digit is drawn on the number's own object and the cross is its child, so the cross lies over
// the digit.
engine::GameObject* NumberTemplate(engine::GameObject& board) {
    engine::GameObject* number = Layout::Object(board, "number", {0, 0}, {90, 100});
    engine::Text* label = Layout::AddText(*number, "0", 62, engine::Color::White());
    label->bold = true;
    label->wrap = false;
    label->outlineWidth = 3;
    label->outlineColor = {0.08f, 0.1f, 0.16f, 0.85f};
    number->AddComponent<Number>()->cross = Layout::Object(*number, "cross", {0, 0}, {80, 80});
    Layout::AddImage(*number->Find("cross"), "clue_cross", {0.1f, 0.1f, 0.15f, 0.9f})
        ->raycastTarget = false;
    return number;
}

engine::GameObject* StripTemplate(engine::GameObject& board) {
    engine::GameObject* strip = Layout::Object(board, "back");
    Layout::AddImage(*strip, "clue_strip")->raycastTarget = false;
    return strip;
}

// One overlay per tile-cover choice, in the order the options offer them.
std::vector<std::shared_ptr<engine::Picture>> CoverPictures() {
    std::vector<std::shared_ptr<engine::Picture>> pictures;
    // Entry i has to be covers/cover_i, since the position in the list stands for the choice.
    for (int i = 0; i < UiArt::kTileCovers; ++i)
        pictures.push_back(engine::Assets::LoadPicture("covers/cover_" + std::to_string(i)));
    return pictures;
}

// The image shows frame 0 from the start; the Coin component gets coin_0 to coin_7 in number
// order.
engine::GameObject* CoinTemplate(engine::GameObject& root) {
    engine::GameObject* coin = Layout::Object(root, "coin", {0, 0}, {128, 128});
    Layout::AddImage(*coin, "coin_0")->raycastTarget = false;
    Coin* component = coin->AddComponent<Coin>();
    for (int i = 0; i < kCoinFrames; ++i)
        component->sprites.push_back(UiArt::Picture("coin_" + std::to_string(i)));
    return coin;
}

// The bubble beside the pointer that counts the cells of a drag; its number sits in the
// bubble's body, above the tail.
engine::GameObject* CounterBubble(engine::GameObject& root, engine::Text*& label) {
    engine::GameObject* counter = Layout::Object(root, "counter", {0, 0}, {120, 120});
    Layout::AddImage(*counter, "counter_bubble")->raycastTarget = false;
    // Raised 13 units, the label's 78 high box spans -26 to 52, inside the bubble's top edge at
    // 60.
    engine::GameObject* text = Layout::Object(*counter, "counterLabel", {6, 13}, {100, 78});
    label = Layout::AddText(*text, "", 56, {0.1f, 0.11f, 0.16f, 1});
    label->bold = true;
    label->wrap = false;
    label->outlineWidth = 3;
    label->outlineColor = {1, 1, 1, 0.9f};
    return counter;
}

// A layout object anchored to one edge of the screen at `anchorY` (0 bottom, 1 top).
engine::GameObject* AnchoredToEdge(engine::GameObject& root, const std::string& name, float anchorY,
                                   engine::Vector2 size) {
    engine::GameObject* object = Layout::Object(root, name, {0, 0}, size);
    // Anchor and pivot are the same point, so at position zero the object sits just inside the
    // screen: with `anchorY` 0 its bottom lies on the screen's bottom, with 1 its top on the top.
    object->Rect().anchorMin = object->Rect().anchorMax = {0.5f, anchorY};
    object->Rect().pivot = {0.5f, anchorY};
    object->AddComponent<engine::CanvasGroup>();
    return object;
}

engine::GameObject* WinButton(engine::GameObject& root, const char* name, const char* key) {
    engine::GameObject* object = AnchoredToEdge(root, name, 0, WindowParts::kButtonSize);
    engine::Image* face = Layout::AddImage(*object, "button");
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = face;
    button->pressedSprite = UiArt::Picture("button_pressed");
    WindowParts::Caption(*button, "label", key);
    return object;
}

// White text with a dark outline, legible on any background.
engine::Text* WinText(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                      engine::Vector2 size, float fontSize) {
    engine::Text* text = Layout::AddText(*Layout::Object(parent, name, at, size), "", fontSize,
                                         engine::Color::White());
    text->bold = true;
    text->wrap = false;
    // The outline grows with the type: size 84 gets 5.25, size 36 gets 2.25.
    text->outlineWidth = fontSize / 16;
    text->outlineColor = {0.1f, 0.15f, 0.3f, 0.7f};
    return text;
}

// One figure of the solve beside the stars: its caption above its value.
engine::Text* SolveFigure(engine::GameObject& title, const std::string& name,
                          const std::string& key, float x) {
    engine::GameObject* figure = Layout::Object(title, name, {x, kStarsY}, {240, 120});
    engine::Text* caption = WinText(*figure, "caption", {0, 32}, {240, 50}, 36);
    // The text holds the key; LocalizedString on the same object is there to give it in the
    // player's language.
    caption->text = key;
    caption->gameObject->AddComponent<LocalizedString>();
    return WinText(*figure, "value", {0, -22}, {240, 66}, 56);
}

// What a solved level shows: the title, the stars earned over the outlines of all three, the
// time and the mistakes of the solve, the flare behind the board and the buttons that lead on.
void WinDisplay(engine::GameObject& root, Pavlon& board) {
    // Centred on its place below the top edge, so the stars stay clear of the shrunken picture.
    board.levelTitle = AnchoredToEdge(root, "levelTitle", 1, {1100, 260});
    board.levelTitle->Rect().pivot = {0.5f, 0.5f};
    // A title may wrap within its 1100 units, while WinText leaves wrapping off for the figures.
    WinText(*board.levelTitle, "title", {0, 40}, {1100, 120}, 84)->wrap = true;
    constexpr float kStarStep = 120;
    constexpr engine::Vector2 kStarSize{110, 110};
    // Made before the stars so it lies beneath them. It sits at the title's centre, so the same
    // `at` falls on the same spot in both parents.
    engine::GameObject* outlines = Layout::Object(*board.levelTitle, "outlines");
    for (int i = 0; i < 3; ++i) {
        // The three are at x -120, 0 and 120; at 110 wide they keep a gap of 10.
        const engine::Vector2 at{(i - 1) * kStarStep, kStarsY};
        Layout::AddImage(*Layout::Object(*outlines, std::to_string(i), at, kStarSize), "star_empty")
            ->raycastTarget = false;
        engine::GameObject* star =
            Layout::Object(*board.levelTitle, std::to_string(i), at, kStarSize);
        Layout::AddImage(*star, "star")->raycastTarget = false;
        board.stars.push_back(star);
    }
    // 1.5 * 120 + 180 = 360, so a figure 240 wide spans 240 to 480: clear of the outer star, which
    // ends at 175, and within the title's half width of 550.
    constexpr float kFigureX = 1.5f * kStarStep + 180;
    board.levelTime = SolveFigure(*board.levelTitle, "time", "time", -kFigureX);
    board.levelMistakes = SolveFigure(*board.levelTitle, "mistakes", "mistakes", kFigureX);
    // The three buttons are built at the same spot, the bottom centre, and both continue buttons
    // share one caption key.
    board.continueButton = WinButton(root, "continueButton", "continue");
    board.continueRightButton = WinButton(root, "continueRightButton", "continue");
    board.didYouKnowButton = WinButton(root, "didYouKnowButton", "didyouknow");
}

engine::GameObject* Flare(engine::GameObject& root) {
    engine::GameObject* flare = Layout::Object(root, "flare", {0, 0}, {1500, 1500});
    engine::Image* light = Layout::AddImage(*flare, "flare", {1, 1, 1, 0});
    light->raycastTarget = false;
    light->turns = true;
    return flare;
}

} // namespace

void BuildGameScreen(engine::GameObject& root) {
    SharedObjects::Add(root);
    engine::Image* background1 = FullScreenBackground(root, "background1");
    background1->color = engine::Color::White();
    engine::Image* background2 = FullScreenBackground(root, "background2");

    engine::GameObject* flare = Flare(root);
    engine::GameObject* boardObject = root.AddChild("Pavlon");
    Pavlon* board = boardObject->AddComponent<Pavlon>();
    board->background1 = background1;
    board->background2 = background2;
    board->flare = flare;
    board->flareStepsPerSecond = Layout::TurningLightSteps();

    board->fieldBackground = Layout::Object(*boardObject, "fieldBackground");
    Layout::AddImage(*board->fieldBackground, "panel", {1, 1, 1, 0.92f})->raycastTarget = false;
    board->fieldBackground->AddComponent<engine::CanvasGroup>();

    board->field = Layout::Object(*boardObject, "field");
    Layout::AddImage(*board->field);
    board->field->AddComponent<engine::GridLines>()->color = {0.78f, 0.79f, 0.84f, 1};
    board->field->AddComponent<engine::CanvasGroup>();
    board->hint = Layout::Object(*board->field, "hint");
    Layout::AddImage(*board->hint, "hint_marker")->raycastTarget = false;

    board->cell = CellTemplate(*boardObject);
    board->number = NumberTemplate(*boardObject);
    board->back = StripTemplate(*boardObject);
    board->covers = CoverPictures();
    board->symbols = UiArt::SymbolPictures();

    board->loadingBar = Layout::Object(root, "loadingBar", {0, 0}, {160, 160});
    Layout::AddImage(*board->loadingBar, "loading")->raycastTarget = false;

    board->coin = CoinTemplate(root);
    board->counter = CounterBubble(root, board->counterLabel);

    BuildInGameBar(root, *board);
    BuildTutorial(root, *board);
    WinDisplay(root, *board);
    BuildLevelBrowser(root, *board);
    // Under the other windows: the message box tells a picture's problem over it.
    if (auto* browser = root.Find("Menu"))
        BuildPictureImport(root, *board, *browser->GetComponent<Menu>());
    BuildWindows(root);
    BuildSplash(root);
}

} // namespace screens
