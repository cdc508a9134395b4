/*
 * Pins down the numeric behaviour of VorVector and VorPoint: direction of rotation, range of
 * angles, zero length, trimming, comparison tolerance and text form. The tests build their own
 * values and share no state, so their order does not matter. Results that pass through
 * trigonometry get a small tolerance; components that must stay untouched are compared exactly.
 */
#include "vorrel/VorVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double PI = std::numbers::pi;

TEST(VorVector, RotateTurnsClockwiseOnScreen) {
    VorVector v(1, 0);
    v.rotate(PI / 2);
    EXPECT_NEAR(v.x, 0, 1e-12);
    EXPECT_NEAR(v.y, 1, 1e-12);
    // Rotation works in place and accumulates: this quarter turn starts from (0, 1) and ends at
    // (-1, 0).
    v.rotateDeg(90);
    EXPECT_NEAR(v.x, -1, 1e-12);
    EXPECT_NEAR(v.y, 0, 1e-12);
}

TEST(VorVector, RotateAroundAPoint) {
    VorVector v(2, 0);
    // The offset from the centre, (1, 0), turns to (0, 1); adding the centre back gives (1, 1).
    v.rotateAroundDeg(VorPoint(1, 0), 90);
    EXPECT_NEAR(v.x, 1, 1e-12);
    EXPECT_NEAR(v.y, 1, 1e-12);
}

TEST(VorVector, AnglesAreWrappedOnceIntoOneTurn) {
    // Rows hold x, y and the expected degrees. A bare atan2 would give -90 for (0, -1), so one
    // turn is added to reach 270.
    const double cases[][3] = {{1, 0, 0}, {0, 1, 90}, {-1, 0, 180}, {0, -1, 270}, {1, -1, 315}};
    for (auto& c : cases) {
        VorVector v(c[0], c[1]);
        EXPECT_NEAR(v.angleDeg(), c[2], 1e-9) << c[0] << "," << c[1];
        EXPECT_NEAR(v.angle(), c[2] * PI / 180, 1e-9);
    }
}

TEST(VorVector, NormalizeOfZeroGivesZero) {
    VorVector zero;
    VorVector n = zero.normalize();
    EXPECT_EQ(n.x, 0);
    EXPECT_EQ(n.y, 0);
    zero.normalizeSelf();
    EXPECT_EQ(zero.x, 0);
    EXPECT_EQ(zero.y, 0);
    EXPECT_FALSE(std::isnan(zero.x));
}

TEST(VorVector, NormalizeIntoOutLeavesTheVector) {
    VorVector v(3, 4), out(9, 9);
    VorVector& r = v.normalize(out);
    EXPECT_EQ(&r, &out);
    EXPECT_DOUBLE_EQ(out.x, 0.6);
    EXPECT_DOUBLE_EQ(out.y, 0.8);
    EXPECT_EQ(v.x, 3);
    v.normalizeSelf();
    EXPECT_DOUBLE_EQ(v.length(), 1);
}

TEST(VorVector, TrimLengthShortensOnlyLongerVectors) {
    VorVector v(30, 40);
    // Length 50 is scaled by 10/50, giving (6, 8). The second vector has exactly the limit's
    // length and must keep its components.
    v.trimLength(10);
    EXPECT_DOUBLE_EQ(v.x, 6);
    EXPECT_DOUBLE_EQ(v.y, 8);
    VorVector s(3, 4);
    s.trimLength(5);
    EXPECT_EQ(s.x, 3);
    EXPECT_EQ(s.y, 4);
}

TEST(VorVector, EqualIsInclusive) {
    VorVector v(1, 1);
    // The tolerance applies per axis: both differences are 0.5 and pass, although the distance is
    // about 0.71.
    EXPECT_TRUE(v.equal(VorPoint(1.5, 0.5), 0.5));
    EXPECT_FALSE(v.equal(VorPoint(1.5, 0.4), 0.5));
    EXPECT_TRUE(v.equal(VorPoint(1.000001, 1)));
}

TEST(VorVector, ProjectionDotLerpSpeedAbs) {
    VorVector v(3, 4), axis(10, 0);
    EXPECT_DOUBLE_EQ(v.dot(axis), 30);
    EXPECT_DOUBLE_EQ(v.projectionOnScalar(axis), 3);
    VorVector p = v.projectionOnVector(axis);
    EXPECT_DOUBLE_EQ(p.x, 3);
    EXPECT_DOUBLE_EQ(p.y, 0);
    EXPECT_DOUBLE_EQ(v.lengthSquare(), 25);

    VorVector a(0, 0);
    a.lerpSelf(VorPoint(10, -20), 0.25);
    EXPECT_DOUBLE_EQ(a.x, 2.5);
    EXPECT_DOUBLE_EQ(a.y, -5);
    a.abs();
    EXPECT_DOUBLE_EQ(a.y, 5);

    a.setAsSpeed(2, PI / 2);
    EXPECT_NEAR(a.x, 0, 1e-12);
    EXPECT_NEAR(a.y, 2, 1e-12);
}

TEST(VorVector, ToStringUsesTheShortNumberForm) {
    const struct {
        double x, y;
        const char* text;
    } cases[] = {
        {1, 2.5, "{VorVector x:1 y:2.5}"},
        {-0.1, 0, "{VorVector x:-0.1 y:0}"},
        {1e-7, 123456789012, "{VorVector x:1e-7 y:123456789012}"},
        {0.000001, 1e21, "{VorVector x:0.000001 y:1e+21}"},
        {1.0 / 3, -2.5e-8, "{VorVector x:0.3333333333333333 y:-2.5e-8}"},
        {NAN, INFINITY, "{VorVector x:NaN y:Infinity}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VorVector(c.x, c.y).toString(), c.text);
}

TEST(VorPoint, BasicOperations) {
    VorPoint p(3, 4);
    EXPECT_DOUBLE_EQ(p.length(), 5);
    p.mult(2);
    EXPECT_EQ(p.x, 6);
    p.divide(3);
    EXPECT_EQ(p.y, 8.0 / 3);
    VorPoint c = p.clone();
    c.setPoint();
    EXPECT_EQ(c.x, 0);
    EXPECT_EQ(p.x, 2);
    c.copyPoint(p);
    EXPECT_EQ(c.y, p.y);
}

} // namespace
