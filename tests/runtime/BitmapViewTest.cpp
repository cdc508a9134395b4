/*
 * Renders bitmap views into target bitmaps and compares pixels, covering the opaque and blended
 * paths, a transformed view against a direct draw, and bounds with hit testing.
 */
#include "runtime/BitmapView.h"

#include "BitmapTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

TEST(BitmapView, OpaqueUntransformedViewCopiesTheRowsExactly) {
    std::mt19937 rng(3);
    rt::Bitmap screen(64, 48);
    // Alpha is forced to 255, so the pixels really are opaque, as the view's second argument
    // declares.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            screen.setPixel(x, y, 0xFF000000u | uint32_t(rng() & 0xFFFFFF));
    rt::BitmapView view(&screen, true);
    view.x = 3;
    view.y = 2;
    rt::Bitmap target(70, 52, 0xFF102030);
    view.render(target);
    // The offset (3, 2) carries the last source pixel (63, 47) to (66, 49); (2, 2) lies just left
    // of the view and keeps the background.
    EXPECT_EQ(screen.getPixel(0, 0), target.getPixel(3, 2));
    EXPECT_EQ(screen.getPixel(63, 47), target.getPixel(66, 49));
    EXPECT_EQ(0xFF102030u, target.getPixel(2, 2));
}

TEST(BitmapView, TranslucentPixelsBlendUnlessDeclaredOpaque) {
    rt::Bitmap half(2, 2, 0x80800000); // premultiplied half red
    rt::BitmapView view(&half);
    rt::Bitmap target(2, 2, 0xFF0000FF);
    view.render(target);
    rt::Pixel p = target.getPixel(0, 0);
    // Source-over leaves 255 - 128 = 127 of the blue, 0x7F, beside the red 0x80; the tolerance of
    // 1 allows for rounding.
    EXPECT_EQ(0xFFu, p >> 24);
    EXPECT_NEAR(0x80, int((p >> 16) & 0xFF), 1);
    EXPECT_NEAR(0x7F, int(p & 0xFF), 1);
}

TEST(BitmapView, ScaledViewMatchesBitmapDraw) {
    std::mt19937 rng(5);
    rt::Bitmap sprite = bitmaptest::randomSprite(rng, 16, 16);
    auto shared = std::make_shared<const rt::Bitmap>(sprite);
    rt::BitmapView view(shared);
    view.x = 10.5;
    view.y = 4;
    view.scaleX = 2;
    view.rotation = 30;
    view.alpha = 0.5;
    view.smoothing = true;
    rt::Bitmap viaView(64, 64), viaDraw(64, 64);
    view.render(viaView);
    rt::ColorTransform ct;
    ct.alphaMultiplier = 0.5;
    // The matrix comes from the view itself, so this checks how render applies it, not its values.
    viaDraw.draw(sprite, view.localMatrix(), &ct, rt::BlendMode::Normal, nullptr, true);
    EXPECT_EQ(viaDraw, viaView);
}

TEST(BitmapView, BoundsAreTheBitmap) {
    rt::Bitmap b(30, 20);
    rt::BitmapView view(&b);
    rt::ClipBox box = view.localBounds();
    EXPECT_FALSE(box.empty);
    EXPECT_DOUBLE_EQ(30, box.width);
    EXPECT_DOUBLE_EQ(20, box.height);
    // The right edge is exclusive: 29.5 hits, 30 misses.
    EXPECT_TRUE(view.hitTestLocal(29.5, 19.5));
    EXPECT_FALSE(view.hitTestLocal(30, 5));
    view.setBitmap(static_cast<const rt::Bitmap*>(nullptr));
    EXPECT_TRUE(view.localBounds().empty);
}
