// Plays every level of both games to the end through the scripted driver, cell by cell as a
// player would, going from level to level through the level browser. Before each level it
// checks the board against the level's picture, read by the same reader the game uses; after
// each it checks the level's record (three stars, no mistakes) and that the browser now lists
// the next level of the volume as open.

#include "engine/assets/PngReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/Data.h"
#include "game/content/LevelNames.h"
#include "game/menus/LevelSlot.h"
#include "game/menus/VolumeSlot.h"
#include "game/puzzle/ColorGrid.h"
#include "game/puzzle/LevelPictureLimit.h"
#include "scenario/ScenarioFixture.h"
#include "scenario/ShopsWindowRun.h"
#include "soak/SoakArgs.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

using namespace game;

namespace {

using nlohmann::json;

struct Level {
    int vol, lvl;
    std::string Name() const { return LevelNames::LevelId(vol, lvl); }
};

// The levels of a game in the order a player meets them: its opening level, then every volume
// the browser lists, each in its slot order.
std::vector<Level> LevelsOf(bool orvane) {
    std::vector<Level> levels{{orvane ? 1000 : 1, 1}};
    for (const DataTypes::Volumes& row : Data::volumes().ToArray()) {
        if (orvane ? !row.orvane : !row.mobile) continue;
        for (int slot = 0; slot < row.count; ++slot) {
            const Level level{row.id, LevelNames::LevelInSlot(row, slot)};
            if (level.vol != levels.front().vol || level.lvl != levels.front().lvl)
                levels.push_back(level);
        }
    }
    return levels;
}

[[noreturn]] void Fail(const Level& level, const std::string& why) {
    throw std::runtime_error(level.Name() + ": " + why);
}

class Bot {
public:
    explicit Bot(WindowRun& run) : run(run) {}

    // The opening level of a game is on the board at the start; every other one is chosen in
    // the browser.
    void Play(const Level& level, bool opening, const std::optional<Level>& next) {
        if (!opening) ChooseInBrowser(level);
        WaitFor(level, "the level on the board", [&](const json& d) { return OnBoard(level, d); });
        const game::ColorGrid grid = Picture(level);
        Solve(level, grid);
        CheckRecord(level);
        Continue(level);
        if (next && next->vol == level.vol) CheckOpen(*next);
    }

private:
    void Do(const Level& level, const std::string& lines) {
        if (run.Script(lines) != 0) Fail(level, "a script line was refused: " + lines);
    }

    template <class Holds>
    void WaitFor(const Level& level, const std::string& what, Holds holds, double seconds = 30) {
        for (double waited = 0; waited < seconds; waited += 0.25) {
            if (holds(run.Dump())) return;
            Do(level, "wait 0.25\n");
        }
        Fail(level, "no " + what + " after " + std::to_string(seconds) + " s");
    }

    static bool OnBoard(const Level& level, const json& dump) {
        if (!dump.contains("board") || !dump["board"].is_object()) return false;
        const json& board = dump["board"];
        return board["vol"] == level.vol && board["lvl"] == level.lvl &&
               !board["loading"].get<bool>() && board["t"] == 0.0 && !dump["player"]["menu"];
    }

    // Closes a message the browser or the board put up (the rate prompt), as a player would:
    // with its cancel button where it has one.
    void DismissMessage(const Level& level) {
        if (!run.Dump()["windows"]["MessageBox"]["shown"]) return;
        const engine::GameObject* cancel = engine::Scene::Root().Find("MessageBox/cancel");
        const bool canCancel = cancel && cancel->ActiveInHierarchy();
        Do(level, canCancel ? "click MessageBox/cancel\n" : "click MessageBox/ok\n");
    }

    // The path of the shown tile of a volume (VolumeSlot) or a level (LevelSlot), to click it
    // where the player sees it.
    template <class Tile> static std::optional<std::string> TilePath(const Level& level) {
        std::vector<Tile*> tiles;
        engine::Scene::Root().GetComponentsInChildren(tiles);
        for (const Tile* tile : tiles) {
            const std::string path = tile->gameObject->Path();
            bool same = tile->vol == level.vol;
            // A level tile of the level panel, not the tile of the game in progress.
            if constexpr (std::is_same_v<Tile, LevelSlot>)
                same = same && tile->lvl == level.lvl && path.find("levelsList") != path.npos;
            if (same && tile->gameObject->ActiveInHierarchy() &&
                engine::Scene::Root().Find(path) == tile->gameObject)
                return path;
        }
        return std::nullopt;
    }

    // The level's tile in the dump of the level panel.
    static std::optional<json> LevelTile(const json& menu, const Level& level) {
        for (const json& tile : menu["levels"])
            if (tile["vol"] == level.vol && tile["lvl"] == level.lvl) return tile;
        return std::nullopt;
    }

    json OpenVolume(const Level& level) {
        WaitFor(level, "browser",
                [](const json& d) { return d.contains("menu") && d["menu"]["t"] == 0.0; });
        DismissMessage(level);
        json menu = run.Dump()["menu"];
        if (menu["panel"] == "levels" && menu["curVolume"] != level.vol)
            Do(level, "click Menu/backButton\nwait 0.2\n");
        menu = run.Dump()["menu"];
        if (menu["panel"] != "levels") {
            const auto volume = TilePath<VolumeSlot>(level);
            if (!volume) Fail(level, "the browser does not list the volume");
            ScrollIntoView(level, *volume);
            Do(level, "click " + *volume + "\nwait 0.2\n");
        }
        return run.Dump()["menu"];
    }

    void ChooseInBrowser(const Level& level) {
        const json menu = OpenVolume(level);
        const auto tile = LevelTile(menu, level);
        const auto path = TilePath<LevelSlot>(level);
        if (!tile || !path) Fail(level, "the browser does not list the level");
        if ((*tile)["state"] == "waiting") Fail(level, "the level is not open");
        ScrollIntoView(level, *path);
        Do(level, "click " + *path + "\nwait 0.5\n");
    }

    // Window pixels (y down) of an object's centre, and its half height in pixels.
    static engine::Vector2 CentrePixels(const engine::GameObject& object, float& halfHeight) {
        const engine::Renderer& renderer = *engine::Renderer::Current();
        const engine::Affine m = object.LocalToRoot();
        const engine::Vector2 pivot =
            object.rect ? object.rect->pivot : engine::Vector2{0.5f, 0.5f};
        const engine::Vector2 size = object.Size();
        halfHeight = 0.5f * size.y * std::fabs(m.d) * renderer.PixelsPerUnit();
        return renderer.UnitsToPixels(
            m.Apply({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y}));
    }

    // Turns the mouse wheel over the list until the whole tile shows in its view.
    void ScrollIntoView(const Level& level, const std::string& path) {
        for (int turns = 0; turns < 60; ++turns) {
            const engine::GameObject* tile = engine::Scene::Root().Find(path);
            const engine::ScrollRect* list =
                tile ? tile->Parent()->GetComponentInParent<engine::ScrollRect>() : nullptr;
            if (!list) Fail(level, "its tile is in no scrolling list");
            const engine::GameObject& view = list->viewport ? *list->viewport : *list->gameObject;
            float tileHalf = 0, viewHalf = 0;
            const engine::Vector2 at = CentrePixels(*tile, tileHalf);
            const engine::Vector2 centre = CentrePixels(view, viewHalf);
            if (at.y - tileHalf >= centre.y - viewHalf && at.y + tileHalf <= centre.y + viewHalf)
                return;
            const int notches = at.y > centre.y ? -1 : 1;
            Do(level, "wheel " + std::to_string(centre.x) + " " + std::to_string(centre.y) + " " +
                          std::to_string(notches) + "\nwait 0.3\n");
        }
        Fail(level, "its tile cannot be scrolled into view");
    }

    game::ColorGrid Picture(const Level& level) {
        std::string error;
        const auto image =
            engine::PngReader::Load(std::string(HUEGRID_ASSETS_DIR) + "/" +
                                        LevelNames::PicturePath(level.vol, level.lvl) + ".png",
                                    game::maxLevelPictureSide, error);
        if (!image) Fail(level, error);
        return game::ColorGrid::FromRgba(image->width, image->height, image->rgba,
                                         game::ColorGrid::RowOrder::TopFirst);
    }

    // Taps every cell of the selected colour, one at a time; the board then selects the next
    // colour itself, until the picture is done.
    void Solve(const Level& level, const game::ColorGrid& grid) {
        json board = run.Dump()["board"];
        if (board["w"] != grid.Width() || board["h"] != grid.Height() ||
            board["colors"].size() != static_cast<size_t>(grid.ColorCount()))
            Fail(level, "the board is not the picture's size or colours");
        for (int k = 0; k < grid.ColorCount(); ++k) {
            const json& c = board["colors"][static_cast<size_t>(k)];
            const game::Rgba p = grid.Palette()[static_cast<size_t>(k)];
            for (int i = 0; i < 4; ++i)
                if (std::lround(c[i].get<double>() * 255) != (&p.r)[i])
                    Fail(level, "colour " + std::to_string(k) + " is not the picture's");
        }
        for (int pages = 0; pages < grid.ColorCount(); ++pages) {
            const int active = board["activeColor"];
            if (active < 0) Fail(level, "no colour is selected");
            const json& cells = board["pages"][static_cast<size_t>(active)]["cells"];
            std::ostringstream taps;
            for (int y = 0; y < grid.Height(); ++y)
                for (int x = 0; x < grid.Width(); ++x) {
                    const bool ofColour = grid.At(x, y) == active;
                    const int state = cells[static_cast<size_t>(y)][static_cast<size_t>(x)];
                    if (ofColour && state == 0) taps << "cell " << x << " " << y << "\n";
                    if (!ofColour && state == 0) Fail(level, "a cell of another colour to paint");
                }
            Do(level, taps.str());
            board = run.Dump()["board"];
            const json& done = board["completeColors"];
            if (std::find(done.begin(), done.end(), active) == done.end())
                Fail(level, "colour " + std::to_string(active) + " is not complete when painted");
        }
        if (board["mistakes"] != 0) Fail(level, "mistakes were made");
    }

    void CheckRecord(const Level& level) {
        WaitFor(level, "win", [](const json& d) { return d["board"]["win"].get<double>() > 0; });
        const json player = run.Dump()["player"];
        for (const json& record : player["levels"])
            if (record["id"] == level.Name()) {
                if (record["count"] != 3 || record["mistakes"] != 0 || record["time"] < 0)
                    Fail(level, "its record is " + record.dump());
                return;
            }
        Fail(level, "no record after the win");
    }

    void Continue(const Level& level) {
        std::string button;
        WaitFor(level, "continue button", [&](const json&) {
            for (const char* name : {"continueButton", "continueRightButton"}) {
                const engine::GameObject* object = engine::Scene::Root().Find(name);
                // It takes presses once it is drawn, clear of the fading board.
                if (object && object->ActiveInHierarchy() &&
                    engine::CanvasGroup::AlphaOf(*object) == 1)
                    button = name;
            }
            return !button.empty();
        });
        Do(level, "click " + button + "\nwait 1.2\n");
        DismissMessage(level);
        if (!run.Dump()["player"]["menu"]) Fail(level, "the browser did not come to the front");
    }

    void CheckOpen(const Level& next) {
        const json menu = OpenVolume(next);
        const auto tile = LevelTile(menu, next);
        if (!tile || (*tile)["state"] != "new")
            Fail(next, "is not open after the level before it was solved");
    }

    WindowRun& run;
};

} // namespace

int main(int argc, char** argv) {
    const SoakArgs args = SoakArgs::Parse(argc, argv, "--levels", 1000);
    int total = 0, completed = 0;
    std::string failure;
    for (const bool orvane : {false, true}) {
        std::vector<Level> levels = LevelsOf(orvane);
        total += static_cast<int>(levels.size());
        if (static_cast<long>(levels.size()) > args.count)
            levels.resize(static_cast<size_t>(args.count));
        ScenarioOptions options;
        options.seed = static_cast<long long>(args.seed >> 1);
        options.profile = FinishedTutorialProfile(levels.front().vol, levels.front().lvl);
        options.profile->orvane = orvane;
        options.profile->settings->push_back("scrolllist");
        WindowRun run = WindowRun::Of(options);
        Bot bot(run);
        try {
            for (size_t i = 0; i < levels.size(); ++i) {
                bot.Play(levels[i], i == 0,
                         i + 1 < levels.size() ? std::optional(levels[i + 1]) : std::nullopt);
                ++completed;
                std::printf("%s done\n", levels[i].Name().c_str());
                std::fflush(stdout);
            }
        } catch (const std::runtime_error& e) {
            failure = e.what();
            std::fprintf(stderr, "level bot: %s\n", failure.c_str());
        }
    }
    std::printf("levels completed %d of %d played (%d in both games)\n", completed,
                std::min<int>(total, static_cast<int>(2 * args.count)), total);
    return failure.empty() ? 0 : 1;
}
