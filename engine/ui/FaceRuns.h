#pragma once

#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A stretch of text drawn with one face.
struct FaceRun {
    TTF_Font* face;
    std::string text;
};

// The text cut where the face that draws it changes: each character comes from the first
// preferred face that has it (Fonts::FaceFor), and a combining mark stays with the character
// before it when that face has the mark too.
std::vector<FaceRun> SplitByFace(const std::string& text, bool bold);

} // namespace engine
