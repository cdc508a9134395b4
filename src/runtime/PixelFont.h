#pragma once
// The game's own pixel fonts: "main" (the default of every label and button) and "second"
// (a bolder cut for small prices). Glyphs are 5 by 7 cells with two rows of descent, drawn
// at a whole-number scale: size 8 is one pixel a cell, 16 two, 24 three, so a character
// advances 6, 12 or 18 pixels. Capitals, digits and punctuation have their own glyphs;
// small letters (Latin and Cyrillic) are drawn as small capitals. Fields leave a 2-pixel
// gutter left of the first character.
#include "runtime/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace rt {

class PixelFont {
public:
    static constexpr int GUTTER = 2; // pixels left of the first character
    static constexpr int MOST_SIZE = 512; // larger sizes draw at this one
    static constexpr size_t MOST_PIXELS = 16u << 20; // of one rendered line; longer lines are cut

    // second: the bold cut.
    PixelFont(int size, bool second = false);

    int scale() const { return _scale; }
    // Pixels from one character to the next.
    int advance() const { return (_second ? 7 : 6) * _scale; }
    // floor(size * 1.5), at least the glyph cell.
    int lineHeight() const;
    // Pixel rows above the top of a capital.
    int top() const;
    // Characters of the UTF-8 text (malformed bytes count one each) times the advance.
    int textWidth(const std::string& utf8) const;
    // One line: GUTTER + textWidth + GUTTER wide, lineHeight high; empty for empty text. A line
    // of more than MOST_PIXELS is cut after the last character that fits, and reported.
    Bitmap render(const std::string& utf8, uint32_t rgb) const;

    // The 9 rows of a character's glyph, bit 4 the leftmost cell; a box for characters
    // the font lacks, nothing for a blank.
    static const uint8_t* glyph(char32_t c);
    // Decodes UTF-8; a malformed byte gives U+FFFD.
    static std::u32string decode(const std::string& utf8);

private:
    int _size;
    int _scale;
    bool _second;
};

} // namespace rt
