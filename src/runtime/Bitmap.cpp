#include "runtime/Bitmap.h"

#include "runtime/Log.h"
#include "runtime/PixelOps.h"

#include <cairo.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace rt {

Pixel premultiply(uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 255) return argb;
    return (a << 24) | (px::mul255((argb >> 16) & 255, a) << 16) | (px::mul255((argb >> 8) & 255, a) << 8) |
           px::mul255(argb & 255, a);
}

uint32_t unpremultiply(Pixel p) {
    uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    auto un = [a](uint32_t c) { return std::min(255u, (c * 255 + a / 2) / a); };
    return (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
}

Bitmap::Bitmap(int width, int height, Pixel fill) {
    if (width <= 0 || height <= 0) return;
    _width = width;
    _height = height;
    _pixels.assign(size_t(width) * size_t(height), px::clampPremultiplied(fill));
}

Bitmap Bitmap::cut(const Bitmap& src, const IntRect& area) {
    Bitmap out;
    if (area.empty()) return out;
    out._width = area.width;
    out._height = area.height;
    out._pixels.reserve(size_t(area.width) * size_t(area.height));
    // The columns of the area that src holds: [x0, x1) in area coordinates.
    const int64_t x0 = std::clamp<int64_t>(-int64_t(area.x), 0, area.width);
    const int64_t x1 = std::clamp<int64_t>(int64_t(src._width) - area.x, x0, area.width);
    for (int y = 0; y < area.height; ++y) {
        const int64_t sy = int64_t(area.y) + y;
        if (sy < 0 || sy >= src._height || x1 <= x0) {
            out._pixels.insert(out._pixels.end(), size_t(area.width), 0u);
            continue;
        }
        const Pixel* row = src.row(int(sy)) + (area.x + x0);
        out._pixels.insert(out._pixels.end(), size_t(x0), 0u);
        out._pixels.insert(out._pixels.end(), row, row + (x1 - x0));
        out._pixels.insert(out._pixels.end(), size_t(area.width - x1), 0u);
    }
    return out;
}

Pixel Bitmap::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    return row(y)[x];
}

void Bitmap::setPixel(int x, int y, Pixel p) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    row(y)[x] = px::clampPremultiplied(p);
}

void Bitmap::fillRect(const IntRect& r, Pixel p) {
    px::CopyArea c = px::clipCopy(_width, _height, r, rect(), r.x, r.y);
    if (c.empty()) return;
    p = px::clampPremultiplied(p);
    for (int y = 0; y < c.h; ++y)
        std::fill_n(row(c.dy + y) + c.dx, c.w, p);
}

void Bitmap::copyPixels(const Bitmap& src, const IntRect& srcRect, int dx, int dy, bool mergeAlpha) {
    px::CopyArea c = px::clipCopy(src._width, src._height, srcRect, rect(), dx, dy);
    if (c.empty()) return;
    if (&src == this) {
        // Overlapping rows of one bitmap: go through a copy of the source block.
        Bitmap block(c.w, c.h);
        block.copyPixels(*this, {c.sx, c.sy, c.w, c.h}, 0, 0, false);
        copyPixels(block, block.rect(), c.dx, c.dy, mergeAlpha);
        return;
    }
    for (int y = 0; y < c.h; ++y) {
        Pixel* d = row(c.dy + y) + c.dx;
        const Pixel* s = src.row(c.sy + y) + c.sx;
        if (mergeAlpha)
            px::blendRowOver(d, s, c.w);
        else
            std::memcpy(d, s, size_t(c.w) * sizeof(Pixel));
    }
}

void Bitmap::colorTransform(const IntRect& r, const ColorTransform& ct) {
    if (ct.isIdentity()) return;
    px::CopyArea c = px::clipCopy(_width, _height, r, rect(), r.x, r.y);
    if (c.empty()) return;
    px::ColorLut lut(ct);
    for (int y = 0; y < c.h; ++y)
        lut.apply(row(c.dy + y) + c.dx, c.w);
}

namespace {

// Blends a prepared row of source pixels into dst.
void blendRow(Pixel* dst, const Pixel* src, int n, BlendMode blend) {
    if (blend == BlendMode::Overlay)
        px::blendRowOverlay(dst, src, n);
    else
        px::blendRowOver(dst, src, n);
}

// Sampling positions are 32.32 fixed point in source pixels: rounding to
// 2^-32 removes the last-bit noise of cos and sin, so quarter turns and
// mirrors land exactly on source pixel centres.
constexpr double kFixOne = 4294967296.0;

// Beyond this an inverse coefficient means a drawing much smaller than one
// pixel; such draws are skipped, which keeps the fixed point in range.
constexpr double kMaxInverse = 16777216.0;

// Rounds to 32.32 fixed point; callers keep |x| well below 2^31.
inline int64_t toFixed(double x) {
    double t = x * kFixOne;
    return int64_t(t >= 0 ? t + 0.5 : t - 0.5);
}

// (p * (256 - f) + q * f) / 256 per channel, rounded, for f in 0..255; two
// channels share a multiply as in px::over. f = 0 gives p exactly.
inline Pixel lerp(Pixel p, Pixel q, uint32_t f) {
    uint32_t g = 256 - f;
    uint32_t rb = ((p & 0x00FF00FFu) * g + (q & 0x00FF00FFu) * f + 0x00800080u) >> 8;
    uint32_t ag = ((p >> 8) & 0x00FF00FFu) * g + ((q >> 8) & 0x00FF00FFu) * f + 0x00800080u;
    return (rb & 0x00FF00FFu) | (ag & 0xFF00FF00u);
}

// Bilinear sample at fixed-point (u, v); sample centres sit at half pixels and
// the edge pixels extend outwards. Interpolating premultiplied channels keeps
// every result validly premultiplied.
inline Pixel bilinear(const Pixel* data, int w, int h, int64_t u, int64_t v) {
    int64_t uu = u - (int64_t(1) << 31), vv = v - (int64_t(1) << 31);
    int x0 = int(uu >> 32), y0 = int(vv >> 32);
    uint32_t fx = uint32_t(uu >> 24) & 255, fy = uint32_t(vv >> 24) & 255;
    int x1 = x0 + 1, y1 = y0 + 1;
    bool interior = x0 >= 0 && x1 < w && y0 >= 0 && y1 < h;
    if (!interior) {
        x0 = std::clamp(x0, 0, w - 1);
        x1 = std::clamp(x1, 0, w - 1);
        y0 = std::clamp(y0, 0, h - 1);
        y1 = std::clamp(y1, 0, h - 1);
    }
    const Pixel* r0 = data + size_t(y0) * size_t(w);
    const Pixel* r1 = data + size_t(y1) * size_t(w);
#ifdef __SSE2__
    if (interior) {
        // The two pixels of each row are neighbours in memory: one 64-bit load each.
        uint64_t top, bottom;
        std::memcpy(&top, r0 + x0, 8);
        std::memcpy(&bottom, r1 + x0, 8);
        if ((top | bottom) == 0) return 0; // the transparent margins of sprites
        const __m128i zero = _mm_setzero_si128();
        __m128i t = _mm_unpacklo_epi8(_mm_cvtsi64_si128(int64_t(top)), zero);
        __m128i b = _mm_unpacklo_epi8(_mm_cvtsi64_si128(int64_t(bottom)), zero);
        const __m128i half = _mm_set1_epi16(128);
        // Vertical, then horizontal, each (p * (256 - f) + q * f + 128) >> 8 as in lerp.
        __m128i col = _mm_add_epi16(_mm_mullo_epi16(t, _mm_set1_epi16(short(256 - fy))),
                                    _mm_mullo_epi16(b, _mm_set1_epi16(short(fy))));
        col = _mm_srli_epi16(_mm_add_epi16(col, half), 8);
        short g = short(256 - fx), f = short(fx);
        __m128i row = _mm_mullo_epi16(col, _mm_set_epi16(f, f, f, f, g, g, g, g));
        row = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(row, _mm_srli_si128(row, 8)), half), 8);
        return Pixel(_mm_cvtsi128_si32(_mm_packus_epi16(row, row)));
    }
#endif
    Pixel p00 = r0[x0], p10 = r0[x1], p01 = r1[x0], p11 = r1[x1];
    if ((p00 | p10 | p01 | p11) == 0) return 0;
    return lerp(lerp(p00, p01, fy), lerp(p10, p11, fy), fx);
}

#ifdef __SSE2__
// px::over of four pixels at once, with the same rounding per channel:
// t = d * (255 - alpha of s) + 128, then (t + (t >> 8)) >> 8, plus s.
inline __m128i over4(__m128i s, __m128i d) {
    const __m128i mask = _mm_set1_epi32(0x00FF00FF);
    const __m128i half = _mm_set1_epi16(128);
    __m128i ia = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(s, 24));
    ia = _mm_or_si128(ia, _mm_slli_epi32(ia, 16));
    __m128i rb = _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(d, mask), ia), half);
    rb = _mm_srli_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), 8);
    __m128i ag = _mm_add_epi16(_mm_mullo_epi16(_mm_srli_epi16(d, 8), ia), half);
    ag = _mm_srli_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), 8);
    return _mm_add_epi32(s, _mm_or_si128(rb, _mm_slli_epi16(ag, 8)));
}
#endif

// One source pixel blended over a destination pixel; transparent ones leave it
// and opaque ones replace it, which is what px::over gives for them.
inline void overOne(Pixel& d, Pixel s) {
    if (s == 0) return;
    d = s >= 0xFF000000u ? s : px::over(s, d);
}

// Nearest sampling along a destination row, blended straight into it: every
// sample lies inside the source (the caller settled the ends). Groups of four
// samples that are all transparent are skipped and all opaque ones stored, so
// only the edges of a sprite pay for the blend.
[[gnu::noinline]] void overNearestRow(Pixel* dst, const Pixel* data, int fw, int64_t u, int64_t v, int64_t du,
                                     int64_t dv, int n) {
    const size_t stride = size_t(fw);
    auto at = [data, stride](int64_t uu, int64_t vv) {
        return data[size_t(uint64_t(vv) >> 32) * stride + size_t(uint64_t(uu) >> 32)];
    };
    int i = 0;
#ifdef __SSE2__
    const int64_t du2 = 2 * du, dv2 = 2 * dv;
    for (; i + 4 <= n; i += 4) {
        int64_t ua = u + du, va = v + dv;
        Pixel s0 = at(u, v), s1 = at(ua, va), s2 = at(u + du2, v + dv2), s3 = at(ua + du2, va + dv2);
        u += 2 * du2;
        v += 2 * dv2;
        if ((s0 | s1 | s2 | s3) == 0) continue;
        __m128i s = _mm_set_epi32(int(s3), int(s2), int(s1), int(s0));
        auto* d = reinterpret_cast<__m128i*>(dst + i);
        if ((s0 & s1 & s2 & s3) >= 0xFF000000u)
            _mm_storeu_si128(d, s);
        else
            _mm_storeu_si128(d, over4(s, _mm_loadu_si128(d)));
    }
#endif
    for (; i < n; ++i, u += du, v += dv)
        overOne(dst[i], at(u, v));
}

// One row of sampled source pixels; kept between draws so that a frame of
// turned sprites does not allocate. Grows only.
std::vector<Pixel>& scratchRow(size_t n) {
    thread_local std::vector<Pixel> row;
    if (row.size() < n) row.resize(n);
    return row;
}

} // namespace

void Bitmap::drawTranslated(const Bitmap& src, int ox, int oy, const ColorTransform* ct, BlendMode blend,
                            const IntRect& area) {
    px::CopyArea c = px::clipCopy(src._width, src._height, src.rect(), area, ox, oy);
    if (c.empty()) return;
    if (!ct && blend == BlendMode::Normal && &src != this) {
        for (int y = 0; y < c.h; ++y)
            px::blendRowOver(row(c.dy + y) + c.dx, src.row(c.sy + y) + c.sx, c.w);
        return;
    }
    std::unique_ptr<px::ColorLut> lut;
    if (ct) lut = std::make_unique<px::ColorLut>(*ct);
    // Reading and writing one bitmap: take the block before anything is written.
    Bitmap block;
    const Bitmap* from = &src;
    int sx = c.sx, sy = c.sy;
    if (&src == this) {
        block = Bitmap(c.w, c.h);
        block.copyPixels(*this, {c.sx, c.sy, c.w, c.h}, 0, 0, false);
        from = &block;
        sx = sy = 0;
    }
    Pixel* line = scratchRow(size_t(c.w)).data();
    for (int y = 0; y < c.h; ++y) {
        std::memcpy(line, from->row(sy + y) + sx, size_t(c.w) * sizeof(Pixel));
        if (lut) lut->apply(line, c.w);
        blendRow(row(c.dy + y) + c.dx, line, c.w, blend);
    }
}

void Bitmap::draw(const Bitmap& src, const Matrix& m, const ColorTransform* ct, BlendMode blend,
                  const IntRect* clip, bool smoothing, const IntRect* content) {
    if (src.empty() || empty()) return;
    if (ct && ct->isIdentity()) ct = nullptr;
    IntRect area = rect();
    if (clip) {
        px::CopyArea c = px::clipCopy(_width, _height, *clip, rect(), clip->x, clip->y);
        if (c.empty()) return;
        area = {c.dx, c.dy, c.w, c.h};
    }
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
        if (!std::isfinite(v)) return;

    // A pure translation: nearest sampling maps destination x to source
    // x + floor(0.5 - tx); bilinear sampling only when the offset is whole.
    if (m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && std::abs(m.tx) < 1e9 && std::abs(m.ty) < 1e9) {
        bool whole = m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty);
        if (whole || !smoothing) {
            int ox = int(-std::floor(0.5 - m.tx)), oy = int(-std::floor(0.5 - m.ty));
            drawTranslated(src, ox, oy, ct, blend, area);
            return;
        }
    }

    Matrix inv = m.inverted();
    for (double v : {inv.a, inv.b, inv.c, inv.d})
        if (!(std::abs(v) <= kMaxInverse)) return;
    if (inv.a == 0 && inv.b == 0 && inv.c == 0 && inv.d == 0) return;

    // Destination bounding box of the source rectangle.
    double sw = src._width, sh = src._height;
    double xs[4] = {m.tx, m.transformX(sw, 0), m.transformX(0, sh), m.transformX(sw, sh)};
    double ys[4] = {m.ty, m.transformY(sw, 0), m.transformY(0, sh), m.transformY(sw, sh)};
    double bx0 = std::floor(*std::min_element(xs, xs + 4)), bx1 = std::ceil(*std::max_element(xs, xs + 4));
    double by0 = std::floor(*std::min_element(ys, ys + 4)), by1 = std::ceil(*std::max_element(ys, ys + 4));
    auto clampTo = [](double v, int lo, int hi) { return int(std::clamp<double>(v, lo, hi)); };
    int x0 = clampTo(bx0, area.x, area.x + area.width), x1 = clampTo(bx1, area.x, area.x + area.width) - 1;
    int y0 = clampTo(by0, area.y, area.y + area.height), y1 = clampTo(by1, area.y, area.y + area.height) - 1;
    if (x1 < x0 || y1 < y0) return;

    const int64_t du = toFixed(inv.a), dv = toFixed(inv.b);

    // The part of the source that holds anything, when the caller knows it: the
    // samples outside are transparent and leave the destination as it is, so
    // rows and their ends are cut to it. Bilinear samples reach one pixel
    // further. Samples keep their positions: the cut only skips work.
    IntRect part = src.rect();
    if (content) {
        int grow = smoothing ? 1 : 0;
        int l = std::max(0, content->x - grow), t = std::max(0, content->y - grow);
        int r = std::min(src._width, content->x + std::max(0, content->width) + grow);
        int b = std::min(src._height, content->y + std::max(0, content->height) + grow);
        if (r <= l || b <= t) return;
        part = {l, t, r - l, b - t};
        double top = 1e300, bottom = -1e300;
        for (double px : {double(l), double(r)})
            for (double py : {double(t), double(b)}) {
                top = std::min(top, m.transformY(px, py));
                bottom = std::max(bottom, m.transformY(px, py));
            }
        y0 = std::max(y0, clampTo(std::floor(top) - 1, area.y, area.y + area.height));
        y1 = std::min(y1, clampTo(std::ceil(bottom) + 1, area.y, area.y + area.height) - 1);
        if (y1 < y0) return;
    }
    const int64_t u0 = int64_t(part.x) << 32, u1 = int64_t(part.x + part.width) << 32;
    const int64_t v0 = int64_t(part.y) << 32, v1 = int64_t(part.y + part.height) << 32;
    auto inside = [&](int64_t u, int64_t v) { return u >= u0 && u < u1 && v >= v0 && v < v1; };

    // A row's samples step from its first pixel x0 in whole fixed-point steps,
    // so a sample's position does not depend on where the row is cut. A drawing
    // squeezed so hard that the steps of a whole row would overflow is left out.
    const int64_t span = int64_t(x1 - x0 + 2);
    if (std::max(std::abs(du), std::abs(dv)) > (int64_t(1) << 61) / span) return;

    // Where along a row a coordinate p0 + step * (x - x0) lies in [lo, hi): an
    // estimate (by reciprocals) that the exact fixed-point test then settles.
    const double ra = inv.a != 0 ? 1 / inv.a : 0, rb = inv.b != 0 ? 1 / inv.b : 0;
    auto range = [](double p0, double step, double inverse, double lo, double hi, double& from, double& to) {
        if (step == 0) {
            if (!(p0 >= lo && p0 < hi)) to = -1e300; // never inside
            return;
        }
        double e0 = (lo - p0) * inverse, e1 = (hi - p0) * inverse;
        if (e0 > e1) std::swap(e0, e1);
        from = std::max(from, e0);
        to = std::min(to, e1);
    };

    std::unique_ptr<px::ColorLut> lut;
    if (ct) lut = std::make_unique<px::ColorLut>(*ct);
    std::vector<Pixel>& buf = scratchRow(size_t(x1 - x0 + 1));
    // Reading and writing one bitmap: sample from a snapshot.
    std::unique_ptr<Bitmap> snapshot;
    const Bitmap* from = &src;
    if (&src == this) {
        snapshot = std::make_unique<Bitmap>(src);
        from = snapshot.get();
    }
    const Pixel* data = from->pixels();
    const int fw = from->_width, fh = from->_height;
    const bool fused = !lut && blend == BlendMode::Normal;

    for (int y = y0; y <= y1; ++y) {
        double cx = x0 + 0.5, cy = y + 0.5;
        double pu = inv.transformX(cx, cy), pv = inv.transformY(cx, cy);
        double lo = 0, hi = x1 - x0;
        range(pu, inv.a, ra, part.x, part.x + part.width, lo, hi);
        range(pv, inv.b, rb, part.y, part.y + part.height, lo, hi);
        if (!(hi >= lo - 2)) continue;
        // Widen the estimate, then settle the ends on the exact test. lo is at
        // least 0 and hi at least -2, so truncation serves for floor and ceiling.
        int first = int(lo) - 1, last = int(hi + 3) - 2;
        first = std::max(0, first);
        last = std::min(x1 - x0, last);
        if (last < first) continue;
        const int64_t ub = toFixed(pu), vb = toFixed(pv);
        while (first <= last && !inside(ub + du * first, vb + dv * first))
            ++first;
        while (last >= first && !inside(ub + du * last, vb + dv * last))
            --last;
        if (last < first) continue;
        int n = last - first + 1;
        int64_t u = ub + du * first, v = vb + dv * first;
        Pixel* d = row(y) + x0 + first;
        if (fused) {
            // The common turned sprite: sample and blend in one pass.
            if (smoothing) {
                for (int i = 0; i < n; ++i, u += du, v += dv)
                    overOne(d[i], bilinear(data, fw, fh, u, v));
            } else {
                overNearestRow(d, data, fw, u, v, du, dv, n);
            }
            continue;
        }
        Pixel* out = buf.data();
        if (smoothing) {
            for (int i = 0; i < n; ++i, u += du, v += dv)
                out[i] = bilinear(data, fw, fh, u, v);
        } else {
            for (int i = 0; i < n; ++i, u += du, v += dv)
                out[i] = data[size_t(v >> 32) * size_t(fw) + size_t(u >> 32)];
        }
        if (lut) lut->apply(out, n);
        blendRow(d, out, n, blend);
    }
}

bool Bitmap::savePng(const std::string& path) const {
    if (empty()) {
        log("Cannot write an empty bitmap to " + path, LogKind::ERROR);
        return false;
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _width, _height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        log("Cannot write " + path + ": " + cairo_status_to_string(cairo_surface_status(s)), LogKind::ERROR);
        cairo_surface_destroy(s);
        return false;
    }
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < _height; ++y)
        std::memcpy(data + size_t(y) * size_t(stride), row(y), size_t(_width) * sizeof(Pixel));
    cairo_surface_mark_dirty(s);
    cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS) {
        log("Cannot write " + path + ": " + cairo_status_to_string(st), LogKind::ERROR);
        return false;
    }
    return true;
}

Bitmap Bitmap::loadPng(const std::string& path) {
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        cairo_status_t st = cairo_surface_status(png);
        // cairo 1.16 reports a damaged or foreign file as out of memory.
        std::string why = st == CAIRO_STATUS_NO_MEMORY ? std::string("not a readable PNG file")
                                                       : std::string(cairo_status_to_string(st));
        log("Cannot read " + path + ": " + why, LogKind::ERROR);
        cairo_surface_destroy(png);
        return {};
    }
    int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    Bitmap out;
    // Whatever format the file gave (RGB24, A8, ...), paint it onto ARGB32.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (w > 0 && h > 0 && cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        cairo_t* cr = cairo_create(s);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, png, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        int stride = cairo_image_surface_get_stride(s);
        out = Bitmap(w, h);
        for (int y = 0; y < h; ++y)
            std::memcpy(out.row(y), data + size_t(y) * size_t(stride), size_t(w) * sizeof(Pixel));
    } else {
        log("Cannot read " + path + ": empty or too large", LogKind::ERROR);
    }
    cairo_surface_destroy(s);
    cairo_surface_destroy(png);
    return out;
}

} // namespace rt
