#include "runtime/TextRenderer.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {
// The number of pixels that are not fully transparent.
int litPixels(const Bitmap& b) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            n += (b.getPixel(x, y) >> 24) > 0;
    return n;
}
} // namespace

TEST(TextRenderer, DrawsLatinAndCyrillicPremultiplied) {
    TextRenderer r(FontFace::Bold, 20);
    for (const char* text : {"Play", "Играть"}) {
        Bitmap b = r.render(text, 0xFF8000);
        ASSERT_FALSE(b.empty()) << text;
        EXPECT_GT(r.lineHeight(), 0);
        EXPECT_GT(litPixels(b), 30) << text;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
                Pixel p = b.getPixel(x, y);
                uint32_t a = p >> 24, red = (p >> 16) & 0xFF, green = (p >> 8) & 0xFF;
                ASSERT_LE(red, a) << text; // premultiplied: no channel above alpha
                if (a == 255) {
                    EXPECT_EQ(red, 0xFFu);
                    EXPECT_EQ(green, 0x80u);
                }
            }
    }
    // Cyrillic glyphs are real glyphs, not the same box for every letter.
    EXPECT_FALSE(r.render("Ж", 0xFFFFFF) == r.render("Щ", 0xFFFFFF));
}

TEST(TextRenderer, SizesAndFaces) {
    TextRenderer small(FontFace::Regular, 10), big(FontFace::Regular, 30);
    EXPECT_GT(big.textWidth("Options"), 2 * small.textWidth("Options"));
    EXPECT_GT(big.lineHeight(), small.lineHeight());
    EXPECT_EQ(small.textWidth(""), 0);
    EXPECT_TRUE(small.render("", 0).empty());
    EXPECT_EQ(TextRenderer::faceByName("Mono"), FontFace::Mono);
    EXPECT_EQ(TextRenderer::faceByName("Fancy"), FontFace::Regular);
    // Broken UTF-8 draws something or nothing, but never fails.
    small.render("\xff\xfe\x80", 0xFFFFFF);
}
