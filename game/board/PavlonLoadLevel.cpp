// Building a level's board from its picture.
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Picture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/audio/MusicManager.h"
#include "game/board/Cell.h"
#include "game/board/Number.h"
#include "game/board/ObjectLooks.h"
#include "game/board/Pavlon.h"
#include "game/content/Data.h"
#include "game/content/LevelNames.h"
#include "game/profile/Player.h"

namespace {

constexpr int kMaxCoins = 10;

bool SameColor(const engine::Color& a, const engine::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// Index of the pixel's colour in the palette; -1 for a pixel that is not fully opaque.
int ColorIndex(const std::vector<engine::Color>& palette, const engine::Color& pixel) {
    if (pixel.a != 1.0f) return -1;
    for (size_t k = 0; k < palette.size(); ++k)
        if (SameColor(palette[k], pixel)) return static_cast<int>(k);
    return -1;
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
    gameState.clear();
    loading = true;
    win = 0;
    arePlaying = false;
    time = 0;
    mistakes = 0;
    reload = false;
    activeColor = -1;
    nextVol = vol = v;
    nextLvl = lvl = l;
    if (auto* image = field->GetComponent<engine::Image>()) image->color = engine::Color::White();
    SetGroupAlpha(field, 1);
    SetGroupAlpha(fieldBackground, 1);
}

void Pavlon::ShowBackground(int v, int l) {
    const DataTypes::Volumes* volume = Data::volumes().Find(v);
    if (!volume || !background1 || !background2) return;
    auto picture = engine::Assets::LoadPicture(LevelNames::BackgroundPath(*volume, l));
    if (!picture) return;
    background1->sprite = background2->sprite;
    background2->sprite = picture;
    background2->sourceRect.reset();
    background2->gameObject->Rect().pivot = {0, 0};
    if (!background1->sprite) {
        background1->sprite = picture;
        background1->gameObject->localPosition = background2->gameObject->localPosition;
    }
    background2->color = {1, 1, 1, 0};
}

void Pavlon::TearDownBoard() {
    for (GameColor& page : pages)
        for (engine::GameObject* strip : page.back)
            engine::GameObject::Destroy(strip);
    for (auto& child : field->Children())
        if (child.get() != hint) engine::GameObject::Destroy(child.get());
    for (auto& child : fieldBackground->Children())
        engine::GameObject::Destroy(child.get());
    separators.clear();
}

engine::Sequence Pavlon::BuildPages(const std::vector<engine::Color>& pixels) {
    int coins = 0;
    for (int k = 0; k < static_cast<int>(colors.size()); ++k) {
        pages.emplace_back(k, w, h);
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const int index = ColorIndex(colors, pixels[static_cast<size_t>(j * w + i)]);
                engine::GameObject* object = NewChild(
                    *field, "Cell",
                    {-50.0f * w - off + 50 + 100.0f * i, off - 50.0f * h + 50 + 100.0f * j});
                Cell* c = object->AddComponent<Cell>();
                if (coins < kMaxCoins && engine::Random::Range(0, 100) > 90) {
                    c->coin = true;
                    ++coins;
                }
                c->state = index == k ? Cell::kUnpainted : Cell::kEmpty;
                pages.back().At(i, j) = c;
            }
        co_await engine::NextFixedStep();
    }
}

engine::GameObject* Pavlon::EmitNumber(std::vector<Number*>& line, int num, int start, int end,
                                       engine::Vector2 at) {
    engine::GameObject* object = engine::GameObject::Instantiate(*number, backContainer);
    object->localPosition = at;
    object->localScale = {1, 1};
    Number* n = object->GetComponent<Number>();
    n->num = num;
    n->start = start;
    n->end = end;
    n->Cross(false);
    line.push_back(n);
    return object;
}

void Pavlon::BuildRowClues(GameColor& page, int j, float ty) {
    page.hnums.insert(page.hnums.begin(), std::vector<Number*>{});
    std::vector<Number*>& line = page.hnums.front();
    float tx = -50.0f * w - off - 100;
    int count = 0, end = -1;
    for (int x = w - 1; x >= 0; --x) {
        const bool empty = page.At(x, j)->state == Cell::kEmpty;
        if (!empty) {
            if (end == -1) end = x;
            ++count;
        }
        if (count >= 1 && (empty || x == 0)) {
            const int start = x > 0 ? x + 1 : (empty ? 1 : 0);
            engine::GameObject* object = EmitNumber(line, count, start, end, {tx, ty - 50});
            if (count >= 10) object->localScale = {0.8f, 1};
            tx -= 85;
            count = 0;
            end = -1;
        }
    }
    maxHNums = std::max(maxHNums, static_cast<int>(line.size()));
}

void Pavlon::BuildColumnClues(GameColor& page, int c, float tx) {
    page.vnums.insert(page.vnums.begin(), std::vector<Number*>{});
    std::vector<Number*>& line = page.vnums.front();
    float ty = off + 50.0f * h + 100;
    int count = 0, start = -1;
    for (int y = 0; y < h; ++y) {
        const bool empty = page.At(c, y)->state == Cell::kEmpty;
        bool emit = false;
        if (!empty) {
            ++count;
            if (start == -1) start = y;
            emit = y == h - 1;
        } else {
            emit = count >= 1;
        }
        if (!emit) continue;
        const int end = (y == h - 1 && !empty) ? y : y - 1;
        EmitNumber(line, count, start, end, {tx + 50, ty});
        ty += 90;
        count = 0;
        start = -1;
    }
    maxVNums = std::max(maxVNums, static_cast<int>(line.size()));
}

engine::Sequence Pavlon::BuildClues() {
    for (GameColor& page : pages) {
        page.hnums.clear();
        page.vnums.clear();
        float ty = off - 50.0f * h;
        for (int j = 0; j < h; ++j) {
            if (j % 2 == 0) co_await engine::NextFixedStep();
            ty += 100;
            BuildRowClues(page, j, ty);
        }
        float tx = -50.0f * w - off;
        for (int c = 0; c < w; ++c) {
            if (c % 2 == 0) co_await engine::NextFixedStep();
            BuildColumnClues(page, c, tx);
            tx += 100;
        }
    }
}

void Pavlon::BuildStrips() {
    for (GameColor& page : pages) {
        const engine::Color& c = colors[static_cast<size_t>(page.clr)];
        const engine::Color strip{(c.r * 0.8f + 0.1f) * 0.8f, (c.g * 0.8f + 0.1f) * 0.8f,
                                  (c.b * 0.8f + 0.1f) * 0.8f, c.a};
        page.back.clear();
        auto addStrip = [&](engine::Vector2 at, engine::Vector2 size, float rotation) {
            engine::GameObject* object = engine::GameObject::Instantiate(*back, backContainer);
            object->SetAsFirstSibling();
            object->localScale = {1, 1};
            object->localPosition = at;
            object->localRotation = rotation;
            object->Rect().sizeDelta = size;
            if (auto* image = object->GetComponent<engine::Image>()) image->color = strip;
            page.back.push_back(object);
        };
        for (int j = 0; j < h; ++j)
            addStrip({static_cast<float>((-80 * maxHNums) / 2 - 50 * w),
                      static_cast<float>(50 + 100 * j - 50 * h)},
                     {100.0f * maxHNums + 150, 100}, 0);
        for (int j = 0; j < w; ++j)
            addStrip({static_cast<float>(50 + 100 * j - 50 * w),
                      static_cast<float>((90 * maxVNums) / 2 + 50 * h)},
                     {100.0f * maxVNums + 100, 100}, -90);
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
    for (int i = 5; i < h; i += 5)
        addLine({0, 100.0f * i - 50.0f * h}, {100.0f * w, 8});
    for (int i = 5; i < w; i += 5)
        addLine({100.0f * i - 50.0f * w, 0}, {8, 100.0f * h});
}

void Pavlon::ResumeSavedBoard() {
    Player& player = *Player::player;
    mistakes = player.mistakes;
    time = static_cast<float>(player.leveltime);
    const std::vector<int32_t>& saved = *player.currentLevel;
    for (int k = 0; k < static_cast<int>(pages.size()); ++k)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Cell* c = pages[static_cast<size_t>(k)].At(x, y);
                switch (saved[static_cast<size_t>(k * h * w + y * w + x)]) {
                case -2:
                    c->SetWrong(*cell);
                    break;
                case 1:
                    c->SetColor(*cell, colors[static_cast<size_t>(k)]);
                    break;
                case 3:
                    c->SetUnused(*cell);
                    c->state = Cell::kMarkedEmpty;
                    break;
                default:
                    break;
                }
            }
    for (const GameColor& page : pages)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (page.At(x, y)->state != Cell::kPainted) continue;
                for (GameColor& other : pages)
                    if (&other != &page) other.At(x, y)->Hide();
            }
    completeColors =
        player.completeColors ? player.completeColors : std::make_shared<std::vector<int32_t>>();
    SelectColor(player.clr);
    arePlaying = true;
    UpdateField(true);
}

engine::Sequence Pavlon::LoadLevel(int v, int l, std::shared_ptr<const engine::Picture> given) {
    buildRunning = true;
    const DataTypes::Volumes* volume = Data::volumes().Find(v);
    if (volume && MusicManager::manager) MusicManager::manager->PlayMusic(volume->music);
    ResetForBuild(v, l);
    ShowBackground(v, l);

    levelName = LevelNames::PicturePath(v, l);
    const std::shared_ptr<const engine::Picture> picture =
        given ? given : (volume ? engine::Assets::LoadPicture(levelName) : nullptr);
    if (!picture) {
        engine::Log::Warning("no level picture " + levelName);
        loading = false;
        hasChanged = true;
        buildRunning = false;
        co_return;
    }

    TearDownBoard();
    w = picture->Width();
    h = picture->Height();
    colors.clear();
    completeColors = std::make_shared<std::vector<int32_t>>();
    pages.clear();
    field->Rect().sizeDelta = {100.0f * w, 100.0f * h};
    fieldBackground->Rect().sizeDelta = {100.0f * w + 70, 100.0f * h + 80};

    const std::vector<engine::Color> pixels = picture->GetPixels();
    for (const engine::Color& pixel : pixels)
        if (pixel.a == 1.0f && ColorIndex(colors, pixel) == -1) colors.push_back(pixel);

    co_await BuildPages(pixels);

    if (backContainer) engine::GameObject::Destroy(backContainer);
    backContainer = gameObject->AddChild("Back Container");
    backContainer->SetAsFirstSibling();
    backContainer->AddComponent<engine::CanvasGroup>();
    maxHNums = maxVNums = 0;
    co_await BuildClues();

    BuildStrips();
    BuildSeparators();
    Player& player = *Player::player;
    const size_t boardSize = static_cast<size_t>(h) * w * colors.size();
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
