/*
 * Builds transforms by composing each new step after the existing ones, and undoes them by
 * inversion.
 */
#include "runtime/Matrix.h"

#include <cmath>

namespace rt {

void Matrix::scale(double sx, double sy) {
    a *= sx;
    c *= sx;
    // The offset scales too, because scaling comes after the translation already held.
    tx *= sx;
    b *= sy;
    d *= sy;
    ty *= sy;
}

void Matrix::rotate(double radians) {
    double cs = std::cos(radians), sn = std::sin(radians);
    Matrix r{cs, sn, -sn, cs, 0, 0};
    concat(r);
}

void Matrix::concat(const Matrix& m) {
    // Built aside, since each product needs the old fields and m may be this very matrix.
    Matrix r;
    r.a = a * m.a + b * m.c;
    r.b = a * m.b + b * m.d;
    r.c = c * m.a + d * m.c;
    r.d = c * m.b + d * m.d;
    r.tx = tx * m.a + ty * m.c + m.tx;
    r.ty = tx * m.b + ty * m.d + m.ty;
    *this = r;
}

Matrix Matrix::inverted() const {
    double det = determinant();
    if (det == 0 || !std::isfinite(det) || !std::isfinite(tx) || !std::isfinite(ty))
        return Matrix{0, 0, 0, 0, 0, 0};
    Matrix r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // Uses the inverted terms just set: doubling plus an offset of 10 inverts to a = 0.5, tx = -5.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

} // namespace rt
