#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Pixels of 4 bytes drawn by the CPU: a window's own or a headless surface.
struct ScreenPixels {
    uint8_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};

// The frames of a picture turning in place that come round again. A sunburst of n rays looks
// the same after 360/n degrees, so a light turned in steps draws the same few frames in turn;
// drawing one by the CPU blends the whole screen again. The first time round each frame is
// drawn and the pixels it changed are kept; from then on a frame is shown by putting back
// those pixels, a plain copy of a tenth of the screen.
//
// Only frames that differ from the one before in one turned picture alone are learnt: any other
// change starts afresh, and costs nothing beyond drawing.
class FrameCycle {
public:
    // Puts `next` on the screen from the frames learnt, when the screen shows one of them and
    // `next` is one too; `area` is then the part of the screen that changed.
    bool Show(const DrawList& next, ScreenPixels screen, PixelRect& area);
    // Before `next` is drawn over `shown`, changing `area` of the screen: keeps what it needs
    // to learn `next`. Then `Drawn` learns it. Call with `shown` as the screen holds it: after
    // the screen's pixels were lost, call Forget instead.
    void Drawing(const DrawList& shown, const DrawList& next, const PixelRect& area,
                 ScreenPixels screen);
    void Drawn(ScreenPixels screen);
    void Forget();

    // What a turn may hold, in screens' worth of pixels: a longer one is not learnt. The win's
    // flare changes half the screen a step, 17 MB a turn on a wide window.
    static constexpr int kMaxScreens = 8;
    static size_t MaxBytes(ScreenPixels screen);

private:
    // The pixels that turn the frame before into this one, in runs along the rows. A light
    // turned a little changes its pixels by a few hundred amounts at most (channel by channel,
    // modulo 256): the 256 commonest are numbered, and a run's pixels are either the numbers of
    // their amounts, a byte each, or their new values whole.
    struct Change {
        // Each run's skip from the end of the run before, then its length times two, plus one
        // for a run of whole values; 7 bits a byte.
        std::vector<uint8_t> runs;
        std::vector<uint32_t> amounts;
        std::vector<uint8_t> numbers; // a pixel each
        std::vector<uint32_t> whole;
        PixelRect bounds;

        size_t Bytes() const {
            return runs.size() + amounts.size() * 4 + numbers.size() + whole.size() * 4;
        }
    };
    struct Frame {
        DrawList list;
        Change fromPrevious; // for the first frame, from the last: known once the turn closes
    };

    static Change Difference(const std::vector<uint32_t>& before, const PixelRect& area,
                             ScreenPixels screen);
    static void Apply(const Change& change, ScreenPixels screen);

    std::vector<Frame> frames;
    size_t shown = 0; // the frame on screen, while frames are held
    bool closed = false;
    bool tooLong = false; // the turn on screen outgrew MaxBytes: not learnt again
    size_t bytes = 0;

    // The frame being drawn, to be learnt.
    bool learning = false;
    DrawList next;
    PixelRect nextArea;
    std::vector<uint32_t> before;
};

// Whether `after` draws what `before` does but one picture turned about its centre: a textured
// quad of the same tint and centre.
bool TurnsOnePicture(const DrawList& before, const DrawList& after);

} // namespace engine
