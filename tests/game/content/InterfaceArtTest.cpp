#include "engine/assets/Assets.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "screens/UiArt.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folders whose pictures assets/ui/README.md describes.
constexpr const char* kDescribedFolders[] = {"ui", "covers", "supplied"};

std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsPicture(const fs::path& file) {
    return file.extension() == ".png" || file.extension() == ".jpg";
}

// Every word of the text that ends in ".png" or ".jpg" and is made of letters, digits and "_".
std::vector<std::string> PictureNamesIn(const std::string& text) {
    std::vector<std::string> names;
    const auto isNameChar = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    };
    for (const std::string extension : {".png", ".jpg"}) {
        for (size_t end = text.find(extension); end != std::string::npos;
             end = text.find(extension, end + 1)) {
            size_t start = end;
            while (start > 0 && isNameChar(text[start - 1]))
                --start;
            if (start < end) names.push_back(text.substr(start, end - start) + extension);
        }
    }
    return names;
}

class InterfaceArt : public ::testing::Test {
protected:
    void SetUp() override { engine::Assets::SetRoot(HUEGRID_ASSETS_DIR); }
    const fs::path root{HUEGRID_ASSETS_DIR};
};

// The layouts are written from the README: a picture it does not describe is unknown to them,
// and a name it gives that no file has is a broken promise.
TEST_F(InterfaceArt, TheReadmeDescribesEveryPictureAndNamesNoMissingOne) {
    const std::string readme = ReadWhole(root / "ui" / "README.md");
    ASSERT_FALSE(readme.empty());
    for (const char* folder : kDescribedFolders)
        for (const auto& entry : fs::directory_iterator(root / folder))
            if (IsPicture(entry.path())) {
                EXPECT_NE(readme.find(entry.path().filename().string()), std::string::npos)
                    << folder << "/" << entry.path().filename().string() << " is not described";
            }

    for (const std::string& name : PictureNamesIn(readme)) {
        bool found = false;
        for (const char* folder : kDescribedFolders)
            found = found || fs::is_regular_file(root / folder / name);
        EXPECT_TRUE(found) << name << " is named but missing";
    }
}

// A sliced picture whose borders meet or cross leaves nothing to stretch: drawn larger it tears
// apart, drawn smaller its corners overlap.
TEST_F(InterfaceArt, SliceBordersLeaveAMiddleToStretch) {
    int sliced = 0;
    for (const auto& entry : fs::directory_iterator(root / "ui")) {
        if (entry.path().extension() != ".png") continue;
        const std::string name = entry.path().stem().string();
        engine::Image image;
        screens::UiArt::Apply(image, name);
        if (image.type != engine::Image::Type::Sliced) continue;
        ++sliced;
        ASSERT_TRUE(image.sprite) << name;
        const float left = image.border[0], bottom = image.border[1], right = image.border[2],
                    top = image.border[3];
        EXPECT_GT(std::min({left, bottom, right, top}), 0) << name;
        EXPECT_LT(left + right, image.sprite->Width()) << name;
        EXPECT_LT(bottom + top, image.sprite->Height()) << name;
    }
    EXPECT_GT(sliced, 0) << "no slice borders were read";
}

// Previews tint the plain tile with each cell's colour, so its face must be white; the cover
// overlays go over every colour untinted, so they may only lighten or darken, never hide it.
TEST_F(InterfaceArt, PreviewTilesGiveEveryCellItsOwnColour) {
    const auto tile = engine::Assets::LoadPicture("covers/preview_tile");
    ASSERT_TRUE(tile);
    ASSERT_EQ(tile->Width(), 10);
    ASSERT_EQ(tile->Height(), 10);
    for (int y = 1; y < 9; ++y) // the bottom row is shaded on purpose
        for (int x = 1; x < 9; ++x) {
            const engine::Color c = tile->GetPixel(x, y);
            EXPECT_TRUE(c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1) << x << "," << y;
        }

    for (int cover = 0; cover <= 6; ++cover) {
        const auto overlay =
            engine::Assets::LoadPicture("covers/preview_cover_" + std::to_string(cover));
        ASSERT_TRUE(overlay) << cover;
        EXPECT_EQ(overlay->Width(), tile->Width()) << cover;
        EXPECT_EQ(overlay->Height(), tile->Height()) << cover;
        float strongest = 0;
        for (const engine::Color& c : overlay->GetPixels()) {
            strongest = std::max(strongest, c.a);
            if (c.a > 0) {
                EXPECT_TRUE(c.r == c.g && c.g == c.b) << "cover " << cover << " has a hue";
            }
        }
        EXPECT_GT(strongest, 0.1f) << "cover " << cover << " shows nothing";
        EXPECT_LE(strongest, 0.75f) << "cover " << cover << " hides the colour";
    }
}

// Full-screen pictures are cropped to cover the window like the volume backgrounds, so they share
// their size; the splash pictures are JPEG and must read through the engine's loader.
TEST_F(InterfaceArt, FullScreenPicturesReadAtTheBackgroundSize) {
    for (const char* path : {"ui/menu_bg.png", "supplied/splash0.jpg", "supplied/splash1.jpg"}) {
        const auto picture = engine::Assets::LoadPicture(path);
        ASSERT_TRUE(picture) << path;
        EXPECT_EQ(picture->Width(), 1600) << path;
        EXPECT_EQ(picture->Height(), 1600) << path;
        for (const auto& [x, y] : {std::pair{0, 0}, {1599, 1599}, {800, 800}})
            EXPECT_EQ(picture->GetPixel(x, y).a, 1) << path << " is not opaque";
    }
}

} // namespace
