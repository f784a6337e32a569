/*
 * Measures text and paints it onto SDL surfaces. Width and DrawPiece split text into the same runs
 * by font face and add up the same run widths, so what was wrapped by measure lands where it was
 * expected. Draw walks the lines and pieces from the top down; Outlined then builds a second,
 * larger surface from the result. Both return surfaces that the caller must free.
 */
#include "engine/ui/TextRaster.h"

#include "engine/assets/Fonts.h"
#include "engine/ui/FaceRuns.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The width stays 0 when SDL_ttf cannot measure the run.
int RunWidth(const FaceRun& run, int pixelSize) {
    int w = 0, h = 0;
    TTF_SizeUTF8(Fonts::Sized(run.face, pixelSize), run.text.c_str(), &w, &h);
    return w;
}

void Underline(SDL_Surface* canvas, int x, int baseline, int width, int pixelSize) {
    // Both distances grow with the text but never vanish: at size 40 the line is 3 pixels thick
    // (2.5 rounded up) and starts 3 pixels below the baseline.
    const int thickness = std::max(1, static_cast<int>(std::lround(pixelSize / 16.0)));
    const int gap = std::max(1, static_cast<int>(std::lround(pixelSize * 0.08)));
    SDL_Rect line{x, baseline + gap, width, thickness};
    SDL_FillRect(canvas, &line, SDL_MapRGBA(canvas->format, 255, 255, 255, 255));
}

// Draws a piece's runs from x on the baseline; returns the width taken.
int DrawPiece(SDL_Surface* canvas, const TextPiece& piece, int x, int baseline, int pixelSize) {
    // White keeps the colour out of the picture, so the tint given at draw time can colour it.
    const SDL_Color white{255, 255, 255, 255};
    int advance = 0;
    for (const FaceRun& run : SplitByFace(piece.text, piece.bold)) {
        TTF_Font* face = Fonts::Sized(run.face, pixelSize);
        if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, run.text.c_str(), white)) {
            // SDL_ttf puts a face's baseline its ascent below the top of the surface. Subtracting
            // each face's own ascent puts runs of different faces on one baseline.
            SDL_Rect at{x + advance, baseline - TTF_FontAscent(face), glyphs->w, glyphs->h};
            // Blend onto the canvas so touching glyph boxes do not erase each other.
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(glyphs, nullptr, canvas, &at);
            SDL_FreeSurface(glyphs);
        }
        // Advances by the measured width, not by the surface's, to agree with Width. A run that
        // could not be rendered still leaves its gap.
        advance += RunWidth(run, pixelSize);
    }
    return advance;
}

} // namespace

float TextRaster::Width(const std::string& text, bool bold, int pixelSize) {
    int width = 0;
    for (const FaceRun& run : SplitByFace(text, bold))
        width += RunWidth(run, pixelSize);
    return static_cast<float>(width);
}

TextRaster::LineMetrics TextRaster::Metrics(int pixelSize, float lineSpacing) {
    TTF_Font* primary = Fonts::Sized(Fonts::Primary(false), pixelSize);
    // Without a font the pixel size stands in for both values, so callers get a usable line
    // height.
    if (!primary) return {pixelSize, pixelSize};
    return {static_cast<int>(std::lround(TTF_FontHeight(primary) * lineSpacing)),
            TTF_FontAscent(primary)};
}

SDL_Surface* TextRaster::Draw(const std::vector<TextLine>& lines, int pixelSize,
                              LineMetrics metrics, float align, int width) {
    const int height = std::max(1, metrics.height * static_cast<int>(lines.size()));
    SDL_Surface* canvas =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!canvas) return nullptr;
    // Transparent, but white rather than black: blending mixes in the colour underneath, and black
    // would turn the soft glyph edges grey.
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    int top = 0;
    for (const TextLine& line : lines) {
        const int baseline = top + metrics.ascent;
        float x = (width - line.width) * align;
        for (const TextPiece& piece : line.pieces) {
            const int left = static_cast<int>(std::lround(x));
            // Spaces take their width without drawing glyphs, and the underline runs on beneath
            // them.
            const int taken = piece.space ? static_cast<int>(std::lround(piece.width))
                                          : DrawPiece(canvas, piece, left, baseline, pixelSize);
            if (piece.underline) Underline(canvas, left, baseline, taken, pixelSize);
            x += piece.width;
        }
        top += metrics.height;
    }
    return canvas;
}

SDL_Surface* TextRaster::Outlined(SDL_Surface* text, int margin, Color rim) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, text->w + 2 * margin, text->h + 2 * margin,
                                                      32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 0, 0, 0, 0));
    // The colour and alpha settings go on a copy, so the original stays white for the last blit.
    SDL_Surface* shadow = SDL_DuplicateSurface(text);
    if (!shadow) return out;
    // The glyphs are white, so multiplying by the rim's colour gives exactly that colour.
    SDL_SetSurfaceColorMod(shadow, static_cast<Uint8>(rim.r * 255), static_cast<Uint8>(rim.g * 255),
                           static_cast<Uint8>(rim.b * 255));
    SDL_SetSurfaceAlphaMod(shadow, static_cast<Uint8>(rim.a * 255));
    SDL_SetSurfaceBlendMode(shadow, SDL_BLENDMODE_BLEND);
    // The copies shift by a full margin in eight directions. With a margin of 3 they land at 0, 3
    // or 6 on each axis, which just fills the enlarged surface. Where translucent copies overlap,
    // the rim grows denser.
    static const int steps[8][2] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                    {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (const auto& step : steps) {
        SDL_Rect at{margin + step[0] * margin, margin + step[1] * margin, text->w, text->h};
        SDL_BlitSurface(shadow, nullptr, out, &at);
    }
    SDL_FreeSurface(shadow);
    // The text goes on last, over the rim, and is blended so that the rim shows through its soft
    // edges.
    SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
    SDL_Rect at{margin, margin, text->w, text->h};
    SDL_BlitSurface(text, nullptr, out, &at);
    return out;
}

} // namespace engine
