/*
 * Checks how a VorPolygon turns its own vertices into world vertices and answers bounds and point
 * queries from them. Each change of vertex, angle or position recomputes the public vertex list by
 * rotating and then adding the position, except between beginModify() and endModify(), where the
 * work waits for the end. The two helpers compare with small tolerances because rotation leaves
 * rounding errors.
 */
#include "vorrel/VorPolygon.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace {

void expectVertices(const VorPolygon& poly, const std::vector<VorPoint>& want) {
    // A fatal check, since the loop below would index past the end if there were fewer vertices
    // than expected.
    ASSERT_EQ(poly.vertex.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(poly.vertex[i].x, want[i].x, 1e-9) << "vertex " << i;
        EXPECT_NEAR(poly.vertex[i].y, want[i].y, 1e-9) << "vertex " << i;
    }
}

void expectRect(const VorRect& r, double x, double y, double w, double h) {
    EXPECT_DOUBLE_EQ(r.x, x);
    EXPECT_DOUBLE_EQ(r.y, y);
    EXPECT_DOUBLE_EQ(r.width, w);
    EXPECT_DOUBLE_EQ(r.height, h);
}

TEST(VorPolygon, SetAsRectMovesTheCornerToTheOrigin) {
    VorPolygon poly;
    poly.setAsRect(-10, -20, 20, 40);
    expectVertices(poly, {{0, 0}, {20, 0}, {20, 40}, {0, 40}});
    // The corner (-10, -20) is stored negated as the position, so the first vertex lands on -10 +
    // 10 = 0, while the bounds still report the rectangle as passed.
    EXPECT_EQ(poly.x(), 10);
    EXPECT_EQ(poly.y(), 20);
    expectRect(poly.getBoundsRect(), -10, -20, 20, 40);
}

TEST(VorPolygon, MirroredRectKeepsItsBounds) {
    VorPolygon poly;
    VorPoint mirror(-1, 1);
    poly.setAsRect(-10, -20, 20, 40, &mirror);
    // Mirroring turns the corner's x from -10 to 10, which the position shifts to 20, and the far
    // side goes to 0. The vertices therefore run round the other way.
    expectVertices(poly, {{20, 0}, {0, 0}, {0, 40}, {20, 40}});
    expectRect(poly.getBoundsRect(), -10, -20, 20, 40);
    // Without a scale the signs stay from the last call.
    poly.setAsRect(-5, -5, 10, 10);
    expectRect(poly.getBoundsRect(), 5, -5, 10, 10);
}

TEST(VorPolygon, ScaledRect) {
    VorPolygon poly;
    VorPoint twice(2, 2);
    poly.setAsRect(-10, -20, 20, 40, &twice);
    expectVertices(poly, {{0, 0}, {40, 0}, {40, 80}, {0, 80}});
    expectRect(poly.getBoundsRect(), -20, -40, 40, 80);
}

TEST(VorPolygon, BoundsAlwaysHoldTheOrigin) {
    VorPolygon poly(100, 100);
    for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 10}})
        poly.addVertex(x, y);
    VorRect out(1, 2, 3, 4);
    VorRect& r = poly.getBoundsRect(out);
    EXPECT_EQ(&r, &out);
    // The square covers 100 to 110, yet the bounds start at 0 and are 110 wide, so they can be
    // much larger than the shape.
    expectRect(out, 0, 0, 110, 110);
}

TEST(VorPolygon, AngleAndPositionMoveTheWorldVertices) {
    VorPolygon poly(5, 5);
    poly.addVertex(10, 0);
    poly.addVertex(0, 10);
    poly.setAngle(std::numbers::pi / 2);
    // A quarter turn takes (10, 0) to (0, 10), and adding the position (5, 5) gives (5, 15).
    expectVertices(poly, {{5, 15}, {-5, 5}});
    poly.setPosition(0, 0);
    expectVertices(poly, {{0, 10}, {-10, 0}});
    // The new vertex is given before rotation: (0, 20) shows up in the world list as (-20, 0).
    poly.setVertex(1, 0, 20);
    expectVertices(poly, {{0, 10}, {-20, 0}});
    poly.setVertex(2, 1, 1); // out of range: nothing
    poly.setVertex(-1, 1, 1);
    EXPECT_EQ(poly.numOfVertex(), 2);
}

TEST(VorPolygon, LockedPolygonRecomputesOnceAtTheEnd) {
    VorPolygon poly;
    poly.setAsRect(0, 0, 10, 10);
    poly.beginModify();
    poly.setAsRect(0, 0, 20, 20);
    poly.setAngle(std::numbers::pi);
    poly.setPosition(50, 50);
    // While locked, the list still shows the old square, so code reading it before endModify()
    // gets outdated vertices.
    expectVertices(poly, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    poly.endModify();
    // Half a turn negates each vertex before the position is added: (20, 0) becomes (-20, 0) and
    // then (30, 50).
    expectVertices(poly, {{50, 50}, {30, 50}, {30, 30}, {50, 30}});
}

TEST(VorPolygon, GetVertexCopiesOrGivesNone) {
    VorPolygon poly(1, 2);
    poly.addVertex(3, 4);
    auto v = poly.getVertex(0);
    ASSERT_TRUE(v.has_value());
    // The result is in world coordinates: 3 + 1 = 4 and 4 + 2 = 6.
    EXPECT_EQ(v->x, 4);
    EXPECT_EQ(v->y, 6);
    EXPECT_FALSE(poly.getVertex(1).has_value());
    EXPECT_FALSE(poly.getVertex(-1).has_value());
}

TEST(VorPolygon, ClearKeepsPositionAndAngle) {
    VorPolygon poly(7, 8);
    poly.addVertex(1, 1);
    poly.setAngle(1);
    poly.clear();
    EXPECT_TRUE(poly.vertex.empty());
    EXPECT_EQ(poly.numOfVertex(), 0);
    EXPECT_EQ(poly.x(), 7);
    EXPECT_EQ(poly.angle(), 1);
    poly.addVertex(1, 0);
    // Just one vertex shows that clear() also emptied the unrotated list; otherwise the recompute
    // would bring the old vertex back.
    EXPECT_EQ(poly.vertex.size(), 1u);
}

TEST(VorPolygon, PointCollisionByTheEvenOddRule) {
    VorPolygon empty;
    EXPECT_FALSE(empty.isPointCollision(VorPoint(0, 0)));

    // A U shape: the notch between the arms is outside.
    VorPolygon u;
    for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {10, 30}, {20, 30}, {20, 0}, {30, 0}, {30, 40}, {0, 40}})
        u.addVertex(x, y);
    // From (15, 10) in the notch a horizontal ray crosses both sides of one arm, an even number,
    // so the point is outside.
    const struct {
        double x, y;
        bool inside;
    } cases[] = {{5, 5, true},    {15, 10, false}, {25, 5, true},  {15, 35, true},
                 {-1, 20, false}, {31, 20, false}, {15, 41, false}};
    for (const auto& c : cases)
        EXPECT_EQ(u.isPointCollision(VorPoint(c.x, c.y)), c.inside) << c.x << "," << c.y;

    // A rotated body: a 10x10 square turned by 45 degrees about its corner.
    VorPolygon turned;
    for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 10}})
        turned.addVertex(x, y);
    turned.setAngle(std::numbers::pi / 4);
    EXPECT_TRUE(turned.isPointCollision(VorPoint(0, 7)));
    // (9, 1) would be inside the unturned square, but after the turn its rightmost corner is near
    // (7.07, 7.07).
    EXPECT_FALSE(turned.isPointCollision(VorPoint(9, 1)));
}

} // namespace
