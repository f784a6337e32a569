// levelcheck: solves every level picture and reports whether each is a fair puzzle.

#include "tools/levelcheck/LevelFile.h"
#include "tools/levelcheck/LevelVerdict.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <iomanip>
#include <iostream>
#include <map>

namespace {

struct VolumeSummary {
    int levels = 0;
    int byLineLogic = 0;
    int largestSide = 0;
    int mostColors = 0;
    std::map<int, int> grades;
    double closestDifference = 1000;
    double closestColorBlind = 1000;
    double palestDifference = 1000;
    int tooPale = 0;
    int mostLonelyCells = 0;
};

void PrintReport(const std::vector<LevelVerdict>& verdicts, const std::vector<LevelFile>& files) {
    std::map<int, VolumeSummary> volumes;
    for (std::size_t i = 0; i < verdicts.size(); ++i) {
        VolumeSummary& summary = volumes[files[i].volume];
        const LevelVerdict& verdict = verdicts[i];
        ++summary.levels;
        summary.byLineLogic += verdict.result.byLineLogic ? 1 : 0;
        summary.largestSide = std::max({summary.largestSide, verdict.width, verdict.height});
        summary.mostColors = std::max(summary.mostColors, verdict.colors);
        if (verdict.IsFair()) ++summary.grades[verdict.grade];
        const game::PictureLooks& looks = verdict.looks;
        if (looks.closest.first >= 0)
            summary.closestDifference =
                std::min(summary.closestDifference, looks.closest.difference);
        if (looks.ClosestColorBlind().first >= 0)
            summary.closestColorBlind =
                std::min(summary.closestColorBlind, looks.ClosestColorBlind().difference);
        if (looks.palest >= 0)
            summary.palestDifference = std::min(summary.palestDifference, looks.palestDifference);
        summary.tooPale += looks.TooPale() ? 1 : 0;
        summary.mostLonelyCells = std::max(summary.mostLonelyCells, looks.lonelyCells);
    }
    std::cout << "\nvolume  levels  line-logic  largest  colours  closest-dE00  "
                 "colour-blind-dE00  palest-dE00  too-pale  most-lonely  grades\n";
    for (const auto& [volume, summary] : volumes) {
        std::cout << "vol" << volume << "\t" << summary.levels << "\t" << summary.byLineLogic
                  << "\t" << summary.largestSide << "\t" << summary.mostColors << "\t" << std::fixed
                  << std::setprecision(1) << summary.closestDifference << "\t"
                  << summary.closestColorBlind << "\t" << summary.palestDifference << "\t"
                  << summary.tooPale << "\t" << summary.mostLonelyCells << "\t";
        for (const auto& [grade, count] : summary.grades)
            std::cout << " g" << grade << ":" << count;
        std::cout << "\n";
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Solves every level picture vol{v}/{l}.png below the assets folder and prints "
        "its size, colours, whether its solution is unique, whether line logic alone "
        "solves it (else: search needed), a difficulty grade from 1 to 5, its two colours "
        "that look most alike with their CIEDE2000 difference (also as protanopia and "
        "deuteranopia see them), its colour closest to the white board, and how many "
        "cells have no neighbour of their colour. Exits with status 1 when any level has no "
        "unique solution, two colours closer than dE00 20, a colour closer than dE00 12 to the "
        "white board, cannot be read, is larger "
        "than 25x25 or has more than 6 colours, or when no level is found."};
    std::string assetsDir = "assets";
    std::string singleLevel;
    std::string keptIn;
    bool report = false;
    bool showOpenCells = false;
    app.add_option("--assets", assetsDir, "assets folder to check")->capture_default_str();
    app.add_option("--level", singleLevel, "check this one picture instead of the assets folder");
    app.add_option("--pictures", keptIn,
                   "check the pictures a player made puzzles of, kept in this data folder's "
                   "pictures/, instead of the assets folder");
    app.add_flag(
        "--report", report,
        "add a summary per volume: line-logic count, closest colours, most lonely cells, grades");
    app.add_flag("--open", showOpenCells,
                 "print each picture as line logic alone leaves it ('?' = open cell)");
    CLI11_PARSE(app, argc, argv);

    const auto started = std::chrono::steady_clock::now();
    std::vector<LevelFile> files;
    if (!singleLevel.empty()) {
        files.push_back({0, 0, singleLevel});
    } else if (!keptIn.empty()) {
        files = LevelFile::FindKept(keptIn);
    } else {
        std::error_code error;
        if (!std::filesystem::is_directory(assetsDir, error)) {
            std::cerr << "levelcheck: no assets folder " << assetsDir << "\n";
            return 1;
        }
        files = LevelFile::FindAll(assetsDir);
    }

    std::vector<LevelVerdict> verdicts;
    int unfair = 0;
    int byLineLogic = 0;
    for (const LevelFile& file : files) {
        const std::string name = singleLevel.empty() ? file.Name() : singleLevel;
        verdicts.push_back(LevelVerdict::Judge(name, file.path));
        const LevelVerdict& verdict = verdicts.back();
        std::cout << verdict.Line() << "\n";
        if (showOpenCells)
            for (const std::string& row : verdict.lineLogicPicture)
                std::cout << "  " << row << "\n";
        unfair += verdict.IsFair() ? 0 : 1;
        byLineLogic += verdict.result.byLineLogic ? 1 : 0;
    }
    if (report) PrintReport(verdicts, files);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::cout << files.size() << " levels, " << byLineLogic << " by line logic alone, " << unfair
              << " not fair, " << took.count() << " s\n";
    if (files.empty()) {
        std::cerr << "levelcheck: no level pictures found\n";
        return 1;
    }
    return unfair == 0 ? 0 : 1;
}
