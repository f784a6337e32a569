// The colour symbols: every shipped level's colours carry symbols of their own that stand out
// from their paint and their strips, and on the board the symbols follow the player's option.
#include "MarkingFixture.h"
#include "engine/EngineFixture.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ColorContrast.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "game/board/Cell.h"
#include "game/board/ClueStrip.h"
#include "game/board/Colorbutton.h"
#include "game/board/Number.h"
#include "game/board/Pavlon.h"
#include "game/board/SymbolLook.h"
#include "game/board/UI.h"
#include "game/content/Data.h"
#include "game/content/LevelNames.h"
#include "game/profile/ColorSymbolsSetting.h"
#include "game/profile/Player.h"
#include "game/puzzle/ColorSymbol.h"
#include "game/puzzle/LevelPictureLimit.h"
#include "game/puzzle/SymbolContrast.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace game;

namespace {

class ShippedColorSymbols : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Assets::SetRoot(HUEGRID_ASSETS_DIR);
    }
};

// On its button and its painted cells a symbol sits on the colour itself; on the strips behind
// the clues, on the strip's shade drawn with the shipped art over the lightest backdrop.
TEST_F(ShippedColorSymbols, EveryLevelsColoursHaveSymbolsOfTheirOwnThatStandOut) {
    engine::GameObject* strip = Root().AddChild("back");
    auto* art = strip->AddComponent<engine::Image>();
    art->sprite = engine::Assets::LoadPicture("ui/clue_strip");
    ASSERT_NE(art->sprite, nullptr);
    const float coverage = ClueStrip::Coverage(*art);
    double lowest = 21;
    std::string lowestWhere;
    int levels = 0;
    for (const auto& volume : Data::volumes().ToArray())
        for (int l = 1; l <= volume.count; ++l) {
            const std::string path = LevelNames::PicturePath(volume.id, l);
            const auto picture = engine::Assets::LoadPicture(path, game::maxLevelPictureSide);
            ASSERT_NE(picture, nullptr) << path;
            const ColorGrid grid =
                ColorGrid::FromRgba(picture->Width(), picture->Height(), picture->Rgba(),
                                    ColorGrid::RowOrder::BottomFirst);
            std::set<ColorSymbol> symbols;
            for (int id = 0; id < grid.ColorCount(); ++id) {
                const auto symbol = SymbolOf(id);
                ASSERT_TRUE(symbol.has_value()) << path << " colour " << id;
                symbols.insert(*symbol);
                const Rgba paint = grid.Palette()[static_cast<size_t>(id)];
                const engine::Color page{paint.r / 255.0f, paint.g / 255.0f, paint.b / 255.0f, 1};
                const Rgba shade = ToBytes(engine::DrawnOver(ClueStrip::ColorFor(page, coverage),
                                                             coverage, engine::Color::White()));
                for (const auto& [ground, where] : {std::pair{paint, "paint"}, {shade, "strip"}}) {
                    const double ratio =
                        SymbolContrast::Ratio(SymbolContrast::InkOn(ground), ground);
                    EXPECT_GE(ratio, SymbolContrast::kLeast) << path << " colour " << id << where;
                    if (ratio < lowest) {
                        lowest = ratio;
                        lowestWhere = path + " colour " + std::to_string(id) + " " + where;
                    }
                }
            }
            EXPECT_EQ(static_cast<int>(symbols.size()), grid.ColorCount()) << path;
            ++levels;
        }
    EXPECT_GT(levels, 200);
    std::printf("lowest symbol contrast %.2f:1 (%s) over %d levels\n", lowest, lowestWhere.c_str(),
                levels);
}

// A level of four colours: red (0) at the bottom, black (1), blue (2), yellow (3) at the top.
const std::vector<std::string> kLevel = {"yyb.", "kbbr", "rr.r"};

class ColorSymbols : public MarkingFixture {
protected:
    void SetUp() override {
        MarkingFixture::SetUp();
        // The fixture's own assets folder, with the symbols' art the layout loads.
        std::filesystem::create_directories(assets + "/ui");
        for (const ColorSymbol symbol : kColorSymbols) {
            const std::string file = "/ui/symbol_" + std::string(SymbolName(symbol)) + ".png";
            std::filesystem::copy_file(std::string(HUEGRID_ASSETS_DIR) + file, assets + file);
        }
    }
    void Switch(bool on) {
        ColorSymbolsSetting::Set(*Player::player, on);
        Frames(1);
    }
    static const engine::GameObject* SymbolOn(const engine::GameObject& strip) {
        const engine::GameObject* symbol = strip.Find("symbol");
        return symbol && symbol->ActiveSelf() ? symbol : nullptr;
    }
    static const engine::Image* ShownSymbol(const Cell* cell) {
        return cell && cell->symbol && cell->symbol->gameObject->ActiveSelf() ? cell->symbol
                                                                              : nullptr;
    }
    void PaintAll(int color) {
        board->SelectColor(color);
        const BoardPage& page = board->puzzle.pages[static_cast<size_t>(color)];
        for (int y = 0; y < board->puzzle.h; ++y)
            for (int x = 0; x < board->puzzle.w; ++x)
                if (page.At(x, y).state == CellState::Unpainted) Tap(x, y);
    }
};

struct Placed {
    engine::Vector2 at, size;
    bool operator==(const Placed& o) const { return at == o.at && size == o.size; }
};

std::vector<Placed> Strips(const Pavlon& b) {
    std::vector<Placed> placed;
    for (const GameColor& page : b.pageObjects)
        for (const engine::GameObject* strip : page.back)
            placed.push_back({strip->localPosition, strip->Size()});
    return placed;
}

TEST_F(ColorSymbols, TheOptionPutsEachPagesSymbolOnItsStripsPastEveryNumberAndTakesItAway) {
    Pavlon& b = Open(kLevel);
    const std::vector<Placed> plain = Strips(b);
    const BoardShape shape = b.Shape();
    for (const GameColor& page : b.pageObjects)
        for (const engine::GameObject* strip : page.back)
            EXPECT_EQ(strip->Find("symbol"), nullptr) << "nothing is made while the option is off";

    Switch(true);
    EXPECT_EQ(b.Shape().maxHNums, shape.maxHNums + 1);
    EXPECT_EQ(b.Shape().maxVNums, shape.maxVNums + 1);
    for (const GameColor& page : b.pageObjects) {
        ASSERT_EQ(page.back.size(), static_cast<size_t>(b.puzzle.h + b.puzzle.w));
        for (size_t i = 0; i < page.back.size(); ++i) {
            const engine::GameObject& strip = *page.back[i];
            const engine::GameObject* symbol = SymbolOn(strip);
            ASSERT_NE(symbol, nullptr) << "page " << page.clr << " strip " << i;
            const auto* image = symbol->GetComponent<engine::Image>();
            EXPECT_EQ(image->sprite, b.symbols[static_cast<size_t>(page.clr)]);
            EXPECT_EQ(image->color, engine::Color::White()) << "the strips are dark";
            // In the strip, and one number's step past the farthest number of its line.
            const bool row = i < static_cast<size_t>(b.puzzle.h);
            const float along = row ? symbol->localPosition.x : symbol->localPosition.y;
            const float half = (row ? strip.Size().x : strip.Size().y) / 2;
            EXPECT_LE(std::abs(along) + symbol->Size().x / 2, half);
            const float symbolAt = along + (row ? strip.localPosition.x : strip.localPosition.y);
            const auto& lines = row ? page.hnums : page.vnums;
            for (const auto& line : lines)
                for (const Number* n : line) {
                    const engine::Vector2 at = n->gameObject->localPosition;
                    if (row) {
                        EXPECT_LE(symbolAt, at.x - 85);
                    } else {
                        EXPECT_GE(symbolAt, at.y + 90);
                    }
                }
        }
    }

    Switch(false);
    EXPECT_EQ(Strips(b), plain) << "the strips stand where they stood";
    EXPECT_EQ(b.Shape().maxHNums, shape.maxHNums);
    for (const GameColor& page : b.pageObjects)
        for (const engine::GameObject* strip : page.back)
            EXPECT_EQ(SymbolOn(*strip), nullptr);
}

TEST_F(ColorSymbols, PaintedCellsCarryTheirPagesSymbolInTheInkThatStandsOutTillTheWin) {
    Pavlon& b = Open(kLevel);
    Tap(0, 0); // red
    EXPECT_EQ(ShownSymbol(b.pageObjects[0].At(0, 0)), nullptr);
    Switch(true);
    const engine::Image* red = ShownSymbol(b.pageObjects[0].At(0, 0));
    ASSERT_NE(red, nullptr) << "a cell painted before the switch";
    EXPECT_EQ(red->sprite, b.symbols[0]);
    EXPECT_EQ(red->color, SymbolLook::InkOn(b.puzzle.palette[0]));

    b.SelectColor(3);
    Tap(0, 2); // yellow, painted with the option on
    const engine::Image* yellow = ShownSymbol(b.pageObjects[3].At(0, 2));
    ASSERT_NE(yellow, nullptr);
    EXPECT_EQ(yellow->sprite, b.symbols[3]);
    EXPECT_EQ(ToBytes(yellow->color), SymbolContrast::kDarkInk) << "a light colour, dark ink";
    EXPECT_EQ(ShownSymbol(b.pageObjects[0].At(1, 0)), nullptr) << "not painted";
    EXPECT_EQ(ShownSymbol(b.pageObjects[1].At(0, 0)), nullptr) << "another page's cell";

    Switch(false);
    EXPECT_EQ(ShownSymbol(b.pageObjects[0].At(0, 0)), nullptr);
    Switch(true);
    ASSERT_NE(ShownSymbol(b.pageObjects[0].At(0, 0)), nullptr);

    const BoardShape shape = b.Shape();
    for (int color = 0; color < 4; ++color)
        PaintAll(color);
    Frames(1);
    ASSERT_EQ(b.puzzle.completeColors->size(), 4u);
    for (const GameColor& page : b.pageObjects)
        for (const Cell* cell : page.field)
            EXPECT_EQ(ShownSymbol(cell), nullptr) << "the solved picture shows its colours alone";
    EXPECT_EQ(b.Shape().maxHNums, shape.maxHNums) << "the clues fade out where they stand";
}

TEST_F(ColorSymbols, EachColourButtonShowsItsSymbolButALockedOrSolvedOneDoesNot) {
    Pavlon& b = Open(kLevel);
    Player::player->tutorial = -1; // the bar draws its buttons for any colour
    UI& bar = *engine::Scene::Root().GetComponentInChildren<UI>(true);
    auto shown = [&](size_t i) {
        const engine::Image* symbol = bar.buttons[i]->symbol;
        return symbol && symbol->gameObject->ActiveInHierarchy();
    };
    Frames(1);
    for (size_t i = 0; i < bar.buttons.size(); ++i)
        EXPECT_FALSE(shown(i)) << i;
    Switch(true);
    for (size_t i = 0; i < bar.buttons.size(); ++i) {
        EXPECT_EQ(shown(i), i < 4) << "buttons 4 and 5 have no colour in this level";
        if (i < 4) {
            EXPECT_EQ(bar.buttons[i]->symbol->sprite, b.symbols[i]);
            EXPECT_EQ(bar.buttons[i]->symbol->color, SymbolLook::InkOn(b.puzzle.palette[i]));
        }
    }
    PaintAll(1);
    Frames(1);
    EXPECT_FALSE(shown(1)) << "the tick of a solved colour takes its place";
    EXPECT_TRUE(shown(0));
    for (int color : {0, 2, 3})
        PaintAll(color);
    Frames(2);
    for (size_t i = 0; i < bar.buttons.size(); ++i)
        EXPECT_FALSE(shown(i)) << "the solved picture's buttons all show their ticks";
    Switch(false);
    for (size_t i = 0; i < bar.buttons.size(); ++i)
        EXPECT_FALSE(shown(i)) << i;
}

} // namespace
