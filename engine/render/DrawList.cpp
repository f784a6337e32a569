#include "engine/render/DrawList.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool DrawCommand::operator==(const DrawCommand& other) const {
    return kind == other.kind && textureStamp == other.textureStamp &&
           std::equal(corners, corners + 4, other.corners) && u0 == other.u0 && v0 == other.v0 &&
           u1 == other.u1 && v1 == other.v1 && tint == other.tint && turns == other.turns &&
           clip == other.clip;
}

PixelRect DrawCommand::Bounds() const {
    return QuadBounds(corners);
}

PixelRect QuadBounds(const Vector2 corners[4]) {
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        const Vector2& p = corners[i];
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const int left = static_cast<int>(std::floor(minX)) - 1;
    const int top = static_cast<int>(std::floor(minY)) - 1;
    return {left, top, static_cast<int>(std::ceil(maxX)) + 1 - left,
            static_cast<int>(std::ceil(maxY)) + 1 - top};
}

namespace {
// An upright quad's pixels, as the renderer snaps its edges; false for a turned one.
bool UprightBox(const Vector2 corners[4], PixelRect& box) {
    for (int i = 0; i < 4; ++i) {
        const Vector2 edge = corners[(i + 1) % 4] - corners[i];
        if (std::fabs(edge.x) > 1e-3f && std::fabs(edge.y) > 1e-3f) return false;
    }
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, corners[i].x);
        maxX = std::max(maxX, corners[i].x);
        minY = std::min(minY, corners[i].y);
        maxY = std::max(maxY, corners[i].y);
    }
    const int left = static_cast<int>(std::round(minX)), top = static_cast<int>(std::round(minY));
    box = {left, top, static_cast<int>(std::round(maxX)) - left,
           static_cast<int>(std::round(maxY)) - top};
    return true;
}
} // namespace

namespace {
// The last quad outside any limit that covers `area` whole and that `counts`.
template <typename Counts>
size_t LastCover(const DrawList& list, const PixelRect& area, size_t none, Counts counts) {
    size_t last = none;
    int depth = 0;
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        if (c.kind == DrawCommand::Kind::PushClip) ++depth;
        if (c.kind == DrawCommand::Kind::PopClip) depth = std::max(0, depth - 1);
        PixelRect box;
        if (c.kind == DrawCommand::Kind::Quad && depth == 0 && counts(c) &&
            UprightBox(c.corners, box) && box.Intersect(area) == area)
            last = i;
    }
    return last;
}
} // namespace

size_t FirstSeen(const DrawList& list, const PixelRect& area) {
    return LastCover(list, area, 0, [](const DrawCommand& c) {
        return c.tint.a >= 1 && (!c.texture || c.texture->Opaque());
    });
}

size_t LastTranslucentCover(const DrawList& list, const PixelRect& area) {
    return LastCover(list, area, list.commands.size(),
                     [](const DrawCommand& c) { return !c.texture && c.tint.a < 1; });
}

namespace {
// The pixels that the commands [from, to) of a list touch, each within the limits in force
// where it stands. A limit set or lifted there counts whole: what follows it is drawn within
// another limit than before.
PixelRect Touched(const std::vector<DrawCommand>& commands, size_t from, size_t to,
                  const PixelRect& screen) {
    std::vector<PixelRect> limits{screen};
    PixelRect touched;
    for (size_t i = 0; i < to; ++i) {
        const DrawCommand& command = commands[i];
        const bool counts = i >= from;
        switch (command.kind) {
        case DrawCommand::Kind::Quad:
            if (counts) touched = touched.Union(command.Bounds().Intersect(limits.back()));
            break;
        case DrawCommand::Kind::PushClip:
            limits.push_back(command.clip.Intersect(limits.back()));
            if (counts) touched = touched.Union(limits.back());
            break;
        case DrawCommand::Kind::PopClip:
            if (counts) touched = touched.Union(limits.back());
            if (limits.size() > 1) limits.pop_back();
            break;
        }
    }
    return touched;
}
} // namespace

PixelRect ChangedArea(const DrawList& before, const DrawList& after, const PixelRect& screen) {
    if (before.background != after.background) return screen;
    const auto& a = before.commands;
    const auto& b = after.commands;
    // What changed lies between the longest equal beginning and the longest equal end.
    size_t same = 0;
    while (same < a.size() && same < b.size() && a[same] == b[same])
        ++same;
    size_t sameEnd = 0;
    while (sameEnd < a.size() - same && sameEnd < b.size() - same &&
           a[a.size() - 1 - sameEnd] == b[b.size() - 1 - sameEnd])
        ++sameEnd;
    return Touched(a, same, a.size() - sameEnd, screen)
        .Union(Touched(b, same, b.size() - sameEnd, screen));
}

} // namespace engine
