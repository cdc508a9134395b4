#pragma once
// Pixel arithmetic shared by Bitmap and RunBitmap: exact premultiplied blends
// on 8-bit channels, and the copy clipping of both bitmaps.
#include "runtime/Bitmap.h"

#include <cstdint>

namespace rt::px {

// round(x * y / 255) for x, y in 0..255, exact.
inline uint32_t mul255(uint32_t x, uint32_t y) {
    uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// Premultiplied "source over": d' = s + d * (255 - alpha of s) / 255 per
// channel, rounded. Two channels share one 32-bit multiply; each lane stays
// below 65536, so the lanes never carry into each other. Exact for every
// pair of valid pixels: an opaque s gives s, a transparent s gives d.
inline Pixel over(Pixel s, Pixel d) {
    uint32_t ia = 255 - (s >> 24);
    uint32_t rb = (d & 0x00FF00FFu) * ia + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((d >> 8) & 0x00FF00FFu) * ia + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return s + rb + ag;
}

// Standard overlay of s over d (d is the base), with the separable blend
// compositing of premultiplied colours: c = s(1-ad) + d(1-as) + as*ad*B(D, S).
Pixel overlay(Pixel s, Pixel d);

// Cuts colour channels above alpha down to alpha.
inline Pixel clampPremultiplied(Pixel p) {
    uint32_t a = p >> 24;
    uint32_t r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
    if (r > a) r = a;
    if (g > a) g = a;
    if (b > a) b = a;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// dst[i] = over(src[i], dst[i]) for n pixels; vectorised. Rows must not overlap.
void blendRowOver(Pixel* __restrict dst, const Pixel* __restrict src, int n);
// dst[i] = overlay(src[i], dst[i]) for n pixels.
void blendRowOverlay(Pixel* dst, const Pixel* src, int n);

// A colour transform as four 256-entry tables of straight channel values.
struct ColorLut {
    uint8_t r[256], g[256], b[256], a[256];
    explicit ColorLut(const ColorTransform& ct);
    void apply(Pixel* p, int n) const;
};

// A copy of a w x h block from src (at sx, sy) to dst (at dx, dy) after
// clipping against both bitmaps; empty when nothing is left.
struct CopyArea {
    int sx = 0, sy = 0, dx = 0, dy = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
};
// srcRect is clipped to the source size, dst position to the destination
// area (a sub-rectangle of the destination bitmap). Safe for any int input.
CopyArea clipCopy(int srcWidth, int srcHeight, const IntRect& srcRect, const IntRect& dstArea, int dx,
                  int dy);

} // namespace rt::px
