#include "runtime/Shape.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(ShapeTest, DrawsItsRectanglesAtTheirOpacityUnderTheTransformAndClears) {
    Shape s;
    s.x = 10;
    s.y = 5;
    s.fillRect(2, 3, 6, 7, 0xFF0000, 0.5);
    Bitmap b(40, 40);
    s.render(b);
    EXPECT_EQ(b.getPixel(11, 7), 0u);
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

} // namespace
} // namespace rt
