#include "engine/assets/JpegRowReader.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

// libjpeg's header needs the standard ones before it.
#include <jpeglib.h>

namespace engine {
namespace {

// libjpeg reports an error by calling error_exit, which must not return: it jumps back.
struct Errors {
    jpeg_error_mgr manager;
    std::jmp_buf back;
    std::string message;
};

[[noreturn]] void JumpBack(j_common_ptr info) {
    auto* errors = reinterpret_cast<Errors*>(info->err);
    char text[JMSG_LENGTH_MAX] = {};
    (*info->err->format_message)(info, text);
    errors->message = text;
    std::longjmp(errors->back, 1);
}

void Quietly(j_common_ptr, int) {}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Opens `path` and reads its header; `rows`, when given, then gets every row. Nothing here
// owns what a jump from libjpeg would skip: the caller's buffers and the file outlive it.
bool Decode(std::FILE* file, std::string& error, JpegRowReader::Size& size,
            std::vector<unsigned char>& rgb, std::vector<unsigned char>& rgba,
            const JpegRowReader::RowSink* rows) {
    jpeg_decompress_struct info{};
    Errors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JumpBack;
    errors.manager.emit_message = Quietly; // warnings (a file cut short) decode on, as SDL_image's
    if (setjmp(errors.back) != 0) {
        error = "damaged JPEG: " + errors.message;
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    if (info.num_components == 4) {
        error = "a four-channel JPEG is not read by rows";
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    info.quantize_colors = FALSE;
    jpeg_calc_output_dimensions(&info);
    size = {static_cast<int>(info.output_width), static_cast<int>(info.output_height)};
    if (rows) {
        jpeg_start_decompress(&info);
        rgb.resize(static_cast<size_t>(size.width) * 3);
        rgba.resize(static_cast<size_t>(size.width) * 4);
        while (info.output_scanline < info.output_height) {
            const int y = static_cast<int>(info.output_scanline);
            JSAMPROW row = rgb.data();
            jpeg_read_scanlines(&info, &row, 1);
            for (int x = 0; x < size.width; ++x) {
                const auto i = static_cast<size_t>(x);
                rgba[i * 4] = rgb[i * 3];
                rgba[i * 4 + 1] = rgb[i * 3 + 1];
                rgba[i * 4 + 2] = rgb[i * 3 + 2];
                rgba[i * 4 + 3] = 255;
            }
            (*rows)(y, rgba.data());
        }
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    return true;
}

bool Open(const std::string& path, std::string& error, JpegRowReader::Size& size,
          const JpegRowReader::RowSink* rows) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    std::vector<unsigned char> rgb, rgba;
    return Decode(file.get(), error, size, rgb, rgba, rows);
}

} // namespace

std::optional<JpegRowReader::Size> JpegRowReader::ReadSize(const std::string& path,
                                                           std::string& error) {
    Size size{};
    if (!Open(path, error, size, nullptr)) return std::nullopt;
    return size;
}

bool JpegRowReader::Read(const std::string& path, std::string& error, const RowSink& row) {
    Size size{};
    return Open(path, error, size, &row);
}

} // namespace engine
