#pragma once
// 2-D affine transforms of the display runtime, in pixels and radians.

namespace rt {

// x' = a*x + c*y + tx, y' = b*x + d*y + ty. Screen y grows downwards, so a
// positive rotation turns clockwise on screen.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    void identity() { *this = Matrix{}; }
    // Each of these applies after what the matrix already does.
    void translate(double dx, double dy) {
        tx += dx;
        ty += dy;
    }
    void scale(double sx, double sy);
    void rotate(double radians);  // clockwise on screen for radians > 0
    void concat(const Matrix& m); // this, then m

    double determinant() const { return a * d - b * c; }
    // The inverse; a singular (or non-finite) matrix gives all zeros.
    Matrix inverted() const;

    double transformX(double x, double y) const { return a * x + c * y + tx; }
    double transformY(double x, double y) const { return b * x + d * y + ty; }
};

} // namespace rt
