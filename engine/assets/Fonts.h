#pragma once

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The two faces every text uses (regular and bold), opened once per pixel size.
class Fonts {
public:
    static void SetFiles(const std::string& regularPath, const std::string& boldPath);
    static TTF_Font* Get(bool bold, int pixelSize); // null when the font cannot be opened
    static void CloseAll();
};

} // namespace engine
