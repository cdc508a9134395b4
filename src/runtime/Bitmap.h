#pragma once
// Premultiplied ARGB32 bitmaps: the one pixel form of the game, the same bytes
// as cairo's ARGB32 and SDL_PIXELFORMAT_ARGB8888 on little-endian machines.
#include "runtime/ColorTransform.h"
#include "runtime/Matrix.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// A pixel is 0xAARRGGBB with the colour already multiplied by alpha, so no
// colour channel exceeds the alpha channel.
using Pixel = uint32_t;

// Converts a straight 0xAARRGGBB colour (as art tools and text renderers give
// it) to a pixel, and back (rounded to nearest; a transparent pixel gives 0).
Pixel premultiply(uint32_t argb);
uint32_t unpremultiply(Pixel p);

struct IntRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

enum class BlendMode { Normal, Overlay };

class Bitmap {
public:
    Bitmap() = default;
    // Negative sizes give an empty bitmap. The fill is taken as fill() takes it.
    Bitmap(int width, int height, Pixel fill = 0);

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _width == 0 || _height == 0; }
    Pixel* pixels() { return _pixels.data(); }
    const Pixel* pixels() const { return _pixels.data(); }
    Pixel* row(int y) { return _pixels.data() + size_t(y) * size_t(_width); }
    const Pixel* row(int y) const { return _pixels.data() + size_t(y) * size_t(_width); }
    IntRect rect() const { return {0, 0, _width, _height}; }

    // Pixels given to setPixel and fillRect have colour channels above alpha
    // cut down to alpha, so every stored pixel is validly premultiplied.
    Pixel getPixel(int x, int y) const;       // 0 outside the bitmap
    void setPixel(int x, int y, Pixel p);     // ignored outside the bitmap
    void fillRect(const IntRect& r, Pixel p); // clipped; replaces the pixels
    void fill(Pixel p) { fillRect(rect(), p); }

    // Copies a rectangle of src to (dx, dy), clipped to both bitmaps. With
    // mergeAlpha the source is blended over ("source over"), else it replaces.
    // src may be this bitmap, also with overlapping rectangles.
    void copyPixels(const Bitmap& src, const IntRect& srcRect, int dx, int dy, bool mergeAlpha = true);
    // A new bitmap of the area's size holding src's pixels of the area, transparent where the
    // area lies outside src: what copyPixels into a cleared bitmap gives, each pixel written
    // once (cutting level art into tiles).
    static Bitmap cut(const Bitmap& src, const IntRect& area);

    // Draws src through the matrix, with optional colour transform, blend and
    // clip rectangle (in this bitmap's pixels). A destination pixel is drawn
    // when its centre maps inside src; smoothing picks bilinear instead of
    // nearest sampling. Pure integer translations take a plain copy. A content
    // rectangle (in src's pixels) promises that every src pixel outside it is
    // transparent; turned draws then skip the rest (the picture is the same).
    void draw(const Bitmap& src, const Matrix& m, const ColorTransform* ct = nullptr,
              BlendMode blend = BlendMode::Normal, const IntRect* clip = nullptr, bool smoothing = false,
              const IntRect* content = nullptr);

    // Applies the colour transform to the pixels of the rectangle (clipped).
    void colorTransform(const IntRect& r, const ColorTransform& ct);

    // Lock and unlock mark a batch of drawing; presentation waits for unlock.
    void lock() { ++_locks; }
    void unlock() {
        if (_locks > 0) --_locks;
    }
    bool locked() const { return _locks > 0; }

    // Writes the bitmap as a PNG; false with a log line when the file cannot be written.
    bool savePng(const std::string& path) const;
    // Reads a PNG (any cairo-readable one) into premultiplied form; empty bitmap on failure.
    static Bitmap loadPng(const std::string& path);

    bool operator==(const Bitmap& o) const {
        return _width == o._width && _height == o._height && _pixels == o._pixels;
    }

private:
    void drawTranslated(const Bitmap& src, int ox, int oy, const ColorTransform* ct, BlendMode blend,
                        const IntRect& area);

    int _width = 0, _height = 0;
    int _locks = 0;
    std::vector<Pixel> _pixels;
};

} // namespace rt
