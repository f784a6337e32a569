#include "engine/render/FrameCycle.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace engine {

namespace {
uint32_t* Row(ScreenPixels screen, int y) {
    return reinterpret_cast<uint32_t*>(screen.pixels + static_cast<size_t>(y) * screen.pitch);
}

// Runs of changed pixels this close are kept as one: a run's bookkeeping costs as much.
constexpr int kJoinGap = 4;
} // namespace

bool TurnsOnePicture(const DrawList& before, const DrawList& after) {
    const auto& a = before.commands;
    const auto& b = after.commands;
    if (before.background != after.background || a.size() != b.size()) return false;
    const auto differs = std::mismatch(a.begin(), a.end(), b.begin());
    if (differs.first == a.end()) return false;
    if (!std::equal(differs.first + 1, a.end(), differs.second + 1)) return false;
    const DrawCommand& x = *differs.first;
    const DrawCommand& y = *differs.second;
    // Upright, the picture may be drawn from a copy of it scaled to its size.
    if (x.kind != DrawCommand::Kind::Quad || y.kind != DrawCommand::Kind::Quad || !x.texture ||
        !y.texture || !(x.tint == y.tint))
        return false;
    const Vector2 cx = (x.corners[0] + x.corners[2]) * 0.5f;
    const Vector2 cy = (y.corners[0] + y.corners[2]) * 0.5f;
    return std::fabs(cx.x - cy.x) < 1e-2f && std::fabs(cx.y - cy.y) < 1e-2f;
}

size_t FrameCycle::MaxBytes(ScreenPixels screen) {
    return static_cast<size_t>(screen.width) * screen.height * 4 * kMaxScreens;
}

bool FrameCycle::Show(const DrawList& list, ScreenPixels screen, PixelRect& area) {
    if (!closed) return false;
    const size_t n = frames.size();
    size_t target = n;
    for (size_t step = 1; step <= n && target == n; ++step)
        if (frames[(shown + step) % n].list == list) target = (shown + step) % n;
    if (target == n) return false;
    area = {};
    while (shown != target) {
        shown = (shown + 1) % n;
        Apply(frames[shown].fromPrevious, screen);
        area = area.Union(frames[shown].fromPrevious.bounds);
    }
    return true;
}

void FrameCycle::Drawing(const DrawList& shownList, const DrawList& nextList, const PixelRect& area,
                         ScreenPixels screen) {
    learning = false;
    if (!TurnsOnePicture(shownList, nextList)) {
        Forget();
        return;
    }
    if (tooLong) return;
    const bool follows =
        !frames.empty() && !closed && shown + 1 == frames.size() && frames.back().list == shownList;
    if (!follows) {
        Forget();
        frames.push_back({shownList, {}});
    }
    // The turn goes on, or comes back to its first frame; a frame met again elsewhere is no
    // turn.
    for (size_t i = 1; i < frames.size(); ++i)
        if (frames[i].list == nextList) {
            Forget();
            return;
        }
    learning = true;
    next = nextList;
    nextArea = area;
    before.resize(static_cast<size_t>(area.w) * area.h);
    for (int y = 0; y < area.h; ++y)
        std::memcpy(before.data() + static_cast<size_t>(y) * area.w,
                    Row(screen, area.y + y) + area.x, static_cast<size_t>(area.w) * 4);
}

void FrameCycle::Drawn(ScreenPixels screen) {
    if (!learning) return;
    learning = false;
    Change change = Difference(before, nextArea, screen);
    bytes += change.Bytes();
    if (bytes > MaxBytes(screen)) {
        Forget();
        tooLong = true;
        return;
    }
    if (frames.front().list == next) {
        frames.front().fromPrevious = std::move(change);
        closed = true;
        shown = 0;
        std::vector<uint32_t>().swap(before);
    } else {
        frames.push_back({std::move(next), std::move(change)});
        shown = frames.size() - 1;
    }
}

void FrameCycle::Forget() {
    frames.clear();
    shown = 0;
    closed = false;
    tooLong = false;
    bytes = 0;
    learning = false;
    std::vector<uint32_t>().swap(before);
}

namespace {
// Channel by channel, modulo 256: after = WithChange(before, Amount(before, after)).
uint32_t Amount(uint32_t before, uint32_t after) {
    const uint32_t even = ((after | 0xFF00FF00u) - (before & 0x00FF00FFu)) & 0x00FF00FFu;
    const uint32_t odd = ((after | 0x00FF00FFu) - (before & 0xFF00FF00u)) & 0xFF00FF00u;
    return even | odd;
}

uint32_t WithChange(uint32_t pixel, uint32_t amount) {
    const uint32_t even = ((pixel & 0x00FF00FFu) + (amount & 0x00FF00FFu)) & 0x00FF00FFu;
    const uint32_t odd = ((pixel & 0xFF00FF00u) + (amount & 0xFF00FF00u)) & 0xFF00FF00u;
    return even | odd;
}

void PutNumber(std::vector<uint8_t>& bytes, size_t value) {
    for (; value >= 128; value >>= 7)
        bytes.push_back(static_cast<uint8_t>(value | 128));
    bytes.push_back(static_cast<uint8_t>(value));
}

size_t TakeNumber(const uint8_t*& bytes) {
    size_t value = 0;
    for (int shift = 0;; shift += 7) {
        const uint8_t b = *bytes++;
        value |= static_cast<size_t>(b & 127) << shift;
        if (b < 128) return value;
    }
}
} // namespace

FrameCycle::Change FrameCycle::Difference(const std::vector<uint32_t>& was, const PixelRect& area,
                                          ScreenPixels screen) {
    Change change;
    std::unordered_map<uint32_t, uint8_t> numberOf;
    size_t runEnd = 0; // where the run before ended, as y * width + x
    for (int y = 0; y < area.h; ++y) {
        const uint32_t* old = was.data() + static_cast<size_t>(y) * area.w;
        const uint32_t* now = Row(screen, area.y + y) + area.x;
        const size_t rowStart = static_cast<size_t>(area.y + y) * screen.width + area.x;
        int x = 0;
        while (x < area.w) {
            while (x < area.w && old[x] == now[x])
                ++x;
            if (x == area.w) break;
            int end = x + 1, same = 0;
            for (int i = x + 1; i < area.w && same <= kJoinGap; ++i) {
                same = old[i] == now[i] ? same + 1 : 0;
                if (same == 0) end = i + 1;
            }
            const size_t start = rowStart + static_cast<size_t>(x);
            PutNumber(change.runs, start - runEnd);
            PutNumber(change.runs, static_cast<size_t>(end - x));
            for (int i = x; i < end; ++i) {
                const uint32_t amount = Amount(old[i], now[i]);
                auto known = numberOf.find(amount);
                if (known == numberOf.end() && change.amounts.size() < Change::kWhole) {
                    known = numberOf.emplace(amount, change.amounts.size()).first;
                    change.amounts.push_back(amount);
                }
                if (known == numberOf.end()) {
                    change.numbers.push_back(Change::kWhole);
                    change.whole.push_back(now[i]);
                } else {
                    change.numbers.push_back(known->second);
                }
            }
            runEnd = start + static_cast<size_t>(end - x);
            change.bounds = change.bounds.Union({area.x + x, area.y + y, end - x, 1});
            x = end;
        }
    }
    change.runs.shrink_to_fit();
    change.numbers.shrink_to_fit();
    change.whole.shrink_to_fit();
    return change;
}

void FrameCycle::Apply(const Change& change, ScreenPixels screen) {
    const uint8_t* runs = change.runs.data();
    const uint8_t* const runsEnd = runs + change.runs.size();
    const uint8_t* number = change.numbers.data();
    const uint32_t* whole = change.whole.data();
    const uint32_t* amounts = change.amounts.data();
    const auto width = static_cast<size_t>(screen.width);
    size_t at = 0;
    while (runs < runsEnd) {
        at += TakeNumber(runs);
        const size_t count = TakeNumber(runs);
        uint32_t* pixel = Row(screen, static_cast<int>(at / width)) + at % width;
        for (size_t i = 0; i < count; ++i, ++number)
            pixel[i] =
                *number == Change::kWhole ? *whole++ : WithChange(pixel[i], amounts[*number]);
        at += count;
    }
}

} // namespace engine
