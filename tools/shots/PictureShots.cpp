// The player's own pictures: the sample pictures made puzzles (the window that shows each before
// it is played, and each won), "My pictures" in the browser with its delete question, the window
// while a puzzle is made and the desktop's word on how to add a picture, in English, German and
// Japanese.
#include "Shots.h"

#include <string>

namespace Shots {

namespace {

const std::string kPictures = std::string(HUEGRID_TEST_DATA_DIR) + "/pictures/";
constexpr const char* kSamples[] = {"drawn-fox.png", "photo-balloon.jpg", "drawn-frog.png"};

std::string Stem(const std::string& file) {
    return file.substr(0, file.find('.'));
}

// A run that has seen the browser and the rating question, so that neither asks over a shot.
ScenarioOptions Browsing(const Window& window, const std::string& lang) {
    ScenarioOptions options = On(window, lang, 1, 1);
    options.profile->settings->push_back("scrolllist");
    options.profile->settings->push_back("review");
    return options;
}

// From the board to the browser's last volume, scrolled to with the wheel over the list.
std::string OpenMyPictures(const Window& window) {
    return "click UI/back\nwait 1.5\nwheel " + std::to_string(window.w / 3) + " " +
           std::to_string(window.h / 2) + " -60\nwait 2\nclick Menu/volumesList/18\nwait 0.8\n";
}

} // namespace

void PictureShots(Set& set) {
    for (const Window& window : kWindows) {
        const std::string shape = window.name;
        for (const char* lang : {"en", "de", "ja"}) {
            ScenarioOptions options = Browsing(window, lang);
            options.dataDir = FreshFolder("pictureshots");
            std::string script = "wait 2.5\n";
            for (const char* sample : kSamples) {
                const std::string name = Stem(sample) + "_" + shape + "_" + lang;
                script += "drop " + kPictures + sample + "\nframes 1\nscreenshot " +
                          set.File("picture_making_" + name) + "\nwait 1\nscreenshot " +
                          set.File("picture_made_" + name) + "\nclick PictureMade/play\nwait 2.5\n";
            }
            script += OpenMyPictures(window) + "screenshot " +
                      set.File("my_pictures_" + shape + "_" + lang) +
                      "\nclick Menu/levelsList/1/deleteButton\nwait 0.5\nscreenshot " +
                      set.File("picture_delete_" + shape + "_" + lang) +
                      "\nclick MessageBox/cancel\nwait 0.3\nclick Menu/levelsList/0\nwait 0.5\n"
                      "screenshot " +
                      set.File("picture_add_" + shape + "_" + lang) + "\n";
            set.Run(script, options);
        }
        // Each sample made a puzzle by --import and won, as the closing sheet shows them.
        for (const char* sample : kSamples) {
            ScenarioOptions options = Browsing(window, "en");
            options.importPicture = kPictures + sample;
            const nlohmann::json board =
                set.Run("wait 3\nclick PictureMade/play\nwait 2\n", options).dump["board"];
            set.Run("wait 3\nclick PictureMade/play\nwait 2\n" + SolvingTaps(board) +
                        "wait 2.5\nscreenshot " +
                        set.File("picture_won_" + Stem(sample) + "_" + shape) + "\n",
                    options);
        }
    }
}

} // namespace Shots
