/*
 * Draws a physics world by letting the engine call back into a software canvas. draw() copies the
 * settings, target and offset into the Canvas, attaches it to the world for one DebugDraw call and
 * detaches it again. The engine then calls the Draw methods its flags allow. These convert engine
 * units to bitmap pixels and pass the points to fill, outline and line, which end in plot, where
 * clipping and blending happen. The setters only change fields and flags, so nothing shows until
 * the next draw().
 */
#include "vorrel/physics/VorPhysicsDrawer.h"

#include "runtime/Bitmap.h"
#include "runtime/PixelOps.h"
#include "vorrel/physics/VorBridge.h"
#include "vorrel/physics/VorPhysicsManager.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <vector>

// Rasterises the engine's drawing calls into the target bitmap.
class VorPhysicsDrawer::Canvas : public b2Draw {
public:
    // Set only for the length of a draw() call; plot and fill use it without a null test.
    rt::Bitmap* target = nullptr;
    double scale = 30, offsetX = 0, offsetY = 0, fillAlpha = 0.1, thickness = 1;

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override {
        outline(toPixels(vertices, count), pixel(color, color.a));
    }
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override {
        std::vector<b2Vec2> p = toPixels(vertices, count);
        fill(p, pixel(color, fillAlpha));
        outline(p, pixel(color, 1));
    }
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override {
        outline(toPixels(circle(center, radius)), pixel(color, color.a));
    }
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                         const b2Color& color) override {
        std::vector<b2Vec2> p = toPixels(circle(center, radius));
        fill(p, pixel(color, fillAlpha));
        outline(p, pixel(color, 1));
        // The line from the centre to the rim along the body's axis makes the rotation of a circle
        // visible.
        DrawSegment(center, center + radius * axis, color);
    }
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override {
        line(toPixel(p1), toPixel(p2), pixel(color, 1));
    }
    void DrawTransform(const b2Transform& xf) override {
        const float axis = 0.4f;
        DrawSegment(xf.p, xf.p + axis * xf.q.GetXAxis(), b2Color(1, 0, 0));
        DrawSegment(xf.p, xf.p + axis * xf.q.GetYAxis(), b2Color(0, 1, 0));
    }
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override {
        b2Vec2 c = toPixel(p);
        // The square reaches h pixels to each side of the centre, and h is at least 1: size 5
        // gives 5 by 5 pixels, and size 1 still gives 3 by 3.
        int h = std::max(1, int(size / 2));
        for (int y = -h; y <= h; ++y)
            for (int x = -h; x <= h; ++x)
                plot(int(std::floor(c.x)) + x, int(std::floor(c.y)) + y, pixel(color, 1));
    }

private:
    // Packs alpha, red, green and blue from the high byte down, with the colours already
    // multiplied by alpha. Full red at alpha 0.5 gives 128 for both alpha and red, so 0x80800000.
    static rt::Pixel pixel(const b2Color& c, double alpha) {
        auto channel = [&](float v) {
            return uint32_t(std::lround(std::clamp(double(v), 0.0, 1.0) * alpha * 255));
        };
        uint32_t a = uint32_t(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
        return (a << 24) | (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
    }
    // Snapped to a thousandth of a pixel, so that the corners of one edge, which
    // the engine keeps in single precision, fall on one pixel row or column.
    b2Vec2 toPixel(const b2Vec2& m) const {
        // Scaled first, then shifted, so the offset is in bitmap pixels: 2 units at scale 30 with
        // offset 5 land on 65.
        return b2Vec2(float(std::round((m.x * scale + offsetX) * 1000) / 1000),
                      float(std::round((m.y * scale + offsetY) * 1000) / 1000));
    }
    std::vector<b2Vec2> toPixels(const b2Vec2* v, int32 n) const {
        std::vector<b2Vec2> p;
        for (int32 i = 0; i < n; ++i)
            p.push_back(toPixel(v[i]));
        return p;
    }
    std::vector<b2Vec2> toPixels(const std::vector<b2Vec2>& v) const {
        return toPixels(v.data(), int32(v.size()));
    }
    // Made of 24 corners, 15 degrees apart, in engine units; toPixels converts them afterwards
    // like any polygon.
    static std::vector<b2Vec2> circle(const b2Vec2& c, float r) {
        std::vector<b2Vec2> p;
        const int n = 24;
        for (int i = 0; i < n; ++i) {
            float a = float(i * 2 * b2_pi / n);
            p.emplace_back(c.x + r * std::cos(a), c.y + r * std::sin(a));
        }
        return p;
    }
    // The bounds test here lets line and DrawPoint run past the bitmap's edges without checks of
    // their own.
    void plot(int x, int y, rt::Pixel p) {
        if (x < 0 || y < 0 || x >= target->width() || y >= target->height()) return;
        rt::Pixel& d = target->row(y)[x];
        d = rt::px::over(p, d);
    }
    // One plot per step along the longer axis, widened to `thickness` pixels;
    // the last point is left to the next segment so corners blend once.
    void line(b2Vec2 a, b2Vec2 b, rt::Pixel p, bool skipLast = false) {
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
        const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
        // One step per pixel of the longer axis leaves no gaps. From (0, 0) to (3, 0) there are 3
        // steps, plotting x 0 to 3, or 0 to 2 with skipLast. A zero-length line plots one point,
        // or none with skipLast.
        const int steps = int(std::ceil(std::max(std::abs(dx), std::abs(dy))));
        if (steps > 100000) return; // far off the bitmap; not worth walking
        const int w = std::max(1, int(std::lround(thickness)));
        const int last = skipLast ? steps - 1 : steps;
        for (int i = 0; i <= last; ++i) {
            // Multiplied before dividing: a whole-pixel run lands on every pixel once.
            int x = int(std::floor(a.x + (steps ? dx * i / steps : 0)));
            int y = int(std::floor(a.y + (steps ? dy * i / steps : 0)));
            for (int oy = 0; oy < w; ++oy)
                for (int ox = 0; ox < w; ++ox)
                    plot(x + ox - w / 2, y + oy - w / 2, p);
        }
    }
    void outline(const std::vector<b2Vec2>& p, rt::Pixel c) {
        for (size_t i = 0; i < p.size(); ++i)
            line(p[i], p[(i + 1) % p.size()], c, true);
    }
    // Even-odd fill over pixel centres, row by row.
    void fill(const std::vector<b2Vec2>& p, rt::Pixel c) {
        if (p.size() < 3) return;
        float top = p[0].y, bottom = p[0].y;
        for (const b2Vec2& v : p) {
            if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;
            top = std::min(top, v.y);
            bottom = std::max(bottom, v.y);
        }
        // Rows are clipped to the bitmap before the loop, so a huge shape costs no more than the
        // visible height.
        int first = std::max(0, int(std::floor(top))), lastRow = std::min(target->height() - 1, int(bottom));
        std::vector<float> xs;
        for (int row = first; row <= lastRow; ++row) {
            float cy = row + 0.5f;
            xs.clear();
            for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
                if ((p[j].y > cy) != (p[i].y > cy))
                    xs.push_back(p[j].x + (p[i].x - p[j].x) * (cy - p[j].y) / (p[i].y - p[j].y));
            std::sort(xs.begin(), xs.end());
            for (size_t k = 0; k + 1 < xs.size(); k += 2) {
                // A pixel belongs to the span when its centre does, with the right end excluded:
                // crossings at 2.0 and 5.0 fill x 2, 3 and 4. Neighbouring shapes sharing an edge
                // thus do not both fill the same pixel.
                int from = std::max(0, int(std::ceil(xs[k] - 0.5f)));
                int to = std::min(target->width(), int(std::ceil(xs[k + 1] - 0.5f)));
                for (int x = from; x < to; ++x)
                    plot(x, row, c);
            }
        }
    }
};

VorPhysicsDrawer::VorPhysicsDrawer() : _canvas(std::make_unique<Canvas>()) {
    applyFlags();
}

VorPhysicsDrawer::~VorPhysicsDrawer() = default;

// The mask is built from zero each time, so a switch turned off also clears its bit.
void VorPhysicsDrawer::applyFlags() {
    uint32 flags = 0;
    if (_drawShapes) flags |= b2Draw::e_shapeBit;
    if (_drawJoints) flags |= b2Draw::e_jointBit;
    if (_drawAABB) flags |= b2Draw::e_aabbBit;
    if (_drawPairs) flags |= b2Draw::e_pairBit;
    if (_drawCenterOfMass) flags |= b2Draw::e_centerOfMassBit;
    _canvas->SetFlags(flags);
}

void VorPhysicsDrawer::setWorld(VorPhysicsManager* manager) {
    _manager = manager;
}

void VorPhysicsDrawer::draw(rt::Bitmap& target, const VorPoint& offset) {
    // Having no manager, no created world or an empty bitmap is a normal case and draws nothing.
    if (!_manager || !_manager->_world || target.empty()) return;
    _canvas->target = &target;
    _canvas->scale = _manager->scale;
    _canvas->offsetX = offset.x;
    _canvas->offsetY = offset.y;
    _canvas->fillAlpha = fillAlpha;
    _canvas->thickness = lineThickness;
    // Handed to the world only while it draws, so that the world never keeps a
    // drawer that is gone (and a world made again after a clear needs no setting up).
    _manager->setDebugDraw(handle(static_cast<b2Draw*>(_canvas.get())));
    engine(_manager->_world)->DebugDraw();
    _manager->setDebugDraw(nullptr);
    _canvas->target = nullptr;
}

void VorPhysicsDrawer::setDrawShapes(bool v) {
    _drawShapes = v;
    applyFlags();
}
void VorPhysicsDrawer::setDrawJoints(bool v) {
    _drawJoints = v;
    applyFlags();
}
void VorPhysicsDrawer::setDrawCoreShapes(bool v) {
    _drawCoreShapes = v;
    applyFlags();
}
void VorPhysicsDrawer::setDrawAABB(bool v) {
    _drawAABB = v;
    applyFlags();
}
void VorPhysicsDrawer::setDrawOBB(bool v) {
    _drawOBB = v;
    applyFlags();
}
void VorPhysicsDrawer::setDrawPairs(bool v) {
    _drawPairs = v;
    applyFlags();
}
void VorPhysicsDrawer::setDrawCenterOfMass(bool v) {
    _drawCenterOfMass = v;
    applyFlags();
}
