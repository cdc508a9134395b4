#include "runtime/PixelOps.h"

#include <algorithm>
#include <array>
#include <cmath>

// The row blend is the hot loop of every frame: on x86-64 GCC also builds an
// AVX2 copy of it (twice the lanes), picked at load time on machines that have it.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define HALDRUN2_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define HALDRUN2_VECTOR_CLONES
#endif

namespace rt::px {

Pixel overlay(Pixel s, Pixel d) {
    int as = int(s >> 24), ad = int(d >> 24);
    int ao = as + ad - int(mul255(uint32_t(as), uint32_t(ad)));
    Pixel out = uint32_t(ao) << 24;
    for (int shift = 0; shift <= 16; shift += 8) {
        int cs = int((s >> shift) & 255), cd = int((d >> shift) & 255);
        // as*ad*B(D, S) in units of 255*255, with D = cd/ad and S = cs/as.
        int term = 2 * cd <= ad ? 2 * cs * cd : as * ad - 2 * (ad - cd) * (as - cs);
        int sum = cs * (255 - ad) + cd * (255 - as) + term;
        int c = (sum + 127) / 255;
        c = std::clamp(c, 0, ao);
        out |= uint32_t(c) << shift;
    }
    return out;
}

HALDRUN2_VECTOR_CLONES
void blendRowOver(Pixel* __restrict dst, const Pixel* __restrict src, int n) {
    for (int i = 0; i < n; ++i)
        dst[i] = over(src[i], dst[i]);
}

void blendRowOverlay(Pixel* dst, const Pixel* src, int n) {
    for (int i = 0; i < n; ++i)
        dst[i] = overlay(src[i], dst[i]);
}

namespace {
void makeTable(uint8_t* t, double mult, double offset) {
    for (int v = 0; v < 256; ++v) {
        double x = v * mult + offset;
        if (!(x > 0)) x = 0; // also NaN
        if (x > 255) x = 255;
        t[v] = uint8_t(std::lround(x));
    }
}
} // namespace

ColorLut::ColorLut(const ColorTransform& ct) {
    makeTable(r, ct.redMultiplier, ct.redOffset);
    makeTable(g, ct.greenMultiplier, ct.greenOffset);
    makeTable(b, ct.blueMultiplier, ct.blueOffset);
    makeTable(a, ct.alphaMultiplier, ct.alphaOffset);
}

namespace {
// straight[a][c]: the straight value of premultiplied channel c at alpha a,
// rounded; 0 at alpha 0. 64 KiB, built on first use.
using UnpremultiplyTable = std::array<std::array<uint8_t, 256>, 256>;
const UnpremultiplyTable& straightTable() {
    static const UnpremultiplyTable table = [] {
        UnpremultiplyTable t{};
        for (uint32_t a = 1; a < 256; ++a)
            for (uint32_t c = 0; c < 256; ++c)
                t[a][c] = uint8_t(std::min(255u, (c * 255 + a / 2) / a));
        return t;
    }();
    return table;
}
} // namespace

void ColorLut::apply(Pixel* p, int n) const {
    const UnpremultiplyTable& straight = straightTable();
    const Pixel clear = Pixel(a[0]) << 24; // what a transparent pixel becomes (colour 0 straight)
    const Pixel fromClear =
        clear ? clear | (mul255(r[0], a[0]) << 16) | (mul255(g[0], a[0]) << 8) | mul255(b[0], a[0]) : 0;
    for (int i = 0; i < n; ++i) {
        Pixel q = p[i];
        uint32_t sa = q >> 24;
        if (sa == 0) {
            p[i] = fromClear;
            continue;
        }
        const auto& row = straight[sa];
        uint32_t na = a[sa];
        p[i] = (na << 24) | (mul255(r[row[(q >> 16) & 255]], na) << 16) |
               (mul255(g[row[(q >> 8) & 255]], na) << 8) | mul255(b[row[q & 255]], na);
    }
}

CopyArea clipCopy(int srcWidth, int srcHeight, const IntRect& srcRect, const IntRect& dstArea, int dx,
                  int dy) {
    // 64-bit throughout: rectangles near the int limits must not overflow.
    int64_t sx0 = srcRect.x, sy0 = srcRect.y;
    int64_t sx1 = sx0 + std::max(0, srcRect.width), sy1 = sy0 + std::max(0, srcRect.height);
    int64_t ox = int64_t(dx) - sx0, oy = int64_t(dy) - sy0; // destination minus source
    sx0 = std::max<int64_t>(sx0, 0);
    sy0 = std::max<int64_t>(sy0, 0);
    sx1 = std::min<int64_t>(sx1, srcWidth);
    sy1 = std::min<int64_t>(sy1, srcHeight);
    int64_t ax0 = dstArea.x, ay0 = dstArea.y;
    int64_t ax1 = ax0 + std::max(0, dstArea.width), ay1 = ay0 + std::max(0, dstArea.height);
    sx0 = std::max(sx0, ax0 - ox);
    sy0 = std::max(sy0, ay0 - oy);
    sx1 = std::min(sx1, ax1 - ox);
    sy1 = std::min(sy1, ay1 - oy);
    CopyArea c;
    if (sx1 <= sx0 || sy1 <= sy0) return c;
    c.sx = int(sx0);
    c.sy = int(sy0);
    c.dx = int(sx0 + ox);
    c.dy = int(sy0 + oy);
    c.w = int(sx1 - sx0);
    c.h = int(sy1 - sy0);
    return c;
}

} // namespace rt::px
