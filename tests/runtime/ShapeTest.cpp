/*
 * Checks how a shape stores filled rectangles, draws them and answers for its bounds and hits.
 * Rectangles are given in the shape's own coordinates and moved by its position when rendered;
 * bounds come from the same stored list, so a rectangle that draws nothing can still count.
 */
#include "runtime/Shape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rt {
namespace {

TEST(ShapeTest, DrawsItsRectanglesAtTheirOpacityUnderTheTransformAndClears) {
    Shape s;
    s.x = 10;
    s.y = 5;
    s.fillRect(2, 3, 6, 7, 0xFF0000, 0.5);
    Bitmap b(40, 40);
    s.render(b);
    // The rectangle covers x 10 + 2 = 12 to 17 and y 5 + 3 = 8 to 14. The four pixels read are two
    // opposite corners and their diagonal neighbours just outside.
    EXPECT_EQ(b.getPixel(11, 7), 0u);
    // Opacity 0.5 is 127.5 of 255, rounded up to 0x80, and the bitmap holds premultiplied colour.
    EXPECT_EQ(b.getPixel(12, 8), premultiply(0x80FF0000));
    EXPECT_EQ(b.getPixel(17, 14), premultiply(0x80FF0000));
    EXPECT_EQ(b.getPixel(18, 15), 0u);
    EXPECT_EQ(s.localBounds().width, 6);
    s.clear();
    Bitmap c(40, 40);
    s.render(c);
    EXPECT_EQ(c.getPixel(12, 8), 0u);
    EXPECT_FALSE(s.mouseEnabled);
}

// A rectangle of opacity 0 (or less) is an invisible area: in the bounds, never drawn. One
// without area is left out.
TEST(ShapeTest, ATransparentRectangleCountsInTheBoundsAndDrawsNothing) {
    Shape s;
    s.fillRect(0, 0, 30, 20, 0x123456, 0);
    s.fillRect(-5, 0, 10, 40, 0x123456, -1);
    s.fillRect(50, 50, 0, 10, 0xFF0000);
    // NaN compares false with everything, so a check like height <= 0 alone would let this one in.
    s.fillRect(60, 60, 10, std::nan(""), 0xFF0000);
    ASSERT_EQ(s.rects().size(), 2u);
    EXPECT_EQ(s.rects()[1].alpha, 0);
    const ClipBox b = s.localBounds();
    EXPECT_EQ(b.x, -5);
    // From -5 in the second rectangle to 30 in the first; the two rejected ones would have
    // stretched it past 50.
    EXPECT_EQ(b.width, 35);
    EXPECT_EQ(b.height, 40);
    EXPECT_TRUE(s.hitTestLocal(20, 10));
    Bitmap out(40, 40);
    s.render(out);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(out.getPixel(x, y), 0u) << x << "," << y;
}

} // namespace
} // namespace rt
