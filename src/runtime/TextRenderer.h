#pragma once
// Text drawn into premultiplied bitmaps with SDL_ttf and the embedded fonts (Latin and
// Cyrillic). Use from the main thread only: SDL_ttf is not thread-safe.
#include "runtime/Bitmap.h"
#include "runtime/Fonts.h"

#include <string>

namespace rt {

class TextRenderer {
public:
    // size: the font size in pixels (as SDL_ttf takes it at 72 dpi).
    TextRenderer(FontFace face = FontFace::Regular, int size = 12);

    FontFace face() const { return _face; }
    int size() const { return _size; }
    // Height of one line in pixels (the font's line skip); 0 when the font cannot be opened.
    int lineHeight() const;
    // Width in pixels of one line of UTF-8 text.
    int textWidth(const std::string& utf8) const;
    // One line of UTF-8 text in the straight colour 0xRRGGBB, antialiased, premultiplied;
    // an empty bitmap for empty text. Malformed UTF-8 draws replacement glyphs, never fails.
    Bitmap render(const std::string& utf8, uint32_t rgb) const;
    // The pixel faces (Main, Second) are drawn cell by cell, crisp, from PixelFont: render
    // leaves PixelFont::GUTTER pixels on both sides, textWidth counts only the characters.
    // Font face by its name in clips ("Regular", "Bold", "Mono", and the pixel fonts
    // "main" and "second"); Regular for anything else.
    static FontFace faceByName(const std::string& name);

private:
    FontFace _face;
    int _size;
};

} // namespace rt
