#pragma once
#include "vorrel/VorPoint.h"

namespace rt {
class Bitmap;
}

// A point with a width and a height, in pixels. Where a caller says so,
// width and height hold the right and bottom edges instead.
class VorRect : public VorPoint {
public:
    double width = 0, height = 0;

    VorRect(double x = 0, double y = 0, double width = 0, double height = 0)
        : VorPoint(x, y), width(width), height(height) {}
    virtual ~VorRect() = default;

    virtual void setRect(double nx, double ny, double nwidth, double nheight);
    virtual void copyRect(const VorRect& rect);
    // Debug drawing: fill and outline through (x, y), (width, y), (width,
    // height), (x, height), reading width and height as the right and bottom edges.
    virtual void draw(rt::Bitmap& target) const;
};
