/*
 * Draws one bitmap onto another through a matrix by walking destination rows and mapping pixel
 * centres back into the source with the inverse matrix. Doubles give a rough span for each row;
 * positions in 32.32 fixed point then trim it exactly and step along it. Smoothed samples go
 * through bilinear, which mixes four neighbours with lerp, while unsmoothed ones read the pixel
 * array directly. One row buffer is kept between calls, so two draws must not run at the same
 * time.
 */
#pragma once
// The turned draw as the bitmap did it before it fused sampling and blending:
// every covered pixel of a row sampled into a buffer, then the buffer blended
// over the destination, row ends estimated by divisions. Kept so that the blit
// benchmark can time both in one run. Normal blend, no colour transform, no
// clip, and only matrices that are not pure translations.
#include "runtime/Bitmap.h"
#include "runtime/Matrix.h"
#include "runtime/PixelOps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace previous {

inline int64_t toFixed(double x) {
    double t = x * 4294967296.0;
    return int64_t(t >= 0 ? t + 0.5 : t - 0.5);
}

// Mixes two channels per multiplication, each in its own 16-bit lane. f must be 0 to 256, so that
// the weights sum to 256 and a lane peaks at 255 * 256 + 128 = 65408, with no carry into its
// neighbour.
inline rt::Pixel lerp(rt::Pixel p, rt::Pixel q, uint32_t f) {
    uint32_t g = 256 - f;
    uint32_t rb = ((p & 0x00FF00FFu) * g + (q & 0x00FF00FFu) * f + 0x00800080u) >> 8;
    uint32_t ag = ((p >> 8) & 0x00FF00FFu) * g + ((q >> 8) & 0x00FF00FFu) * f + 0x00800080u;
    return (rb & 0x00FF00FFu) | (ag & 0xFF00FF00u);
}

inline rt::Pixel bilinear(const rt::Bitmap& src, int64_t u, int64_t v) {
    // Pixel centres lie at .5, so half a pixel comes off first: u = 0.25 becomes -0.25, giving x0
    // = -1 and fx = 192.
    int64_t uu = u - (int64_t(1) << 31), vv = v - (int64_t(1) << 31);
    int x0 = int(uu >> 32), y0 = int(vv >> 32);
    uint32_t fx = uint32_t(uu >> 24) & 255, fy = uint32_t(vv >> 24) & 255;
    int w = src.width(), h = src.height();
    // x1 is taken before x0 is clamped; at x0 = -1 both then land on column 0 and the edge pixel
    // is simply repeated.
    int x1 = std::clamp(x0 + 1, 0, w - 1), y1 = std::clamp(y0 + 1, 0, h - 1);
    x0 = std::clamp(x0, 0, w - 1);
    y0 = std::clamp(y0, 0, h - 1);
    rt::Pixel p00 = src.getPixel(x0, y0), p10 = src.getPixel(x1, y0);
    rt::Pixel p01 = src.getPixel(x0, y1), p11 = src.getPixel(x1, y1);
    return lerp(lerp(p00, p01, fy), lerp(p10, p11, fy), fx);
}

inline void draw(rt::Bitmap& dst, const rt::Bitmap& src, const rt::Matrix& m, bool smoothing) {
    if (src.empty() || dst.empty()) return;
    rt::Matrix inv = m.inverted();
    // Written as a negated comparison so that NaN is turned away too.
    for (double c : {inv.a, inv.b, inv.c, inv.d})
        if (!(std::abs(c) <= 16777216.0)) return;
    double sw = src.width(), sh = src.height();
    double xs[4] = {m.tx, m.transformX(sw, 0), m.transformX(0, sh), m.transformX(sw, sh)};
    double ys[4] = {m.ty, m.transformY(sw, 0), m.transformY(0, sh), m.transformY(sw, sh)};
    // Clamps while still a double, because converting an out-of-range double to int is undefined.
    auto clampTo = [](double v, int lo, int hi) { return int(std::clamp<double>(v, lo, hi)); };
    int x0 = clampTo(std::floor(*std::min_element(xs, xs + 4)), 0, dst.width());
    int x1 = clampTo(std::ceil(*std::max_element(xs, xs + 4)), 0, dst.width()) - 1;
    int y0 = clampTo(std::floor(*std::min_element(ys, ys + 4)), 0, dst.height());
    int y1 = clampTo(std::ceil(*std::max_element(ys, ys + 4)), 0, dst.height()) - 1;
    if (x1 < x0 || y1 < y0) return;
    const int64_t du = toFixed(inv.a), dv = toFixed(inv.b);
    const int64_t limU = int64_t(src.width()) << 32, limV = int64_t(src.height()) << 32;
    auto inside = [&](int64_t u, int64_t v) { return u >= 0 && u < limU && v >= 0 && v < limV; };
    // Narrows lo..hi to the steps i where p0 + i * step lies within the source: p0 = -3, step =
    // 0.5, size = 64 gives 6 to 134.
    auto range = [](double p0, double step, double size, double& lo, double& hi) {
        if (step == 0) {
            if (!(p0 >= 0 && p0 < size)) hi = -1e300;
            return;
        }
        double e0 = -p0 / step, e1 = (size - p0) / step;
        if (e0 > e1) std::swap(e0, e1);
        lo = std::max(lo, e0);
        hi = std::min(hi, e1);
    };
    static std::vector<rt::Pixel> buf;
    if (buf.size() < size_t(x1 - x0 + 1)) buf.resize(size_t(x1 - x0 + 1));
    const rt::Pixel* data = src.pixels();
    const size_t fw = size_t(src.width());
    for (int y = y0; y <= y1; ++y) {
        double cx = x0 + 0.5, cy = y + 0.5;
        double u0 = inv.transformX(cx, cy), v0 = inv.transformY(cx, cy);
        double lo = 0, hi = x1 - x0;
        range(u0, inv.a, sw, lo, hi);
        range(v0, inv.b, sh, lo, hi);
        // The slack of 2 leaves near misses to the exact test below.
        if (!(hi >= lo - 2)) continue;
        int first = std::max(x0, x0 + int(std::floor(lo)) - 2);
        int last = std::min(x1, x0 + int(std::ceil(hi)) + 2);
        if (last < first) continue;
        double fcx = first + 0.5;
        int64_t ub = toFixed(inv.transformX(fcx, cy)), vb = toFixed(inv.transformY(fcx, cy));
        int base = first;
        // Uses the same integer arithmetic as the sampling loop. Positions change linearly, so
        // once both ends are inside, everything between is too, which the unchecked read from data
        // relies on.
        while (first <= last && !inside(ub + du * (first - base), vb + dv * (first - base)))
            ++first;
        while (last >= first && !inside(ub + du * (last - base), vb + dv * (last - base)))
            --last;
        if (last < first) continue;
        int n = last - first + 1;
        int64_t u = ub + du * (first - base), v = vb + dv * (first - base);
        for (int i = 0; i < n; ++i, u += du, v += dv)
            buf[size_t(i)] = smoothing ? bilinear(src, u, v) : data[size_t(v >> 32) * fw + size_t(u >> 32)];
        rt::px::blendRowOver(dst.row(y) + first, buf.data(), n);
    }
}

} // namespace previous
