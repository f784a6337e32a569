#include "screens/BrowserTiles.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/LocalizedString.h"
#include "game/menus/LevelSlot.h"
#include "game/menus/VolumeSlot.h"
#include "screens/Controls.h"
#include "screens/LayoutBuilder.h"
#include "screens/UiArt.h"
#include "screens/WindowParts.h"

#include <string>

using namespace game;

namespace screens {

namespace BrowserTiles {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kTextColor = WindowParts::kTextColor;
constexpr Color kFigureColor{0.33f, 0.36f, 0.45f, 1};
constexpr Color kPictureBack{0.95f, 0.96f, 0.98f, 1};

// Where the parts of a card go; the figures are time, mistakes, size and colours.
struct TileGeometry {
    Vector2 picture;   // centre of the square picture
    float pictureSize; // its side
    Vector2 title;     // centre of the title line
    Vector2 titleSize;
    float titleFont;
    Vector2 stars; // centre of the row of stars (and of the "new" badge)
    float starSize;
    Vector2 figures[4]; // centres of the four figures
    Vector2 figureSize;
    float figureFont;
};

// Each position follows from the one before it, so a change to the picture's size or place moves
// the title, stars and figures along.
TileGeometry Geometry(Vector2 card, bool tall) {
    TileGeometry g{};
    if (tall) {
        // A card of 600 by 900 gets a picture of side 400 centred at y 220, the title at -30, the
        // stars at -102 and the figures at -172, in one row 140 apart.
        g.pictureSize = card.x - 200;
        g.picture = {0, card.y / 2 - 30 - g.pictureSize / 2};
        g.title = {0, g.picture.y - g.pictureSize / 2 - 50};
        g.titleSize = {card.x - 40, 66};
        g.titleFont = 44;
        g.stars = {0, g.title.y - 72};
        g.starSize = 64;
        const float row = g.stars.y - 70, step = (card.x - 40) / 4;
        for (int i = 0; i < 4; ++i)
            g.figures[i] = {(i - 1.5f) * step, row};
        g.figureSize = {step, 50};
        g.figureFont = 32;
        return g;
    }
    // A card of 500 by 240 gets a picture of side 200 centred at x -130. The text column then runs
    // from x -10 to 234, so its centre is 112 and its width 244.
    g.pictureSize = card.y - 40;
    g.picture = {-card.x / 2 + 20 + g.pictureSize / 2, 0};
    const float left = g.picture.x + g.pictureSize / 2 + 20, right = card.x / 2 - 16;
    const float centre = (left + right) / 2, width = right - left;
    g.title = {centre, card.y / 2 - 40};
    g.titleSize = {width, 48};
    g.titleFont = 32;
    g.stars = {centre, g.title.y - 48};
    g.starSize = 42;
    // Two rows of two: time and mistakes above, size and colours below. The remainder of i picks
    // the column and the whole-number division i / 2 the row.
    for (int i = 0; i < 4; ++i)
        g.figures[i] = {centre + (i % 2 - 0.5f) * width / 2, g.stars.y - 52 - (i / 2) * 40.0f};
    g.figureSize = {width / 2, 38};
    g.figureFont = 26;
    return g;
}

engine::Image* Picture(GameObject& parent, const std::string& name, const std::string& art,
                       Vector2 centre, Vector2 size, Color color = Color::White()) {
    engine::Image* image =
        Layout::AddImage(*Layout::Object(parent, name, centre, size), art, color);
    // Pictures let presses through; otherwise the card's button would miss those that land on
    // them.
    image->raycastTarget = false;
    return image;
}

// The card behind a tile; pressing anywhere on it chooses the tile.
engine::Button* Card(GameObject& tile) {
    engine::Image* face = Layout::AddImage(tile, "level_card");
    return Controls::MakeButton(tile, *face, "");
}

// A figure: an icon and the value beside it. Hiding the value hides its icon too.
engine::Text* Figure(GameObject& tile, const std::string& name, const std::string& icon,
                     Vector2 centre, Vector2 size, float font) {
    // The text gives up room on its left for the icon. With a width of 140 and font 32 the icon is
    // 38.4 wide and the text 93.6, moved 23.2 to the right; a gap of 4 lies between them. The icon
    // is the text's child, so its offset counts from the text's centre.
    const float iconSize = font * 1.2f;
    GameObject* object = Layout::Object(tile, name, {centre.x + iconSize / 2 + 4, centre.y},
                                        {size.x - iconSize - 8, size.y});
    engine::Text* value = Layout::AddText(*object, "", font, kFigureColor);
    value->bold = true;
    value->wrap = false;
    value->hAlign = engine::Text::HAlign::Left;
    Picture(*object, "icon", icon, {-(size.x - iconSize - 8) / 2 - iconSize / 2 - 4, 0},
            {iconSize, iconSize}, kFigureColor);
    return value;
}

engine::Text* Title(GameObject& tile, const TileGeometry& g) {
    engine::Text* title = Layout::AddText(*Layout::Object(tile, "title", g.title, g.titleSize), "",
                                          g.titleFont, kTextColor);
    title->bold = true;
    title->wrap = false;
    title->gameObject->AddComponent<LocalizedString>();
    return title;
}

// The notice that points to the previous puzzle; laid out at twice the size it shows at, its
// corners drawn at that scale too.
GameObject* Notice(GameObject& tile, Vector2 centre, Vector2 shown, float font) {
    GameObject* notice = Layout::Object(tile, "completeprev", centre, shown * 2);
    engine::Image* note = Layout::AddImage(*notice);
    UiArt::Apply(*note, "notice_bubble", 1.0f);
    note->raycastTarget = false;
    // The inset is in the doubled units as well: 100 by 90 here is 50 by 45 at the shown size.
    engine::Text* text =
        Layout::AddText(*Layout::Object(*notice, "text", {0, 4}, shown * 2 - Vector2{100, 90}),
                        "completeprev", font * 2, kTextColor);
    text->bold = true;
    text->gameObject->AddComponent<LocalizedString>();
    return notice;
}

// The whole badge scales with its height: 64 gives a badge of 192 by 64 with a text box of 162 by
// 50.
GameObject* NewBadge(GameObject& tile, Vector2 centre, float height) {
    GameObject* badge = Layout::Object(tile, "newLevel", centre, {height * 3, height});
    Layout::AddImage(*badge, "badge_new")->raycastTarget = false;
    engine::Text* word =
        Layout::AddText(*Layout::Object(*badge, "text", {0, 2}, {height * 3 - 30, height - 14}),
                        "new", height * 0.55f, Color::White());
    word->bold = true;
    word->wrap = false;
    word->gameObject->AddComponent<LocalizedString>();
    return badge;
}

} // namespace

LevelSlot* LevelTile(GameObject& parent, Vector2 card, bool tall) {
    const TileGeometry g = Geometry(card, tall);
    GameObject* tile = Layout::Object(parent, "levelSlot", {0, 0}, card);
    auto* slot = tile->AddComponent<LevelSlot>();
    slot->button = Card(*tile);
    const Vector2 square{g.pictureSize, g.pictureSize};
    Picture(*tile, "pictureBack", "panel", g.picture, square + Vector2{24, 24}, kPictureBack);
    slot->preview = Picture(*tile, "preview", "", g.picture, square);
    slot->unknown = Picture(*tile, "unknown", "question", g.picture, square)->gameObject;
    slot->title = Title(*tile, g);

    slot->solvedLevel = Layout::Object(*tile, "solvedLevel", g.stars, {g.starSize * 4, g.starSize});
    for (int i = 0; i < 3; ++i) {
        const Vector2 at{(i - 1) * g.starSize * 1.2f, 0};
        Picture(*slot->solvedLevel, "slot" + std::to_string(i), "star_empty", at,
                {g.starSize, g.starSize});
        slot->stars.push_back(Picture(*tile, "star" + std::to_string(i), "star", g.stars + at,
                                      {g.starSize, g.starSize})
                                  ->gameObject);
    }
    slot->newLevel = NewBadge(*tile, g.stars, g.starSize);
    // In the card's upper right corner, over the picture's frame.
    const float mark = tall ? 96.0f : 64.0f;
    const Vector2 corner{card.x / 2 - mark * 0.7f, card.y / 2 - mark * 0.7f};
    slot->solvedMark =
        Picture(*slot->solvedLevel, "solvedMark", "badge_solved", corner - g.stars, {mark, mark})
            ->gameObject;
    // Hanging from the card's top edge over the picture's right corner, clear of the title.
    const float ribbonX = g.picture.x + g.pictureSize / 2 - mark * 0.55f;
    slot->currentMark = Picture(*tile, "currentMark", "badge_current",
                                {ribbonX, card.y / 2 - mark * 0.75f}, {mark, mark * 1.5f})
                            ->gameObject;
    slot->currentMark->SetActive(false);
    // A player's own picture can be deleted from the card's upper left corner.
    slot->deleteButton = Controls::RoundButton(*tile, "deleteButton", "icon_delete",
                                               {-corner.x, corner.y}, mark / 104);
    slot->deleteButton->gameObject->SetActive(false);

    slot->time = Figure(*tile, "time", "icon_clock", g.figures[0], g.figureSize, g.figureFont);
    slot->mistakes =
        Figure(*tile, "mistakes", "icon_mistake", g.figures[1], g.figureSize, g.figureFont);
    slot->size = Figure(*tile, "size", "icon_size", g.figures[2], g.figureSize, g.figureFont);
    slot->colors =
        Figure(*tile, "colors", "icon_palette", g.figures[3], g.figureSize, g.figureFont);

    slot->completeprevbg = Layout::Stretched(*tile, "completeprevbg");
    engine::Image* veil = Layout::AddImage(*slot->completeprevbg);
    UiArt::Apply(*veil, "waiting_veil", tall ? 0.8f : 0.55f);
    veil->raycastTarget = false;
    slot->completeprev =
        Notice(*tile, g.picture, {card.x - 40, tall ? 300.0f : card.y - 30}, tall ? 44.0f : 34.0f);
    return slot;
}

VolumeSlot* VolumeTile(GameObject& parent, Vector2 card, bool tall) {
    GameObject* tile = Layout::Object(parent, "volumeSlot", {0, 0}, card);
    auto* slot = tile->AddComponent<VolumeSlot>();
    slot->button = Card(*tile);
    const float side = tall ? card.x - 140 : card.y - 40;
    const Vector2 picture =
        tall ? Vector2{0, card.y / 2 - 24 - side / 2} : Vector2{-card.x / 2 + 20 + side / 2, 0};
    slot->preview = Picture(*tile, "preview", "", picture, {side, side});
    const float left = tall ? -card.x / 2 + 50 : picture.x + side / 2 + 30;
    const float right = card.x / 2 - 40;
    const float width = right - left, centre = (left + right) / 2;
    const float starsY = tall ? picture.y - side / 2 - 64 : 30;
    const float font = tall ? 56 : 44;
    // The star and the count side by side, the pair centred.
    const float countWidth = font * 3.2f;
    const float pairLeft = centre - (font * 1.2f + countWidth) / 2;
    Picture(*tile, "star", "star", {pairLeft + font / 2, starsY}, {font, font});
    slot->solved = Layout::AddText(
        *Layout::Object(*tile, "solved", {pairLeft + font * 1.2f + countWidth / 2, starsY},
                        {countWidth, font * 1.4f}),
        "", font, kTextColor);
    slot->solved->bold = true;
    slot->solved->wrap = false;
    slot->solved->hAlign = engine::Text::HAlign::Left;
    const float barY = starsY - (tall ? 76.0f : 64.0f);
    const Vector2 bar{width, tall ? 36.0f : 28.0f};
    Picture(*tile, "progressBack", "loading_bar_back", {centre, barY}, bar);
    slot->progress = Picture(*tile, "progress", "loading_bar_fill", {centre, barY}, bar);
    slot->progress->type = engine::Image::Type::FilledHorizontal;
    slot->progress->fillAmount = 0;
    // A volume whose picture does not say what it is has its name on a band over the picture.
    const float bandHeight = tall ? 84.0f : 64.0f;
    GameObject* band =
        Layout::Object(*tile, "titleBand", {picture.x, picture.y - side / 2 + bandHeight / 2 + 14},
                       {side - 28, bandHeight});
    Layout::AddImage(*band, "panel", {1, 1, 1, 0.9f})->raycastTarget = false;
    slot->title =
        Layout::AddText(*Layout::Object(*band, "title", {0, 0}, {side - 60, bandHeight - 12}), "",
                        tall ? 44.0f : 34.0f, kTextColor);
    slot->title->bold = true;
    slot->title->wrap = false;
    slot->title->gameObject->AddComponent<LocalizedString>();
    slot->titleBand = band;
    band->SetActive(false);
    return slot;
}

} // namespace BrowserTiles

} // namespace screens
