#include "engine/ui/Text.h"

#include "engine/assets/Fonts.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace engine {

// The label as last drawn: what it was drawn from, and the texture.
struct Text::Rendered {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    float outlineWidth = 0;
    HAlign hAlign = HAlign::Center;
    int boxWidth = 0;
    int boxHeight = 0;
    float pixelsPerLocalUnit = 0;
    std::unique_ptr<Texture> texture;
};

Text::Text() = default;
Text::Text(const Text& other)
    : Cloneable<Text, Graphic>(other), text(other.text), fontSize(other.fontSize), bold(other.bold),
      wrap(other.wrap), shrinkToFit(other.shrinkToFit), minSizeFactor(other.minSizeFactor),
      lineSpacing(other.lineSpacing), hAlign(other.hAlign), vAlign(other.vAlign),
      outlineWidth(other.outlineWidth), outlineColor(other.outlineColor) {}
Text::~Text() = default;

namespace {

float MeasurePiece(const std::string& piece, bool bold, int pixelSize) {
    TTF_Font* font = Fonts::Get(bold, pixelSize);
    int w = 0, h = 0;
    if (font) TTF_SizeUTF8(font, piece.c_str(), &w, &h);
    return static_cast<float>(w);
}

struct Laid {
    std::vector<TextLine> lines;
    int pixelSize;
    int lineHeight;
    float width;
};

Laid LayOut(const std::string& text, bool bold, int pixelSize, float maxWidth, float lineSpacing) {
    const std::string rich = bold ? "<b>" + text + "</b>" : text;
    Laid laid{TextLayout::Wrap(rich, maxWidth,
                               [pixelSize](const std::string& t, bool b) {
                                   return MeasurePiece(t, b, pixelSize);
                               }),
              pixelSize, 0, 0};
    TTF_Font* font = Fonts::Get(false, pixelSize);
    laid.lineHeight =
        font ? static_cast<int>(std::lround(TTF_FontHeight(font) * lineSpacing)) : pixelSize;
    for (auto& line : laid.lines)
        laid.width = std::max(laid.width, line.width);
    return laid;
}

// The white text on a dark rim of `margin` pixels, in a surface that much larger on each side.
// The rim is baked in so that a label costs one copy per frame; the tint leaves a dark rim dark.
SDL_Surface* Outlined(SDL_Surface* text, int margin, Color rim) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, text->w + 2 * margin, text->h + 2 * margin,
                                                      32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 0, 0, 0, 0));
    SDL_Surface* shadow = SDL_DuplicateSurface(text);
    if (!shadow) return out;
    SDL_SetSurfaceColorMod(shadow, static_cast<Uint8>(rim.r * 255), static_cast<Uint8>(rim.g * 255),
                           static_cast<Uint8>(rim.b * 255));
    SDL_SetSurfaceAlphaMod(shadow, static_cast<Uint8>(rim.a * 255));
    SDL_SetSurfaceBlendMode(shadow, SDL_BLENDMODE_BLEND);
    static const int steps[8][2] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                    {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (const auto& step : steps) {
        SDL_Rect at{margin + step[0] * margin, margin + step[1] * margin, text->w, text->h};
        SDL_BlitSurface(shadow, nullptr, out, &at);
    }
    SDL_FreeSurface(shadow);
    SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
    SDL_Rect at{margin, margin, text->w, text->h};
    SDL_BlitSurface(text, nullptr, out, &at);
    return out;
}

} // namespace

bool Text::Render(float pixelsPerLocalUnit, Vector2 boxSize) {
    Renderer* renderer = Renderer::Current();
    if (!renderer) return false;
    const int wantedSize =
        std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerLocalUnit)));
    const int boxW = static_cast<int>(boxSize.x * pixelsPerLocalUnit);
    const int boxH = static_cast<int>(boxSize.y * pixelsPerLocalUnit);
    if (rendered && rendered->text == text && rendered->pixelSize == wantedSize &&
        rendered->bold == bold && rendered->outlineWidth == outlineWidth &&
        rendered->hAlign == hAlign && rendered->boxWidth == boxW && rendered->boxHeight == boxH)
        return rendered->texture != nullptr;

    auto next = std::make_unique<Rendered>();
    next->text = text;
    next->pixelSize = wantedSize;
    next->bold = bold;
    next->outlineWidth = outlineWidth;
    next->hAlign = hAlign;
    next->boxWidth = boxW;
    next->boxHeight = boxH;
    next->pixelsPerLocalUnit = pixelsPerLocalUnit;
    rendered = std::move(next);
    if (text.empty() || !Fonts::Get(false, wantedSize)) return false;

    const float maxWidth = wrap && boxW > 0 ? static_cast<float>(boxW) : 0.0f;
    Laid laid = LayOut(text, bold, wantedSize, maxWidth, lineSpacing);
    // Shrink until it fits the box (both ways), never below the smallest size allowed.
    const int smallest = std::max(1, static_cast<int>(wantedSize * minSizeFactor));
    auto fits = [&](const Laid& l) {
        const float height = static_cast<float>(l.lineHeight * static_cast<int>(l.lines.size()));
        return (boxW <= 0 || l.width <= boxW + 0.5f) && (boxH <= 0 || height <= boxH + 0.5f);
    };
    while (shrinkToFit && !fits(laid) && laid.pixelSize > smallest) {
        const int size = std::max(smallest, static_cast<int>(laid.pixelSize * 0.92f));
        laid = LayOut(text, bold, size, maxWidth, lineSpacing);
    }

    const int margin =
        outlineWidth > 0
            ? std::max(1, static_cast<int>(std::lround(outlineWidth * pixelsPerLocalUnit)))
            : 0;
    const int surfaceW = std::max(1, static_cast<int>(std::ceil(laid.width)));
    const int surfaceH = std::max(1, laid.lineHeight * static_cast<int>(laid.lines.size()));
    SDL_Surface* canvas =
        SDL_CreateRGBSurfaceWithFormat(0, surfaceW, surfaceH, 32, SDL_PIXELFORMAT_RGBA32);
    if (!canvas) return false;
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    int y = 0;
    for (const auto& line : laid.lines) {
        float x = 0;
        if (hAlign == HAlign::Center) x = (surfaceW - line.width) * 0.5f;
        if (hAlign == HAlign::Right) x = surfaceW - line.width;
        for (const auto& piece : line.pieces) {
            if (!piece.space) {
                SDL_Surface* run = TTF_RenderUTF8_Blended(Fonts::Get(piece.bold, laid.pixelSize),
                                                          piece.text.c_str(), white);
                if (run) {
                    SDL_Rect dst{static_cast<int>(std::lround(x)), y, run->w, run->h};
                    // Blend onto the canvas so touching glyph boxes do not erase each other.
                    SDL_SetSurfaceBlendMode(run, SDL_BLENDMODE_BLEND);
                    SDL_BlitSurface(run, nullptr, canvas, &dst);
                    SDL_FreeSurface(run);
                }
            }
            x += piece.width;
        }
        y += laid.lineHeight;
    }
    if (margin > 0) {
        SDL_Surface* outlined = Outlined(canvas, margin, outlineColor);
        SDL_FreeSurface(canvas);
        canvas = outlined;
        if (!canvas) return false;
    }
    rendered->texture = Texture::FromSurface(*renderer, canvas);
    SDL_FreeSurface(canvas);
    return rendered->texture != nullptr;
}

void Text::Draw(const DrawContext& context) {
    const Color tint = color.WithAlpha(color.a * context.alpha);
    if (tint.a <= 0 || text.empty()) return;
    // Pixels per local unit from the transform's scale, so the text is crisp at any zoom.
    const Affine& m = context.toRoot;
    const float unitScale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    const float ppu = context.renderer.PixelsPerUnit() * unitScale;
    if (ppu <= 0) return;
    Vector2 ll, size;
    LocalRect(ll, size);
    if (!Render(ppu, size)) return;
    const Texture& texture = *rendered->texture;
    const Vector2 textSize{texture.Width() / ppu, texture.Height() / ppu};
    float x = ll.x;
    if (hAlign == HAlign::Center) x = ll.x + (size.x - textSize.x) * 0.5f;
    if (hAlign == HAlign::Right) x = ll.x + size.x - textSize.x;
    float y = ll.y + (size.y - textSize.y) * 0.5f;
    if (vAlign == VAlign::Top) y = ll.y + size.y - textSize.y;
    if (vAlign == VAlign::Bottom) y = ll.y;
    // Snap to whole pixels so glyphs stay sharp.
    const Vector2 origin = m.Apply({x, y});
    const Vector2 pixel = context.renderer.UnitsToPixels(origin);
    const Vector2 snapped =
        context.renderer.PixelsToUnits({std::round(pixel.x), std::round(pixel.y)});
    const Vector2 shift = snapped - origin;
    const Vector2 local[4] = {
        {x, y}, {x + textSize.x, y}, {x + textSize.x, y + textSize.y}, {x, y + textSize.y}};
    Vector2 corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = m.Apply(local[i]) + shift;
    context.renderer.DrawQuad(&texture, corners, 0, 0, 1, 1, tint);
}

void Text::AdoptLayout(const Component& before, const Component& after) {
    const auto& b = static_cast<const Text&>(before);
    const auto& a = static_cast<const Text&>(after);
    if (b.fontSize != a.fontSize) fontSize = a.fontSize;
    if (b.hAlign != a.hAlign) hAlign = a.hAlign;
    if (b.vAlign != a.vAlign) vAlign = a.vAlign;
}

} // namespace engine
