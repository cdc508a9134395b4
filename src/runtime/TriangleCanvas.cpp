#include "runtime/TriangleCanvas.h"

#include <algorithm>
#include <cmath>

namespace rt {

void TriangleCanvas::clear() {
    _fills.clear();
    _triangles.clear();
}

void TriangleCanvas::beginTextureFill(std::shared_ptr<const Bitmap> texture, bool repeat, bool smooth) {
    _fills.push_back({std::move(texture), repeat, smooth});
}

void TriangleCanvas::drawTriangles(const std::vector<Point>& vertices, const std::vector<int>& indices,
                                   const std::vector<Point>& uvs) {
    if (_fills.empty()) return;
    const int n = int(std::min(vertices.size(), uvs.size()));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Triangle t;
        bool ok = true;
        for (int k = 0; k < 3; ++k) {
            const int v = indices[i + size_t(k)];
            if (v < 0 || v >= n) {
                ok = false;
                break;
            }
            t.p[k] = vertices[size_t(v)];
            t.uv[k] = uvs[size_t(v)];
        }
        if (!ok) continue;
        t.fill = _fills.size() - 1;
        _triangles.push_back(t);
    }
}

DoubleRect TriangleCanvas::bounds() const {
    if (_triangles.empty()) return {};
    double l = _triangles[0].p[0].x, r = l, t = _triangles[0].p[0].y, b = t;
    for (const Triangle& tr : _triangles)
        for (const Point& p : tr.p) {
            l = std::min(l, p.x), r = std::max(r, p.x);
            t = std::min(t, p.y), b = std::max(b, p.y);
        }
    return {l, t, r - l, b - t};
}

namespace {

// The whole number at or below a (for the texture's coordinates, well inside int's range).
inline int floorInt(double a) {
    const int i = int(a);
    return a < i ? i - 1 : i;
}

// a mod n in 0..n-1.
inline int wrap(int a, int n) {
    const int m = a % n;
    return m < 0 ? m + n : m;
}

// The texture's pixel at (u, v) in texture pixels: bilinear between the four nearest pixel
// centres when smooth, else the pixel holding it; repeated or clamped at the edges.
Pixel sample(const Bitmap& tex, double u, double v, bool repeat, bool smooth) {
    const int w = tex.width(), h = tex.height();
    const Pixel* px = tex.pixels();
    // A column or row index into the texture (the index past the edge wraps or stays).
    auto fold = [repeat](int i, int n) {
        if (i >= 0 && i < n) return i;
        return repeat ? wrap(i, n) : std::clamp(i, 0, n - 1);
    };
    if (!smooth) return px[size_t(fold(floorInt(v), h)) * size_t(w) + size_t(fold(floorInt(u), w))];
    u -= 0.5, v -= 0.5;
    const int iu = floorInt(u), iv = floorInt(v);
    const double fu = iu, fv = iv;
    const int x0 = fold(iu, w), y0 = fold(iv, h);
    const int x1 = x0 + 1 < w ? x0 + 1 : fold(x0 + 1, w), y1 = y0 + 1 < h ? y0 + 1 : fold(y0 + 1, h);
    const uint32_t wx = uint32_t((u - fu) * 256), wy = uint32_t((v - fv) * 256);
    const Pixel* r0 = px + size_t(y0) * size_t(w);
    const Pixel* r1 = px + size_t(y1) * size_t(w);
    const Pixel p00 = r0[x0], p10 = r0[x1], p01 = r1[x0], p11 = r1[x1];
    if (p00 == p10 && p00 == p01 && p00 == p11) return p00;
    Pixel out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t a = (p00 >> shift) & 0xFF, b = (p10 >> shift) & 0xFF, c = (p01 >> shift) & 0xFF,
                       d = (p11 >> shift) & 0xFF;
        const uint32_t top = a * (256 - wx) + b * wx, bottom = c * (256 - wx) + d * wx;
        out |= ((top * (256 - wy) + bottom * wy) >> 16) << shift;
    }
    return out;
}

// src (premultiplied) times coverage (0..256) over dst.
inline Pixel over(Pixel dst, Pixel src, uint32_t cover) {
    if (cover < 256) {
        Pixel s = 0;
        for (int shift = 0; shift < 32; shift += 8)
            s |= ((((src >> shift) & 0xFF) * cover) >> 8) << shift;
        src = s;
    }
    const uint32_t keep = 255 - (src >> 24);
    if (keep == 0) return src;
    if (keep == 255 && dst == 0) return src;
    Pixel out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t v = ((src >> shift) & 0xFF) + (((dst >> shift) & 0xFF) * keep + 127) / 255;
        out |= std::min(v, 255u) << shift;
    }
    return out;
}

} // namespace

void TriangleCanvas::drawInto(Bitmap& target, double dx, double dy) const {
    if (target.empty() || _triangles.empty()) return;
    const int tw = target.width(), th = target.height();
    Pixel* dst = target.pixels();
    for (size_t i = 0; i < _triangles.size(); ++i) {
        const Triangle& t = _triangles[i];
        const Fill& f = _fills[t.fill];
        if (!f.texture || f.texture->empty()) continue;
        const double texW = f.texture->width(), texH = f.texture->height();
        // The affine map from canvas pixels back to texture pixels through the three corners.
        const double u0 = t.uv[0].x * texW, v0 = t.uv[0].y * texH;
        const double du1 = t.uv[1].x * texW - u0, dv1 = t.uv[1].y * texH - v0;
        const double du2 = t.uv[2].x * texW - u0, dv2 = t.uv[2].y * texH - v0;
        const Point p[3] = {{t.p[0].x + dx, t.p[0].y + dy}, {t.p[1].x + dx, t.p[1].y + dy}, {t.p[2].x + dx, t.p[2].y + dy}};
        const double ex1 = p[1].x - p[0].x, ey1 = p[1].y - p[0].y, ex2 = p[2].x - p[0].x, ey2 = p[2].y - p[0].y;
        const double area = ex1 * ey2 - ex2 * ey1;
        if (!(std::abs(area) > 1e-12) || !(std::abs(du1 * dv2 - du2 * dv1) > 1e-12)) continue;
        // (u, v) = (u0, v0) + s (du1, dv1) + r (du2, dv2), with s and r the point's share of
        // the two edges from the first corner.
        const double sx = ey2 / area, sy = -ex2 / area, rx = -ey1 / area, ry = ex1 / area;
        // Each edge as a signed distance, positive inside. An edge another triangle of the
        // same fill shares is hard (a pixel centre on it belongs to one of the two), so the
        // triangles of a fan meet without seams; an outer edge is smoothed over a pixel.
        struct Edge {
            double a, b, c; // a x + b y + c: the distance from the edge
            bool shared, owns; // owns: a centre exactly on the edge is inside
        } e[3];
        const double orient = area > 0 ? 1 : -1;
        for (int k = 0; k < 3; ++k) {
            const Point& A = p[k];
            const Point& B = p[(k + 1) % 3];
            const double len = std::hypot(B.x - A.x, B.y - A.y);
            e[k].a = -(B.y - A.y) * orient / len;
            e[k].b = (B.x - A.x) * orient / len;
            // From both ends alike, so that a shared edge gives exactly opposite distances in
            // its two triangles.
            e[k].c = -(e[k].a * (A.x + B.x) + e[k].b * (A.y + B.y)) / 2;
            e[k].owns = e[k].a > 0 || (e[k].a == 0 && e[k].b > 0);
            e[k].shared = false;
            const Point& a0 = t.p[k];
            const Point& b0 = t.p[(k + 1) % 3];
            for (size_t j = 0; j < _triangles.size() && !e[k].shared; ++j) {
                const Triangle& o = _triangles[j];
                if (j == i || o.fill != t.fill) continue;
                for (int m = 0; m < 3 && !e[k].shared; ++m) {
                    const Point& c0 = o.p[m];
                    const Point& c1 = o.p[(m + 1) % 3];
                    e[k].shared = (c0.x == b0.x && c0.y == b0.y && c1.x == a0.x && c1.y == a0.y) ||
                                  (c0.x == a0.x && c0.y == a0.y && c1.x == b0.x && c1.y == b0.y);
                }
            }
        }
        const int left = std::max(0, int(std::floor(std::min({p[0].x, p[1].x, p[2].x}))) - 1);
        const int right = std::min(tw - 1, int(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))) + 1);
        const int top = std::max(0, int(std::floor(std::min({p[0].y, p[1].y, p[2].y}))) - 1);
        const int bottom = std::min(th - 1, int(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))) + 1);
        for (int y = top; y <= bottom; ++y) {
            const double cy = y + 0.5;
            Pixel* row = dst + size_t(y) * size_t(tw);
            // The row's span inside every edge (a pixel wider each side; each pixel is tested
            // again below).
            double from = left, to = right;
            for (const Edge& g : e) {
                const double limit = (g.shared ? 0 : -0.5) - (g.b * cy + g.c);
                if (g.a > 1e-12)
                    from = std::max(from, limit / g.a - 0.5 - 1);
                else if (g.a < -1e-12)
                    to = std::min(to, limit / g.a - 0.5 + 1);
                else if (limit > 0)
                    to = from - 1;
            }
            for (int x = std::max(left, int(std::floor(from))); x <= std::min(right, int(std::ceil(to))); ++x) {
                const double cx = x + 0.5;
                double cover = 1;
                bool in = true;
                for (const Edge& g : e) {
                    const double d = g.a * cx + g.b * cy + g.c;
                    if (g.shared) {
                        in = d > 0 || (d == 0 && g.owns);
                    } else {
                        cover = std::min(cover, d + 0.5);
                        in = cover > 0;
                    }
                    if (!in) break;
                }
                if (!in) continue;
                const double s = (cx - p[0].x) * sx + (cy - p[0].y) * sy, r = (cx - p[0].x) * rx + (cy - p[0].y) * ry;
                const Pixel src = sample(*f.texture, u0 + s * du1 + r * du2, v0 + s * dv1 + r * dv2, f.repeat, f.smooth);
                row[x] = over(row[x], src, uint32_t(std::min(cover, 1.0) * 256));
            }
        }
    }
}

} // namespace rt
