#pragma once
// The overlay's one font ("system" at size 8 in the overlay's terms): the
// embedded monospaced face, drawn into bitmaps. Rendered lines are kept, since
// the overlay draws the same few texts every frame.
#include <cstdint>
#include <string>

namespace rt {
class Bitmap;
}

class VorDebugFont {
public:
    VorDebugFont() = delete;

    // Pixel size of the face and the distance between two lines, in pixels.
    static constexpr int PIXEL_SIZE = 10;
    static int lineHeight();
    // Width in pixels of one line of UTF-8 text.
    static int textWidth(const std::string& text);
    // Blends one line of text (straight colour 0xRRGGBB) with its top-left at (x, y),
    // clipped to clip (in target pixels) when given.
    static void drawText(rt::Bitmap& target, int x, int y, const std::string& text, uint32_t rgb,
                         int clipTop = -1000000, int clipBottom = 1000000);
    // Whether text can be drawn at all (the runtime has a text renderer).
    static bool available();
};
