// Kills the game's save loop at random moments, many times, and checks after each kill that
// the profile still loads whole with what was last saved, and that the next start leaves no
// temporary file behind.
//
// A child process runs a Player as the game does: it changes the record, sets needSave and
// runs a frame, in which the record writes itself; after each frame it reports the save as
// done through a pipe. The parent kills it with SIGKILL after a random time.

#include "engine/assets/Assets.h"
#include "engine/assets/DataFile.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "game/profile/Player.h"
#include "game/profile/PlayerData.h"
#include "game/profile/ProfileStore.h"
#include "game/profile/StoredFile.h"
#include "soak/SoakArgs.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int32_t roundSpan = 1'000'000;   // gold of round r's saves: r * roundSpan + i
constexpr size_t boardCells = 25 * 25 * 6; // the largest saved board

// The game's save loop; never returns.
[[noreturn]] void SaveForever(const std::string& folder, int32_t base, int reportFd) {
    engine::Platform::SetSystemLanguageOverride("en");
    engine::Assets::SetDataFolder(folder);
    game::StoredFile::StartRun();
    game::Player* player = engine::Scene::Root().AddChild("Player")->AddComponent<game::Player>();
    engine::Engine::RunFrame(1.0f / 60, nullptr);
    player->tutorial = -1;
    player->currentLevel = std::make_shared<std::vector<int32_t>>(boardCells, 0);
    const int32_t ready = -1;
    if (write(reportFd, &ready, sizeof ready) != sizeof ready) _exit(1);
    for (int32_t i = 0;; ++i) {
        if (getppid() == 1) _exit(1); // the soak run itself is gone
        player->gold = base + i;
        (*player->currentLevel)[static_cast<size_t>(i) % boardCells] = base + i;
        player->UnlockLevel("1_" + std::to_string(i % 40 + 1));
        player->needSave = true;
        engine::Engine::RunFrame(1.0f / 60, nullptr);
        if (write(reportFd, &i, sizeof i) != sizeof i) _exit(1);
    }
}

int TempFiles(const std::string& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("profile0.dat.") && name.size() == 19) ++count;
    }
    return count;
}

struct Figures {
    long kills = 0;
    long killsLeavingTemp = 0;
    long savesBeforeKill = 0;
    long lost = 0;
    long halfWritten = 0;
    long notLastSaved = 0;
    long tempsAfterStart = 0;
};

} // namespace

int main(int argc, char** argv) {
    const SoakArgs args = SoakArgs::Parse(argc, argv, "--kills", 20);
    std::mt19937_64 random(args.seed);
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("huegrid-kill-" + std::to_string(getpid())))
            .string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string slot = folder + "/profile0.dat";
    std::signal(SIGPIPE, SIG_IGN);

    Figures figures;
    std::optional<int32_t> held; // the gold of the file on disk
    for (long round = 0; round < args.count; ++round) {
        const int32_t base = static_cast<int32_t>((round % 2000) * roundSpan);
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return 1;
        const pid_t child = fork();
        if (child == 0) {
            close(pipeFds[0]);
            SaveForever(folder, base, pipeFds[1]);
        }
        close(pipeFds[1]);
        int32_t ready = 0;
        if (read(pipeFds[0], &ready, sizeof ready) != sizeof ready) return 1;
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30'000)(random)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        std::optional<int32_t> lastDone;
        for (int32_t done = 0; read(pipeFds[0], &done, sizeof done) == sizeof done;)
            lastDone = done;
        close(pipeFds[0]);
        ++figures.kills;
        figures.savesBeforeKill += lastDone ? *lastDone + 1 : 0;
        if (TempFiles(folder) > 0) ++figures.killsLeavingTemp;

        // The next start.
        engine::Assets::SetDataFolder(folder);
        game::StoredFile::StartRun();
        figures.tempsAfterStart += TempFiles(folder);
        const auto bytes = engine::DataFile::ReadAll(slot);
        if (!bytes) {
            if (held || lastDone) ++figures.lost;
            continue;
        }
        const auto record = game::PlayerData::FromBytes(*bytes);
        if (!record || !record->currentLevel || record->currentLevel->size() != boardCells) {
            ++figures.halfWritten;
            std::fprintf(stderr, "round %ld: the profile does not load whole\n", round);
            held.reset();
            continue;
        }
        // What was last saved, or the save the kill cut short if its rename was done.
        const int32_t gold = record->gold;
        const bool expected = lastDone ? (gold == base + *lastDone || gold == base + *lastDone + 1)
                                       : (gold == base || (held && gold == *held));
        const bool whole =
            (*record->currentLevel)[static_cast<size_t>(gold % roundSpan) % boardCells] == gold;
        if (!expected || !whole) {
            ++figures.notLastSaved;
            std::fprintf(stderr, "round %ld: the profile holds gold %d, last saved %d\n", round,
                         gold, lastDone ? base + *lastDone : -1);
        }
        held = gold;
    }
    std::filesystem::remove_all(folder);

    std::printf("kills %ld, saves completed %ld, kills that left a temporary file %ld\n",
                figures.kills, figures.savesBeforeKill, figures.killsLeavingTemp);
    std::printf("lost profiles %ld, half-written profiles %ld, profiles not as last saved %ld, "
                "temporary files after the next start %ld\n",
                figures.lost, figures.halfWritten, figures.notLastSaved, figures.tempsAfterStart);
    const bool ok = figures.lost == 0 && figures.halfWritten == 0 && figures.notLastSaved == 0 &&
                    figures.tempsAfterStart == 0;
    return ok ? 0 : 1;
}
