// shots OUTDIR [SET...]: takes review screenshots of the screens (tall phone, wide desktop and
// landscape phone windows) into OUTDIR. Sets: board (a level in play, solved levels and the quit
// question in every language), browser (the level browser's panels), menus (the start screens,
// the profile and name windows and the splash), both in English and Japanese, text (French,
// Japanese and Chinese windows, names typed with an input method), windows (the coin shop, the
// revive window and a level won with one star), everywindow (every window of both variants,
// also in a narrow phone and a narrow desktop window), marks (the clue strips of a gold and a
// cream page, the mark-empty mode on), symbols (the colour symbols on 1/5 Chick and their switch
// in the options windows), pictures (the player's own pictures made puzzles: the window that
// shows each, each won, "My pictures" in the browser), zoom (a large level whole, zoomed in and
// panned), backgrounds (the board over every background). No set: all.
#include "Shots.h"

#include <cstdio>
#include <map>
#include <string>

int main(int argc, char** argv) {
    const std::map<std::string, void (*)(Shots::Set&)> sets{
        {"backgrounds", Shots::BackgroundShots},
        {"board", Shots::BoardShots},
        {"browser", Shots::BrowserShots},
        {"everywindow", Shots::EveryWindowShots},
        {"marks", Shots::MarkShots},
        {"menus", Shots::MenuShots},
        {"pictures", Shots::PictureShots},
        {"symbols", Shots::SymbolShots},
        {"text", Shots::TextShots},
        {"windows", Shots::WindowShots},
        {"zoom", Shots::ZoomShots}};
    if (argc < 2 || std::string(argv[1]) == "--help") {
        std::puts("usage: shots OUTDIR [backgrounds|board|browser|everywindow|marks|menus|"
                  "pictures|symbols|text|windows|zoom ...]\n"
                  "  writes review screenshots of the screens into OUTDIR");
        return argc >= 2 ? 0 : 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    Shots::Set set(out);
    for (int i = 2; i < argc; ++i)
        if (!sets.count(argv[i])) {
            std::fprintf(stderr, "no set %s\n", argv[i]);
            return 2;
        }
    for (const auto& [name, take] : sets) {
        bool wanted = argc == 2;
        for (int i = 2; i < argc; ++i)
            wanted = wanted || name == argv[i];
        if (wanted) take(set);
    }
    std::printf("screenshots in %s, %d runs failed\n", out.c_str(), set.Failures());
    return set.Failures() == 0 ? 0 : 1;
}
