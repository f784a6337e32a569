#include "screens/LevelBrowserLayout.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/boot/GameVariant.h"
#include "game/content/LocalizedString.h"
#include "game/menus/LevelSlot.h"
#include "game/menus/Menu.h"
#include "game/menus/VolumeSlot.h"
#include "screens/BrowserTiles.h"
#include "screens/Controls.h"
#include "screens/LayoutBuilder.h"
#include "screens/MenuParts.h"
#include "screens/UiArt.h"
#include "screens/WindowParts.h"

#include <algorithm>
#include <string>

using namespace game;

namespace screens {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kBarColor{1, 1, 1, 0.92f};
constexpr float kMargin = 10;

// Where the browser's parts go on a screen of one shape, in root units (origin at the centre).
struct BrowserGeometry {
    bool tall = true;
    Vector2 screen;
    Vector2 header, headerSize; // the card across the top
    Vector2 tools, toolsSize;   // the card of tool buttons: below on tall screens, right on wide
    Vector2 list, listSize;     // the view of a list
    Vector2 contentScale;       // of a list's content: its slots fill the view's width
    Vector2 card;               // a tile's card in screen units
    float round = 1;            // scale of the round buttons
};

BrowserGeometry Geometry() {
    BrowserGeometry g;
    g.screen = engine::Scene::ScreenSize();
    g.tall = g.screen.x < g.screen.y;
    const float halfW = g.screen.x / 2, halfH = g.screen.y / 2;
    if (g.tall) {
        // Clear of a tall phone's status bar, as the in-game bar.
        const float drop = g.screen.x / g.screen.y < 0.6f ? 100.0f : 0.0f;
        g.headerSize = {g.screen.x - 2 * kMargin, 150};
        g.header = {0, halfH - drop - 6 - g.headerSize.y / 2};
        g.toolsSize = {g.screen.x - 2 * kMargin, 150};
        g.tools = {0, -halfH + kMargin + g.toolsSize.y / 2};
        const float top = g.header.y - g.headerSize.y / 2 - 12;
        const float bottom = g.tools.y + g.toolsSize.y / 2 + 12;
        g.listSize = {g.screen.x - 2 * kMargin, top - bottom};
        g.list = {0, (top + bottom) / 2};
        g.contentScale = {(g.listSize.x - 16) / Menu::kListWidth, 0.8f};
        g.round = 0.92f;
    } else {
        g.headerSize = {g.screen.x - 2 * kMargin, 112};
        g.header = {0, halfH - 6 - g.headerSize.y / 2};
        const float top = g.header.y - g.headerSize.y / 2 - 10;
        g.toolsSize = {132, top - (-halfH + kMargin)};
        g.tools = {halfW - kMargin - g.toolsSize.x / 2, (top - halfH + kMargin) / 2};
        const float right = g.tools.x - g.toolsSize.x / 2 - 10;
        g.listSize = {right - (-halfW + kMargin), top - (-halfH + kMargin)};
        g.list = {(right - halfW + kMargin) / 2, (top - halfH + kMargin) / 2};
        g.contentScale = {(g.listSize.x - 16) / Menu::kListWidth, 0.27f};
        g.round = 0.8f;
    }
    g.card = {Menu::kSlot.x * g.contentScale.x - 26, Menu::kSlot.y * g.contentScale.y - 26};
    return g;
}

GameObject* Card(GameObject& parent, const std::string& name, Vector2 at, Vector2 size) {
    GameObject* card = Layout::Object(parent, name, at, size);
    Layout::AddImage(*card, "panel", kBarColor)->raycastTarget = true;
    return card;
}

GameObject* Logo(GameObject& menu, const std::string& name, const std::string& art, Vector2 at,
                 Vector2 box) {
    GameObject* logo = Layout::Object(menu, name, at, box);
    engine::Image* image = Layout::AddImage(*logo, art);
    image->aspect = engine::Image::Aspect::Fit;
    image->raycastTarget = false;
    return logo;
}

// A scrolling list: a clipped view that takes drags and the wheel, and its content, whose
// tiles hang from its top edge.
GameObject* List(GameObject& panel, const std::string& name, const BrowserGeometry& g) {
    GameObject* view = Layout::Object(panel, "view", g.list, g.listSize);
    Layout::AddImage(*view, "", Color::Clear());
    view->AddComponent<engine::RectMask>();
    GameObject* content = Layout::Object(*view, name, {0, 0}, {Menu::kListWidth, Menu::kSlot.y});
    content->Rect().anchorMin = content->Rect().anchorMax = {0.5f, 1};
    content->Rect().pivot = {0.5f, 1};
    content->localScale = g.contentScale;
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->elastic = true;
    scroll->wheelStep = g.card.y * 0.8f;
    return content;
}

// Tiles hang from the top edge of their list and keep their own shape in its scaled content.
void AsListTile(GameObject& tile, const BrowserGeometry& g) {
    tile.Rect().anchorMin = tile.Rect().anchorMax = {0.5f, 1};
    tile.localScale = {1 / g.contentScale.x, 1 / g.contentScale.y};
}

void BuildHeader(GameObject& root, Menu& menu, const BrowserGeometry& g) {
    Card(root, "header", g.header, g.headerSize);
    const float y = g.header.y, halfW = g.headerSize.x / 2, r = g.round;
    const float step = 116 * r;
    float left = -halfW + 20 + 52 * r;
    menu.mainMenuButtonMobile =
        Controls::RoundButton(root, "mainMenuButtonMobile", "icon_home", {left, y}, r);
    if (GameVariant::IsDesktop()) left += step;
    menu.mainMenuButton =
        Controls::RoundButton(root, "mainMenuButton", "icon_profiles", {left, y}, r);
    menu.backButton = Controls::RoundButton(root, "backButton", "icon_back", {left + step, y}, r);

    const float right = halfW - 20 - 52 * r;
    menu.button = Controls::RoundButton(root, "button", "icon_play", {right, y}, r);
    menu.addMoreCoins =
        Controls::RoundButton(root, "addMoreCoins", "icon_coins", {right - step, y}, r);
    GameObject* coins = Layout::Object(root, "coinsCount", {right - step - 170, y}, {200, 80});
    engine::Image* coin =
        Layout::AddImage(*Layout::Object(*coins, "coin", {-70, 0}, {64, 64}), "coin");
    coin->raycastTarget = false;
    menu.coins = Layout::AddText(*Layout::Object(*coins, "coins", {34, 0}, {130, 70}), "0", 44,
                                 WindowParts::kTextColor);
    menu.coins->bold = true;
    menu.coins->wrap = false;
    menu.coins->hAlign = engine::Text::HAlign::Left;

    // Between the buttons on the left and the coins on the right.
    const float logoLeft = left + step + 70 * r, logoRight = right - step - 290;
    const Vector2 box{logoRight - logoLeft, g.headerSize.y - 30};
    const Vector2 at{(logoLeft + logoRight) / 2, y};
    menu.logo = Logo(root, "logo", "logo_huegrid", at, box);
    menu.logo2 = Logo(root, "logo2", "logo_orvane", at, box);
}

void BuildTools(GameObject& root, Menu& menu, const BrowserGeometry& g) {
    Card(root, "tools", g.tools, g.toolsSize);
    const bool desktop = GameVariant::IsDesktop();
    // The help button of the phone or the one of the desktop; both open the same window.
    std::vector<std::pair<engine::Button**, std::pair<const char*, const char*>>> tools{
        {&menu.settings, {"settings", "icon_settings"}},
        {desktop ? &menu.helpPC : &menu.help, {desktop ? "helpPC" : "help", "icon_help"}},
        {&menu.sound, {"sound", "icon_sound"}},
        {&menu.review, {"review", "icon_review"}}};
    const float count = static_cast<float>(tools.size());
    // A short wide screen (a phone turned) packs the column tighter.
    const float columnStep = std::min(150.0f, (g.toolsSize.y - 40) / count);
    Vector2 soundAt, helpAt;
    for (size_t i = 0; i < tools.size(); ++i) {
        const float k = static_cast<float>(i) - (count - 1) / 2;
        const Vector2 at = g.tall ? Vector2{g.tools.x + k * 260, g.tools.y}
                                  : Vector2{g.tools.x, g.tools.y - k * columnStep};
        *tools[i].first =
            Controls::RoundButton(root, tools[i].second.first, tools[i].second.second, at, g.round);
        if (tools[i].first == &menu.sound) soundAt = at;
        if (i == 1) helpAt = at;
    }
    // Beside the sound button, clear of the tools.
    menu.musicState = MenuParts::MusicStateLabel(
        root, g.tall ? soundAt + Vector2{0, 150} : soundAt - Vector2{g.toolsSize.x / 2 + 200, 0});
    // The other help button exists too, in the same place; the browser shows one of them.
    engine::Button*& other = desktop ? menu.help : menu.helpPC;
    other = Controls::RoundButton(root, desktop ? "help" : "helpPC", "icon_help", helpAt, g.round);
}

} // namespace

void BuildLevelBrowser(GameObject& root, Pavlon& board) {
    const BrowserGeometry g = Geometry();
    GameObject* object = Layout::Stretched(root, "Menu");
    Menu* menu = object->AddComponent<Menu>();
    menu->pavlon = &board;
    menu->canvasGroup = object->AddComponent<engine::CanvasGroup>();
    // Over the board, which slides away behind it: presses stop here.
    MenuParts::Background(*object);

    menu->volumes = Layout::Stretched(*object, "volumes");
    menu->volumesList = List(*menu->volumes, "volumesList", g);
    menu->levels = Layout::Stretched(*object, "levels");
    menu->levelsList = List(*menu->levels, "levelsList", g);

    BuildHeader(*object, *menu, g);
    BuildTools(*object, *menu, g);

    menu->volumeSlot = BrowserTiles::VolumeTile(*object, g.card, g.tall);
    AsListTile(*menu->volumeSlot->gameObject, g);
    menu->levelSlot = BrowserTiles::LevelTile(*object, g.card, g.tall);
    AsListTile(*menu->levelSlot->gameObject, g);

    menu->covers.push_back(engine::Assets::LoadPicture("covers/preview_tile"));
    for (int k = 0; k < UiArt::kTileCovers; ++k)
        menu->covers.push_back(
            engine::Assets::LoadPicture("covers/preview_cover_" + std::to_string(k)));
}

} // namespace screens
