/*
 * Draws a label by rendering its text into one texture and placing that texture as a quad. Draw
 * works out the pixels per local unit and asks DrawnFor for a picture. DrawnFor keeps the one it
 * has while the look and scale allow, and otherwise calls Render, which asks TextCache before it
 * wraps, shrinks and rasterizes. `color` and `vAlign` are applied in Draw alone, so changing them
 * renders nothing anew.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Fonts.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextCache.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextRaster.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <sstream>

namespace engine {

// Everything that decides the picture apart from the scale it is drawn at.
struct Text::Look {
    std::string text;
    bool richText;
    size_t underlineFrom, underlineTo;
    float fontSize;
    bool bold, wrap, shrinkToFit;
    float minSizeFactor, lineSpacing;
    HAlign hAlign;
    float outlineWidth;
    Color outlineColor;
    Vector2 boxSize;
    // Part of the look so that a change of the font generation makes the picture out of date
    // although no field of the label changed.
    unsigned fontGeneration;
};

// The text as last drawn: its look, the scale it was drawn at, and the picture.
struct Text::Drawn {
    Look look;
    // Draw divides the texture's size by this to get local units, so it must stay the scale of
    // this picture, not the current one.
    float pixelsPerLocalUnit = 0;
    std::shared_ptr<const Texture> texture;
};

// The constructors and destructor are defined here because destroying the unique_ptr to Drawn
// needs the complete type.
Text::Text() = default;
// The copy takes the settings but not `drawn`, which has a single owner. Its first draw goes
// through Render, where TextCache can hand it the same texture. A new public field must be added
// to this list, or clones lose it.
Text::Text(const Text& other)
    : Cloneable<Text, Graphic>(other), text(other.text), richText(other.richText),
      underlineFrom(other.underlineFrom), underlineTo(other.underlineTo), fontSize(other.fontSize),
      bold(other.bold), wrap(other.wrap), shrinkToFit(other.shrinkToFit),
      minSizeFactor(other.minSizeFactor), lineSpacing(other.lineSpacing), hAlign(other.hAlign),
      vAlign(other.vAlign), outlineWidth(other.outlineWidth), outlineColor(other.outlineColor) {}
Text::~Text() = default;

namespace {

// A drawn text picture grows blurred beyond this much enlargement; past it a label draws
// afresh even while its scale is still changing.
constexpr float kMostEnlargement = 1.5f;

struct Laid {
    std::vector<TextLine> lines;
    // The size actually used, which may be below the size asked for once shrinking has begun.
    int pixelSize;
    TextRaster::LineMetrics metrics;
    float width = 0;
};

// Wraps with the same measuring and pixel size that the drawing uses later, so the line breaks
// match the glyphs. The result's width is that of its widest line.
Laid LayOut(const StyledText& styled, int pixelSize, float maxWidth, float lineSpacing) {
    Laid laid{TextLayout::Wrap(styled, maxWidth, Fonts::LanguageTag(),
                               [pixelSize](const std::string& t, bool b) {
                                   return TextRaster::Width(t, b, pixelSize);
                               }),
              pixelSize, TextRaster::Metrics(pixelSize, lineSpacing)};
    for (const auto& line : laid.lines)
        laid.width = std::max(laid.width, line.width);
    return laid;
}

float AlignFraction(Text::HAlign align) {
    return align == Text::HAlign::Left ? 0.0f : align == Text::HAlign::Center ? 0.5f : 1.0f;
}

} // namespace

// The values follow the order in which Look declares its fields. A new field belongs here, in
// Look, in Shows and, if it alters the pixels, in Render's key.
Text::Look Text::CurrentLook(Vector2 boxSize) const {
    return {text,   richText,     underlineFrom, underlineTo,   fontSize,
            bold,   wrap,         shrinkToFit,   minSizeFactor, lineSpacing,
            hAlign, outlineWidth, outlineColor,  boxSize,       Fonts::Generation()};
}

// Compared field by field every frame: no copy of the text while nothing changes.
bool Text::Shows(const Look& l, Vector2 boxSize) const {
    return l.text == text && l.richText == richText && l.underlineFrom == underlineFrom &&
           l.underlineTo == underlineTo && l.fontSize == fontSize && l.bold == bold &&
           l.wrap == wrap && l.shrinkToFit == shrinkToFit && l.minSizeFactor == minSizeFactor &&
           l.lineSpacing == lineSpacing && l.hAlign == hAlign && l.outlineWidth == outlineWidth &&
           l.outlineColor == outlineColor && l.boxSize == boxSize &&
           l.fontGeneration == Fonts::Generation();
}

// Returns null when there is no renderer, text, font or surface. DrawnFor treats a null texture as
// nothing drawn and tries again at the next draw.
std::shared_ptr<const Texture> Text::Render(const Look& l, float pixelsPerLocalUnit) {
    Renderer* renderer = Renderer::Current();
    if (!renderer || l.text.empty()) return nullptr;
    const int wantedSize =
        std::max(1, static_cast<int>(std::lround(l.fontSize * pixelsPerLocalUnit)));
    const int boxW = static_cast<int>(l.boxSize.x * pixelsPerLocalUnit);
    const int boxH = static_cast<int>(l.boxSize.y * pixelsPerLocalUnit);
    // A thin outline still gets one whole pixel: a width of 0.2 at 2 pixels per unit rounds to 0
    // and is raised to 1.
    const int margin =
        l.outlineWidth > 0
            ? std::max(1, static_cast<int>(std::lround(l.outlineWidth * pixelsPerLocalUnit)))
            : 0;
    // The look at this scale, on this renderer: labels with equal keys share the picture.
    std::ostringstream key;
    // The key holds sizes in pixels rather than fontSize and scale, so a label of size 40 at scale
    // 1 and one of size 20 at scale 2 can share a picture. The renderer's address is included
    // because a texture belongs to the renderer that made it.
    key << l.text << '\x1f' << l.richText << l.underlineFrom << ',' << l.underlineTo << ','
        << l.bold << l.wrap << l.shrinkToFit << ',' << l.minSizeFactor << ',' << l.lineSpacing
        << ',' << static_cast<int>(l.hAlign) << ',' << l.outlineColor.r << ',' << l.outlineColor.g
        << ',' << l.outlineColor.b << ',' << l.outlineColor.a << ',' << l.fontGeneration << ','
        << wantedSize << ',' << boxW << ',' << boxH << ',' << margin << ',' << renderer;
    if (auto cached = TextCache::Find(key.str())) return cached;
    if (!Fonts::Primary(false)) return nullptr;

    StyledText styled = l.richText ? StyledText::FromRichText(l.text) : StyledText::Plain(l.text);
    if (l.bold) styled.Mark(StyledText::kBold, 0, styled.text.size());
    // The offsets count bytes of the text after the tags are taken out, so this must come after
    // the parsing. Equal offsets mark nothing.
    styled.Mark(StyledText::kUnderline, l.underlineFrom, l.underlineTo);
    // Zero tells Wrap not to wrap, which also covers a box without width.
    const float maxWidth = l.wrap && boxW > 0 ? static_cast<float>(boxW) : 0.0f;
    Laid laid = LayOut(styled, wantedSize, maxWidth, l.lineSpacing);
    // Shrink until it fits the box (both ways), never below the smallest size allowed.
    const int smallest = std::max(1, static_cast<int>(wantedSize * l.minSizeFactor));
    // A box side of zero or less sets no limit in that direction. The half pixel absorbs the
    // fraction cut off when the box was converted to whole pixels.
    auto fits = [&](const Laid& candidate) {
        const float height =
            static_cast<float>(candidate.metrics.height * static_cast<int>(candidate.lines.size()));
        return (boxW <= 0 || candidate.width <= boxW + 0.5f) &&
               (boxH <= 0 || height <= boxH + 0.5f);
    };
    // Each round wraps again, since smaller text may need fewer lines. Truncation makes each step
    // at least one pixel smaller, so the loop ends: from 40 with a factor of 0.5 it tries 36, 33,
    // 30, 27, 24, 22 and 20, then keeps 20 even if that does not fit.
    while (l.shrinkToFit && !fits(laid) && laid.pixelSize > smallest) {
        const int size = std::max(smallest, static_cast<int>(laid.pixelSize * 0.92f));
        laid = LayOut(styled, size, maxWidth, l.lineSpacing);
    }

    // The canvas is as wide as the widest line, not the box. hAlign therefore works twice: here it
    // places the lines relative to each other, and in Draw it places the whole picture in the box.
    const int width = std::max(1, static_cast<int>(std::ceil(laid.width)));
    SDL_Surface* canvas =
        TextRaster::Draw(laid.lines, laid.pixelSize, laid.metrics, AlignFraction(l.hAlign), width);
    if (canvas && margin > 0) {
        // Outlined returns a new surface and leaves the old one to its caller, so the plain canvas
        // is freed even when the outline fails.
        SDL_Surface* outlined = TextRaster::Outlined(canvas, margin, l.outlineColor);
        SDL_FreeSurface(canvas);
        canvas = outlined;
    }
    if (!canvas) return nullptr;
    std::unique_ptr<Texture> texture = Texture::FromSurface(*renderer, canvas);
    SDL_FreeSurface(canvas);
    return TextCache::Store(key.str(), std::move(texture));
}

// Returns the picture to show at this scale, or null. The pointer belongs to the label and holds
// until the next call that replaces `drawn`.
const Text::Drawn* Text::DrawnFor(float pixelsPerLocalUnit, Vector2 boxSize) {
    // Compared with the previous draw, not with the picture's own scale: this tells a scale in
    // motion from one that has settled at a new value.
    const bool scaleMoving = pixelsPerLocalUnit != lastPixelsPerUnit;
    lastPixelsPerUnit = pixelsPerLocalUnit;
    if (drawn && drawn->texture && Shows(drawn->look, boxSize)) {
        if (drawn->pixelsPerLocalUnit == pixelsPerLocalUnit) return drawn.get();
        // A picture made at 2 pixels per unit is stretched up to 3 while the scale moves; at 3.1
        // it is drawn afresh, and so it is at 2.9 once two draws in a row ask for 2.9. Shrinking
        // has no limit here.
        const bool sharpEnough = pixelsPerLocalUnit <= drawn->pixelsPerLocalUnit * kMostEnlargement;
        if (scaleMoving && sharpEnough) return drawn.get();
    }
    auto next = std::make_unique<Drawn>();
    next->look = CurrentLook(boxSize);
    next->texture = Render(next->look, pixelsPerLocalUnit);
    next->pixelsPerLocalUnit = pixelsPerLocalUnit;
    // The old picture is let go only after Render has run. When the new key equals the old one,
    // the cache, which holds pictures weakly, can still find it.
    drawn = std::move(next);
    return drawn->texture ? drawn.get() : nullptr;
}

void Text::Draw(const DrawContext& context) {
    const Color tint = color.WithAlpha(color.a * context.alpha);
    if (tint.a <= 0 || text.empty()) return;
    // Pixels per local unit from the transform's scale, so the text is crisp at any zoom.
    const Affine& m = context.toRoot;
    // The root of the determinant is the mean scale and ignores rotation and mirroring: 2 by 2
    // gives 2, and so does 4 by 1.
    const float unitScale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    const float ppu = context.renderer.PixelsPerUnit() * unitScale;
    // A label scaled to nothing has no size to render at, and a zero would later divide the
    // texture's size.
    if (ppu <= 0) return;
    Vector2 ll, size;
    LocalRect(ll, size);
    const Drawn* shown = DrawnFor(ppu, size);
    if (!shown) return;
    const Texture& texture = *shown->texture;
    // In local units, as big as when it was drawn: a label still scaling is scaled with it.
    const float drawnPpu = shown->pixelsPerLocalUnit;
    const Vector2 textSize{texture.Width() / drawnPpu, texture.Height() / drawnPpu};
    // These starting values stand for Left and, below, Middle; the other alignments overwrite
    // them. Text larger than the box spills out equally on both sides when centred.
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
    // Only the starting corner is rounded and the same shift goes to all four, so the quad moves
    // by at most half a pixel on each axis and keeps its size and angle.
    const Vector2 shift = snapped - origin;
    const Vector2 local[4] = {
        {x, y}, {x + textSize.x, y}, {x + textSize.x, y + textSize.y}, {x, y + textSize.y}};
    Vector2 corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = m.Apply(local[i]) + shift;
    context.renderer.DrawQuad(&texture, corners, 0, 0, 1, 1, tint);
}

// Carries over only what differs between the two layouts, so a value set at run time survives when
// the layouts agree. With fontSize 40 before and 48 after, the label takes 48; with 40 in both,
// one set to 30 keeps 30. Both arguments must be Text components.
void Text::AdoptLayout(const Component& before, const Component& after) {
    const auto& b = static_cast<const Text&>(before);
    const auto& a = static_cast<const Text&>(after);
    if (b.fontSize != a.fontSize) fontSize = a.fontSize;
    if (b.hAlign != a.hAlign) hAlign = a.hAlign;
    if (b.vAlign != a.vAlign) vAlign = a.vAlign;
}

} // namespace engine
