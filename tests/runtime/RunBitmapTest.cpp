/*
 * Checks that a picture cut into runs of visible pixels draws exactly as the plain blended copy
 * does. The drawing tests send a run bitmap through copyTo onto one screen, draw the reference
 * onto a twin screen with the same contents and compare the two whole bitmaps, so a stray write
 * outside the sprite fails as well. The other checks cover how many runs are found, which
 * rectangle they span and whose pixels they use. Random pictures come from generators with fixed
 * seeds, so a failing round repeats.
 */
#include "runtime/RunBitmap.h"

#include "BitmapTestSupport.h"
#include "runtime/PixelOps.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <random>

TEST(RunBitmap, RunsSkipTransparentPixels) {
    rt::Bitmap b(6, 2);
    b.setPixel(1, 0, 0xFF000000);
    b.setPixel(2, 0, 0xFF000000);
    // Touches pixel 2 but is translucent, so it has to start a run of its own.
    b.setPixel(3, 0, 0x80000000);
    b.setPixel(5, 0, 0xFF000000);
    rt::RunBitmap r(b);
    EXPECT_EQ(r.runCount(), 3u); // opaque 1-2, translucent 3, opaque 5; row 1 has none
    EXPECT_EQ(r.width(), 6);
    EXPECT_EQ(r.height(), 2);
    EXPECT_TRUE(r.bitmap() == b);
}

TEST(RunBitmap, RunsOfASharedPictureUseItsPixelsAndCopyTheSame) {
    // A cached frame's runs hold the frame itself, not a second copy of its pixels.
    std::mt19937 rng(44);
    auto sprite = std::make_shared<const rt::Bitmap>(bitmaptest::randomSprite(rng, 30, 20));
    const rt::RunBitmap shared(sprite), copied(*sprite);
    EXPECT_EQ(&shared.bitmap(), sprite.get());
    // Built from a plain bitmap, the runs keep pixels of their own and do not depend on the
    // caller's picture.
    EXPECT_NE(&copied.bitmap(), sprite.get());
    EXPECT_EQ(shared.runCount(), copied.runCount());
    EXPECT_EQ(shared.contentRect().x, copied.contentRect().x);
    EXPECT_EQ(shared.contentRect().width, copied.contentRect().width);
    EXPECT_EQ(shared.contentRect().height, copied.contentRect().height);
    rt::Bitmap screen = bitmaptest::randomPixels(rng, 50, 40), a = screen, b = screen;
    // At y = -3 the top three of the 20 sprite rows fall off the screen, so clipping is compared
    // as well.
    shared.copyTo(a, 7, -3);
    copied.copyTo(b, 7, -3);
    EXPECT_TRUE(a == b);
    // No picture at all: nothing to copy.
    const rt::RunBitmap none(std::shared_ptr<const rt::Bitmap>{});
    EXPECT_EQ(none.width(), 0);
    none.copyTo(a, 0, 0);
    EXPECT_TRUE(a == b);
}

// The run copy must give exactly the pixels of the plain blended copy,
// wherever the sprite lands: inside, across each edge, wholly outside.
TEST(RunBitmap, CopyEqualsTheGenericBlend) {
    std::mt19937 rng(2024);
    rt::Bitmap screen = bitmaptest::randomPixels(rng, 120, 90);
    // Sprites are at most 40 by 40 and the screen is 120 by 90, so both ends of each range put
    // them wholly outside: at x = -50 the last column is at most -11, and x = 120 or more starts
    // past the right edge.
    std::uniform_int_distribution<int> size(1, 40), posX(-50, 130), posY(-50, 100);
    for (int i = 0; i < 300; ++i) {
        int w = size(rng), h = size(rng);
        // i % 3 is 0 for rounds 0, 3, 6 and so on: 100 of the 300 rounds take randomPixels, the
        // other 200 randomSprite.
        rt::Bitmap sprite = i % 3 ? bitmaptest::randomSprite(rng, w, h) : bitmaptest::randomPixels(rng, w, h);
        rt::RunBitmap runs(sprite);
        int x = posX(rng), y = posY(rng);
        rt::Bitmap a = screen, b = screen;
        runs.copyTo(a, x, y);
        b.copyPixels(sprite, sprite.rect(), x, y, true);
        ASSERT_TRUE(a == b) << "sprite " << w << "x" << h << " at " << x << "," << y;
        screen = a; // pile them up
    }
}

TEST(RunBitmap, FarOutsideAndEmpty) {
    rt::Bitmap sprite(4, 4, 0xFFFFFFFF);
    rt::RunBitmap runs(sprite);
    rt::Bitmap screen(10, 10);
    // At INT_MAX a plain x + width would overflow, so clipping has to cope with the ends of the
    // int range. The last two pairs are the nearest misses: the sprite covers columns -4 to -1, or
    // starts at column 10, one past the last.
    for (auto [x, y] : {std::pair{INT_MIN, 0}, {INT_MAX, 0}, {0, INT_MIN}, {0, INT_MAX}, {-4, 0}, {10, 0}})
        runs.copyTo(screen, x, y);
    EXPECT_TRUE(screen == rt::Bitmap(10, 10));
    // Nothing to draw here, and nothing to draw on below: both calls just have to return.
    rt::RunBitmap().copyTo(screen, 0, 0);
    rt::Bitmap none;
    runs.copyTo(none, 0, 0);
}

// Runs past 65535 pixels (a level picture can be that wide) keep their places.
TEST(RunBitmap, RowsWiderThanSixteenBits) {
    const int w = 70000;
    rt::Bitmap wide(w, 2);
    // This run ends at 69100 and the next starts at 69990. Held in 16 bits, 69990 would wrap to
    // 4454 and the run would land far to the left.
    wide.fillRect({100, 0, 69000, 1}, 0xFF112233);
    wide.fillRect({69990, 1, 5, 1}, 0x80402010);
    rt::RunBitmap runs(wide);
    EXPECT_EQ(runs.runCount(), 2u);
    rt::Bitmap a(w, 2, 0xFF000000), b(w, 2, 0xFF000000);
    runs.copyTo(a, -50, 0);
    b.copyPixels(wide, wide.rect(), -50, 0);
    EXPECT_TRUE(a == b);
    // Column 69990 drawn at x = -50 lands on 69940. Checking it against the blend function itself
    // catches a mistake that both copies might share.
    EXPECT_EQ(a.getPixel(69940, 1), rt::px::over(0x80402010, 0xFF000000));
}

TEST(RunBitmap, ContentRectBoundsEveryVisiblePixel) {
    rt::Bitmap b(20, 10);
    EXPECT_TRUE(rt::RunBitmap(b).contentRect().empty());
    b.setPixel(4, 7, 0x10101010);  // faint, but not transparent
    b.setPixel(15, 2, 0xFF00FF00); // opaque
    b.setPixel(9, 5, 0x80402010);
    rt::IntRect r = rt::RunBitmap(b).contentRect();
    EXPECT_EQ(r.x, 4);
    EXPECT_EQ(r.y, 2);
    // Columns 4 to 15 and rows 2 to 7 with both ends counted: 15 - 4 + 1 = 12 and 7 - 2 + 1 = 6.
    // No single pixel sits in the corner (4, 2), so each side has to be found separately.
    EXPECT_EQ(r.width, 12);
    EXPECT_EQ(r.height, 6);
    rt::Bitmap full(3, 4, 0xFFFFFFFF);
    r = rt::RunBitmap(full).contentRect();
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.width, 3);
    EXPECT_EQ(r.height, 4);
}
