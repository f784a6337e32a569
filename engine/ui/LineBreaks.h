#pragma once

#include <string>
#include <vector>

namespace engine {

// Where a line may end, by Unicode's line-breaking rules (UAX #14, through libunibreak),
// tailored for Chinese and Japanese: small kana and the prolonged sound mark never start a
// line either.
class LineBreaks {
public:
    enum class After : char { None, Allowed, Required };

    // One entry per byte of the UTF-8 text: may a line end after this byte? Only the last byte
    // of a character can say Allowed or Required; a line feed and the text's end say Required.
    static std::vector<After> Of(const std::string& utf8, const std::string& languageTag);
};

} // namespace engine
