#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// JPEG pictures read a row at a time with libjpeg, decoded as SDL_image decodes them whole (to
// 24-bit RGB with libjpeg's defaults), so that a large one (a splash picture) is never held
// decoded beside the copy made from it.
class JpegRowReader {
public:
    struct Size {
        int width, height;
    };
    // The size in the file's header; nothing, with the reason in error, for a file that is not
    // a JPEG read by rows (a four-channel one is not).
    static std::optional<Size> ReadSize(const std::string& path, std::string& error);
    // Every row, top first, as RGBA, to `row`; false, with the reason in error, when the file
    // cannot be read to its end.
    using RowSink = std::function<void(int y, const unsigned char* rgba)>;
    static bool Read(const std::string& path, std::string& error, const RowSink& row);
};

} // namespace engine
