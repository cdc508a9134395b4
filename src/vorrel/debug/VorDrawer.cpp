/*
 * Rasterises lines and polygons given in world pixels into a private canvas, which paint() lays
 * over a target. The public drawing calls test visibility and end in line() and fill(), which do
 * not test it themselves. Those two add originX and originY, get a premultiplied colour from
 * tint() and write through blendPixel(). Pixels pile up on the canvas until clear(), and update()
 * must have fetched the scroll before anything is drawn for a frame.
 */
#include "vorrel/debug/VorDrawer.h"

#include "runtime/PixelOps.h"
#include "runtime/Stage.h"
#include "vorrel/VorG.h"

#include <algorithm>
#include <cmath>

namespace {
// The colour is premultiplied because blendPixel() composites it with "over". Alpha 0.5 gives
// 127.5, which rounds to 128. Bits above the 24 colour bits are masked off so that they cannot
// leak into the alpha byte.
rt::Pixel tint(uint32_t rgb, double alpha) {
    const uint32_t a = uint32_t(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    return rt::premultiply((a << 24) | (rgb & 0xFFFFFF));
}

// Pixels off the canvas are dropped here. line() relies on this, since it clips to a box one pixel
// larger than the canvas.
void blendPixel(rt::Bitmap& b, int px, int py, rt::Pixel p) {
    if (px < 0 || py < 0 || px >= b.width() || py >= b.height()) return;
    b.row(py)[px] = rt::px::over(p, b.row(py)[px]);
}
} // namespace

// The canvas takes its size from VorG at construction, so width and height must be set by then; a
// zero becomes 1.
VorDrawer::VorDrawer()
    : _canvas(int(std::max<uint32_t>(VorG::width, 1)), int(std::max<uint32_t>(VorG::height, 1))) {}

void VorDrawer::update() {
    if (!VorG::debug) return;
    originX = VorG::scroll.x;
    originY = VorG::scroll.y;
}

// Cuts the segment to the box (Liang-Barsky); false when nothing of it lies inside or a
// coordinate is not a number.
static bool clipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top, double right,
                 double bottom) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    // Each box edge becomes the condition p * t <= q. A negative p means the segment enters across
    // that edge as t grows, a positive p that it leaves, and a negative q that its start lies
    // outside the edge.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            // A segment parallel to the edge never crosses it, so the side its start lies on
            // decides.
            if (q[i] < 0) return false;
            continue;
        }
        // From x = -11 to 9 with left = -1, p is -20 and q is -10, so r = 0.5 and the visible part
        // begins halfway, at x = -1.
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    // The end is computed first: both formulas need the original x1 and y1, which the next line
    // overwrites.
    x2 = x1 + t1 * dx, y2 = y1 + t1 * dy;
    x1 = x1 + t0 * dx, y1 = y1 + t0 * dy;
    return true;
}

void VorDrawer::line(double x1, double y1, double x2, double y2, uint32_t color) {
    const rt::Pixel p = tint(color, thicknessAlpha);
    x1 += originX, x2 += originX, y1 += originY, y2 += originY;
    // Only the part over the canvas is walked: an outline far off screen (a body flung
    // away) costs nothing, and a coordinate that is not a number draws nothing.
    if (!clipSegment(x1, y1, x2, y2, -1, -1, _canvas.width() + 1, _canvas.height() + 1)) return;
    // One step per pixel along the longer axis keeps neighbouring samples at most a pixel apart,
    // so the line has no gaps.
    const int steps = int(std::ceil(std::max(std::abs(x2 - x1), std::abs(y2 - y1))));
    int lastX = INT32_MIN, lastY = INT32_MIN;
    for (int i = 0; i <= steps; ++i) {
        // A segment of no length has 0 steps; it still draws one pixel, without dividing by zero.
        const double t = steps ? double(i) / steps : 0;
        const int px = int(std::floor(x1 + (x2 - x1) * t)), py = int(std::floor(y1 + (y2 - y1) * t));
        // The colour is usually translucent, so blending the same pixel twice would make it
        // stronger than the rest of the line.
        if (px == lastX && py == lastY) continue;
        blendPixel(_canvas, px, py, p);
        lastX = px, lastY = py;
    }
}

void VorDrawer::fill(const std::vector<VorPoint>& path, uint32_t color) {
    if (path.size() < 3) return;
    // One corner that is not finite rejects the whole polygon, because the minimum, maximum and
    // sorting below need ordered values.
    for (const VorPoint& v : path)
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;
    const rt::Pixel p = tint(color, fillAlpha);
    double top = path[0].y, bottom = path[0].y;
    for (const VorPoint& v : path)
        top = std::min(top, v.y), bottom = std::max(bottom, v.y);
    // Limited to the canvas before any conversion, so that huge or infinite corners are safe.
    const int y0 = int(std::clamp(std::floor(top + originY), 0.0, double(_canvas.height()))),
              y1 = int(std::clamp(std::ceil(bottom + originY), 0.0, double(_canvas.height())));
    std::vector<double> xs;
    for (int py = y0; py < y1; ++py) {
        // Even-odd rule at the pixel row's centre.
        const double cy = py + 0.5 - originY;
        xs.clear();
        for (size_t i = 0; i < path.size(); ++i) {
            const VorPoint& a = path[i];
            const VorPoint& b = path[(i + 1) % path.size()];
            // Counting a corner on the row as above it makes two edges that pass through it cross
            // once, not twice, and keeps the crossings even. Horizontal edges never qualify, so
            // the divisor is not 0.
            if ((a.y <= cy) != (b.y <= cy)) xs.push_back(a.x + (cy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            const double w = _canvas.width();
            // A pixel is filled when its centre lies in the span. Crossings at 2.2 and 5.0 give
            // ceil(1.7) = 2 and ceil(4.5) = 5, so columns 2, 3 and 4 are painted, and a
            // neighbouring polygon starting at 5.0 does not overlap them.
            const int from = int(std::clamp(std::ceil(xs[i] + originX - 0.5), 0.0, w));
            const int to = int(std::clamp(std::ceil(xs[i + 1] + originX - 0.5), 0.0, w));
            for (int px = from; px < to; ++px)
                blendPixel(_canvas, px, py, p);
        }
    }
}

void VorDrawer::drawBasicRectangle(double rx, double ry, double w, double h, uint32_t color) {
    drawRectangle(rx, ry, rx + w, ry + h, color);
}

void VorDrawer::drawBasicSolidRectangle(double rx, double ry, double w, double h, uint32_t color) {
    drawSolidRectangle(rx, ry, rx + w, ry + h, color);
}

void VorDrawer::drawRectangle(double x1, double y1, double x2, double y2, uint32_t color) {
    if (!_isVisible) return;
    line(x1, y1, x2, y1, color);
    line(x2, y1, x2, y2, color);
    line(x2, y2, x1, y2, color);
    line(x1, y2, x1, y1, color);
}

void VorDrawer::drawSolidRectangle(double x1, double y1, double x2, double y2, uint32_t color) {
    if (!_isVisible) return;
    // Filled before the outline, so that the outline blends on top.
    fill({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, color);
    drawRectangle(x1, y1, x2, y2, color);
}

void VorDrawer::drawPolygon(const std::vector<std::optional<VorPoint>>& points, uint32_t color) {
    if (!_isVisible || points.empty() || !points[0]) return;
    VorPoint last = *points[0];
    for (size_t i = 1; i < points.size(); ++i) {
        if (!points[i]) continue;
        line(last.x, last.y, points[i]->x, points[i]->y, color);
        last = *points[i];
    }
}

void VorDrawer::drawSolidPolygon(const std::vector<std::optional<VorPoint>>& points, uint32_t color) {
    if (!_isVisible || points.empty() || !points[0]) return;
    std::vector<VorPoint> path;
    for (const auto& p : points)
        if (p) path.push_back(*p);
    // fill() joins the last point to the first, while the outline drawn next stays open unless the
    // caller repeats the first point.
    fill(path, color);
    drawPolygon(points, color);
}

void VorDrawer::drawLine(double x1, double y1, double x2, double y2, uint32_t color) {
    if (!_isVisible) return;
    line(x1, y1, x2, y2, color);
}

void VorDrawer::drawCross(double cx, double cy, uint32_t color) {
    if (!_isVisible) return;
    line(cx - 3, cy, cx + 3, cy, color);
    line(cx, cy - 3, cx, cy + 3, color);
}

// The drawer counts as visible even without a stage: drawing then reaches the canvas, but nothing
// is attached.
void VorDrawer::show() {
    _isVisible = true;
    if (rt::Stage* s = VorG::stage()) s->addChild(this);
}

void VorDrawer::hide() {
    _isVisible = false;
    if (rt::DisplayObject* p = parent()) p->removeChild(this);
}

void VorDrawer::paint(rt::Bitmap& target) const {
    if (_isVisible) target.copyPixels(_canvas, _canvas.rect(), 0, 0, true);
}

// Matrix, alpha and blend mode are ignored because the canvas already holds screen pixels and
// belongs at (0, 0).
void VorDrawer::draw(rt::Bitmap& target, const rt::Matrix&, double, rt::BlendMode) {
    paint(target);
}
