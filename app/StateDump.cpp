#include "app/StateDump.h"

#include "app/DumpValues.h"
#include "app/JsonMembers.h"
#include "app/MenuState.h"
#include "app/PicturesState.h"
#include "app/ShopAndOptionWindowsState.h"
#include "app/StartScreensState.h"
#include "app/TutorialState.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/PointerCursor.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/MusicManager.h"
#include "game/board/Coin.h"
#include "game/board/Colorbutton.h"
#include "game/board/Pavlon.h"
#include "game/board/UI.h"
#include "game/menus/Menu.h"
#include "game/profile/Player.h"
#include "game/profile/Settings.h"
#include "game/puzzle/ColorSymbol.h"
#include "game/windows/DidYouKnow.h"
#include "game/windows/Help.h"
#include "game/windows/MessageBox.h"

#include <cmath>
#include <fstream>

using namespace game;

namespace app {

namespace StateDump {
namespace {
using DumpValues::Pixels;
using DumpValues::Shown;
using nlohmann::json;

// List is a pointer-like type. Null means there is no list at all, which stays distinct from an
// empty list, written as [].
template <typename List> json ListOrNull(const List& list) {
    return list ? json(*list) : json(nullptr);
}

// The fields come from Player::VisitFields, so a field visited there reaches the dump without a
// change here.
json PlayerState(const Player& p) {
    JsonMembers members;
    Player::VisitFields(members, p);
    return members.Take();
}

// Unlike the player's fields, these are listed by hand: a new setting appears in the dump only
// once it has an entry here.
json SettingsState(const Settings& s) {
    return {{"profile", s.profile},
            {"sound", s.sound},
            {"music", s.music},
            {"fullscreen", s.fullscreen},
            {"customcursor", s.customcursor},
            {"levelsPlayed", s.levelsPlayed},
            {"appRated", s.appRated},
            {"lastAppRateTime", s.lastAppRateTime},
            {"menuVisited", s.menuVisited}};
}

// One inner array for each line. A line without clues still adds an empty array, so index i stays
// line i.
json Clues(const std::vector<game::ClueLine>& lines) {
    json out = json::array();
    for (const game::ClueLine& line : lines) {
        json numbers = json::array();
        for (const game::Clue& n : line)
            numbers.push_back(
                {{"num", n.num}, {"start", n.start}, {"end", n.end}, {"crossed", n.crossed}});
        out.push_back(numbers);
    }
    return out;
}

json UndoRecords(const std::vector<game::GameState>& records) {
    json out = json::array();
    for (const game::GameState& r : records) {
        // Cell states go out as plain numbers, the same coding as the cells of a page in
        // BoardState, so the two can be compared directly.
        json states = json::array();
        for (const game::CellState state : r.state)
            states.push_back(static_cast<int>(state));
        out.push_back({{"x", r.x},
                       {"y", r.y},
                       {"clr", r.clr},
                       {"frame", r.frame},
                       {"mistakes", r.mistakes},
                       {"deplete", r.deplete},
                       {"state", states}});
    }
    return out;
}

json CoinCells(const game::BoardPage& page) {
    // Pairs of [x, y], row by row: coins at (3, 0) and (1, 2) give [[3, 0], [1, 2]].
    json out = json::array();
    for (int y = 0; y < page.h; ++y)
        for (int x = 0; x < page.w; ++x)
            if (page.At(x, y).coin) out.push_back({x, y});
    return out;
}

// Window pixels (origin top-left) of a point in root units.
json FlyingCoins() {
    std::vector<Coin*> coins;
    engine::Scene::Root().GetComponentsInChildren(coins);
    json out = json::array();
    for (const Coin* c : coins)
        if (!c->gameObject->IsDestroyed())
            out.push_back(Pixels(c->gameObject->LocalToRoot().Apply({0, 0})));
    return out;
}

// The hinted cell, or null while the marker is hidden.
json HintCell(const Pavlon& b) {
    if (!b.hint || !b.hint->ActiveSelf()) return nullptr;
    const engine::Vector2 at = b.hint->localPosition;
    return {static_cast<int>(std::lround((at.x + 50.0f * b.puzzle.w - 50) / 100)),
            static_cast<int>(std::lround((at.y + 50.0f * b.puzzle.h - 50) / 100))};
}

json Counter(const Pavlon& b) {
    // Also decides whether a position is given below: a hidden counter reports null for it but
    // still reports its text.
    const bool shown = b.counter && b.counter->ActiveSelf();
    // The mark is found by name under the counter, and its flag is its own, not combined with
    // shown.
    const engine::GameObject* mark = b.counter ? b.counter->Find("counterMark") : nullptr;
    return {{"shown", shown},
            {"text", b.counterLabel ? json(b.counterLabel->text) : json(nullptr)},
            {"at", shown ? Pixels(b.counter->LocalToRoot().Apply({0, 0})) : json(nullptr)},
            {"mark", mark && mark->ActiveSelf()}};
}

// The game's own pointer picture, or null while the system's own is on.
json PointerState() {
    const engine::Picture* art = engine::PointerCursor::Shown();
    // Size and hot spot are read only past this test, so they describe a picture that is in use.
    if (!art) return nullptr;
    const engine::Vector2 hot = engine::PointerCursor::ShownHotSpot();
    return {{"picture", DumpValues::Fingerprint(art)},
            {"size", engine::PointerCursor::ShownSize()},
            {"hotSpot", {hot.x, hot.y}}};
}

// What a solved level shows: which buttons lead on, the title, the stars and the solve's
// time and mistakes.
json WinDisplay(const Pavlon& b) {
    // The title's visibility governs all three texts. While it is hidden, title, time and mistakes
    // are null, whatever their labels still hold.
    const bool titled = Shown(b.levelTitle);
    const auto shownText = [titled](const engine::Text* label) {
        return titled && label ? json(label->text) : json(nullptr);
    };
    // Only the number of shown stars is kept, not which ones: two shown out of three gives 2.
    int stars = 0;
    for (const engine::GameObject* star : b.stars)
        stars += Shown(star) ? 1 : 0;
    return {{"continueButton", Shown(b.continueButton)},
            {"continueRightButton", Shown(b.continueRightButton)},
            {"didYouKnowButton", Shown(b.didYouKnowButton)},
            {"levelTitle",
             shownText(b.levelTitle ? b.levelTitle->GetComponentInChildren<engine::Text>(true)
                                    : nullptr)},
            {"stars", stars},
            {"time", shownText(b.levelTime)},
            {"mistakes", shownText(b.levelMistakes)}};
}

// The name of colour `color`'s symbol where it is shown, else null.
json SymbolShown(bool shown, int color) {
    const auto symbol = game::SymbolOf(color);
    return shown && symbol ? json(std::string(game::SymbolName(*symbol))) : json(nullptr);
}

json BoardState(const Pavlon& b) {
    json colors = json::array();
    for (const auto& c : b.colors)
        colors.push_back({c.r, c.g, c.b, c.a});
    json pages = json::array();
    for (size_t k = 0; k < b.puzzle.pages.size(); ++k) {
        const game::BoardPage& page = b.puzzle.pages[k];
        json rows = json::array();
        for (int y = 0; y < page.h; ++y) {
            json row = json::array();
            for (int x = 0; x < page.w; ++x)
                row.push_back(static_cast<int>(page.At(x, y).state));
            rows.push_back(row);
        }
        pages.push_back(
            {{"clr", page.clr},
             {"cells", rows},
             {"hnums", Clues(page.hnums)},
             {"vnums", Clues(page.vnums)},
             {"coins", CoinCells(page)},
             {"symbol", SymbolShown(k < b.pageObjects.size() && b.pageObjects[k].SymbolOnStrips(),
                                    page.clr)}});
    }
    float left, bottom, width, height;
    b.FieldScreenRect(left, bottom, width, height);
    const float screenHeight =
        engine::Renderer::Current() ? engine::Renderer::Current()->PixelHeight() : 0;
    return {{"vol", b.vol},
            {"lvl", b.lvl},
            {"w", b.puzzle.w},
            {"h", b.puzzle.h},
            {"colors", colors},
            {"fieldRect", {left, screenHeight - bottom - height, width, height}},
            {"zoom", {{"zoom", b.boardZoom.zoom}, {"pan", {b.boardZoom.pan.x, b.boardZoom.pan.y}}}},
            {"activeColor", b.puzzle.activeColor},
            {"mode", static_cast<int>(b.stroke.mode)},
            {"mistakes", b.puzzle.mistakes},
            {"time", b.time},
            {"win", b.win},
            {"t", b.t},
            {"loading", b.loading},
            {"completeColors", ListOrNull(b.puzzle.completeColors)},
            {"undoRecords", UndoRecords(b.puzzle.gameState)},
            {"hint", HintCell(b)},
            {"counter", Counter(b)},
            {"flyingCoins", FlyingCoins()},
            {"winDisplay", WinDisplay(b)},
            {"pages", pages}};
}

json AudioState() {
    const MusicManager* music = MusicManager::manager;
    // No manager and a manager without a track both end as an empty string, which is written as
    // null below.
    const std::string track = music ? music->CurrentTrack() : std::string{};
    return {{"sfx", engine::AudioSystem::PlayedEffects()},
            {"music", track.empty() ? json(nullptr) : json(track)},
            {"musicPlaying", music && music->CurrentTrackPlaying()}};
}

json MessageBoxState(const MessageBox* box) {
    // A missing box gives the same keys with empty strings rather than null, so a reader can treat
    // the texts as strings in either case.
    if (!box) return {{"shown", false}, {"message", ""}, {"okText", ""}, {"cancelText", ""}};
    return {{"shown", box->IsShown()},
            {"message", DumpValues::TextOf(box->message)},
            {"okText", DumpValues::TextOf(box->okText)},
            {"cancelText", DumpValues::TextOf(box->cancelText)}};
}

json DidYouKnowState(const DidYouKnow* facts) {
    // Follows MessageBoxState: the text stays a string even without a window.
    if (!facts) return {{"shown", false}, {"text", ""}};
    return {{"shown", facts->IsShown()}, {"text", DumpValues::TextOf(facts->text)}};
}

// Every window of the current screen by its class, read through its registered slot.
json WindowsState() {
    // Each wnd pointer may be null, so it is checked here or in the helper it goes to. Help
    // reports only whether it is shown.
    json windows{{"MessageBox", MessageBoxState(MessageBox::wnd)},
                 {"DidYouKnow", DidYouKnowState(DidYouKnow::wnd)},
                 {"Help", {{"shown", Help::wnd && Help::wnd->IsShown()}}}};
    // Adds its windows to the same object, so they sit beside the three above and their names must
    // differ from these.
    ShopAndOptionWindowsState::AddTo(windows);
    return windows;
}

// Keeps one flag for each entry, so flag i speaks for object i even when some are hidden.
json ShownList(const std::vector<engine::GameObject*>& objects) {
    json out = json::array();
    for (const engine::GameObject* o : objects)
        out.push_back(Shown(o));
    return out;
}

// Each colour button by the marks it shows.
json ColorButtons(const UI& ui) {
    json out = json::array();
    for (size_t i = 0; i < ui.buttons.size(); ++i) {
        const Colorbutton* b = ui.buttons[i];
        out.push_back({{"color", Shown(b->color ? b->color->gameObject : nullptr)},
                       {"active", Shown(b->active)},
                       {"done", Shown(b->done)},
                       {"padlock", Shown(b->padlock)},
                       {"symbol", SymbolShown(Shown(b->symbol ? b->symbol->gameObject : nullptr),
                                              static_cast<int>(i))}});
    }
    return out;
}

// The bar as the player sees it: which marks, hearts and buttons show, what the counters and
// labels say, and how far it has faded (both its own fade and the tutorial's).
json BarState(const UI& ui) {
    // The mode buttons are turned into their objects so that ShownList can serve them and
    // modeSelected alike. A missing button leaves a null in its place, which keeps the later
    // positions from shifting.
    std::vector<engine::GameObject*> modes;
    for (const engine::Button* m : ui.mode)
        modes.push_back(m ? m->gameObject : nullptr);
    // Reduced to a count, as with the stars: five hearts with three shown gives 3.
    int hearts = 0;
    for (const engine::GameObject* heart : ui.hearts)
        hearts += Shown(heart) ? 1 : 0;
    // Fade and press blocking are asked of CanvasGroup for the bar's object. The second answer is
    // inverted, so true means presses don't get through.
    return {{"buttons", ColorButtons(ui)},
            {"mode", ShownList(modes)},
            {"modeSelected", ShownList(ui.modeSelected)},
            {"hearts", hearts},
            {"addMoreHints", Shown(ui.addMoreHints)},
            {"hintLabel", DumpValues::TextOf(ui.hintLabel)},
            {"undoCount", DumpValues::TextOf(ui.undoCount)},
            {"coinsCount", DumpValues::TextOf(ui.coinsCount)},
            {"time", DumpValues::TextOf(ui.time)},
            {"mistakes", DumpValues::TextOf(ui.mistakes)},
            {"size", DumpValues::TextOf(ui.size)},
            {"colorsLeft", DumpValues::TextOf(ui.colorsLeft)},
            {"alpha", engine::CanvasGroup::AlphaOf(*ui.gameObject)},
            {"blocksPresses", !engine::CanvasGroup::LetsPressesThrough(*ui.gameObject)},
            {"t", ui.t}};
}

} // namespace

json Collect() {
    json state{{"screen", engine::Scene::CurrentName()},
               {"windows", WindowsState()},
               {"audio", AudioState()},
               {"pointer", PointerState()}};
    state["player"] = Player::player ? PlayerState(*Player::player) : json(nullptr);
    state["settings"] = Settings::settings ? SettingsState(*Settings::settings) : json(nullptr);
    const Pavlon* board = engine::Scene::Root().GetComponentInChildren<Pavlon>(true);
    if (board) state["board"] = BoardState(*board);
    if (const UI* bar = engine::Scene::Root().GetComponentInChildren<UI>(true))
        state["ui"] = BarState(*bar);
    if (board) state["tutorial"] = TutorialState::Of(*board);
    if (const Menu* menu = engine::Scene::Root().GetComponentInChildren<Menu>(true))
        state["menu"] = MenuState::Of(*menu);
    StartScreensState::AddTo(state);
    PicturesState::AddTo(state);
    return state;
}

// Opening the stream empties an existing file. If that fails, the result is false and no state is
// collected.
bool Write(const std::string& path) {
    std::ofstream out(path);
    if (!out) return false;
    // An indent of 1 puts each value on its own line, which keeps two dumps easy to compare. The
    // JSON library throws here if a string isn't valid UTF-8.
    out << Collect().dump(1) << '\n';
    // The stream converts to false once an operation on it has failed.
    return static_cast<bool>(out);
}

} // namespace StateDump

} // namespace app
