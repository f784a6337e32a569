// Building a level's board from its picture.
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/ColorContrast.h"
#include "engine/render/Picture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLines.h"
#include "engine/ui/Image.h"
#include "game/audio/MusicManager.h"
#include "game/board/BoardLayout.h"
#include "game/board/Cell.h"
#include "game/board/ClueStrip.h"
#include "game/board/Number.h"
#include "game/board/ObjectLooks.h"
#include "game/board/Pavlon.h"
#include "game/content/LevelNames.h"
#include "game/content/NoticeTexts.h"
#include "game/content/VolumeOf.h"
#include "game/pictures/LevelPictures.h"
#include "game/profile/Player.h"
#include "game/puzzle/SavedBoard.h"
#include "game/windows/MessageBox.h"

#include <algorithm>

namespace game {

namespace {

using BoardLayout::kCell;
using BoardLayout::kHalfCell;

// A saved board read from a file may name colours the level does not have: those are dropped,
// and a selected colour that is not one of the level's gives way to the first.
void KeepColorsOfTheLevel(Player& player, int32_t colorCount) {
    const auto ofTheLevel = [&](int32_t id) { return id >= 0 && id < colorCount; };
    // Order is kept and repeats are dropped: with three colours, {2, 5, 2, 0} becomes {2, 0}. The
    // list is changed in place, so whoever shares it sees the result.
    if (player.completeColors) {
        std::vector<int32_t> kept;
        for (const int32_t id : *player.completeColors)
            if (ofTheLevel(id) && std::find(kept.begin(), kept.end(), id) == kept.end())
                kept.push_back(id);
        *player.completeColors = std::move(kept);
    }
    if (!ofTheLevel(player.clr)) player.clr = 0;
}

// Tells the player that the level cannot be opened, as soon as the message box is there and
// free (at the screen's start it may not be yet, or may show another message); its OK leads
// back to the level browser.
engine::Sequence TellUnopenable() {
    while (!MessageBox::wnd || MessageBox::wnd->IsShown())
        co_await engine::NextFrame();
    MessageBox::wnd->Show(
        NoticeText("levelbroken"), [] { Player::player->menu = true; }, "ok", "cancel", false);
}

engine::GameObject* NewChild(engine::GameObject& parent, const char* name, engine::Vector2 at) {
    engine::GameObject* child = parent.AddChild(name);
    child->localPosition = at;
    return child;
}

} // namespace

void Pavlon::ResetForBuild(int v, int l) {
    for (engine::GameObject* o :
         {loadingBar, levelTitle, continueButton, continueRightButton, didYouKnowButton, flare})
        if (o) o->SetActive(false);
    puzzle.gameState.clear();
    loading = true;
    win = 0;
    arePlaying = false;
    time = 0;
    puzzle.mistakes = 0;
    reload = false;
    puzzle.activeColor = -1;
    nextVol = vol = v;
    nextLvl = lvl = l;
    boardZoom.Reset();
    if (auto* image = field->GetComponent<engine::Image>()) image->color = engine::Color::White();
    // The win faded the cell lines out; the new board has them again.
    if (auto* lines = field->GetComponent<engine::GridLines>()) lines->color.a = 1;
    SetGroupAlpha(field, 1);
    SetGroupAlpha(fieldBackground, 1);
}

void Pavlon::ShowBackground(int v, int l) {
    const DataTypes::Volumes* volume = VolumeOf(v);
    if (!volume || !background1 || !background2) return;
    auto picture = engine::Assets::LoadPicture(LevelNames::BackgroundPath(*volume, l));
    if (!picture) return;
    background1->sprite = background2->sprite;
    background2->sprite = picture;
    background2->sourceRect.reset();
    background2->gameObject->Rect().pivot = {0, 0};
    // The first background is shown at once: fading it in over itself would change nothing
    // but cost a blend of the whole screen each frame.
    const bool first = !background1->sprite;
    if (first) {
        background1->sprite = picture;
        background1->gameObject->localPosition = background2->gameObject->localPosition;
    }
    background2->color = {1, 1, 1, first ? 1.0f : 0.0f};
}

void Pavlon::TearDownBoard() {
    for (GameColor& page : pageObjects)
        for (engine::GameObject* strip : page.back)
            engine::GameObject::Destroy(strip);
    // The hint marker is a child of field but is reused by every level, so it must survive.
    for (auto& child : field->Children())
        if (child.get() != hint) engine::GameObject::Destroy(child.get());
    for (auto& child : fieldBackground->Children())
        engine::GameObject::Destroy(child.get());
    // The separators were children of field and are destroyed by now. Left in the list, they would
    // be destroyed again by BuildSeparators.
    separators.clear();
}

engine::Sequence Pavlon::BuildPages(const game::ColorGrid& grid) {
    int coins = 0;
    for (int k = 0; k < grid.ColorCount(); ++k) {
        puzzle.AddPage(grid, k);
        GameColor& objects = pageObjects.emplace_back(k, puzzle.w, puzzle.h);
        for (int j = 0; j < puzzle.h; ++j)
            for (int i = 0; i < puzzle.w; ++i) {
                engine::GameObject* object =
                    NewChild(*field, "Cell",
                             {-kHalfCell * puzzle.w - off + kHalfCell + kCell * i,
                              off - kHalfCell * puzzle.h + kHalfCell + kCell * j});
                objects.At(i, j) = object->AddComponent<Cell>();
                // Coins fall on any cell of any page: one off its page's colour is never found.
                if (coins < Board::kMaxCoins && Board::HidesCoin(engine::Random::Range(0, 100))) {
                    puzzle.pages.back().At(i, j).coin = true;
                    ++coins;
                }
            }
        co_await engine::NextFixedStep();
    }
}

engine::GameObject* Pavlon::EmitNumber(engine::GameObject* parent, std::vector<Number*>& line,
                                       int num, engine::Vector2 at) {
    // The template must carry a Number, which is used unchecked below. Numbers are appended in the
    // order of the clues, because GameColor::Draw pairs the two by index.
    engine::GameObject* object = engine::GameObject::Instantiate(*number, parent);
    object->localPosition = at;
    object->localScale = {1, 1};
    Number* n = object->GetComponent<Number>();
    n->Show(num);
    line.push_back(n);
    return object;
}

// Row clues stand left of the grid, the run nearest to the grid first.
void Pavlon::PlaceRowClues(size_t k, float ty) {
    std::vector<Number*>& line =
        *pageObjects[k].hnums.insert(pageObjects[k].hnums.begin(), std::vector<Number*>{});
    float tx = -kHalfCell * puzzle.w - off - BoardLayout::kFirstNumberGap;
    for (const game::Clue& clue : puzzle.pages[k].hnums.front()) {
        engine::GameObject* object = EmitNumber(rowClues, line, clue.num, {tx, ty - kHalfCell});
        if (clue.num >= 10) object->localScale = {0.8f, 1};
        tx -= BoardLayout::kRowNumberStep;
    }
}

// Column clues stand above the grid, the lowest run nearest to the grid.
void Pavlon::PlaceColumnClues(size_t k, float tx) {
    std::vector<Number*>& line =
        *pageObjects[k].vnums.insert(pageObjects[k].vnums.begin(), std::vector<Number*>{});
    float ty = off + kHalfCell * puzzle.h + BoardLayout::kFirstNumberGap;
    for (const game::Clue& clue : puzzle.pages[k].vnums.front()) {
        EmitNumber(columnClues, line, clue.num, {tx + kHalfCell, ty});
        ty += BoardLayout::kColumnNumberStep;
    }
}

engine::Sequence Pavlon::BuildClues(const game::ColorGrid& grid) {
    for (size_t k = 0; k < puzzle.pages.size(); ++k) {
        puzzle.pages[k].hnums.clear();
        puzzle.pages[k].vnums.clear();
        pageObjects[k].hnums.clear();
        pageObjects[k].vnums.clear();
        float ty = off - kHalfCell * puzzle.h;
        for (int j = 0; j < puzzle.h; ++j) {
            if (j % 2 == 0) co_await engine::NextFixedStep();
            ty += kCell;
            puzzle.AddRowClues(puzzle.pages[k], grid, j);
            PlaceRowClues(k, ty);
        }
        float tx = -kHalfCell * puzzle.w - off;
        for (int c = 0; c < puzzle.w; ++c) {
            if (c % 2 == 0) co_await engine::NextFixedStep();
            puzzle.AddColumnClues(puzzle.pages[k], grid, c);
            PlaceColumnClues(k, tx);
            tx += kCell;
        }
    }
}

void Pavlon::BuildStrips() {
    const engine::Image* art = back->GetComponent<engine::Image>();
    const float coverage = art ? ClueStrip::Coverage(*art) : 1;
    for (GameColor& page : pageObjects) {
        const engine::Color strip =
            ClueStrip::ColorFor(colors[static_cast<size_t>(page.clr)], coverage);
        page.back.clear();
        auto addStrip = [&](engine::GameObject* parent) {
            engine::GameObject* object = engine::GameObject::Instantiate(*back, parent);
            object->SetAsFirstSibling();
            object->localScale = {1, 1};
            if (auto* image = object->GetComponent<engine::Image>()) image->color = strip;
            page.back.push_back(object);
        };
        for (int j = 0; j < puzzle.h; ++j)
            addStrip(rowClues);
        // The strip's art is the same turned a quarter, so a column's strip is drawn upright
        // at the turned size: a turned picture is placed to less than a pixel, and its nine
        // parts would part with seams.
        for (int j = 0; j < puzzle.w; ++j)
            addStrip(columnClues);
        page.cellSymbol =
            SymbolLook::For(page.clr, puzzle.palette[static_cast<size_t>(page.clr)], symbols);
        page.stripSymbol = SymbolLook::For(
            page.clr, ToBytes(engine::DrawnOver(strip, coverage, engine::Color::White())), symbols);
        page.PlaceStrips(Shape(), symbolsOnStrips);
    }
}

void Pavlon::BuildSeparators() {
    for (engine::GameObject* line : separators)
        engine::GameObject::Destroy(line);
    separators.clear();
    auto addLine = [&](engine::Vector2 at, engine::Vector2 size) {
        engine::GameObject* line = NewChild(*field, "Separator", at);
        line->Rect().sizeDelta = size;
        line->AddComponent<engine::Image>()->color = {0, 0, 0, 0.5f};
        line->GetComponent<engine::Image>()->raycastTarget = false;
        separators.push_back(line);
    };
    for (int i = 5; i < puzzle.h; i += 5)
        addLine({0, kCell * i - kHalfCell * puzzle.h}, {kCell * puzzle.w, 8});
    for (int i = 5; i < puzzle.w; i += 5)
        addLine({kCell * i - kHalfCell * puzzle.w, 0}, {8, kCell * puzzle.h});
}

void Pavlon::ResumeSavedBoard() {
    Player& player = *Player::player;
    puzzle.mistakes = player.mistakes;
    time = static_cast<float>(player.leveltime);
    puzzle.RestoreMarks(*player.currentLevel);
    KeepColorsOfTheLevel(player, static_cast<int32_t>(puzzle.pages.size()));
    puzzle.completeColors =
        player.completeColors ? player.completeColors : std::make_shared<std::vector<int32_t>>();
    SelectColor(player.clr);
    arePlaying = true;
    UpdateField(true);
}

engine::Sequence Pavlon::LoadLevel(int v, int l, std::shared_ptr<const engine::Picture> given) {
    buildRunning = true;
    const DataTypes::Volumes* volume = VolumeOf(v);
    if (volume && MusicManager::manager) MusicManager::manager->PlayMusic(volume->music);
    ResetForBuild(v, l);
    ShowBackground(v, l);

    levelName = LevelNames::PicturePath(v, l);
    const std::shared_ptr<const engine::Picture> picture =
        given ? given : LevelPictures::Load(v, l);
    if (!picture) {
        engine::Log::Warning("no level picture " + levelName);
        loading = false;
        hasChanged = true;
        buildRunning = false;
        StartSequence(TellUnopenable());
        co_return;
    }

    TearDownBoard();
    const game::ColorGrid grid =
        game::ColorGrid::FromRgba(picture->Width(), picture->Height(), picture->Rgba(),
                                  game::ColorGrid::RowOrder::BottomFirst);
    puzzle.StartBuild(grid);
    pageObjects.clear();
    colors.clear();
    for (const game::Rgba& c : puzzle.palette)
        colors.push_back({c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f});
    field->Rect().sizeDelta = {kCell * puzzle.w, kCell * puzzle.h};
    fieldBackground->Rect().sizeDelta = {kCell * puzzle.w + 70, kCell * puzzle.h + 80};

    co_await BuildPages(grid);

    if (backContainer) engine::GameObject::Destroy(backContainer);
    backContainer = gameObject->AddChild("Back Container");
    backContainer->SetAsFirstSibling();
    backContainer->AddComponent<engine::CanvasGroup>();
    zoomLayersShown = false;
    BuildZoomLayers();
    puzzle.StartClues();
    co_await BuildClues(grid);

    BuildStrips();
    BuildSeparators();
    Player& player = *Player::player;
    const size_t boardSize =
        game::SavedBoard::Length(puzzle.w, puzzle.h, static_cast<int>(puzzle.palette.size()));
    if (player.currentLevel && player.currentLevel->size() == boardSize) {
        ResumeSavedBoard();
    } else {
        player.currentLevel = std::make_shared<std::vector<int32_t>>(boardSize, 0);
        player.clr = 0;
    }
    loading = false;
    hasChanged = true;
    buildRunning = false;
}

} // namespace game
