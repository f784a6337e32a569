#include "engine/assets/JpegRowReader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

// What SDL_image decodes whole, as RGBA rows top first.
std::vector<uint8_t> DecodedWhole(const std::string& path, int& w, int& h) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    w = rgba->w;
    h = rgba->h;
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * w * 4],
                    static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(w) * 4);
    SDL_FreeSurface(rgba);
    return pixels;
}

std::vector<uint8_t> ReadByRows(const std::string& path, std::string& error, int& rows) {
    std::vector<uint8_t> pixels;
    rows = 0;
    const auto size = JpegRowReader::ReadSize(path, error);
    if (!size) return pixels;
    pixels.resize(static_cast<size_t>(size->width) * size->height * 4);
    const bool read = JpegRowReader::Read(path, error, [&](int y, const unsigned char* rgba) {
        EXPECT_EQ(y, rows) << "top row first, each once";
        std::memcpy(&pixels[static_cast<size_t>(y) * size->width * 4], rgba,
                    static_cast<size_t>(size->width) * 4);
        ++rows;
    });
    if (!read) pixels.clear();
    return pixels;
}

class JpegRowReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("jpeg-rows-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A picture of noise and gradients, saved by SDL_image as a JPEG of the given quality.
    std::string Saved(const char* name, int w, int h, int quality) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        std::mt19937 noise(3);
        auto* p = static_cast<uint8_t*>(s->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* px = p + y * s->pitch + x * 4;
                px[0] = static_cast<uint8_t>(x * 255 / w);
                px[1] = static_cast<uint8_t>(noise());
                px[2] = static_cast<uint8_t>(y * 255 / h);
                px[3] = 255;
            }
        const std::string path = (folder / name).string();
        EXPECT_EQ(IMG_SaveJPG(s, path.c_str(), quality), 0) << IMG_GetError();
        SDL_FreeSurface(s);
        return path;
    }

    std::filesystem::path folder;
};

// Row by row, a JPEG reads exactly as SDL_image reads it whole: the splash pictures and pictures
// of odd sizes, at both ends of the quality scale.
TEST_F(JpegRowReaderTest, RowsAreWhatTheWholeDecodeGives) {
    std::vector<std::string> files = {std::string(HUEGRID_ASSETS_DIR) + "/supplied/splash0.jpg",
                                      Saved("odd.jpg", 123, 77, 90), Saved("low.jpg", 64, 33, 10)};
    for (const std::string& file : files) {
        int w = 0, h = 0, rows = 0;
        const std::vector<uint8_t> whole = DecodedWhole(file, w, h);
        ASSERT_FALSE(whole.empty()) << file;
        std::string error;
        const std::vector<uint8_t> byRows = ReadByRows(file, error, rows);
        EXPECT_EQ(rows, h) << file << ": " << error;
        EXPECT_TRUE(byRows == whole) << file << " differs from SDL_image's decode";
    }
}

// A file that is no JPEG has no size; one cut short still decodes to its end, as SDL_image's
// decode does (libjpeg fills what is missing), so the splash shows what there is.
TEST_F(JpegRowReaderTest, NoJpegHasNoSizeAndACutFileReadsToItsEnd) {
    const std::string junk = (folder / "junk.jpg").string();
    std::ofstream(junk, std::ios::binary) << "not a picture at all";
    std::string error;
    EXPECT_FALSE(JpegRowReader::ReadSize(junk, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(JpegRowReader::ReadSize((folder / "missing.jpg").string(), error));

    const std::string full = Saved("full.jpg", 80, 60, 80);
    const auto bytes = std::filesystem::file_size(full);
    std::filesystem::resize_file(full, bytes * 2 / 3);
    int rows = 0;
    ReadByRows(full, error, rows);
    EXPECT_EQ(rows, 60) << error;
}

} // namespace
} // namespace engine
