/*
 * Checks how a text field sizes, wraps and draws itself. Setting the text or the size redraws the
 * field's own bitmap and refits it; rendering then copies it to the shared screen buffer at
 * position plus scroll.
 */
#include "vorrel/VorText.h"
#include "runtime/Bitmap.h"
#include "vorrel/VorG.h"

#include <gtest/gtest.h>

namespace {
// Whether any pixel of the rectangle is not transparent.
bool inked(const rt::Bitmap& b, int x0, int y0, int w, int h) {
    // The top byte of a pixel is its alpha, so colour is ignored and the first non-zero alpha ends
    // the search.
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (b.getPixel(x, y) >> 24) return true;
    return false;
}
} // namespace

TEST(VorText, AutoSizeFitsTheText) {
    VorText t("system", 10);
    t.setText("");
    EXPECT_EQ(t.width, 4);
    ASSERT_NE(t.pixels(), nullptr);
    EXPECT_EQ(t.pixels()->height(), 1); // a height of 0 becomes 1
    t.setText("Zombie_com");
    EXPECT_GT(t.width, 30);
    EXPECT_GT(t.height, 5);
    EXPECT_EQ(t.pixels()->width(), int(t.width));
    EXPECT_TRUE(inked(*t.pixels(), 0, 0, t.pixels()->width(), t.pixels()->height()));
    t.setSize(0, 16);
    EXPECT_EQ(t.pixels()->width(), 1);
}

TEST(VorText, WrapsAtTheFieldWidthAndShowsOnlyTheNewText) {
    VorText t("Regular", 10);
    t.setText("one");
    const double oneLine = t.height;
    t.setText("alpha beta gamma delta epsilon zeta eta theta");
    EXPECT_GT(t.height, oneLine * 2); // wrapped at the 100 pixels of the default size
    // The 100-pixel field plus the 4 that an empty text measures.
    EXPECT_LE(t.width, 104);

    VorText a("Mono", 10);
    a.setText("MMMM");
    // A copy, because the next text replaces the pixels. Equal widths in this font make the
    // comparison below one of content, not size.
    const rt::Bitmap first = *a.pixels();
    a.setText("....");
    ASSERT_EQ(a.pixels()->width(), first.width());
    EXPECT_FALSE(*a.pixels() == first); // not drawn over the old text
}

TEST(VorText, DrawsAtItsPositionUnderTheScroll) {
    rt::Bitmap screen(200, 100);
    // Points at a local bitmap, so the registry is reset before the test ends.
    VorG::buffer = &screen;
    VorG::width = 200;
    VorG::height = 100;
    VorG::scroll = VorPoint(-50.5, 10);
    VorText t("Mono", 12, 0xFF0000);
    t.setText("HHHH");
    t.x = 100;
    t.y = 20;
    t.render();
    // Position plus scroll: (49.5, 30), drawn from pixel (49, 30).
    EXPECT_FALSE(inked(screen, 0, 0, 49, 100));
    EXPECT_TRUE(inked(screen, 49, 30, int(t.width), int(t.height)));
    EXPECT_FALSE(inked(screen, 0, 0, 200, 30));
    VorG::reset();
}
