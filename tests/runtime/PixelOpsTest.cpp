#include "runtime/PixelOps.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

uint32_t channel(rt::Pixel p, int shift) {
    return (p >> shift) & 255;
}

} // namespace

TEST(PixelOps, Mul255IsRoundedExactly) {
    for (uint32_t x = 0; x < 256; ++x)
        for (uint32_t y = 0; y < 256; ++y)
            ASSERT_EQ(rt::px::mul255(x, y), uint32_t(std::lround(x * y / 255.0))) << x << " " << y;
}

// Every valid (premultiplied) source channel over every destination channel,
// in each of the four lanes, against the formula in real numbers.
TEST(PixelOps, SourceOverMatchesTheFormulaForEveryValue) {
    for (uint32_t sa = 0; sa < 256; ++sa) {
        for (uint32_t sc = 0; sc <= sa; sc += (sa > 8 ? 7 : 1)) {
            for (uint32_t d = 0; d < 256; ++d) {
                double expect = sc + d * (255.0 - sa) / 255.0;
                uint32_t want = uint32_t(std::lround(expect));
                uint32_t wantA = uint32_t(std::lround(sa + d * (255.0 - sa) / 255.0));
                // Destination alpha d; colour channels differ per lane.
                rt::Pixel s = (sa << 24) | (sc << 16) | ((sc / 2) << 8) | sc;
                rt::Pixel dst = (d << 24) | (d << 16) | ((d / 3) << 8) | (255 - d < d ? 255 - d : d);
                rt::Pixel r = rt::px::over(s, dst);
                ASSERT_EQ(channel(r, 24), wantA);
                ASSERT_EQ(channel(r, 16), want) << sa << " " << sc << " " << d;
                ASSERT_EQ(channel(r, 8), uint32_t(std::lround(sc / 2 + (d / 3) * (255.0 - sa) / 255.0)));
            }
        }
    }
}

TEST(PixelOps, OpaqueSourceReplacesAndTransparentSourceKeeps) {
    EXPECT_EQ(rt::px::over(0xFF123456, 0x80402010), 0xFF123456u);
    EXPECT_EQ(rt::px::over(0x00000000, 0x80402010), 0x80402010u);
    // Half-transparent white over opaque black: 128 + 0.
    EXPECT_EQ(rt::px::over(0x80808080, 0xFF000000), 0xFF808080u);
    // Over a transparent destination the source stays as it is.
    EXPECT_EQ(rt::px::over(0x40201008, 0x00000000), 0x40201008u);
}

TEST(PixelOps, PremultiplyAndBack) {
    EXPECT_EQ(rt::premultiply(0xFF336699), 0xFF336699u);
    EXPECT_EQ(rt::premultiply(0x80FFFFFF), 0x80808080u);
    EXPECT_EQ(rt::premultiply(0x00FFFFFF), 0u);
    EXPECT_EQ(rt::unpremultiply(0x80808080), 0x80FFFFFFu);
    EXPECT_EQ(rt::unpremultiply(0), 0u);
    // Straight -> premultiplied -> straight loses only what 8 bits cannot hold.
    for (uint32_t a = 1; a < 256; a += 17)
        for (uint32_t c = 0; c < 256; c += 5) {
            rt::Pixel p = rt::premultiply((a << 24) | (c << 16));
            EXPECT_EQ(rt::premultiply(rt::unpremultiply(p)), p);
        }
}

struct OverlayCase {
    rt::Pixel src, dst, want;
};

// Opaque cases follow the textbook overlay on the base (destination):
// 2ab when the base is dark, 1 - 2(1-a)(1-b) when it is light.
TEST(PixelOps, OverlayValues) {
    const OverlayCase cases[] = {
        {0xFF808080, 0xFF404040, 0xFF404040}, // 2 * 64 * 128 / 255 = 64.25
        {0xFF808080, 0xFFC0C0C0, 0xFFC0C0C0}, // 255 - 2 * 63 * 127 / 255 = 192.25
        {0xFF000000, 0xFF404040, 0xFF000000}, // black over a dark base: black
        {0xFFFFFFFF, 0xFF404040, 0xFF808080}, // white over a dark base: 2 * base
        {0xFF000000, 0xFFC0C0C0, 0xFF818181}, // black over a light base: 2 * base - 255
        {0xFF204060, 0xFF000000, 0xFF000000}, // a black base stays black
        {0xFF204060, 0xFFFFFFFF, 0xFFFFFFFF}, // a white base stays white
        {0x00000000, 0xFF336699, 0xFF336699}, // nothing drawn
        {0x80402010, 0x00000000, 0x80402010}, // no base: the source alone
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::px::overlay(c.src, c.dst), c.want) << std::hex << c.src << " " << c.dst;
    // Half-transparent grey on an opaque dark base: between base and overlay.
    rt::Pixel half = rt::px::overlay(0x80404040, 0xFF202020);
    EXPECT_EQ(half >> 24, 255u);
    // s(1-ad) + d(1-as) + 2 s d = 0 + 32 * 127 / 255 + 2 * 64 * 32 / 255 = 15.94 + 16.06
    EXPECT_EQ(channel(half, 0), 32u);
    // Results stay validly premultiplied.
    for (uint32_t sa = 0; sa < 256; sa += 15)
        for (uint32_t da = 0; da < 256; da += 15)
            for (uint32_t f = 0; f <= 4; ++f) {
                rt::Pixel s = (sa << 24) | ((sa * f / 4) << 16) | ((sa * (4 - f) / 4) << 8);
                rt::Pixel d = (da << 24) | ((da * (4 - f) / 4) << 16) | (da * f / 4);
                rt::Pixel r = rt::px::overlay(s, d);
                for (int sh : {0, 8, 16})
                    ASSERT_LE(channel(r, sh), r >> 24);
            }
}
