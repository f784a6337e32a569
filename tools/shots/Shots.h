#pragma once

#include "scenario/ScenarioFixture.h"

#include <filesystem>
#include <string>

// What every set of review screenshots shares: the window shapes, the languages, where the
// pictures go and a count of the runs that failed.
namespace Shots {

struct Window {
    const char* name;
    int w, h;
};
// A phone upright, a desktop's wide window, and a phone on its side (a browser's CSS pixels).
inline constexpr Window kWindows[] = {
    {"tall", 720, 1280}, {"wide", 1366, 768}, {"landscape", 844, 390}};
inline constexpr const char* kLanguages[] = {"en", "ja", "es", "zh", "fr", "de", "pt"};

// The profile's language code for a system language.
std::string ProfileLanguage(const std::string& lang);
// A repeatable run on a profile whose tutorial is done, on (vol, lvl), in that language.
ScenarioOptions On(const Window& window, const std::string& lang, int vol, int lvl);

class Set {
public:
    explicit Set(std::filesystem::path out) : out(std::move(out)) {}
    std::string File(const std::string& name) const { return (out / (name + ".png")).string(); }
    ScenarioResult Run(const std::string& script, const ScenarioOptions& options);
    int Failures() const { return failures; }

private:
    std::filesystem::path out;
    int failures = 0;
};

void BackgroundShots(Set& set);
void BoardShots(Set& set);
void ZoomShots(Set& set);
void BrowserShots(Set& set);
void MarkShots(Set& set);
void MenuShots(Set& set);
void PictureShots(Set& set);
void SymbolShots(Set& set);
void TextShots(Set& set);
void WindowShots(Set& set);
void EveryWindowShots(Set& set);

} // namespace Shots
