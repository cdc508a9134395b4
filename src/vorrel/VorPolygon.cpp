/*
 * Derives a polygon's world vertices from its definition vertices, angle and position, and tests,
 * measures and draws the result. The setters change the definition side and then call update(),
 * which rebuilds the world list unless the polygon is locked. Collision, bounds and drawing read
 * the world list, so a vertex added under a lock reaches them only after endModify. Drawing fills
 * row by row first and then strokes the outline over the fill, both through blend() with
 * premultiplied colours.
 */
#include "vorrel/VorPolygon.h"

#include "runtime/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t DRAW_COLOR = 0x9FC635;
constexpr double FILL_ALPHA = 0.5;
constexpr double LINE_ALPHA = 0.8;

// Premultiplied colour at the opacity, 0xAARRGGBB.
rt::Pixel premultiplied(uint32_t rgb, double alpha) {
    // An opacity of 0.5 rounds to 128 of 255. The +127 rounds each channel to the nearest value:
    // for 0x9FC635 red 159 becomes 80, green 198 becomes 99 and blue 53 becomes 27, giving
    // 0x8050631B.
    uint32_t a = uint32_t(std::lround(alpha * 255));
    auto ch = [&](int shift) { return (((rgb >> shift) & 0xFF) * a + 127) / 255; };
    return (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

// Source over, both premultiplied.
inline void blend(rt::Pixel& dst, rt::Pixel src) {
    uint32_t inv = 255 - (src >> 24);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t d = (dst >> shift) & 0xFF;
        uint32_t s = (src >> shift) & 0xFF;
        // The cap keeps a channel within its 8 bits; a larger sum would spill into the next
        // channel up.
        out |= std::min<uint32_t>(255, s + (d * inv + 127) / 255) << shift;
    }
    dst = out;
}

void plot(rt::Bitmap& b, int px, int py, rt::Pixel c) {
    if (px < 0 || py < 0 || px >= b.width() || py >= b.height()) return;
    blend(b.row(py)[px], c);
}

// Clips the segment to the box [x0, x1] x [y0, y1] (Liang-Barsky); false
// when nothing is left.
bool clipSegment(double& ax, double& ay, double& bx, double& by, double x0, double y0, double x1, double y1) {
    // t runs from 0 at the start to 1 at the end, and [t0, t1] is the part still inside. Each pass
    // tests one side of the box: left, right, top, bottom.
    double t0 = 0, t1 = 1, dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - x0, x1 - ax, ay - y0, y1 - ay};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: the segment lies wholly inside it or wholly outside, and dividing
        // by p would fail.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        // A negative p enters the box here and raises t0, a positive one leaves it and lowers t1.
        // From x = -10 to 10 with x0 = -2, p is -20 and q is -8, so t0 becomes 0.4, which is x =
        // -2.
        double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    // The new start is held back because the new end is also measured from the old start.
    double nax = ax + t0 * dx, nay = ay + t0 * dy;
    bx = ax + t1 * dx;
    by = ay + t1 * dy;
    ax = nax;
    ay = nay;
    return true;
}

// A 1-pixel line through the pixels whose cells it passes, without its end
// pixel when skipLast (the next segment draws it), so joints blend once.
void line(rt::Bitmap& b, double ax, double ay, double bx, double by, rt::Pixel c, bool skipLast) {
    double ex = bx, ey = by;
    // The box reaches 2 pixels past the bitmap, so that the loop stays short and the coordinates
    // fit an int however long the segment is. plot() drops the pixels in that margin.
    if (!clipSegment(ax, ay, bx, by, -2, -2, b.width() + 2, b.height() + 2)) return;
    // An end moved by the clipping is not the joint where the next segment starts, so skipLast
    // does not apply to it.
    bool endClipped = bx != ex || by != ey;
    int x0 = int(std::floor(ax)), y0 = int(std::floor(ay));
    int x1 = int(std::floor(bx)), y1 = int(std::floor(by));
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    // Bresenham's error term, with dy kept negative so that one loop serves all directions. From
    // (0, 0) to (3, 1) err starts at 2 and the pixels are (0, 0), (1, 0), (2, 1), (3, 1).
    int err = dx + dy;
    while (true) {
        bool last = x0 == x1 && y0 == y1;
        if (!(last && skipLast && !endClipped)) plot(b, x0, y0, c);
        if (last) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

} // namespace

void VorPolygon::setAsRect(double left, double top, double width, double height, const VorPoint* scale) {
    _vertexDef.clear();
    if (scale) {
        _scaleX = scale->x < 0 ? -1 : 1;
        _scaleY = scale->y < 0 ? -1 : 1;
        left *= scale->x;
        width *= scale->x;
        top *= scale->y;
        height *= scale->y;
    }
    _vertexDef.emplace_back(left, top);
    _vertexDef.emplace_back(left + width, top);
    _vertexDef.emplace_back(left + width, top + height);
    _vertexDef.emplace_back(left, top + height);
    // Written directly and not through setX and setY, so that the one update() below sees the
    // corners and the position together. With left -10 and width 20 the corners run from -10 to
    // 10, the position is 10 and the world vertices run from 0 to 20.
    _x = std::fabs(left);
    _y = std::fabs(top);
    _offsetX = left;
    _offsetY = top;
    update();
}

void VorPolygon::addVertex(double x, double y) {
    _vertexDef.emplace_back(x, y);
    update();
}

void VorPolygon::setVertex(int i, double x, double y) {
    if (i < 0 || i >= numOfVertex()) return;
    _vertexDef[size_t(i)].set(x, y);
    update();
}

std::optional<VorPoint> VorPolygon::getVertex(int i) const {
    // Checked against the world list, which can be shorter than numOfVertex() while the polygon is
    // locked.
    if (i < 0 || size_t(i) >= vertex.size()) return std::nullopt;
    return VorPoint(vertex[size_t(i)].x, vertex[size_t(i)].y);
}

void VorPolygon::setPosition(double x, double y) {
    setX(x);
    setY(y);
    update();
}

bool VorPolygon::isPointCollision(const VorPoint& p) const {
    bool inside = false;
    size_t n = vertex.size();
    // j trails i by one and starts at the last vertex, which closes the shape. With no vertices n
    // - 1 wraps around, but the loop never runs.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const VorVector& vi = vertex[i];
        const VorVector& vj = vertex[j];
        // Counts the edges crossed to the right of the point. The first test treats a vertex at
        // the point's own height as not below it, so a shared vertex is not counted twice, and it
        // rejects horizontal edges before the division by their zero height.
        if ((vi.y > p.y) != (vj.y > p.y) && p.x < vi.x + (vj.x - vi.x) * (p.y - vi.y) / (vj.y - vi.y))
            inside = !inside;
    }
    return inside;
}

VorRect VorPolygon::getBoundsRect() const {
    VorRect out;
    getBoundsRect(out);
    return out;
}

VorRect& VorPolygon::getBoundsRect(VorRect& out) const {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const VorVector& v : vertex) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    // The minima start at 0 and so never exceed it, and the maxima never fall below it; the sum of
    // the absolute values is therefore max - min.
    out.setRect(minX + _offsetX * _scaleX, minY + _offsetY * _scaleY, std::fabs(minX) + std::fabs(maxX),
                std::fabs(minY) + std::fabs(maxY));
    return out;
}

void VorPolygon::clear() {
    vertex.clear();
    _vertexDef.clear();
}

void VorPolygon::setX(double v) {
    if (v == _x) return;
    _x = v;
    update();
}

void VorPolygon::setY(double v) {
    if (v == _y) return;
    _y = v;
    update();
}

void VorPolygon::setAngle(double radians) {
    _angle = radians;
    update();
}

void VorPolygon::update() {
    if (_lock) return;
    vertex.resize(_vertexDef.size());
    VorVector work;
    for (size_t i = 0; i < _vertexDef.size(); ++i) {
        // Turned before it is moved, so the polygon spins about its own origin; the other order
        // would swing it around the world origin.
        work.copy(_vertexDef[i]);
        work.rotate(_angle);
        work.x += _x;
        work.y += _y;
        vertex[i].copy(work);
    }
}

void VorPolygon::draw(rt::Bitmap& target) const {
    size_t n = vertex.size();
    if (n == 0 || target.empty()) return;
    // One infinite or NaN vertex cancels the whole drawing: NaN has no order for the sort, and
    // neither value converts to an int.
    for (const VorVector& v : vertex)
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;

    // Fill: even-odd over pixel centres, row by row, clipped to the bitmap.
    const rt::Pixel fill = premultiplied(DRAW_COLOR, FILL_ALPHA);
    double minY = vertex[0].y, maxY = vertex[0].y;
    for (const VorVector& v : vertex) {
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    // A row counts when its centre, row + 0.5, lies within the shape's height: from y 10 to 20
    // these are rows 10 to 19.
    int rowFirst = std::max(0, int(std::ceil(std::max(minY - 0.5, -1.0))));
    int rowLast =
        std::min(target.height() - 1, int(std::floor(std::min(maxY - 0.5, double(target.height())))));
    std::vector<double> crossings;
    for (int row = rowFirst; row <= rowLast; ++row) {
        double cy = row + 0.5;
        crossings.clear();
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const VorVector& a = vertex[j];
            const VorVector& b = vertex[i];
            // The half-open test gives an even number of crossings in a closed shape, so after
            // sorting they pair up as entry and exit.
            if ((a.y > cy) != (b.y > cy)) crossings.push_back(a.x + (b.x - a.x) * (cy - a.y) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        rt::Pixel* px = target.row(row);
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            // Pixels whose centre lies in [left, right).
            double left = std::max(crossings[k] - 0.5, -1.0);
            double right = std::min(crossings[k + 1] - 0.5, double(target.width()));
            // Rounding both ends up makes the run half-open: crossings at 10 and 20 fill columns
            // 10 to 19, so a shape that starts at 20 does not blend over them.
            int from = std::max(0, int(std::ceil(left)));
            int to = std::min(target.width(), int(std::ceil(right)));
            for (int c = from; c < to; ++c)
                blend(px[c], fill);
        }
    }

    // Outline: from vertex 0 through every vertex in order, not closed.
    const rt::Pixel stroke = premultiplied(DRAW_COLOR, LINE_ALPHA);
    if (n == 1) {
        plot(target, int(std::floor(vertex[0].x)), int(std::floor(vertex[0].y)), stroke);
        return;
    }
    // Every segment but the last leaves out its end pixel.
    for (size_t i = 0; i + 1 < n; ++i)
        line(target, vertex[i].x, vertex[i].y, vertex[i + 1].x, vertex[i + 1].y, stroke, i + 2 < n);
}
