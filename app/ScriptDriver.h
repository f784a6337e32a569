#pragma once

#include "engine/core/Math.h"

#include <istream>
#include <string>
#include <vector>

namespace app {

class Program;

// Runs a script of input commands through the same input queue a player's input takes
// (one command a line, '#' starts a comment). A line that cannot be carried out ends the run
// with status 2 and says which line and why.
class ScriptDriver {
public:
    explicit ScriptDriver(Program& program);
    int Run(std::istream& script);

    // Where a point of a script is in window pixels: "@X,Y" (a grid cell) or the path of an
    // object; an empty result means found, else the reason it is not.
    static std::string Locate(const std::string& target, engine::Vector2& pixels);

private:
    // Carries out one line; an empty result means success, else the reason it failed.
    std::string Execute(const std::vector<std::string>& words);
    static std::string ParsePoint(const std::vector<std::string>& words, size_t& at,
                                  engine::Vector2& pixels);
    static std::string CellCentre(int x, int y, engine::Vector2& pixels);
    static std::string ObjectCentre(const std::string& path, engine::Vector2& pixels);
    void Frames(long count);
    void Pointer(int kind, engine::Vector2 pixels, int button);
    // Two fingers on the touch screen around `middle`, `apart` pixels apart, moved in steps
    // until they are `apartAtEnd` apart around `middle` + `moved`, then lifted.
    void TwoFingers(engine::Vector2 middle, float apart, float apartAtEnd, engine::Vector2 moved);
    std::string Gesture(const std::vector<std::string>& words);

    Program& program;
};

} // namespace app
