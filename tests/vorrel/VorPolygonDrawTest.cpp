#include "runtime/Bitmap.h"
#include "vorrel/VorPolygon.h"
#include "vorrel/VorRect.h"

#include <gtest/gtest.h>

namespace {

uint32_t alpha(const rt::Bitmap& b, int x, int y) {
    return b.getPixel(x, y) >> 24;
}

VorPolygon square() {
    VorPolygon poly;
    for (auto [x, y] : {std::pair{2, 2}, {12, 2}, {12, 12}, {2, 12}})
        poly.addVertex(x, y);
    return poly;
}

TEST(VorPolygonDraw, FillsAtHalfAndStrokesAtEightTenths) {
    rt::Bitmap b(20, 20, 0);
    square().draw(b);
    EXPECT_EQ(b.getPixel(6, 6), 0x8050631Bu); // 0x9FC635 at 128/255, premultiplied
    EXPECT_EQ(alpha(b, 12, 6), 204u);         // the right edge: line only
    EXPECT_EQ(alpha(b, 6, 12), 204u);         // the bottom edge: line only
    EXPECT_EQ(alpha(b, 12, 2), 204u);         // a joint of two lines is blended once
    EXPECT_GT(alpha(b, 6, 2), 204u);          // line over fill
    EXPECT_EQ(alpha(b, 2, 6), 128u);          // the closing edge has no line
    EXPECT_EQ(b.getPixel(15, 15), 0u);
    EXPECT_EQ(b.getPixel(1, 1), 0u);
}

TEST(VorPolygonDraw, EvenOddLeavesTheNotchEmpty) {
    rt::Bitmap b(40, 50, 0);
    VorPolygon u;
    for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {10, 30}, {20, 30}, {20, 0}, {30, 0}, {30, 40}, {0, 40}})
        u.addVertex(x, y);
    u.draw(b);
    EXPECT_EQ(alpha(b, 5, 20), 128u);
    EXPECT_EQ(alpha(b, 15, 20), 0u);
    EXPECT_EQ(alpha(b, 25, 20), 128u);
    EXPECT_EQ(alpha(b, 15, 35), 128u);
}

TEST(VorPolygonDraw, EmptyFarAndNonFinitePolygonsAreSafe) {
    rt::Bitmap b(10, 10, 0);
    VorPolygon().draw(b);
    VorPolygon far;
    far.addVertex(-1e12, -1e12);
    far.addVertex(1e12, -1e12);
    far.addVertex(1e12, 1e12);
    far.draw(b); // clipped to the bitmap: quick, and covers the lower right half
    EXPECT_GT(alpha(b, 8, 2), 0u);
    VorPolygon bad;
    bad.addVertex(0, 0);
    bad.addVertex(NAN, 5);
    bad.draw(b);
    rt::Bitmap none;
    square().draw(none);
}

TEST(VorRectDraw, ReadsWidthAndHeightAsTheFarEdges) {
    rt::Bitmap b(20, 20, 0);
    VorRect(2, 2, 12, 12).draw(b);
    EXPECT_EQ(b.getPixel(6, 6), 0x8050631Bu);
    EXPECT_EQ(b.getPixel(15, 15), 0u);
}

} // namespace
