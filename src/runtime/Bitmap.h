#pragma once
// Premultiplied ARGB32 bitmaps: the one pixel form of the game, the same bytes
// as cairo's ARGB32 and SDL_PIXELFORMAT_ARGB8888 on little-endian machines.
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// A pixel is 0xAARRGGBB with the colour already multiplied by alpha.
using Pixel = uint32_t;

struct IntRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

// 2-D affine matrix in the display runtime's form: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    void identity() { *this = Matrix{}; }
    void translate(double dx, double dy) { tx += dx; ty += dy; }
    void scale(double sx, double sy);
    void rotate(double radians);             // clockwise on screen for radians > 0
    void concat(const Matrix& m);            // this, then m
    Matrix inverted() const;
};

// Colour multipliers and offsets applied to straight (un-premultiplied) channels.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;
    bool isIdentity() const;
};

enum class BlendMode { Normal, Overlay };

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = 0);

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _width == 0 || _height == 0; }
    Pixel* pixels() { return _pixels.data(); }
    const Pixel* pixels() const { return _pixels.data(); }
    Pixel* row(int y) { return _pixels.data() + size_t(y) * size_t(_width); }
    const Pixel* row(int y) const { return _pixels.data() + size_t(y) * size_t(_width); }
    IntRect rect() const { return {0, 0, _width, _height}; }

    Pixel getPixel(int x, int y) const;           // 0 outside the bitmap
    void setPixel(int x, int y, Pixel p);         // ignored outside the bitmap
    void fillRect(const IntRect& r, Pixel p);     // clipped; replaces the pixels
    void fill(Pixel p) { fillRect(rect(), p); }

    // Copies a rectangle of src to (dx, dy), clipped to both bitmaps. With
    // mergeAlpha the source is blended over ("source over"), else it replaces.
    void copyPixels(const Bitmap& src, const IntRect& srcRect, int dx, int dy, bool mergeAlpha = true);

    // Draws src through the matrix, with optional colour transform, blend and
    // clip rectangle; smoothing picks bilinear instead of nearest sampling.
    void draw(const Bitmap& src, const Matrix& m, const ColorTransform* ct = nullptr,
              BlendMode blend = BlendMode::Normal, const IntRect* clip = nullptr, bool smoothing = false);

    // Lock and unlock mark a batch of drawing; presentation waits for unlock.
    void lock() { ++_locks; }
    void unlock() { if (_locks > 0) --_locks; }
    bool locked() const { return _locks > 0; }

    // Writes the bitmap as a PNG; false with a log line when the file cannot be written.
    bool savePng(const std::string& path) const;
    // Reads a PNG (any cairo-readable one) into premultiplied form; empty bitmap on failure.
    static Bitmap loadPng(const std::string& path);

private:
    int _width = 0, _height = 0;
    int _locks = 0;
    std::vector<Pixel> _pixels;
};

// A source prepared for the fast alpha copy of sprites: per row, the runs of
// fully transparent, opaque and translucent pixels, so a copy skips the empty
// ones, moves opaque ones with memcpy and blends only the rest.
class RunBitmap {
public:
    RunBitmap() = default;
    explicit RunBitmap(const Bitmap& src);

    const Bitmap& bitmap() const { return _bitmap; }
    int width() const { return _bitmap.width(); }
    int height() const { return _bitmap.height(); }

    // Blends the whole source over dst with its top-left at (dx, dy), clipped.
    void copyTo(Bitmap& dst, int dx, int dy) const;

private:
    struct Run {
        uint16_t start, length;
        uint8_t kind; // 1 opaque, 2 translucent
    };
    Bitmap _bitmap;
    std::vector<uint32_t> _rowFirst; // index of each row's first run; one extra at the end
    std::vector<Run> _runs;
};

} // namespace rt
