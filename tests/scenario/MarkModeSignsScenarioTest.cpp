// The mark-empty mode shows itself away from its button: on the drag counter bubble and on the
// pointer, for as long as it is chosen and the board is in play.
#include "scenario/ScenarioFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using nlohmann::json;

const std::string kSettle = "wait 2.5\n";
// A drag held after its second movement, when the counter bubble shows.
const std::string kHeldDrag = "down @0,0\nmove @1,0\nmove @2,0\n";

struct Dumps {
    std::string folder = FreshFolder("mode-signs");
    std::string Command(const std::string& name) const {
        return "dump " + folder + "/" + name + ".json\n";
    }
    json Read(const std::string& name) const {
        return json::parse(std::ifstream(folder + "/" + name + ".json"));
    }
};

ScenarioResult RunGame(const std::string& script) {
    ScenarioOptions options;
    options.screen = "game";
    options.seed = 7;
    options.profile = FinishedTutorialProfile();
    ScenarioResult run = RunScenario(kSettle + script, options);
    EXPECT_EQ(run.status, 0) << script;
    return run;
}

TEST(MarkModeSigns, TheBubbleAndThePointerShowTheModeWhileItIsOnAndNotAfter) {
    const Dumps dumps;
    RunGame(dumps.Command("painting") + kHeldDrag + dumps.Command("paintDrag") + "up @2,0\n" +
            "click UI/mode/1\n" + dumps.Command("chosen") + kHeldDrag + dumps.Command("emptyDrag") +
            "up @2,0\n" + "click UI/mode/0\n" + dumps.Command("back") + "down @0,2\nmove @1,2\n" +
            "move @2,2\n" + dumps.Command("backDrag") + "up @2,2\n");

    const json painting = dumps.Read("painting");
    EXPECT_EQ(painting["pointer"], nullptr) << "a player who never switches keeps the system's";
    const json paintDrag = dumps.Read("paintDrag");
    EXPECT_TRUE(paintDrag["board"]["counter"]["shown"]);
    EXPECT_FALSE(paintDrag["board"]["counter"]["mark"]);

    const json chosen = dumps.Read("chosen");
    EXPECT_EQ(chosen["board"]["mode"], 1);
    ASSERT_TRUE(chosen["pointer"].is_object());
    EXPECT_EQ(chosen["pointer"]["size"], 32);
    EXPECT_EQ(chosen["pointer"]["hotSpot"], json::array({1, 1})) << "the arrow's tip points";
    EXPECT_NE(chosen["pointer"]["picture"], nullptr);
    const json emptyDrag = dumps.Read("emptyDrag");
    EXPECT_TRUE(emptyDrag["board"]["counter"]["shown"]);
    EXPECT_EQ(emptyDrag["board"]["counter"]["text"], "3");
    EXPECT_TRUE(emptyDrag["board"]["counter"]["mark"]);
    EXPECT_EQ(emptyDrag["pointer"], chosen["pointer"]);

    const json back = dumps.Read("back");
    EXPECT_EQ(back["board"]["mode"], 0);
    EXPECT_EQ(back["pointer"], nullptr);
    const json backDrag = dumps.Read("backDrag");
    EXPECT_TRUE(backDrag["board"]["counter"]["shown"]);
    EXPECT_FALSE(backDrag["board"]["counter"]["mark"]);
}

// Away from play the pointer is the system's own, and it comes back to the mode's when play
// goes on; a change of colour ends the mode, and its signs with it.
TEST(MarkModeSigns, ThePointerIsTheSystemsOwnWhereTheBoardIsNotInPlay) {
    struct Case {
        const char* what;
        std::string away; // leaves play with the mode on
        std::string back; // returns to play, or "" when the mode is over
        bool modeStays;
    };
    const Case cases[] = {
        {"the options window", "click UI/settings\nwait 1\n", "click Options/ok\nwait 1\n", true},
        {"another colour", "click UI/buttons/1\n", "", false},
    };
    for (const Case& c : cases) {
        const Dumps dumps;
        RunGame("click UI/mode/1\n" + c.away + dumps.Command("away") + c.back +
                dumps.Command("after"));
        const json away = dumps.Read("away");
        EXPECT_EQ(away["pointer"], nullptr) << c.what;
        const json after = dumps.Read("after");
        EXPECT_EQ(after["board"]["mode"], c.modeStays ? 1 : 0) << c.what;
        EXPECT_EQ(after["pointer"].is_object(), c.modeStays) << c.what;
        if (!c.modeStays) {
            EXPECT_FALSE(after["board"]["counter"]["mark"]) << c.what;
        }
    }
}

} // namespace
