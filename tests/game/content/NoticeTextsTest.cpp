#include "game/content/NoticeTexts.h"

#include "game/content/Localization.h"
#include "game/content/Typefaces.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace game;

namespace {

// The text's code points; a byte that cannot start one is taken as it is.
std::vector<Uint32> CodePoints(const std::string& text) {
    std::vector<Uint32> points;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        Uint32 point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

// Every text reads in every language, and the game's fonts draw every letter of it.
TEST(NoticeTexts, EveryLanguageHasEveryTextInLettersTheFontsHave) {
    ASSERT_EQ(TTF_Init(), 0);
    std::vector<TTF_Font*> fonts;
    for (const std::string& asset : Typefaces::FontAssets()) {
        fonts.push_back(TTF_OpenFont((std::string(HUEGRID_ASSETS_DIR) + "/" + asset).c_str(), 24));
        ASSERT_NE(fonts.back(), nullptr) << asset << ": " << TTF_GetError();
    }
    const auto drawn = [&](Uint32 point) {
        return std::any_of(fonts.begin(), fonts.end(),
                           [&](TTF_Font* font) { return TTF_GlyphIsProvided32(font, point) != 0; });
    };
    const std::vector<std::string> keys = {"savefailed", "damagedkept", "damagedaside", "notafile",
                                           "levelbroken"};
    ASSERT_EQ(NoticeTexts().Length(), static_cast<int>(keys.size()));
    EXPECT_TRUE(NoticeTexts().MalformedLines().empty());
    for (const std::string& key : keys) {
        const std::string english = LocalizeIn(NoticeTexts(), key, nullptr, true);
        for (const std::string code : {"en", "jp", "es", "ch", "fr", "de", "pt"}) {
            const std::string text = LocalizeIn(NoticeTexts(), key, &code, true);
            EXPECT_GT(text.size(), 20u) << key << " " << code;
            if (code != "en") {
                EXPECT_NE(text, english) << key << " " << code;
            }
            for (const Uint32 point : CodePoints(text))
                EXPECT_TRUE(drawn(point)) << key << " " << code << " U+" << std::hex << point;
        }
    }
    for (TTF_Font* font : fonts)
        TTF_CloseFont(font);
    TTF_Quit();
}

} // namespace
