// Presses at random on every screen of the game: taps, drags, right-button strokes, the mouse
// wheel, two-finger pinches and pans, typed text and an input method's composition, the
// Escape key, waits and the buttons that are on screen, all through the scripted driver as a
// player's input would come. After every event the state dump is checked against what must
// always hold, and a screen left paused with nothing to press is caught. Every screen the
// program registers is visited, in both variants and three window shapes, each with a new
// profile and with one that has finished the tutorial; a new screen is covered without a change
// here. A script line the driver refuses is counted: the monkey only sends lines it can carry.

#include "app/ScriptDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "scenario/ScenarioFixture.h"
#include "scenario/ShopsWindowRun.h"
#include "soak/SoakArgs.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

struct Start {
    std::string screen;
    bool newProfile;
    std::string variant;
    int width, height;
};

// The window shapes: a phone held upright, a desktop's wide screen, a tablet's 4:3.
constexpr std::pair<int, int> shapes[] = {{720, 1280}, {1366, 768}, {768, 1024}};

// A pause may last this long with nothing to press: the splash's two pictures of three
// seconds, and a window's fade.
constexpr double pauseWithoutButtons = 7;

enum Kind { Tap, RightTap, Stroke, Escape, Frame, Wait, Click, Wheel, Pinch, Pan, Type, Compose };
constexpr const char* kindNames[] = {"taps",    "right taps", "strokes",     "escapes",
                                     "frames",  "waits",      "clicks",      "wheel turns",
                                     "pinches", "pans",       "typed texts", "compositions"};
constexpr size_t kinds = std::size(kindNames);

// The buttons a player could press now: shown, and reachable by their path.
std::vector<std::string> ButtonPaths() {
    std::vector<std::string> paths;
    // Both trees are searched because a button under the persistent root is not found from the
    // scene's root.
    for (engine::GameObject* root : {&engine::Scene::Root(), &engine::Scene::PersistentRoot()}) {
        std::vector<engine::Button*> buttons;
        root->GetComponentsInChildren(buttons);
        for (const engine::Button* button : buttons) {
            const std::string path = button->gameObject->Path();
            // A click names its target by path alone. Where two objects share a path, Find returns
            // one of them, so a button that its own path does not lead back to is left out.
            if (button->gameObject->ActiveInHierarchy() && root->Find(path) == button->gameObject)
                paths.push_back(path);
        }
    }
    return paths;
}

// Texts a player might type or compose: letters of several scripts, spaces, a long name.
const std::vector<std::string> texts = {
    "a", "Zoë", "名前", "Ünïcödé 1", "  ", "プレイヤー", std::string(40, 'm'), "李", "é"};

struct Event {
    Kind kind;
    std::string lines;
};

// One random event as script lines.
Event RandomEvent(std::mt19937_64& random, int width, int height) {
    auto pick = [&](int least, int most) {
        return std::uniform_int_distribution<int>(least, most)(random);
    };
    auto point = [&] {
        return std::to_string(pick(0, width - 1)) + " " + std::to_string(pick(0, height - 1));
    };
    auto text = [&] { return texts[static_cast<size_t>(pick(0, int(texts.size()) - 1))]; };
    switch (pick(0, 15)) {
    case 0:
    case 1:
        return {Tap, "tap " + point() + "\n"};
    case 2:
        return {RightTap, "tap " + point() + " right\n"};
    case 3: {
        const int button = pick(0, 5);
        const char* which = button == 0 ? " right" : button == 1 ? " middle" : "";
        std::string lines = "down " + point() + which + "\n";
        for (int i = pick(1, 6); i > 0; --i)
            lines += "move " + point() + "\n";
        return {Stroke, lines + "up " + point() + "\n"};
    }
    case 4:
        return pick(0, 5) == 0 ? Event{Escape, "key escape\n"} : Event{Frame, "frames 1\n"};
    case 5:
        return {Wait, "wait " + std::to_string(pick(0, 150) / 100.0) + "\n"};
    case 6: {
        const int notches = pick(1, 3) * (pick(0, 1) ? 1 : -1);
        return {Wheel, "wheel " + point() + " " + std::to_string(notches) + "\n"};
    }
    case 7:
        return {Pinch, "pinch " + point() + " " + std::to_string(pick(40, 250) / 100.0) + "\n"};
    case 8:
        return {Pan, "pan " + point() + " " + std::to_string(pick(-300, 300)) + " " +
                         std::to_string(pick(-300, 300)) + "\n"};
    case 9:
        return {Type, "type " + text() + "\n"};
    case 10:
        return {Compose, "compose " + text() + "\n"};
    default: {
        const std::vector<std::string> buttons = ButtonPaths();
        if (buttons.empty()) return {Frame, "frames 1\n"};
        return {Click,
                "click " +
                    buttons[static_cast<size_t>(pick(0, static_cast<int>(buttons.size()) - 1))] +
                    "\n"};
    }
    }
}

// The windows shown, by the names of their objects: those of the windows' table, and the
// profile and name windows of the main menu, which the dump keeps apart.
std::vector<std::string> ShownWindows(const json& dump) {
    std::vector<std::string> shown;
    for (const auto& [name, window] : dump["windows"].items())
        if (window.is_object() && window.value("shown", false)) shown.push_back(name);
    for (const auto& [key, name] : {std::pair{"profiles", "Profiles"}, {"newGame", "NewGame"}})
        if (dump.contains(key) && dump[key].is_object() && dump[key].value("shown", false))
            shown.emplace_back(name);
    return shown;
}

// Whether the game is paused with no button in a shown window to press: nothing a player
// does can go on.
bool PausedWithoutButtons(const json& dump) {
    if (!dump["player"].is_object() || !dump["player"]["pause"].get<bool>()) return false;
    const std::vector<std::string> buttons = ButtonPaths();
    for (const std::string& window : ShownWindows(dump))
        for (const std::string& path : buttons)
            if (path.find(window + "/") != std::string::npos) return false;
    return true;
}

// What must hold in every state the game can reach; the list of what does not.
std::vector<std::string> Broken(json dump) { // a copy: parts a screen lacks read as null
    std::vector<std::string> broken;
    // Failures are gathered rather than ending the check at the first, so one dump can yield
    // several entries.
    auto check = [&](bool holds, const std::string& what) {
        if (!holds) broken.push_back(what);
    };
    json& p = dump["player"];
    if (!p.is_object()) return {"no player record"};
    for (const char* count : {"gold", "hints", "undos", "mistakes", "leveltime"})
        check(p[count].get<long>() >= 0, std::string(count) + " is negative");
    check(p["depletedLifes"] >= 0 && p["depletedLifes"] <= 3, "lives used outside 0..3");
    long score = 0;
    std::set<std::string> ids;
    if (p["levels"].is_array())
        for (const json& record : p["levels"]) {
            // A record may hold -1, which must not lower the sum: records of 3, -1 and 2 give a
            // score of 5.
            score += std::max(0, record["count"].get<int>());
            check(record["count"] >= -1 && record["count"] <= 3, "a level record's stars");
            check(ids.insert(record["id"].get<std::string>()).second, "two records of a level");
        }
    check(p["score"] == score, "the score is not the sum of the stars");
    check(engine::Scene::HasScreen(dump["screen"].get<std::string>()), "an unknown screen");

    json& board = dump["board"];
    // The order of the conditions matters: a screen without a board gives null here, and get would
    // throw on it. A board still loading, or without a width, is not examined.
    if (board.is_object() && !board["loading"].get<bool>() && board["w"].get<int>() > 0) {
        const int colors = static_cast<int>(board["colors"].size());
        // -1 stands for no colour selected. With four colours the values -1 to 3 pass.
        check(board["activeColor"] >= -1 && board["activeColor"] < colors,
              "the active colour is not one of the level's");
        std::set<int> done;
        // An id goes into the set only after its range is checked, and insert reports false for
        // one already there. With three colours, the list 0, 2, 2 gives one failure, at the second
        // 2.
        for (const json& id : board["completeColors"])
            check(id >= 0 && id < colors && done.insert(id.get<int>()).second,
                  "a completed colour that is not the level's, or twice");
        check(board["pages"].size() == static_cast<size_t>(colors), "a page per colour");
        for (const json& page : board["pages"])
            for (const json& row : page["cells"])
                for (const json& state : row)
                    check(state >= -2 && state <= 3, "a cell state the board does not know");
        check(board["mistakes"] >= 0, "the board's mistakes are negative");
    }
    return broken;
}

struct Figures {
    long events = 0;
    long breaks = 0;
    long refusedLines = 0;
    long stuck = 0;
    long runs = 0;
    std::array<long, kinds> byKind{};
};

} // namespace

int main(int argc, char** argv) {
    const SoakArgs args = SoakArgs::Parse(argc, argv, "--events", 2000);
    std::mt19937_64 random(args.seed);

    std::vector<Start> starts;
    std::vector<std::string> screens;
    {
        WindowRun probe(WindowRun::Setup{}); // registers the screens
        screens = engine::Scene::ScreenNames();
    }
    for (const std::string& screen : screens)
        for (const std::string variant : {"phone", "desktop"})
            for (const auto& [width, height] : shapes)
                for (const bool newProfile : {true, false})
                    starts.push_back({screen, newProfile, variant, width, height});
    Figures figures;
    // Rounded up: the run sends at least the events asked for.
    const long startCount = static_cast<long>(starts.size());
    const long perStart = std::max<long>(1, (args.count + startCount - 1) / startCount);
    for (const Start& start : starts) {
        const std::string where = start.screen + " (" + start.variant + ", " +
                                  std::to_string(start.width) + "x" + std::to_string(start.height) +
                                  ")";
        long done = 0;
        while (done < perStart) {
            ScenarioOptions options;
            options.screen = start.screen;
            options.seed = static_cast<long long>(random() >> 1);
            options.width = start.width;
            options.height = start.height;
            options.variant = start.variant;
            if (!start.newProfile) {
                options.profile = FinishedTutorialProfile(1, 1);
                options.profile->settings->push_back("scrolllist");
            }
            WindowRun run = WindowRun::Of(options);
            ++figures.runs;
            for (; done < perStart && !engine::Platform::QuitRequested(); ++done) {
                const Event event = RandomEvent(random, start.width, start.height);
                ++figures.events;
                ++figures.byKind[event.kind];
                auto report = [&](const std::string& what) {
                    std::fprintf(stderr, "%s, event %ld (%s): %s\n", where.c_str(), figures.events,
                                 event.lines.c_str(), what.c_str());
                };
                if (run.Script(event.lines) != 0) {
                    ++figures.refusedLines;
                    report("the driver refused the line");
                }
                json dump = run.Dump();
                if (PausedWithoutButtons(dump)) {
                    run.Script("wait " + std::to_string(pauseWithoutButtons) + "\n");
                    dump = run.Dump();
                    if (PausedWithoutButtons(dump)) {
                        ++figures.stuck;
                        std::string shown;
                        for (const std::string& window : ShownWindows(dump))
                            shown += " " + window;
                        report("paused with nothing to press; windows shown:" +
                               (shown.empty() ? std::string(" none") : shown));
                    }
                }
                const std::vector<std::string> broken = Broken(dump);
                figures.breaks += static_cast<long>(broken.size());
                for (const std::string& what : broken)
                    report(what);
            }
        }
    }
    std::printf("screens %zu in 2 variants and %zu window shapes, runs %ld, events %ld, "
                "invariant breaks %ld, refused script lines %ld\n",
                screens.size(), std::size(shapes), figures.runs, figures.events, figures.breaks,
                figures.refusedLines);
    std::string kindsLine = "events by kind:";
    for (size_t k = 0; k < kinds; ++k)
        kindsLine +=
            std::string(k ? ", " : " ") + kindNames[k] + " " + std::to_string(figures.byKind[k]);
    std::printf("%s\n", kindsLine.c_str());
    std::printf("stuck screens (paused with nothing to press past %.0f s) %ld\n",
                pauseWithoutButtons, figures.stuck);
    return figures.breaks == 0 && figures.stuck == 0 && figures.refusedLines == 0 ? 0 : 1;
}
