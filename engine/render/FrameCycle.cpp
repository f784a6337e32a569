#include "engine/render/FrameCycle.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <utility>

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

// Four pixels at a time, byte by byte modulo 256, in vector registers where there are some.
void AddAmounts(uint32_t* pixel, const uint8_t* number, const uint32_t* amounts, size_t count) {
    using Words = uint32_t __attribute__((vector_size(16)));
    using Bytes = uint8_t __attribute__((vector_size(16)));
    size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const Words amount = {amounts[number[i]], amounts[number[i + 1]], amounts[number[i + 2]],
                              amounts[number[i + 3]]};
        Bytes bytes;
        std::memcpy(&bytes, pixel + i, sizeof bytes);
        bytes += reinterpret_cast<const Bytes&>(amount);
        std::memcpy(pixel + i, &bytes, sizeof bytes);
    }
    for (; i < count; ++i)
        pixel[i] = WithChange(pixel[i], amounts[number[i]]);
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

// The changed stretches of a row, those few unchanged pixels apart joined, as [start, end).
template <typename Visit>
void ChangedStretches(const uint32_t* old, const uint32_t* now, int width, Visit visit) {
    int x = 0;
    while (x < width) {
        while (x < width && old[x] == now[x])
            ++x;
        if (x == width) return;
        int end = x + 1, same = 0;
        for (int i = x + 1; i < width && same <= kJoinGap; ++i) {
            same = old[i] == now[i] ? same + 1 : 0;
            if (same == 0) end = i + 1;
        }
        visit(x, end);
        x = end;
    }
}
} // namespace

FrameCycle::Change FrameCycle::Difference(const std::vector<uint32_t>& was, const PixelRect& area,
                                          ScreenPixels screen) {
    // Plain pointers rather than a structured binding: the lambdas below capture them, which
    // the browser build's compiler does not allow for a binding.
    const auto oldRow = [&](int y) { return was.data() + static_cast<size_t>(y) * area.w; };
    const auto nowRow = [&](int y) { return Row(screen, area.y + y) + area.x; };
    // The amounts of the changed pixels in order; the commonest get the numbers, so that fewer
    // pixels are held whole.
    std::vector<uint32_t> changed;
    std::unordered_map<uint32_t, size_t> counts;
    for (int y = 0; y < area.h; ++y) {
        const auto* const old = oldRow(y);
        const auto* const now = nowRow(y);
        ChangedStretches(old, now, area.w, [&](int x, int end) {
            for (int i = x; i < end; ++i)
                ++counts[changed.emplace_back(Amount(old[i], now[i]))];
        });
    }
    std::vector<std::pair<size_t, uint32_t>> byCount;
    byCount.reserve(counts.size());
    for (const auto& [amount, count] : counts)
        byCount.emplace_back(count, amount);
    const size_t numbered = std::min<size_t>(byCount.size(), 256);
    std::partial_sort(byCount.begin(), byCount.begin() + static_cast<long>(numbered), byCount.end(),
                      std::greater<>());
    Change change;
    std::unordered_map<uint32_t, uint8_t> numberOf;
    for (size_t i = 0; i < numbered; ++i) {
        numberOf.emplace(byCount[i].second, static_cast<uint8_t>(i));
        change.amounts.push_back(byCount[i].second);
    }

    const uint32_t* amount = changed.data();
    std::vector<int> numbers; // of a stretch's pixels, -1 for one held whole
    size_t runEnd = 0;        // where the run before ended, as y * width + x
    for (int y = 0; y < area.h; ++y) {
        const auto* const old = oldRow(y);
        const auto* const now = nowRow(y);
        const size_t rowStart = static_cast<size_t>(area.y + y) * screen.width + area.x;
        ChangedStretches(old, now, area.w, [&](int x, int end) {
            numbers.clear();
            for (int i = x; i < end; ++i, ++amount) {
                const auto known = numberOf.find(*amount);
                numbers.push_back(known == numberOf.end() ? -1 : known->second);
            }
            // Cut into runs of numbered pixels and runs of whole ones.
            for (int from = 0, count = end - x; from < count;) {
                const bool whole = numbers[static_cast<size_t>(from)] < 0;
                int to = from + 1;
                while (to < count && (numbers[static_cast<size_t>(to)] < 0) == whole)
                    ++to;
                const size_t start = rowStart + static_cast<size_t>(x + from);
                PutNumber(change.runs, start - runEnd);
                PutNumber(change.runs, static_cast<size_t>(to - from) * 2 + (whole ? 1 : 0));
                for (int i = from; i < to; ++i)
                    if (whole)
                        change.whole.push_back(now[x + i]);
                    else
                        change.numbers.push_back(
                            static_cast<uint8_t>(numbers[static_cast<size_t>(i)]));
                runEnd = start + static_cast<size_t>(to - from);
                from = to;
            }
            change.bounds = change.bounds.Union({area.x + x, area.y + y, end - x, 1});
        });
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
    size_t x = 0, y = 0;
    while (runs < runsEnd) {
        x += TakeNumber(runs);
        if (x >= width) { // divided only where a row ends, not for every run
            y += x / width;
            x %= width;
        }
        const size_t code = TakeNumber(runs), count = code / 2;
        uint32_t* pixel = Row(screen, static_cast<int>(y)) + x;
        if (code & 1) {
            std::memcpy(pixel, whole, count * 4);
            whole += count;
        } else {
            AddAmounts(pixel, number, amounts, count);
            number += count;
        }
        x += count;
    }
}

} // namespace engine
