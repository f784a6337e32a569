// Text: the options window with a description in French (the apostrophe), Japanese and Chinese
// (glyph forms, line breaks, the language buttons in their own names), and names typed into a
// field with an input method, the rest of each still being composed.
#include "Shots.h"
#include "scenario/NameFieldScreen.h"

namespace Shots {
namespace {

std::string TypingScript(const std::string& typed, const std::string& composing,
                         const std::string& file) {
    return "frames 2\nclick NameWindow/field\ntype " + typed + "\ncompose " + composing +
           "\nwait 1\nscreenshot " + file + "\n";
}

} // namespace

void TextShots(Set& set) {
    RegisterNameFieldScreen();
    for (const Window& window : kWindows) {
        for (const char* lang : {"fr", "ja", "zh"}) {
            const std::string tag = std::string(window.name) + "_" + lang;
            set.Run("wait 3\nclick UI/topUI/settings\nwait 1\nclick Options/checkbox/1\nwait 0.5\n"
                    "screenshot " +
                        set.File("text_options_" + tag) + "\n",
                    On(window, lang, 1, 1));
        }
        ScenarioOptions names;
        names.width = window.w;
        names.height = window.h;
        names.screen = "name_field";
        const std::string name = std::string("text_name_") + window.name;
        names.lang = "ja";
        set.Run(TypingScript("山田", "たろう", set.File(name + "_ja")), names);
        names.lang = "zh";
        set.Run(TypingScript("王小", "ming", set.File(name + "_zh")), names);
        // Latin, Hangul, rare kanji and Cyrillic in one name: each from the face that has it.
        names.lang = "en";
        set.Run(TypingScript("Zoë 민준 髙橋", "Дима", set.File(name + "_mixed")), names);
    }
}

} // namespace Shots
