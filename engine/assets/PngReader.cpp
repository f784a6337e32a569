#include "engine/assets/PngReader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <png.h>

namespace engine {
namespace {

png_image FreshHeader() {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    // 16-bit pictures without colour-space chunks are taken as sRGB, like 8-bit ones.
    header.flags = PNG_IMAGE_FLAG_16BIT_sRGB;
    return header;
}

// Whether libpng began reading and the header keeps to the limit; frees libpng's state when not.
bool Begun(int begun, png_image& header, int maxSide, std::string& error) {
    if (begun == 0) {
        error = std::string("not a readable PNG: ") + header.message;
        return false;
    }
    if (header.width > static_cast<png_uint_32>(maxSide) ||
        header.height > static_cast<png_uint_32>(maxSide)) {
        error = "a picture of " + std::to_string(header.width) + " x " +
                std::to_string(header.height) + " is larger than " + std::to_string(maxSide) +
                " x " + std::to_string(maxSide);
        png_image_free(&header);
        return false;
    }
    return true;
}

bool WithinFileLimit(const std::string& path, std::string& error) {
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(path, sizeError);
    if (sizeError) {
        error = "cannot open " + path;
        return false;
    }
    if (size > PngReader::maxFileBytes) {
        error = path + " is too large for a picture";
        return false;
    }
    return true;
}

} // namespace

std::optional<PngReader::Image> PngReader::Decode(std::span<const std::uint8_t> file, int maxSide,
                                                  std::string& error, Rows rows) {
    png_image header = FreshHeader();
    if (!Begun(png_image_begin_read_from_memory(&header, file.data(), file.size()), header, maxSide,
               error))
        return std::nullopt;
    header.format = PNG_FORMAT_RGBA;
    Image image;
    image.width = static_cast<int>(header.width);
    image.height = static_cast<int>(header.height);
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    // A negative row stride has libpng write the rows from the bottom up.
    const png_int_32 stride = (rows == Rows::BottomFirst ? -4 : 4) * image.width;
    // Frees what libpng holds, whether it succeeds or not.
    if (png_image_finish_read(&header, nullptr, image.rgba.data(), stride, nullptr) == 0) {
        error = std::string("damaged PNG: ") + header.message;
        return std::nullopt;
    }
    return image;
}

std::optional<PngReader::Image> PngReader::Load(const std::string& path, int maxSide,
                                                std::string& error, Rows rows) {
    if (!WithinFileLimit(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    return Decode(file, maxSide, error, rows);
}

std::optional<PngReader::Size> PngReader::LoadSize(const std::string& path, int maxSide,
                                                   std::string& error) {
    if (!WithinFileLimit(path, error)) return std::nullopt;
    png_image header = FreshHeader();
    // libpng reads the file only up to its first picture data.
    if (!Begun(png_image_begin_read_from_file(&header, path.c_str()), header, maxSide, error))
        return std::nullopt;
    const Size size{static_cast<int>(header.width), static_cast<int>(header.height)};
    png_image_free(&header);
    return size;
}

} // namespace engine
