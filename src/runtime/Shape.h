#pragma once
// A display object that draws filled rectangles of its own, in local pixels, each with
// its colour and opacity; cleared and drawn again by its owner (the typewriter's caret).
// A rectangle of opacity 0 draws nothing but still counts in the bounds (and so in hit
// tests): an invisible area that gives the shape its size.
#include "runtime/DisplayObject.h"

#include <cstdint>
#include <vector>

namespace rt {

class Shape : public DisplayObject {
public:
    struct Rect {
        double x, y, width, height;
        uint32_t rgb; // 0xRRGGBB
        double alpha; // 0..1
    };

    Shape() { mouseEnabled = false; }

    void clear() { _rects.clear(); }
    void fillRect(double x, double y, double width, double height, uint32_t rgb, double alpha = 1);
    const std::vector<Rect>& rects() const { return _rects; }

    ClipBox localBounds() const override;
    void draw(Bitmap& target, const Matrix& matrix, double alpha, BlendMode blend) override;

private:
    std::vector<Rect> _rects;
};

} // namespace rt
