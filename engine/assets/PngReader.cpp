#include "engine/assets/PngReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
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

// Whether a header's size keeps to the limit; the reason in error when not.
bool WithinSideLimit(png_uint_32 width, png_uint_32 height, int maxSide, std::string& error) {
    if (width <= static_cast<png_uint_32>(maxSide) && height <= static_cast<png_uint_32>(maxSide))
        return true;
    error = "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
            " is larger than " + std::to_string(maxSide) + " x " + std::to_string(maxSide);
    return false;
}

// Whether libpng began reading and the header keeps to the limit; frees libpng's state when not.
bool Begun(int begun, png_image& header, int maxSide, std::string& error) {
    if (begun == 0) {
        error = std::string("not a readable PNG: ") + header.message;
        return false;
    }
    if (!WithinSideLimit(header.width, header.height, maxSide, error)) {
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

std::optional<std::vector<std::uint8_t>> PngReader::ReadFile(const std::string& path,
                                                             std::string& error) {
    if (!WithinFileLimit(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::error_code sizeError;
    std::vector<std::uint8_t> file(std::filesystem::file_size(path, sizeError));
    in.read(reinterpret_cast<char*>(file.data()), static_cast<std::streamsize>(file.size()));
    if (sizeError || !in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    return file;
}

namespace {

// Whether every chunk up to the end marker lies within the file. libpng makes room for a
// chunk's data as its header declares before it reads it, so one damaged length in a file of a
// few bytes would have it ask for up to 2 GB.
bool ChunksFit(std::span<const std::uint8_t> file, std::string& error) {
    constexpr std::size_t signature = 8, header = 8, checksum = 4;
    for (std::size_t at = signature; file.size() >= at + header;) {
        const std::uint8_t* chunk = &file[at];
        const std::size_t length = std::size_t(chunk[0]) << 24 | std::size_t(chunk[1]) << 16 |
                                   std::size_t(chunk[2]) << 8 | chunk[3];
        if (length > file.size() - at - header) {
            error = "damaged PNG: a chunk runs past the end of the file";
            return false;
        }
        if (std::memcmp(chunk + 4, "IEND", 4) == 0) break;
        at += header + length + checksum;
    }
    return true;
}

struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

void ReadFromMemory(png_structp png, png_bytep into, png_size_t count) {
    auto* file = static_cast<MemoryFile*>(png_get_io_ptr(png));
    if (count > file->bytes.size() - file->at) png_error(png, "the file ends too soon");
    std::copy_n(file->bytes.data() + file->at, count, into);
    file->at += count;
}

void RefuseWith(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

void Quietly(png_structp, png_const_charp) {}

// What reading by rows works in, held by the caller of ReadRows.
struct RowBuffers {
    std::vector<png_byte> rgba;
    std::vector<png_byte> indices;      // a palette picture's row, a byte a pixel
    std::array<png_byte, 256 * 4> look; // its palette as RGBA
};

// A palette picture's colours with their alpha; entries the palette lacks are black, as libpng
// expands them.
void LookOfPalette(png_structp png, png_infop info, std::array<png_byte, 256 * 4>& look) {
    png_colorp palette = nullptr;
    int colours = 0;
    png_bytep alpha = nullptr;
    int alphas = 0;
    png_get_PLTE(png, info, &palette, &colours);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_get_tRNS(png, info, &alpha, &alphas, nullptr);
    for (int i = 0; i < 256; ++i) {
        png_byte* entry = &look[static_cast<std::size_t>(i) * 4];
        entry[0] = i < colours ? palette[i].red : 0;
        entry[1] = i < colours ? palette[i].green : 0;
        entry[2] = i < colours ? palette[i].blue : 0;
        entry[3] = i < alphas ? alpha[i] : 255;
    }
}

// Every row of a picture whose header libpng has read, to `sink`; false, with the reason, when
// rows cannot give it as the whole read does. A palette picture's rows come as indices and are
// looked up here: libpng expands them a channel at a time, which made decoding a palette
// background the largest cost of the first frame.
bool ReadEveryRow(png_structp png, png_infop info, RowBuffers& buffers,
                  const PngReader::RowSink& sink, std::string& error) {
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int depth = png_get_bit_depth(png, info);
    const int type = png_get_color_type(png, info);
    double gamma = 0;
    const bool otherGamma = png_get_gAMA(png, info, &gamma) != 0 &&
                            std::abs(gamma - 1 / 2.2) > 0.01; // what sRGB stands for
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || depth > 8 || otherGamma) {
        error = "not read by rows";
        return false;
    }
    const bool palette = type == PNG_COLOR_TYPE_PALETTE;
    const bool tRNS = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (palette && depth < 8) png_set_packing(png);
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (!palette && tRNS) png_set_tRNS_to_alpha(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!palette && !(type & PNG_COLOR_MASK_ALPHA) && !tRNS)
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * (palette ? 1 : 4)) {
        error = "not read by rows";
        return false;
    }
    if (palette) LookOfPalette(png, info, buffers.look);
    buffers.indices.resize(palette ? width : 0);
    buffers.rgba.resize(static_cast<std::size_t>(width) * 4);
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, palette ? buffers.indices.data() : buffers.rgba.data(), nullptr);
        for (std::size_t x = 0; x < buffers.indices.size(); ++x)
            std::memcpy(&buffers.rgba[x * 4], &buffers.look[buffers.indices[x] * 4u], 4);
        sink(static_cast<int>(y), buffers.rgba.data());
    }
    return true;
}

// libpng's low-level reading, which gives rows one by one. It leaves by a long jump on an
// error, so nothing here owns what a jump would skip: the caller holds the buffers.
bool ReadRows(MemoryFile& file, int maxSide, std::string& error, RowBuffers& buffers,
              const PngReader::RowSink& sink) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, RefuseWith, Quietly);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "no memory for a PNG reader";
        return false;
    }
    bool ok = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &file, ReadFromMemory);
        png_read_info(png, info);
        ok = WithinSideLimit(png_get_image_width(png, info), png_get_image_height(png, info),
                             maxSide, error) &&
             ReadEveryRow(png, info, buffers, sink, error);
    } else {
        error = "damaged PNG: " + error;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return ok;
}

} // namespace

bool PngReader::DecodeRows(std::span<const std::uint8_t> file, int maxSide, std::string& error,
                           const RowSink& row) {
    if (!ChunksFit(file, error)) return false;
    MemoryFile memory{file};
    RowBuffers buffers;
    return ReadRows(memory, maxSide, error, buffers, row);
}

bool PngReader::LoadRows(const std::string& path, int maxSide, std::string& error,
                         const RowSink& row) {
    const auto file = ReadFile(path, error);
    return file && DecodeRows(*file, maxSide, error, row);
}

std::optional<PngReader::Image> PngReader::Decode(std::span<const std::uint8_t> file, int maxSide,
                                                  std::string& error, Rows rows) {
    if (!ChunksFit(file, error)) return std::nullopt;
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
    const auto file = ReadFile(path, error);
    if (!file) return std::nullopt;
    return Decode(*file, maxSide, error, rows);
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
