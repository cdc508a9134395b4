#include "runtime/TriangleCanvas.h"

#include <cairo.h>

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

void TriangleCanvas::drawInto(Bitmap& target, double dx, double dy) const {
    if (target.empty() || _triangles.empty()) return;
    cairo_surface_t* dst = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.pixels()),
                                                               CAIRO_FORMAT_ARGB32, target.width(), target.height(),
                                                               target.width() * 4);
    cairo_t* cr = cairo_create(dst);
    for (const Triangle& t : _triangles) {
        const Fill& f = _fills[t.fill];
        if (!f.texture || f.texture->empty()) continue;
        const double tw = f.texture->width(), th = f.texture->height();
        // The affine map from texture pixels to canvas pixels through the three corners.
        const double u0 = t.uv[0].x * tw, v0 = t.uv[0].y * th;
        const double du1 = t.uv[1].x * tw - u0, dv1 = t.uv[1].y * th - v0;
        const double du2 = t.uv[2].x * tw - u0, dv2 = t.uv[2].y * th - v0;
        const double det = du1 * dv2 - du2 * dv1;
        if (!(std::abs(det) > 1e-12)) continue;
        const double x0 = t.p[0].x + dx, y0 = t.p[0].y + dy;
        const double dx1 = t.p[1].x + dx - x0, dy1 = t.p[1].y + dy - y0;
        const double dx2 = t.p[2].x + dx - x0, dy2 = t.p[2].y + dy - y0;
        // [x y] = A [u v] + c, with A the canvas edges times the inverse of the texture edges.
        const double a = (dx1 * dv2 - dx2 * dv1) / det, b = (dx2 * du1 - dx1 * du2) / det;
        const double c = (dy1 * dv2 - dy2 * dv1) / det, d = (dy2 * du1 - dy1 * du2) / det;
        cairo_matrix_t m;
        cairo_matrix_init(&m, a, c, b, d, x0 - a * u0 - b * v0, y0 - c * u0 - d * v0);
        if (cairo_matrix_invert(&m) != CAIRO_STATUS_SUCCESS) continue;
        cairo_surface_t* tex = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<Pixel*>(f.texture->pixels())), CAIRO_FORMAT_ARGB32,
            f.texture->width(), f.texture->height(), f.texture->width() * 4);
        cairo_pattern_t* pat = cairo_pattern_create_for_surface(tex);
        cairo_pattern_set_extend(pat, f.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(pat, f.smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
        cairo_pattern_set_matrix(pat, &m);
        // Each triangle grows half a pixel about its centre, so neighbours meet without seams.
        const double cx = (t.p[0].x + t.p[1].x + t.p[2].x) / 3 + dx, cy = (t.p[0].y + t.p[1].y + t.p[2].y) / 3 + dy;
        for (int k = 0; k < 3; ++k) {
            double px = t.p[k].x + dx, py = t.p[k].y + dy;
            const double ex = px - cx, ey = py - cy, len = std::hypot(ex, ey);
            if (len > 1e-9) px += ex / len * 0.5, py += ey / len * 0.5;
            if (k == 0)
                cairo_move_to(cr, px, py);
            else
                cairo_line_to(cr, px, py);
        }
        cairo_close_path(cr);
        cairo_set_source(cr, pat);
        cairo_fill(cr);
        cairo_pattern_destroy(pat);
        cairo_surface_destroy(tex);
    }
    cairo_destroy(cr);
    cairo_surface_flush(dst);
    cairo_surface_destroy(dst);
}

} // namespace rt
