#pragma once
#include <algorithm>
#include <limits>

namespace rt {

// An axis-aligned box in pixels; an empty box has no extent yet and absorbs nothing.
struct ClipBox {
    double x = 0, y = 0, width = 0, height = 0;
    bool empty = true;

    double right() const { return x + width; }
    double bottom() const { return y + height; }

    void addPoint(double px, double py) {
        if (empty) {
            x = px, y = py, width = 0, height = 0, empty = false;
            return;
        }
        double r = std::max(right(), px), b = std::max(bottom(), py);
        x = std::min(x, px), y = std::min(y, py);
        width = r - x, height = b - y;
    }
    void addBox(const ClipBox& o) {
        if (o.empty) return;
        addPoint(o.x, o.y);
        addPoint(o.right(), o.bottom());
    }
};

} // namespace rt
