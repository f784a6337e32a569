// Presses at random on every screen of the game: taps, drags, right-button strokes, the Escape
// key, waits and the buttons that are on screen, all through the scripted driver as a player's
// input would come. After every event the state dump is checked against what must always hold.
// Every screen the program registers is visited, each with a new profile and with one that
// has finished the tutorial; a new screen is covered without a change here.

#include "app/ScriptDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "scenario/ScenarioFixture.h"
#include "scenario/ShopsWindowRun.h"
#include "soak/SoakArgs.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// One screen together with the kind of profile it begins with. The list in main holds two of these
// per screen, which is why the closing report halves its size to get the number of screens.
struct Start {
    std::string screen;
    bool newProfile;
};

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

// One random event as script lines.
std::string Event(std::mt19937_64& random, int width, int height) {
    auto pick = [&](int least, int most) {
        return std::uniform_int_distribution<int>(least, most)(random);
    };
    auto point = [&] {
        return std::to_string(pick(0, width - 1)) + " " + std::to_string(pick(0, height - 1));
    };
    // Ten equally likely values. 6 to 9 fall to the default, so four events in ten press a button
    // that is on screen, while blind taps, left or right, take three in ten.
    switch (pick(0, 9)) {
    case 0:
    case 1:
        return "tap " + point() + "\n";
    case 2:
        return "tap " + point() + " right\n";
    case 3: {
        const bool right = pick(0, 3) == 0;
        std::string lines = "down " + point() + (right ? " right" : "") + "\n";
        // The number of moves is drawn once, from 1 to 6, when the loop starts. Every move and the
        // release get a point of their own, so the stroke jumps about the window.
        for (int i = pick(1, 6); i > 0; --i)
            lines += "move " + point() + "\n";
        return lines + "up " + point() + "\n";
    }
    case 4:
        // Escape comes in one of six of these draws, about one event in sixty; the others just let
        // a frame pass.
        return pick(0, 5) == 0 ? "key escape\n" : "frames 1\n";
    case 5:
        // Hundredths of a second up to 1.5: a draw of 75 waits 0.75.
        return "wait " + std::to_string(pick(0, 150) / 100.0) + "\n";
    default: {
        const std::vector<std::string> buttons = ButtonPaths();
        // With an empty list the pick below would be asked for the range 0 to -1, which the
        // distribution does not allow.
        if (buttons.empty()) return "frames 1\n";
        return "click " +
               buttons[static_cast<size_t>(pick(0, static_cast<int>(buttons.size()) - 1))] + "\n";
    }
    }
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

// Totals over all starts. A break is one failed condition, so a single event can add several,
// whereas a refused script adds one however many lines it has.
struct Figures {
    long events = 0;
    long breaks = 0;
    long refusedLines = 0;
    long runs = 0;
};

} // namespace

int main(int argc, char** argv) {
    const SoakArgs args = SoakArgs::Parse(argc, argv, "--events", 2000);
    std::mt19937_64 random(args.seed);
    const int width = 720, height = 1280;

    std::vector<Start> starts;
    {
        // The inner block ends the probe's life once the names are read, before the first real run
        // is built.
        WindowRun probe(WindowRun::Setup{}); // registers the screens
        for (const std::string& screen : engine::Scene::ScreenNames())
            for (const bool newProfile : {true, false})
                starts.push_back({screen, newProfile});
    }
    Figures figures;
    // The events are shared out evenly, with at least one for each start. With ten starts, 2000
    // events give 200 each, and 3 events give one each, ten in all.
    const long perStart = std::max<long>(1, args.count / static_cast<long>(starts.size()));
    for (const Start& start : starts) {
        long done = 0;
        // The count lives outside the run: when an event makes the game ask to quit, a fresh run
        // with a newly drawn seed carries on with the events this start has left.
        while (done < perStart) {
            ScenarioOptions options;
            options.screen = start.screen;
            // The shift drops one bit so that the 64-bit draw fits a signed number without turning
            // negative. Drawing from the same generator as the events ties each run's seed to the
            // printed one.
            options.seed = static_cast<long long>(random() >> 1);
            options.width = width;
            options.height = height;
            if (!start.newProfile) {
                options.profile = FinishedTutorialProfile(1, 1);
                options.profile->settings->push_back("scrolllist");
            }
            WindowRun run = WindowRun::Of(options);
            ++figures.runs;
            for (; done < perStart && !engine::Platform::QuitRequested(); ++done) {
                const std::string lines = Event(random, width, height);
                ++figures.events;
                if (run.Script(lines) != 0) ++figures.refusedLines;
                // The state is checked even when the script was refused, since lines before the
                // refused one may have taken effect.
                const std::vector<std::string> broken = Broken(run.Dump());
                figures.breaks += static_cast<long>(broken.size());
                for (const std::string& what : broken)
                    std::fprintf(stderr, "screen %s, event %ld (%s): %s\n", start.screen.c_str(),
                                 figures.events, lines.c_str(), what.c_str());
            }
        }
    }
    std::printf("screens %zu, runs %ld, events %ld, invariant breaks %ld, refused script "
                "lines %ld\n",
                starts.size() / 2, figures.runs, figures.events, figures.breaks,
                figures.refusedLines);
    // Refused lines are reported but do not fail the run; broken invariants do.
    return figures.breaks == 0 ? 0 : 1;
}
