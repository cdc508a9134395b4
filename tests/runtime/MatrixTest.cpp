/*
 * Matrices are judged by where they send sample points, and an inverse by whether it brings them
 * back. Each translate, scale or rotate applies after what the matrix already holds, so the order
 * of calls matters.
 */
#include "runtime/Matrix.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void expectPoint(const rt::Matrix& m, double x, double y, double wx, double wy) {
    EXPECT_NEAR(m.transformX(x, y), wx, 1e-9);
    EXPECT_NEAR(m.transformY(x, y), wy, 1e-9);
}

} // namespace

TEST(Matrix, ScaleRotateTranslateApplyInOrder) {
    const double pi = std::acos(-1.0);
    rt::Matrix m;
    m.translate(1, 0);
    m.scale(2, 3);
    // x is (1 + 1) * 2 = 4 and y is 1 * 3 = 3; scaling first would give x = 3.
    expectPoint(m, 1, 1, 4, 3);
    // A positive angle turns clockwise on screen (y down): right becomes down.
    rt::Matrix r;
    r.rotate(pi / 2);
    expectPoint(r, 1, 0, 0, 1);
    expectPoint(r, 0, 1, -1, 0);
    m.rotate(pi / 2);
    expectPoint(m, 1, 1, -3, 4);
}

TEST(Matrix, ConcatIsThisThenTheOther) {
    rt::Matrix s{2, 0, 0, 2, 0, 0};
    rt::Matrix t{1, 0, 0, 1, 5, 7};
    rt::Matrix st = s;
    st.concat(t);
    expectPoint(st, 1, 1, 7, 9);
    rt::Matrix ts = t;
    ts.concat(s);
    // Moving first gives (1 + 5) * 2 = 12 and (1 + 7) * 2 = 16.
    expectPoint(ts, 1, 1, 12, 16);
}

TEST(Matrix, InvertedUndoes) {
    rt::Matrix m;
    m.scale(2, -3);
    m.rotate(0.7);
    m.translate(11, -4);
    rt::Matrix inv = m.inverted();
    for (auto [x, y] : {std::pair{0.0, 0.0}, {3.0, -2.0}, {100.5, 7.25}})
        expectPoint(inv, m.transformX(x, y), m.transformY(x, y), x, y);
    // The determinant is 1 * 4 - 2 * 2 = 0, so no inverse exists.
    rt::Matrix singular{1, 2, 2, 4, 0, 0};
    rt::Matrix z = singular.inverted();
    EXPECT_EQ(z.a, 0);
    EXPECT_EQ(z.d, 0);
    EXPECT_EQ(z.tx, 0);
}
