/*
 * Keeps a list of rectangles and paints them in the order they were added, each through a
 * temporary bitmap of one colour.
 */
#include "runtime/Shape.h"

#include <algorithm>
#include <cmath>

namespace rt {

void Shape::fillRect(double x, double y, double width, double height, uint32_t rgb, double alpha) {
    // Written as negated tests so that a NaN size is refused too.
    if (!(width > 0) || !(height > 0)) return;
    _rects.push_back({x, y, width, height, rgb & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0)});
}

ClipBox Shape::localBounds() const {
    ClipBox b;
    for (const auto& r : _rects) {
        b.addPoint(r.x, r.y);
        b.addPoint(r.x + r.width, r.y + r.height);
    }
    return b;
}

void Shape::draw(Bitmap& target, const Matrix& matrix, double alpha, BlendMode blend) {
    for (const auto& r : _rects) {
        int w = int(std::ceil(r.width)), h = int(std::ceil(r.height));
        double a = std::clamp(r.alpha * alpha, 0.0, 1.0);
        // Opacity 0.5 drawn at alpha 0.5 gives 0.25, stored as 64; a product that rounds to 0
        // needs no bitmap.
        auto a8 = uint32_t(std::lround(a * 255));
        if (a8 == 0) continue;
        Bitmap fill(w, h, premultiply((a8 << 24) | r.rgb));
        Matrix m;
        m.translate(r.x, r.y);
        m.concat(matrix);
        target.draw(fill, m, nullptr, blend);
    }
}

} // namespace rt
