#pragma once
#include <cmath>

// A position or size in pixels (x to the right, y downwards). A plain value:
// no virtual members, so that lists of points stay compact.
class VorPoint {
public:
    double x = 0, y = 0;

    VorPoint(double x = 0, double y = 0) : x(x), y(y) {}

    // Without arguments moves the point to the origin.
    void setPoint(double nx = 0, double ny = 0) {
        x = nx;
        y = ny;
    }
    VorPoint clone() const { return VorPoint(x, y); }
    void copyPoint(const VorPoint& p) {
        x = p.x;
        y = p.y;
    }
    void mult(double k) {
        x *= k;
        y *= k;
    }
    void divide(double k) {
        x /= k;
        y /= k;
    }
    double length() const { return std::sqrt(x * x + y * y); }
};
