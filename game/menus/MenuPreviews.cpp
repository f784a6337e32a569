// The preview pictures of the level browser: a level's solution on its tile and the board as
// far as it is painted on the current-game tile.
#include "engine/core/GameObject.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderSurface.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/board/Pavlon.h"
#include "game/content/LocalizedString.h"
#include "game/menus/LevelSlot.h"
#include "game/menus/Menu.h"
#include "game/menus/Roads.h"
#include "game/pictures/LevelPictures.h"

#include <algorithm>

namespace game {

namespace {

// Squared distance over all four channels, with no square root: below 1e-10 the colours lie less
// than 0.00001 apart. One step of an 8-bit channel is 1/255, about 0.0039, and squares to about
// 0.000015, so neighbouring 8-bit colours still count as different.
bool SameColor(const engine::Color& a, const engine::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// A picture of transparent pixels, for when nothing can draw.
std::shared_ptr<engine::Picture> EmptyPreview() {
    // The cast comes first so that the whole product, four bytes a pixel, is computed as size_t
    // and not as int.
    const size_t bytes = static_cast<size_t>(Menu::kPreviewPixels) * Menu::kPreviewPixels * 4;
    return std::make_shared<engine::Picture>(Menu::kPreviewPixels, Menu::kPreviewPixels,
                                             std::vector<uint8_t>(bytes, 0));
}

} // namespace

// `clr` holds w * h cells row by row, the bottom row first. `ccount` receives the number of
// different opaque colours, and the result is never null: without a working surface it is the
// empty preview.
std::shared_ptr<engine::Picture> Menu::SpriteFromArray(const std::vector<engine::Color>& clr, int w,
                                                       int h, int& ccount) const {
    std::vector<engine::Color> found;
    // The board is centred: its left edge lies half its width from the middle, so w = 4 starts two
    // cells left of the centre. The height works the same way.
    const float x0 = kPreviewPixels / 2.0f - kCellPixels / 2.0f * static_cast<float>(w);
    const float y0 = kPreviewPixels / 2.0f - kCellPixels / 2.0f * static_cast<float>(h);
    const engine::Picture* tile = covers.empty() ? nullptr : covers[0].get();
    // covers[0] is the plain tile, so overlay n sits at n + 1. The check for cover >= 0 is needed
    // because -1 would wrap round to index 0 and pick the tile itself.
    const size_t overlayIndex = static_cast<size_t>(cover) + 1;
    const engine::Picture* overlay =
        cover >= 0 && overlayIndex < covers.size() ? covers[overlayIndex].get() : nullptr;

    engine::Renderer* renderer = engine::Renderer::Current();
    std::unique_ptr<engine::RenderSurface> surface;
    if (renderer) {
        surface =
            std::make_unique<engine::RenderSurface>(*renderer, kPreviewPixels, kPreviewPixels);
        // A surface that failed is dropped here, so the steps below need to test only one pointer.
        if (!surface->Ok()) surface.reset();
    }
    if (surface) surface->Begin();
    // Cells upright: row n from the top is picture row h - 1 - n.
    auto eachOpaqueCell = [&](auto draw) {
        for (int n = 0; n < h; ++n)
            for (int i = 0; i < w; ++i) {
                const engine::Color& c = clr[static_cast<size_t>((h - 1 - n) * w + i)];
                // Alpha must be exactly 1: a cell with less is neither drawn nor counted.
                if (c.a == 1.0f) draw(c, x0 + kCellPixels * i, y0 + kCellPixels * n);
            }
    };
    // Counting does not depend on the surface or the tile picture, so `ccount` is right even when
    // nothing can be drawn.
    eachOpaqueCell([&](const engine::Color& c, float left, float top) {
        if (std::none_of(found.begin(), found.end(),
                         [&](const engine::Color& f) { return SameColor(f, c); }))
            found.push_back(c);
        if (surface && tile)
            surface->DrawPicture(*tile, left, top, kCellPixels, kCellPixels, {c.r, c.g, c.b, 1});
    });
    // The overlay goes on in a second pass, after the tiles, and is drawn in white instead of the
    // cell's colour.
    if (surface && overlay)
        eachOpaqueCell([&](const engine::Color&, float left, float top) {
            surface->DrawPicture(*overlay, left, top, kCellPixels, kCellPixels,
                                 engine::Color::White());
        });
    std::shared_ptr<engine::Picture> picture;
    if (surface) {
        // Drawing has to end before the pixels are read back. If the read gives nothing, the
        // return below falls back to the empty preview.
        surface->End();
        picture = surface->ReadPicture();
    }
    ccount = static_cast<int>(found.size());
    return picture ? picture : EmptyPreview();
}

std::shared_ptr<engine::Picture> Menu::PreviewLevel(int vol, int level,
                                                    const PreviewAction& action) {
    const auto source = LevelPictures::Load(vol, level);
    if (!source) return nullptr;
    const int w = source->Width(), h = source->Height();
    int ccount = 0;
    auto picture = SpriteFromArray(source->GetPixels(), w, h, ccount);
    if (action) action(picture, w, h, ccount);
    return picture;
}

void Menu::PreviewCurrentLevel() {
    if (previewSlot || !levelSlot || !volumesList || !pavlon) return;
    engine::GameObject* copy = engine::GameObject::Instantiate(*levelSlot->gameObject, volumesList);
    auto* tile = copy->GetComponent<LevelSlot>();
    copy->SetActive(true);
    tile->lvl = pavlon->lvl;
    tile->vol = pavlon->vol;
    tile->SetStars(0, pavlon->puzzle.mistakes, static_cast<int>(pavlon->time));
    tile->ShowAsCurrentGame();
    copy->localScale = levelSlot->gameObject->localScale;
    if (tile->button)
        tile->button->AddListener([] {
            AudioManager::Sfx("btn");
            Roads::ShowBoard();
        });
    previewSlot = tile;

    const int w = pavlon->puzzle.w, h = pavlon->puzzle.h;
    // Cells not yet painted show as the board's white cells: the tile shows the board's shape
    // and how far it is painted, not an empty square before the first stroke.
    std::vector<engine::Color> grid(static_cast<size_t>(w) * h, engine::Color::White());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (const int k = pavlon->puzzle.GetColorAt(x, y);
                k >= 0 && k < static_cast<int>(pavlon->colors.size()))
                grid[static_cast<size_t>(x + y * w)] = pavlon->colors[static_cast<size_t>(k)];
    if (tile->preview) tile->preview->color = engine::Color::Clear();
    if (tile->mistakes) tile->mistakes->text = std::to_string(pavlon->puzzle.mistakes);
    int unused = 0;
    auto picture = SpriteFromArray(grid, w, h, unused);
    tile->SetParams(picture, w, h, static_cast<int>(pavlon->puzzle.completeColors->size()));
    if (tile->title) tile->title->text = LocalizedString::Localize("currentgame", false);
    copy->SetAsFirstSibling();
    Arrange(*volumesList);
}

} // namespace game
