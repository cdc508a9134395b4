#pragma once
// Random premultiplied pictures for the bitmap tests.
#include "runtime/Bitmap.h"

#include <random>

namespace bitmaptest {

// A sprite-like picture: transparent margins, an opaque body and a soft
// edge of translucent pixels, with some noise so every run kind occurs.
inline rt::Bitmap randomSprite(std::mt19937& rng, int w, int h) {
    rt::Bitmap b(w, h);
    std::uniform_int_distribution<int> byte(0, 255);
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) * 0.45;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            double dist = std::sqrt(dx * dx + dy * dy);
            int a = dist < r - 3 ? 255 : dist > r ? 0 : int(255 * (r - dist) / 3);
            if (byte(rng) < 8) a = byte(rng);
            uint32_t straight = (uint32_t(a) << 24) | (uint32_t(byte(rng)) << 16) |
                                (uint32_t(byte(rng)) << 8) | uint32_t(byte(rng));
            b.setPixel(x, y, rt::premultiply(straight));
        }
    return b;
}

// Any valid premultiplied pixels.
inline rt::Bitmap randomPixels(std::mt19937& rng, int w, int h) {
    rt::Bitmap b(w, h);
    std::uniform_int_distribution<uint32_t> any;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.setPixel(x, y, rt::premultiply(any(rng)));
    return b;
}

} // namespace bitmaptest
