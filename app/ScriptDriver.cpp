#include "app/ScriptDriver.h"

#include "app/Program.h"
#include "app/ProgramOptions.h"
#include "app/StateDump.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/TouchGestures.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Utf8.h"
#include "game/board/Pavlon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <sstream>

namespace app {

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    // Everything from the first # on is dropped. Without one, find gives npos and substr keeps the
    // whole line.
    std::istringstream in(line.substr(0, line.find('#')));
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

bool ToNumber(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // Refuses trailing characters, an empty text, and the words nan and inf, which strtod itself
    // would accept.
    return end && *end == '\0' && !text.empty() && std::isfinite(value);
}

bool ToInt(const std::string& text, int& value) {
    double d = 0;
    // The text is read as a decimal first, so 3.0 and 1e2 pass as 3 and 100. The limit of a
    // million keeps the cast within the range of int.
    if (!ToNumber(text, d) || d != std::floor(d) || std::fabs(d) > 1e6) return false;
    value = static_cast<int>(d);
    return true;
}

// The rest of a line as typed text: everything after the command word and one blank.
std::string RestOf(const std::string& line, const std::string& command) {
    // The command is the first word, so the first match is the word itself and blanks before it
    // are skipped. Working on the raw line keeps what Words would lose: "type  a#b" types a blank
    // and then a#b.
    const size_t at = line.find(command);
    std::string rest = line.substr(at + command.size());
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    return rest;
}

// The nearest object of that name below `from`, breadth first; null when there is none.
engine::GameObject* NearestNamed(engine::GameObject& from, std::string_view name) {
    // The start object itself is not compared, just what lies below it, so the path A/A needs two
    // objects of that name, one under the other.
    std::deque<engine::GameObject*> waiting{&from};
    while (!waiting.empty()) {
        engine::GameObject* object = waiting.front();
        waiting.pop_front();
        for (const auto& child : object->Children()) {
            // Skipping a destroyed object also keeps everything below it out of the search.
            if (child->IsDestroyed()) continue;
            if (child->name == name) return child.get();
            waiting.push_back(child.get());
        }
    }
    return nullptr;
}

// Names from the screen root separated by '/'; a name may skip the objects that only arrange
// things between (a list below its view: "Menu/levelsList/3").
engine::GameObject* FindByPath(engine::GameObject& root, std::string_view path) {
    engine::GameObject* object = &root;
    // An empty path gives the root. Find is asked first for each part, and the wider search runs
    // when it gives nothing. There is no going back: once a part has matched, a later part that
    // fails below it ends in null, even if another object of the earlier name would have led on.
    while (object && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        engine::GameObject* child = object->Find(part);
        object = child ? child : NearestNamed(*object, part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return object;
}

constexpr int kMiddleButton = 2;
constexpr float kFingersApart = 120; // pixels between two fingers as they land
constexpr int kGestureSteps = 6;

// The button a pointer command names after its point: right, middle or none (the primary).
int ButtonNamed(const std::vector<std::string>& words, size_t at) {
    // No word at this place means the primary button, 0; a word that names no button gives -1, so
    // callers can tell the two apart.
    if (at >= words.size()) return 0;
    return words[at] == "right" ? 1 : words[at] == "middle" ? kMiddleButton : -1;
}

game::Pavlon* FindBoard() {
    return engine::Scene::Root().GetComponentInChildren<game::Pavlon>(true);
}

} // namespace

ScriptDriver::ScriptDriver(Program& p) : program(p) {}

void ScriptDriver::Frames(long count) {
    for (long i = 0; i < count; ++i)
        program.RunFrame();
}

// One frame follows each event, so a press and its release reach the game in different frames. The
// kind is a RawKind passed as an int.
void ScriptDriver::Pointer(int kind, engine::Vector2 pixels, int button) {
    engine::Input::QueuePointer(static_cast<engine::Input::RawKind>(kind), pixels, button);
    Frames(1);
}

// As on a phone: the first finger is also the mouse, and each finger event takes one frame.
void ScriptDriver::TwoFingers(engine::Vector2 middle, float apart, float apartAtEnd,
                              engine::Vector2 moved) {
    using Kind = engine::Input::RawKind;
    engine::TouchGestures& touch = program.GetWindow().Touch();
    constexpr int64_t first = 1, second = 2;
    // Puts a finger left (side -1) or right (side 1) of the middle by half the spread: 120 apart
    // means 60 pixels to either side.
    auto place = [&](float spread, engine::Vector2 at, float side) {
        return at + engine::Vector2{side * spread / 2, 0};
    };
    engine::Input::QueuePointer(Kind::Down, place(apart, middle, -1));
    touch.FingerDown(first, place(apart, middle, -1));
    Frames(1);
    touch.FingerDown(second, place(apart, middle, 1));
    Frames(1);
    engine::Vector2 mouse = place(apart, middle, -1);
    // Spread and middle change in equal steps, and f is exactly 1 in the last one, so the gesture
    // ends on its target. A pinch by 2 takes the spread from 120 through 140 up to 240; a pan
    // keeps it at 120 and shifts the middle alone.
    for (int i = 1; i <= kGestureSteps; ++i) {
        const float f = static_cast<float>(i) / kGestureSteps;
        const float spread = apart + (apartAtEnd - apart) * f;
        const engine::Vector2 at = middle + moved * f;
        mouse = place(spread, at, -1);
        engine::Input::QueuePointer(Kind::Move, mouse);
        touch.FingerMove(first, mouse);
        touch.FingerMove(second, place(spread, at, 1));
        Frames(1);
    }
    // The second finger lifts first. The pointer is then released where the last move left it, so
    // that the release adds no movement.
    touch.FingerUp(second);
    Frames(1);
    engine::Input::QueuePointer(Kind::Up, mouse);
    touch.FingerUp(first);
    Frames(1);
}

// pinch POINT FACTOR: two fingers spread (or close) by the factor around the point;
// pan POINT DX DY: two fingers moved together by DX, DY pixels.
std::string ScriptDriver::Gesture(const std::vector<std::string>& w) {
    size_t at = 1;
    engine::Vector2 middle;
    // ParsePoint moves at past the point, by one word for @X,Y and by two for X Y, so the words
    // after it are found in both forms.
    if (auto error = ParsePoint(w, at, middle); !error.empty()) return error;
    if (w[0] == "pinch") {
        double factor = 0;
        // Exactly one word must follow the point: in "pinch @3,4 2" at is 2 and there are 3 words.
        if (at + 1 != w.size() || !ToNumber(w[at], factor) || factor <= 0 || factor > 100)
            return "pinch wants a point and a factor above 0";
        TwoFingers(middle, kFingersApart, kFingersApart * static_cast<float>(factor), {0, 0});
        return {};
    }
    double dx = 0, dy = 0;
    if (at + 2 != w.size() || !ToNumber(w[at], dx) || !ToNumber(w[at + 1], dy))
        return "pan wants a point and a movement DX DY in pixels";
    TwoFingers(middle, kFingersApart, kFingersApart,
               {static_cast<float>(dx), static_cast<float>(dy)});
    return {};
}

std::string ScriptDriver::CellCentre(int x, int y, engine::Vector2& pixels) {
    const game::Pavlon* board = FindBoard();
    if (!board || board->puzzle.w == 0) return "no board on the screen";
    if (x < 0 || y < 0 || x >= board->puzzle.w || y >= board->puzzle.h)
        return "cell outside the grid";
    float left, bottom, width, height;
    board->FieldScreenRect(left, bottom, width, height);
    const float size = width / static_cast<float>(board->puzzle.w);
    const float screenHeight = static_cast<float>(engine::Renderer::Current()->PixelHeight());
    pixels = {left + (x + 0.5f) * size, screenHeight - (bottom + (y + 0.5f) * size)};
    return {};
}

std::string ScriptDriver::ObjectCentre(const std::string& path, engine::Vector2& pixels) {
    engine::GameObject* object = FindByPath(engine::Scene::Root(), path);
    // The persistent root is searched just when the screen's own root has no match, so the
    // screen's object wins if both have one.
    if (!object) object = FindByPath(engine::Scene::PersistentRoot(), path);
    if (!object) return "no object at " + path;
    // A hidden object is an error, since a press at its place would reach something else or
    // nothing.
    if (!object->ActiveInHierarchy()) return path + " is hidden";
    const engine::Vector2 size = object->Size();
    const engine::Vector2 pivot = object->rect ? object->rect->pivot : engine::Vector2{0.5f, 0.5f};
    // Local coordinates start at the pivot, so the centre is an offset from it: a size of 100 by
    // 40 gives 50,20 with pivot 0,0 and 0,0 with pivot 0.5,0.5.
    const engine::Vector2 centre{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
    pixels = engine::Renderer::Current()->UnitsToPixels(object->LocalToRoot().Apply(centre));
    return {};
}

std::string ScriptDriver::ParsePoint(const std::vector<std::string>& words, size_t& at,
                                     engine::Vector2& pixels) {
    // A lone @ does not count as a cell; it falls through to the pixel form, which refuses it as
    // no number.
    if (at < words.size() && words[at].size() > 1 && words[at][0] == '@') {
        int x = 0, y = 0;
        const std::string cellText = words[at].substr(1);
        // Splits at the first comma. In @3,4,5 the text for y is 4,5, which ToInt refuses.
        const size_t comma = cellText.find(',');
        if (comma == std::string::npos || !ToInt(cellText.substr(0, comma), x) ||
            !ToInt(cellText.substr(comma + 1), y))
            return "a cell point is @X,Y";
        ++at;
        return CellCentre(x, y, pixels);
    }
    double x = 0, y = 0;
    if (at + 1 >= words.size() || !ToNumber(words[at], x) || !ToNumber(words[at + 1], y))
        return "a point is X Y in pixels or @X,Y";
    at += 2;
    pixels = {static_cast<float>(x), static_cast<float>(y)};
    return {};
}

std::string ScriptDriver::Locate(const std::string& target, engine::Vector2& pixels) {
    // A cell goes to ParsePoint as a list of one word. Anything else is an object path, so plain
    // pixels are not taken here.
    if (!target.empty() && target[0] == '@') {
        size_t at = 0;
        return ParsePoint({target}, at, pixels);
    }
    return ObjectCentre(target, pixels);
}

std::string ScriptDriver::Execute(const std::vector<std::string>& w) {
    using Kind = engine::Input::RawKind;
    const std::string& command = w[0];
    // True when nothing is left at that place, or just the word right or middle; any other word,
    // or a second one, makes it false.
    auto noExtra = [&](size_t at) {
        return at == w.size() || (at + 1 == w.size() && ButtonNamed(w, at) > 0);
    };
    auto buttonAt = [&](size_t at) { return std::max(0, ButtonNamed(w, at)); };

    if (command == "wait" || command == "frames") {
        double amount = 0;
        if (w.size() != 2 || !ToNumber(w[1], amount) || amount < 0)
            return command + " wants one number";
        // A wait is rounded up to whole frames: at 60 a second, wait 0.51 is 30.6 and so 31
        // frames. The tiny amount taken off keeps rounding error from adding a frame when the
        // division comes out a hair above a whole number.
        const double frames =
            command == "wait" ? std::ceil(amount / program.FrameTime() - 1e-9) : amount;
        // Just the frames command can fail here, as ceil has made a wait whole already.
        if (frames != std::floor(frames)) return "frames wants a whole number";
        // Compared as a double before the cast, because converting a value too large for long is
        // undefined.
        if (frames > maxFrames)
            return command + " asks for more than " + std::to_string(maxFrames) + " frames";
        Frames(static_cast<long>(frames));
        return {};
    }
    if (command == "down" || command == "move" || command == "up" || command == "tap") {
        size_t at = 1;
        engine::Vector2 pixels;
        if (auto error = ParsePoint(w, at, pixels); !error.empty()) return error;
        if (!noExtra(at)) return "unexpected words after the point";
        const int button = buttonAt(at);
        // A tap passes through both this branch and the one for up: press, one frame, release, one
        // frame, all at the same point.
        if (command == "down" || command == "tap")
            Pointer(static_cast<int>(Kind::Down), pixels, button);
        if (command == "move") Pointer(static_cast<int>(Kind::Move), pixels, button);
        if (command == "up" || command == "tap")
            Pointer(static_cast<int>(Kind::Up), pixels, button);
        return {};
    }
    if (command == "wheel") {
        size_t at = 1;
        engine::Vector2 pixels;
        if (auto error = ParsePoint(w, at, pixels); !error.empty()) return error;
        double notches = 0;
        if (at + 1 != w.size() || !ToNumber(w[at], notches) || std::fabs(notches) > 1000)
            return "wheel wants a point and a number of notches";
        engine::Input::QueueWheel(pixels, static_cast<float>(notches));
        Frames(1);
        return {};
    }
    if (command == "click") {
        if (w.size() != 2) return "click wants one object path";
        engine::Vector2 pixels;
        if (auto error = ObjectCentre(w[1], pixels); !error.empty()) return error;
        // Press and release share one place, even if the press makes the object move.
        Pointer(static_cast<int>(Kind::Down), pixels, 0);
        Pointer(static_cast<int>(Kind::Up), pixels, 0);
        return {};
    }
    if (command == "cell") {
        int x = 0, y = 0;
        if (w.size() != 3 || !ToInt(w[1], x) || !ToInt(w[2], y)) return "cell wants X Y";
        engine::Vector2 pixels;
        if (auto error = CellCentre(x, y, pixels); !error.empty()) return error;
        Pointer(static_cast<int>(Kind::Down), pixels, 0);
        Pointer(static_cast<int>(Kind::Up), pixels, 0);
        return {};
    }
    if (command == "drag") {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (w.size() < 5 || !ToInt(w[1], x1) || !ToInt(w[2], y1) || !ToInt(w[3], x2) ||
            !ToInt(w[4], y2) || !noExtra(5))
            return "drag wants X1 Y1 X2 Y2 [right|middle]";
        const int button = buttonAt(5);
        engine::Vector2 pixels;
        if (auto error = CellCentre(x1, y1, pixels); !error.empty()) return error;
        // Both ends are tested before the press, so a drag refused for a bad cell leaves no button
        // held down. The cells between lie inside the grid when both ends do.
        if (auto error = CellCentre(x2, y2, pixels); !error.empty()) return error;
        // The check of the far end has overwritten pixels, so the start is worked out again.
        CellCentre(x1, y1, pixels);
        Pointer(static_cast<int>(Kind::Down), pixels, button);
        // One move for each step along the longer axis, so the pointer passes no column or row
        // there unvisited; the other axis is rounded. From 1,1 to 5,3 the 4 moves go to 2,2, 3,2,
        // 4,3 and 5,3. Equal ends give 0 steps: the loop, and with it the division by steps, is
        // skipped.
        const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
        for (int i = 1; i <= steps; ++i) {
            const int x =
                x1 + static_cast<int>(std::lround((x2 - x1) * static_cast<double>(i) / steps));
            const int y =
                y1 + static_cast<int>(std::lround((y2 - y1) * static_cast<double>(i) / steps));
            CellCentre(x, y, pixels);
            Pointer(static_cast<int>(Kind::Move), pixels, button);
        }
        Pointer(static_cast<int>(Kind::Up), pixels, button);
        return {};
    }
    if (command == "pinch" || command == "pan") return Gesture(w);
    if (command == "key") {
        if (w.size() == 2 && w[1] == "escape") {
            engine::Input::QueueEscape();
        } else if (w.size() == 3 && w[1] == "space" && (w[2] == "down" || w[2] == "up")) {
            engine::Input::QueueKey("space", w[2] == "down");
        } else {
            return "key wants escape, or space down or space up";
        }
        Frames(1);
        return {};
    }
    // Neither this nor dump runs a frame, so both record the state that the last line before them
    // left.
    if (command == "screenshot") {
        if (w.size() != 2) return "screenshot wants a file";
        return program.Screenshot(w[1]) ? std::string{} : "screenshot not written";
    }
    if (command == "dump") {
        if (w.size() != 2) return "dump wants a file";
        return StateDump::Write(w[1]) ? std::string{} : "dump not written";
    }
    return "unknown command " + command;
}

int ScriptDriver::Run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        const std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        std::string error;
        if (words[0] == "type") {
            engine::Input::QueueText(RestOf(line, "type"));
            Frames(1);
        } else if (words[0] == "drop") {
            // A file dragged onto the window, its path the rest of the line.
            const std::string path = RestOf(line, "drop");
            if (path.empty()) {
                error = "drop wants a file";
            } else {
                engine::Input::QueueFileDrop(path, std::filesystem::path(path).filename().string());
                Frames(1);
            }
        } else if (words[0] == "compose") {
            // An input method's composition so far, its cursor at the end.
            const std::string composing = RestOf(line, "compose");
            engine::Input::QueueComposition(composing,
                                            static_cast<int>(engine::Utf8::Count(composing)));
            Frames(1);
        } else {
            error = Execute(words);
        }
        if (!error.empty()) {
            std::fprintf(stderr, "script line %d: %s: %s\n", number, line.c_str(), error.c_str());
            return 2;
        }
    }
    return 0;
}

} // namespace app
