#include "vorrel/debug/VorDrawer.h"
#include "vorrel/VorG.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
class Drawer : public ::testing::Test {
protected:
    void SetUp() override {
        VorG::width = 40;
        VorG::height = 30;
    }
    void TearDown() override { VorG::reset(); }
    static bool inked(const VorDrawer& d, int x, int y) { return d.canvas().getPixel(x, y) >> 24; }
};
} // namespace

TEST_F(Drawer, DrawsOnlyWhileShown) {
    VorDrawer d;
    d.drawCross(10, 10, 0xFF0000);
    EXPECT_FALSE(inked(d, 10, 10));
    d.show(); // no stage: shown, but on no display
    d.drawCross(10, 10, 0xFF0000);
    EXPECT_TRUE(inked(d, 7, 10));
    EXPECT_TRUE(inked(d, 13, 10));
    EXPECT_TRUE(inked(d, 10, 7));
    EXPECT_FALSE(inked(d, 14, 10));
    EXPECT_NEAR(double(d.canvas().getPixel(10, 7) >> 24), 0.3 * 255, 1);
    d.clear();
    EXPECT_FALSE(inked(d, 10, 10));
}

TEST_F(Drawer, PolygonsSkipMissingEntriesAndFollowTheScroll) {
    VorDrawer d;
    d.show();
    // The first entry missing: nothing at all.
    d.drawPolygon({std::nullopt, VorPoint(0, 0), VorPoint(20, 0)}, 0xFFFFFF);
    EXPECT_FALSE(inked(d, 10, 0));
    // A missing entry in the middle joins its neighbours.
    d.drawPolygon({VorPoint(0, 5), std::nullopt, VorPoint(20, 5)}, 0xFFFFFF);
    EXPECT_TRUE(inked(d, 10, 5));
    VorG::debug = true;
    VorG::scroll = VorPoint(5, 10);
    d.update();
    d.clear();
    d.drawSolidRectangle(0, 0, 10, 10, 0x00FF00);
    EXPECT_TRUE(inked(d, 10, 15)); // world (5, 5) lands at (10, 15)
    EXPECT_FALSE(inked(d, 2, 15));
}

// Outlines of bodies flung far away, or with corners that are not numbers, must neither
// stall the frame nor write outside the canvas; the part over the canvas still shows.
TEST_F(Drawer, FarAndBrokenCoordinatesAreCutToTheCanvas) {
    VorDrawer d;
    d.show();
    const double far = 1e15, nan = std::nan("");
    d.drawLine(-far, 5, far, 5, 0xFFFFFF);
    EXPECT_TRUE(inked(d, 0, 5));
    EXPECT_TRUE(inked(d, 20, 5));
    EXPECT_TRUE(inked(d, 39, 5));
    d.drawLine(12, -far, 12, far, 0xFFFFFF);
    EXPECT_TRUE(inked(d, 12, 0));
    EXPECT_TRUE(inked(d, 12, 29));
    d.clear();
    d.drawLine(-far, -far, -far + 1, -far, 0xFFFFFF);
    d.drawLine(nan, 3, 20, 3, 0xFFFFFF);
    d.drawLine(0, 8, std::numeric_limits<double>::infinity(), 8, 0xFFFFFF);
    d.drawSolidPolygon({VorPoint(0, 0), VorPoint(nan, 10), VorPoint(20, 20)}, 0x00FF00);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_FALSE(inked(d, x, y)) << x << "," << y;
    d.drawSolidRectangle(-far, -far, far, far, 0x00FF00);
    EXPECT_TRUE(inked(d, 20, 15)); // a huge fill covers the canvas
}
