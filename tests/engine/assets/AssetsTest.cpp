#include "engine/assets/Assets.h"

#include "engine/core/Log.h"
#include "engine/render/Picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Assets keeps its root in shared state, so the old one is put back afterwards for the
        // tests that follow.
        previousRoot = Assets::Root();
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() / ("assets_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "vol1");
        Assets::SetRoot(folder.string());
    }
    void TearDown() override {
        Assets::SetRoot(previousRoot);
        std::filesystem::remove_all(folder);
    }
    // Writes a 2 x 2 picture: top row red, green; bottom row blue, half-transparent white.
    void WritePicture(const std::string& assetPath) const {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        const uint8_t rows[2][8] = {{255, 0, 0, 255, 0, 255, 0, 255},
                                    {0, 0, 255, 255, 255, 255, 255, 128}};
        // Rows are copied one by one because the surface's pitch may be larger than the 8 bytes of
        // a row.
        for (int y = 0; y < 2; ++y)
            std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, rows[y], 8);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_EQ(IMG_SavePNG(surface, (folder / assetPath).c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
    }
    // Writes a square of one colour, replacing a file already there.
    static void WriteFilled(const std::filesystem::path& file, int side, SDL_Color color) {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        SDL_FillRect(surface, nullptr,
                     SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
        ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
    }
    std::string previousRoot;
    std::filesystem::path folder;
};

TEST_F(AssetsTest, APictureLoadsWithItsBottomRowFirst) {
    WritePicture("vol1/3.png");
    const auto picture = Assets::LoadPicture("vol1/3");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 2);
    EXPECT_EQ(picture->Height(), 2);
    // Row 0 is the lowest, so the blue pixel written in the second row is found at y = 0, and red
    // at y = 1.
    EXPECT_EQ(picture->GetPixel(0, 0), (Color{0, 0, 1, 1}));
    EXPECT_EQ(picture->GetPixel(1, 0), (Color{1, 1, 1, 128 / 255.0f}));
    EXPECT_EQ(picture->GetPixel(0, 1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(picture->GetPixel(1, 1), (Color{0, 1, 0, 1}));
    EXPECT_EQ(picture->GetPixels().front(), picture->GetPixel(0, 0));
    // The name works with its extension too, and both calls return the same object.
    EXPECT_EQ(Assets::LoadPicture("vol1/3.png"), Assets::LoadPicture("vol1/3.png"))
        << "loaded once";
}

// A picture larger than a level picture is read up to its size when loaded and its pixels when
// first asked for; a small one is read whole, so that a damaged one reads as missing.
TEST_F(AssetsTest, OnlyAPngLargerThanALevelPictureWaitsForItsPixelsToBeAskedFor) {
    struct Case {
        const char* what;
        int side;
        bool damaged;
        bool loads;
        Color firstPixel; // as the file is once it has been replaced
    };
    // The second colour written to the file. Reading it back proves that the pixels were fetched
    // after the replacement; black proves that they were fetched during the load.
    const Color replaced{10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1};
    const Color original{0, 0, 0, 1};
    // Side 128 is beyond the size that is read at once and 100 is within it. Damage is therefore
    // noticed at the first pixel for the large picture, but at the load for the small one.
    const Case cases[] = {{"large", 128, false, true, replaced},
                          {"small", 100, false, true, original},
                          {"large, damaged", 128, true, true, {0, 0, 0, 0}},
                          {"small, damaged", 100, true, false, {}}};
    for (const Case& c : cases) {
        // All cases use one file name, so the picture of the previous case must leave the cache
        // first.
        Assets::ForgetPictures();
        const auto file = folder / "vol1/bg.png";
        WriteFilled(file, c.side, {0, 0, 0, 255});
        // A PNG ends with a closing chunk of 12 bytes, so cutting 16 also damages the chunk before
        // it. The header stays whole and the size can still be read.
        if (c.damaged) // cut into the picture data, behind the header
            std::filesystem::resize_file(file, std::filesystem::file_size(file) - 16);
        Log::ClearRecent();
        const auto picture = Assets::LoadPicture("vol1/bg");
        ASSERT_EQ(picture != nullptr, c.loads) << c.what;
        if (!picture) continue;
        EXPECT_EQ(picture->Width(), c.side) << c.what;
        // The file changes between the load and the first request for a pixel, which is what tells
        // the two ways of reading apart.
        if (!c.damaged) WriteFilled(file, c.side, {10, 20, 30, 255});
        EXPECT_EQ(picture->GetPixel(0, 0), c.firstPixel) << c.what;
        if (c.damaged) {
            // A damaged large picture has already been handed out, so it reads as transparent and
            // leaves a message in the log.
            ASSERT_FALSE(Log::Recent().empty()) << c.what;
            EXPECT_NE(Log::Recent().back().find("drawn transparent"), std::string::npos);
        }
    }
}

TEST_F(AssetsTest, AMissingPictureIsNull) {
    EXPECT_EQ(Assets::LoadPicture("vol1/99"), nullptr);
    EXPECT_FALSE(Assets::Exists("vol1/99"));
    WritePicture("vol1/99.png");
    // Exists notices the new file although the miss has not been forgotten yet.
    EXPECT_TRUE(Assets::Exists("vol1/99"));
    Assets::ForgetPictures();
    EXPECT_NE(Assets::LoadPicture("vol1/99"), nullptr)
        << "a miss is remembered only until forgotten";
}

TEST_F(AssetsTest, ForgettingTheMissesKeepsWhatWasLoaded) {
    WritePicture("vol1/1.png");
    const auto loaded = Assets::LoadPicture("vol1/1");
    EXPECT_EQ(Assets::LoadPicture("vol1/2"), nullptr);
    WritePicture("vol1/2.png"); // arrives late, as in a browser
    // The file is there by now, but the earlier answer still stands.
    EXPECT_EQ(Assets::LoadPicture("vol1/2"), nullptr) << "the miss is remembered";
    Assets::ForgetMissingPictures();
    EXPECT_NE(Assets::LoadPicture("vol1/2"), nullptr);
    // The same pointer, which ForgetPictures would not promise.
    EXPECT_EQ(Assets::LoadPicture("vol1/1"), loaded) << "what was loaded stays shared";
    EXPECT_TRUE(Assets::MissingPictures().empty());
}

TEST_F(AssetsTest, AnExpectedPictureAskedForBeforeItArrivesDrawsOnceItIsThere) {
    // Announces the name and size ahead of the file, so that a load can return a picture of the
    // right size instead of null.
    Assets::ExpectPicture("vol1/later.png", 2, 2);
    const auto early = Assets::LoadPicture("vol1/later");
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->Width(), 2);
    EXPECT_FALSE(early->Arrived());
    EXPECT_EQ(early->GetPixel(0, 1), (Color{0, 0, 0, 0})) << "transparent while on its way";
    // The limit of 1 is compared with the announced size of 2 x 2, since there is no file to
    // measure.
    EXPECT_EQ(Assets::LoadPicture("vol1/later", 1), nullptr) << "the limit holds meanwhile";
    EXPECT_EQ(Assets::LoadPicture("vol1/6"), nullptr) << "only what is expected";

    WritePicture("vol1/later.png");
    // No new load happens in between: the picture handed out earlier finds its file by itself.
    EXPECT_TRUE(early->Arrived());
    EXPECT_EQ(early->GetPixel(0, 1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Assets::LoadPicture("vol1/later"), early) << "still the one shared picture";
}

// A browser fetches most files after the start, each when the game first needs it.
TEST_F(AssetsTest, AFileOnItsWayIsWantedOnceWhenNeededAndMissingOnceGivenUp) {
    std::vector<std::string> wanted;
    Assets::SetWantListener([&](const std::string& path) { wanted.push_back(path); });
    Assets::ExpectFile("music/coming.ogg");
    Assets::ExpectPicture("vol1/coming.png", 2, 2);
    const std::string track = Assets::FullPath("music/coming.ogg");
    EXPECT_TRUE(Assets::OnItsWay(track));
    EXPECT_TRUE(Assets::Exists("music/coming.ogg")) << "part of the game, only later";
    EXPECT_FALSE(Assets::OnItsWay(Assets::FullPath("music/never.ogg")));
    EXPECT_FALSE(Assets::OnItsWay("/elsewhere/music/coming.ogg"));
    Assets::Want(track);
    Assets::Want(track);
    EXPECT_EQ(wanted, std::vector<std::string>{"music/coming.ogg"}) << "asked for once";

    const auto picture = Assets::LoadPicture("vol1/coming");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(wanted.size(), 1u) << "a picture built but not drawn is not fetched";
    EXPECT_FALSE(picture->Arrived());
    EXPECT_EQ(wanted.back(), "vol1/coming.png") << "drawing it asks for it";
    WritePicture("vol1/coming.png");
    EXPECT_FALSE(Assets::OnItsWay(Assets::FullPath("vol1/coming.png")));
    EXPECT_TRUE(picture->Arrived());

    Assets::GiveUp("music/coming.ogg");
    EXPECT_FALSE(Assets::OnItsWay(track));
    EXPECT_FALSE(Assets::Exists("music/coming.ogg"));
    Assets::SetWantListener(nullptr);
}

TEST_F(AssetsTest, APictureBeyondItsLimitOrNotWhatItsNameSaysReadsAsMissing) {
    WritePicture("vol1/3.png");
    Log::ClearRecent();
    EXPECT_EQ(Assets::LoadPicture("vol1/3", 1), nullptr);
    ASSERT_FALSE(Log::Recent().empty());
    EXPECT_NE(Log::Recent().back().find("larger than 1 x 1"), std::string::npos);
    // The refusal above would otherwise be remembered as a miss.
    Assets::ForgetPictures();
    EXPECT_NE(Assets::LoadPicture("vol1/3", 2), nullptr);
    // The picture is in the cache by now, so the limit must be checked on cached pictures as well
    // as on files.
    EXPECT_EQ(Assets::LoadPicture("vol1/3", 1), nullptr) << "a loaded picture keeps to the limit";

    std::FILE* svg = std::fopen((folder / "vol1/4.png").c_str(), "wb");
    // An SVG under a .png name, claiming an enormous size. The content has to match the extension,
    // so it reads as missing.
    std::fputs("<svg xmlns='http://www.w3.org/2000/svg' width='99999999' height='99999999'/>", svg);
    std::fclose(svg);
    EXPECT_EQ(Assets::LoadPicture("vol1/4"), nullptr);

    // JPEG pictures, the supplied splash pictures, still load.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SaveJPG(surface, (folder / "splash0.jpg").c_str(), 90), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    // The name has no extension, so the .jpg is found without being named. JPEG loses detail,
    // which is why the size is checked and not the colours.
    const auto jpeg = Assets::LoadPicture("splash0");
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->Width(), 4);
}

TEST_F(AssetsTest, AFileRequestReadsLocalText) {
    const auto path = folder / "language.txt";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fputs("fr", file);
    std::fclose(file);
    EXPECT_EQ(Assets::RequestText("file://" + path.string()), "fr");
    // A file that isn't there gives no value, which differs from an empty text.
    EXPECT_EQ(Assets::RequestText("file://" + (folder / "none.txt").string()), std::nullopt);
    EXPECT_EQ(Assets::RequestText("http://example.org/x"), std::nullopt);
}

} // namespace
} // namespace engine
