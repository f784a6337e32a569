/*
 * Small value types for layout and drawing: points, colours, transforms and pixel rectangles.
 * Operations return new values and leave their operands alone. Transforms are built from moves,
 * scales and rotations, joined by multiplication and applied to points; pixel rectangles are
 * combined by their edges.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    // Compares the floats exactly, with no tolerance.
    constexpr bool operator==(const Vector2&) const = default;
};

// RGBA with channels from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vector2 Apply(Vector2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // The right operand acts first: (A * B).Apply(p) equals A.Apply(B.Apply(p)), apart from
    // rounding. Swapping the operands generally gives another transform.
    constexpr Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine Inverse() const {
        const float det = a * d - b * c;
        // A scale of zero on an axis cannot be undone; the all-zero result sends every point to
        // (0, 0) instead of dividing by zero.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    static Affine Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise with y up: 90 degrees takes (1, 0) to about (0, 1).
    static Affine RotateDegrees(float deg) {
        const float r = deg * 3.14159265358979f / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
};

// A rectangle of whole pixels, x from the left and y from the top; empty when its width or
// height is not positive.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;

    constexpr bool Empty() const { return w <= 0 || h <= 0; }
    constexpr PixelRect Intersect(const PixelRect& o) const {
        const int left = std::max(x, o.x), top = std::max(y, o.y);
        const int right = std::min(x + w, o.x + o.w), bottom = std::min(y + h, o.y + o.h);
        // Rectangles that only touch share no pixel and give the empty default. For x 0, w 10 and
        // x 6, w 10 the edges are 6 and 10, so the width is 4.
        if (right <= left || bottom <= top) return {};
        return {left, top, right - left, bottom - top};
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    constexpr PixelRect Union(const PixelRect& o) const {
        // Without these tests an empty rectangle's position would still stretch the result towards
        // it.
        if (o.Empty()) return *this;
        if (Empty()) return o;
        const int left = std::min(x, o.x), top = std::min(y, o.y);
        const int right = std::max(x + w, o.x + o.w), bottom = std::max(y + h, o.y + o.h);
        return {left, top, right - left, bottom - top};
    }
    // Compares the fields, so two empty rectangles at different places are not equal.
    constexpr bool operator==(const PixelRect&) const = default;
};

} // namespace engine
