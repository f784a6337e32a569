#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
class Picture;
} // namespace engine

namespace game {

// The splash pictures of the supplied files, each fading in from black, held and faded out
// over three seconds, before the screen beneath is uncovered. Runs at most once a run: the
// settings record that it ran. A press or a key ends the picture on screen at once; one made
// while the next picture is on its way ends that one as it arrives.
class Splash : public engine::Cloneable<Splash> {
public:
    using PictureCallback = std::function<void(std::shared_ptr<engine::Picture>)>;

    // Set by the layout of a first screen: the pictures start when the splash has not run yet.
    bool startAtOnce = false;
    // Runs without pictures (tests and tools) turn the splash off.
    static inline bool enabled = true;
    // The first picture is on screen already when the run starts (a browser page shows it
    // while it loads): it begins in full light instead of fading in from black.
    static inline bool firstShown = false;

    engine::Sequence LoadSprite(std::string filename, PictureCallback fnc);

    // Read by the state dump.
    int PictureNumber() const { return splashid; }
    float Brightness() const;

    void Start() override;
    void Update() override;
    bool WantsPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent&) override { skip = true; }

private:
    void LoadNextSplash();
    void Finish();

    engine::Image* splash = nullptr;
    float t = 0;
    int splashid = 0;
    bool skip = false;
    bool pausedGame = false; // the splash holds the game paused while it shows
};

} // namespace game
