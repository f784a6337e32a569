/*
 * Draws labels with real font files and watches TextCache's drawn counter to see when a text is
 * drawn anew and when an earlier drawing is reused. The tests compare the counter before and after
 * calls to Draw, changing scale, weight or font preference in between. The underline test goes
 * past the cache and counts pixels in a surface from TextRaster. Fonts and renderer are set up
 * afresh for each test.
 */
#include "engine/ui/Text.h"

#include "engine/EngineFixture.h"
#include "engine/assets/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextCache.h"
#include "engine/ui/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

std::string FontFile(const std::string& name) {
    return std::string(HUEGRID_ASSETS_DIR) + "/fonts/" + name;
}

// Labels drawn into a headless surface with the shipped Latin and Japanese faces.
class TextTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // SDL_ttf has to be running before a font can be opened. A failed ASSERT in SetUp keeps
        // the test body from running, though TearDown still runs.
        ASSERT_EQ(TTF_Init(), 0);
        // Families are registered through static calls and would outlast a test, so they are reset
        // before registering and again in TearDown.
        Fonts::Reset();
        Fonts::AddFamily("latin", FontFile("latin-regular.ttf"), FontFile("latin-bold.ttf"));
        Fonts::AddFamily("japanese", FontFile("japanese-regular.otf"),
                         FontFile("japanese-bold.otf"));
        renderer = std::make_unique<Renderer>(nullptr, 683, 384);
        ASSERT_TRUE(renderer->Ok());
    }
    void TearDown() override {
        EngineFixture::TearDown(); // the labels go before the renderer and the fonts
        renderer.reset();
        Fonts::Reset();
        // SDL_ttf wants its fonts closed before it quits, so this comes last.
        TTF_Quit();
    }
    Text* Label(const std::string& name, const std::string& text) {
        GameObject* object = Root().AddChild(name);
        object->Rect().sizeDelta = {600, 100};
        auto* label = object->AddComponent<Text>();
        label->text = text;
        return label;
    }
    void Draw() { Canvas::Draw(Root(), *renderer); }
    static long Drawn() { return TextCache::Count().drawn; }
    std::unique_ptr<Renderer> renderer;
};

TEST_F(TextTest, LabelsShowingTheSameTextShareOneDrawing) {
    Label("a", "Continue");
    Label("b", "Continue");
    Text* other = Label("c", "Continue");
    other->bold = true;
    const long before = Drawn();
    Draw();
    EXPECT_EQ(Drawn() - before, 2); // the plain one once, the bold one once
    // Three labels share two cached drawings, because weight is part of what tells them apart.
    EXPECT_EQ(TextCache::Count().live, 2u);
    Draw();
    EXPECT_EQ(Drawn() - before, 2); // nothing changed
}

TEST_F(TextTest, AScaleThatKeepsChangingScalesTheDrawnTextUntilItHoldsStill) {
    Text* label = Label("popping", "Revive");
    const long before = Drawn();
    // A pop from 0.8 to 1 over twelve frames, then two still frames.
    for (int frame = 0; frame <= 12; ++frame) {
        // Runs from 0.8 at frame 0 to 1 at frame 12. The last pass is the first at scale 1 and
        // still differs from the one before, so the sharp drawing waits for the next Draw.
        const float scale = 0.8f + 0.2f * frame / 12;
        label->gameObject->localScale = {scale, scale};
        Draw();
    }
    EXPECT_EQ(Drawn() - before, 1); // drawn at 0.8, scaled since
    Draw();
    EXPECT_EQ(Drawn() - before, 2); // still at 1: drawn sharp at its size
    Draw();
    EXPECT_EQ(Drawn() - before, 2);
}

TEST_F(TextTest, AFarEnlargementIsDrawnAfreshEvenWhileTheScaleMoves) {
    Text* label = Label("growing", "Stars");
    const long before = Drawn();
    // Against the drawing made at 0.2, 0.25 is 1.25 times as large and reuses it, while 0.6 is
    // three times as large and forces a second one.
    for (float scale : {0.2f, 0.25f, 0.6f}) {
        label->gameObject->localScale = {scale, scale};
        Draw();
    }
    EXPECT_EQ(Drawn() - before, 2); // 0.25 is near enough to 0.2; 0.6 is not
}

TEST_F(TextTest, ANewPreferenceOfFacesDrawsTheTextAgain) {
    Label("mixed", "A’B");
    Draw();
    // Counted after the first Draw, so the 1 expected below is the redraw alone. The label's text
    // and scale stay the same; the new preference is what makes the old drawing stale.
    const long before = Drawn();
    Fonts::Prefer("ja", {"japanese", "latin"});
    Draw();
    EXPECT_EQ(Drawn() - before, 1);
}

// Opaque pixels of a drawn line, row by row.
std::vector<int> InkPerRow(bool underline) {
    TextLine line;
    // Measured at 40, the size it is drawn at below, because this width also sets the width of the
    // surface.
    line.pieces.push_back({"ア", false, underline, false, TextRaster::Width("ア", false, 40)});
    line.width = line.pieces[0].width;
    const TextRaster::LineMetrics metrics = TextRaster::Metrics(40, 1);
    SDL_Surface* drawn = TextRaster::Draw({line}, 40, metrics, 0, static_cast<int>(line.width));
    std::vector<int> rows(drawn->h, 0);
    // Rows are found by pitch, since SDL may pad them beyond four bytes a pixel. The fourth byte
    // of a pixel is read as its alpha, and values above 128 count as ink.
    for (int y = 0; y < drawn->h; ++y)
        for (int x = 0; x < drawn->w; ++x)
            rows[y] += static_cast<uint8_t*>(drawn->pixels)[y * drawn->pitch + x * 4 + 3] > 128;
    // The surface belongs to the caller and is freed once the counts are copied out.
    SDL_FreeSurface(drawn);
    return rows;
}

TEST_F(TextTest, AnUnderlinedPieceHasALineUnderItsWholeWidth) {
    const int baseline = TextRaster::Metrics(40, 1).ascent;
    const std::vector<int> plain = InkPerRow(false);
    const std::vector<int> underlined = InkPerRow(true);
    const int width = static_cast<int>(TextRaster::Width("ア", false, 40));
    int fullRows = 0;
    // One index serves both pictures, which relies on the underline not changing the height.
    for (size_t y = baseline + 1; y < plain.size(); ++y) {
        EXPECT_EQ(plain[y], 0) << "row " << y; // ア has nothing below its baseline
        // A row still counts as full with one pixel missing.
        fullRows += underlined[y] >= width - 1;
    }
    EXPECT_GE(fullRows, 1);
}

} // namespace
} // namespace engine
