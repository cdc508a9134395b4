#include "runtime/Bitmap.h"

#include "BitmapTestSupport.h"
#include "runtime/PixelOps.h"
#include "runtime/RunBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

// The copy written the slow way, pixel by pixel with bounds checks.
rt::Bitmap referenceCopy(rt::Bitmap dst, const rt::Bitmap& src, rt::IntRect r, int dx, int dy, bool merge) {
    for (int64_t y = 0; y < r.height; ++y)
        for (int64_t x = 0; x < r.width; ++x) {
            int64_t sx = r.x + x, sy = r.y + y, tx = dx + x, ty = dy + y;
            if (sx < 0 || sy < 0 || sx >= src.width() || sy >= src.height()) continue;
            if (tx < 0 || ty < 0 || tx >= dst.width() || ty >= dst.height()) continue;
            rt::Pixel s = src.getPixel(int(sx), int(sy));
            dst.setPixel(int(tx), int(ty), merge ? rt::px::over(s, dst.getPixel(int(tx), int(ty))) : s);
        }
    return dst;
}

} // namespace

TEST(Bitmap, ConstructionFillAndPixels) {
    rt::Bitmap b(3, 2, 0xFF000000);
    EXPECT_EQ(b.width(), 3);
    EXPECT_EQ(b.height(), 2);
    EXPECT_EQ(b.getPixel(2, 1), 0xFF000000u);
    EXPECT_EQ(b.getPixel(3, 0), 0u);
    EXPECT_EQ(b.getPixel(-1, 0), 0u);
    b.setPixel(1, 1, 0x80402010);
    EXPECT_EQ(b.getPixel(1, 1), 0x80402010u);
    b.setPixel(5, 5, 0xFFFFFFFF); // ignored
    // Colour above alpha is not a premultiplied pixel: cut down to alpha.
    b.setPixel(0, 0, 0x40FF2000);
    EXPECT_EQ(b.getPixel(0, 0), 0x40402000u);
    b.fillRect({-5, -5, 6, 6}, 0x00FFFFFF);
    EXPECT_EQ(b.getPixel(0, 0), 0u);
    EXPECT_EQ(b.getPixel(1, 0), 0xFF000000u);
    EXPECT_TRUE(rt::Bitmap(-3, 4).empty());
    EXPECT_TRUE(rt::Bitmap(0, 4).empty());
}

struct ClipCase {
    const char* name;
    rt::IntRect srcRect;
    int dx, dy;
};

// Copies against every edge of both bitmaps, fully outside, and with
// coordinates at the int limits; merged and replaced.
TEST(Bitmap, CopyPixelsClipsAtEveryEdge) {
    std::mt19937 rng(7);
    rt::Bitmap src = bitmaptest::randomPixels(rng, 9, 7);
    rt::Bitmap base = bitmaptest::randomPixels(rng, 20, 15);
    const ClipCase cases[] = {
        {"inside", {0, 0, 9, 7}, 3, 4},
        {"left edge", {0, 0, 9, 7}, -4, 3},
        {"top edge", {0, 0, 9, 7}, 2, -5},
        {"right edge", {0, 0, 9, 7}, 16, 2},
        {"bottom edge", {0, 0, 9, 7}, 1, 12},
        {"all corners out", {0, 0, 9, 7}, -3, -2},
        {"bottom right corner", {0, 0, 9, 7}, 17, 13},
        {"fully left", {0, 0, 9, 7}, -9, 3},
        {"fully above", {0, 0, 9, 7}, 3, -7},
        {"fully right", {0, 0, 9, 7}, 20, 3},
        {"fully below", {0, 0, 9, 7}, 3, 15},
        {"source rect partly outside", {-3, -2, 20, 20}, 4, 4},
        {"source rect outside", {9, 0, 4, 4}, 0, 0},
        {"sub rectangle", {2, 1, 4, 3}, 0, 0},
        {"negative size", {0, 0, -4, 3}, 0, 0},
        {"huge position", {0, 0, 9, 7}, INT_MAX, INT_MAX},
        {"lowest position", {0, 0, 9, 7}, INT_MIN, INT_MIN},
        {"huge source rect", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 0, 0},
        {"source rect at the limit", {INT_MAX - 2, 0, INT_MAX, 5}, 0, 0},
    };
    for (bool merge : {true, false})
        for (const auto& c : cases) {
            rt::Bitmap dst = base;
            dst.copyPixels(src, c.srcRect, c.dx, c.dy, merge);
            rt::Bitmap want =
                (c.dx == INT_MAX || c.dx == INT_MIN || c.srcRect.x == INT_MIN || c.srcRect.x > 100)
                    ? base
                    : referenceCopy(base, src, c.srcRect, c.dx, c.dy, merge);
            EXPECT_TRUE(dst == want) << c.name << (merge ? " merged" : " replaced");
        }
    // The huge source rectangle holds the whole source, which lands at its own place.
    rt::Bitmap dst = base;
    dst.copyPixels(src, {-1000, -1000, INT_MAX, INT_MAX}, -1000, -1000, false);
    EXPECT_TRUE(dst == referenceCopy(base, src, src.rect(), 0, 0, false));
}

// A cut is what copying the area into a cleared bitmap of its size gives, at every edge.
TEST(Bitmap, CutIsACopyIntoAClearedBitmap) {
    std::mt19937 rng(11);
    rt::Bitmap src = bitmaptest::randomPixels(rng, 9, 7);
    const rt::IntRect areas[] = {{0, 0, 9, 7},   {2, 1, 4, 3},    {-3, -2, 6, 5}, {5, 4, 8, 8},
                                 {-20, 0, 5, 5}, {0, 30, 5, 5},   {9, 0, 3, 3},   {-4, -4, 20, 20},
                                 {0, 0, 0, 5},   {INT_MIN, 0, 4, 4}, {INT_MAX - 2, 2, 2, 2}};
    for (const rt::IntRect& a : areas) {
        SCOPED_TRACE(std::to_string(a.x) + "," + std::to_string(a.y) + " " + std::to_string(a.width) + "x" +
                     std::to_string(a.height));
        rt::Bitmap want(a.width, a.height);
        if (a.x > INT_MIN && a.x < INT_MAX - 2) want.copyPixels(src, a, 0, 0, false);
        rt::Bitmap got = rt::Bitmap::cut(src, a);
        EXPECT_EQ(got.width(), want.width());
        EXPECT_EQ(got.height(), want.height());
        EXPECT_TRUE(got == want);
    }
}

TEST(Bitmap, CopyWithinOneBitmapOverlapping) {
    std::mt19937 rng(3);
    rt::Bitmap b = bitmaptest::randomPixels(rng, 12, 10);
    for (bool merge : {true, false}) {
        rt::Bitmap copy = b;
        rt::Bitmap want = referenceCopy(b, rt::Bitmap(b), {0, 0, 8, 8}, 2, 1, merge);
        copy.copyPixels(copy, {0, 0, 8, 8}, 2, 1, merge);
        EXPECT_TRUE(copy == want);
    }
}

TEST(Bitmap, DrawIntegerTranslationEqualsCopyPixels) {
    std::mt19937 rng(11);
    rt::Bitmap src = bitmaptest::randomSprite(rng, 13, 11);
    rt::Bitmap base = bitmaptest::randomPixels(rng, 30, 20);
    for (auto [tx, ty] : {std::pair{3, 4}, {-5, 2}, {25, 15}, {-20, 0}}) {
        for (bool smooth : {false, true}) {
            rt::Bitmap a = base, b = base;
            rt::Matrix m;
            m.translate(tx, ty);
            a.draw(src, m, nullptr, rt::BlendMode::Normal, nullptr, smooth);
            b.copyPixels(src, src.rect(), tx, ty);
            EXPECT_TRUE(a == b) << tx << "," << ty;
        }
    }
    // A fractional offset without smoothing takes the nearest pixel: 2.4 -> 2, 2.6 -> 3.
    rt::Bitmap a = base, b = base, c = base;
    rt::Matrix m;
    m.translate(2.4, 3.6);
    a.draw(src, m);
    b.copyPixels(src, src.rect(), 2, 4);
    EXPECT_TRUE(a == b);
    // The clip rectangle limits the drawing.
    rt::IntRect clip{5, 5, 4, 3};
    m.identity();
    m.translate(2, 3);
    c.draw(src, m, nullptr, rt::BlendMode::Normal, &clip);
    rt::Bitmap want = base;
    want.copyPixels(src, {3, 2, 4, 3}, 5, 5);
    EXPECT_TRUE(c == want);
}

namespace {

rt::Bitmap drawn(const rt::Bitmap& src, const rt::Matrix& m, bool smooth, int w, int h) {
    rt::Bitmap dst(w, h);
    dst.draw(src, m, nullptr, rt::BlendMode::Normal, nullptr, smooth);
    return dst;
}

} // namespace

TEST(Bitmap, DrawMirroredIsExact) {
    std::mt19937 rng(5);
    rt::Bitmap src = bitmaptest::randomPixels(rng, 7, 5);
    for (bool smooth : {false, true}) {
        rt::Matrix m;
        m.scale(-1, 1);
        m.translate(7, 0);
        rt::Bitmap dst = drawn(src, m, smooth, 7, 5);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                ASSERT_EQ(dst.getPixel(x, y), src.getPixel(6 - x, y)) << smooth;
        m.identity();
        m.scale(1, -1);
        m.translate(0, 5);
        dst = drawn(src, m, smooth, 7, 5);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                ASSERT_EQ(dst.getPixel(x, y), src.getPixel(x, 4 - y)) << smooth;
    }
}

// Drawing a bitmap into itself reads the picture as it was before the draw.
TEST(Bitmap, DrawIntoItself) {
    std::mt19937 rng(21);
    rt::Bitmap b = bitmaptest::randomSprite(rng, 12, 9);
    rt::Matrix mirror{-1, 0, 0, 1, 12, 0};
    rt::Matrix shifted{1, 0, 0, 1, 3, 2};
    for (const rt::Matrix& m : {mirror, shifted})
        for (auto blend : {rt::BlendMode::Normal, rt::BlendMode::Overlay}) {
            rt::Bitmap self = b, other = b;
            self.draw(self, m, nullptr, blend);
            other.draw(rt::Bitmap(b), m, nullptr, blend);
            EXPECT_TRUE(self == other);
        }
}

TEST(Bitmap, DrawTurnedByQuarterTurnsIsExact) {
    std::mt19937 rng(9);
    const int w = 7, h = 4;
    rt::Bitmap src = bitmaptest::randomPixels(rng, w, h);
    const double pi = std::acos(-1.0);
    for (bool smooth : {false, true}) {
        // +90 degrees turns clockwise on screen: source (x, y) lands at (h - 1 - y, x).
        rt::Matrix m;
        m.rotate(pi / 2);
        m.translate(h, 0);
        rt::Bitmap dst = drawn(src, m, smooth, h, w);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(dst.getPixel(h - 1 - y, x), src.getPixel(x, y)) << smooth;
        m.identity();
        m.rotate(-pi / 2);
        m.translate(0, w);
        dst = drawn(src, m, smooth, h, w);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(dst.getPixel(y, w - 1 - x), src.getPixel(x, y)) << smooth;
        m.identity();
        m.rotate(pi);
        m.translate(w, h);
        dst = drawn(src, m, smooth, w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(dst.getPixel(w - 1 - x, h - 1 - y), src.getPixel(x, y)) << smooth;
    }
}

TEST(Bitmap, DrawScaledAndTurnedCoversTheRightPixels) {
    rt::Bitmap src(2, 2, 0xFF0000FF);
    src.setPixel(1, 1, 0xFFFF0000);
    // Doubled with nearest sampling: 2x2 blocks.
    rt::Matrix m;
    m.scale(2, 2);
    rt::Bitmap dst = drawn(src, m, false, 5, 5);
    EXPECT_EQ(dst.getPixel(1, 1), 0xFF0000FFu);
    EXPECT_EQ(dst.getPixel(2, 2), 0xFFFF0000u);
    EXPECT_EQ(dst.getPixel(3, 3), 0xFFFF0000u);
    EXPECT_EQ(dst.getPixel(4, 4), 0u);
    // A 45 degree turn of a 10x10 square about its centre covers a diamond.
    rt::Bitmap square(10, 10, 0xFFFFFFFF);
    m.identity();
    m.translate(-5, -5);
    m.rotate(std::acos(-1.0) / 4);
    m.translate(10, 10);
    dst = drawn(square, m, false, 20, 20);
    EXPECT_EQ(dst.getPixel(10, 10), 0xFFFFFFFFu);
    EXPECT_EQ(dst.getPixel(10, 4), 0xFFFFFFFFu); // 7.07 above the centre is inside
    EXPECT_EQ(dst.getPixel(10, 2), 0u);
    EXPECT_EQ(dst.getPixel(5, 5), 0u); // the corner of the box, outside the diamond
    int covered = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            covered += dst.getPixel(x, y) != 0;
    // Pixel centres sit at half pixels from the centre, so |dx| + |dy| is whole:
    // the centres with |dx| + |dy| <= 7 (< 7.07) are 112.
    EXPECT_EQ(covered, 112);
    // Drawn partly off every edge: only the visible pixels change and nothing crashes.
    for (double off : {-15.0, 15.0}) {
        rt::Matrix n = m;
        n.translate(off, -off);
        drawn(square, n, true, 20, 20);
    }
}

namespace {

// The turned draw pixel by pixel: in each row from the bounding box's left
// pixel x0, a sample is at the fixed-point position of x0's centre plus whole
// steps, drawn when it lies inside the source, then blended with px::over.
rt::Bitmap referenceTurned(rt::Bitmap dst, const rt::Bitmap& src, const rt::Matrix& m, bool smoothing) {
    auto fixed = [](double x) {
        double t = x * 4294967296.0;
        return int64_t(t >= 0 ? t + 0.5 : t - 0.5);
    };
    rt::Matrix inv = m.inverted();
    double sw = src.width(), sh = src.height();
    double xs[4] = {m.tx, m.transformX(sw, 0), m.transformX(0, sh), m.transformX(sw, sh)};
    double ys[4] = {m.ty, m.transformY(sw, 0), m.transformY(0, sh), m.transformY(sw, sh)};
    int x0 = std::clamp(int(std::floor(*std::min_element(xs, xs + 4))), 0, dst.width());
    int x1 = std::clamp(int(std::ceil(*std::max_element(xs, xs + 4))), 0, dst.width()) - 1;
    int y0 = std::clamp(int(std::floor(*std::min_element(ys, ys + 4))), 0, dst.height());
    int y1 = std::clamp(int(std::ceil(*std::max_element(ys, ys + 4))), 0, dst.height()) - 1;
    int64_t du = fixed(inv.a), dv = fixed(inv.b);
    for (int y = y0; y <= y1; ++y) {
        int64_t ub = fixed(inv.transformX(x0 + 0.5, y + 0.5)), vb = fixed(inv.transformY(x0 + 0.5, y + 0.5));
        for (int x = x0; x <= x1; ++x) {
            int64_t u = ub + du * (x - x0), v = vb + dv * (x - x0);
            if (u < 0 || v < 0 || u >= (int64_t(src.width()) << 32) || v >= (int64_t(src.height()) << 32)) continue;
            rt::Pixel s;
            if (smoothing) {
                // Bilinear between the four neighbours of the sample, edges extended.
                int64_t uu = u - (int64_t(1) << 31), vv = v - (int64_t(1) << 31);
                int sx = int(uu >> 32), sy = int(vv >> 32);
                uint32_t fx = uint32_t(uu >> 24) & 255, fy = uint32_t(vv >> 24) & 255;
                auto at = [&](int px, int py) {
                    return src.getPixel(std::clamp(px, 0, src.width() - 1), std::clamp(py, 0, src.height() - 1));
                };
                s = 0;
                for (int sh8 = 0; sh8 <= 24; sh8 += 8) {
                    auto ch = [&](rt::Pixel p) { return (p >> sh8) & 255; };
                    uint32_t l = (ch(at(sx, sy)) * (256 - fy) + ch(at(sx, sy + 1)) * fy + 128) >> 8;
                    uint32_t r = (ch(at(sx + 1, sy)) * (256 - fy) + ch(at(sx + 1, sy + 1)) * fy + 128) >> 8;
                    s |= ((l * (256 - fx) + r * fx + 128) >> 8) << sh8;
                }
            } else {
                s = src.getPixel(int(u >> 32), int(v >> 32));
            }
            dst.setPixel(x, y, rt::px::over(s, dst.getPixel(x, y)));
        }
    }
    return dst;
}

} // namespace

// Turned sprites sample and blend in one pass and skip transparent samples;
// the picture must be the one the reference draws pixel by pixel,
// for sprites with margins and for noise, over a busy destination, at angles,
// scales and mirrors, partly off the edges, with either sampling.
TEST(Bitmap, TurnedDrawEqualsThePixelByPixelDraw) {
    std::mt19937 rng(33);
    const double pi = std::acos(-1.0);
    std::uniform_real_distribution<double> turn(-pi, pi), shift(-30, 70), size(0.4, 2.5);
    // A sprite whose picture sits in one corner of a wide margin, so that the cut matters.
    rt::Bitmap corner(40, 30);
    corner.copyPixels(bitmaptest::randomSprite(rng, 12, 9), {0, 0, 12, 9}, 25, 3, false);
    std::vector<rt::Bitmap> pictures = {bitmaptest::randomSprite(rng, 23, 17), bitmaptest::randomPixels(rng, 9, 14),
                                        bitmaptest::randomSprite(rng, 64, 64), rt::Bitmap(5, 3, 0xFFFFFFFF),
                                        corner};
    rt::Bitmap backdrop = bitmaptest::randomPixels(rng, 61, 47);
    int drawnPixels = 0;
    for (const rt::Bitmap& src : pictures)
        for (int i = 0; i < 40; ++i) {
            rt::Matrix m;
            m.translate(-src.width() / 2.0, -src.height() / 2.0);
            double sx = size(rng), sy = i % 3 == 0 ? sx : size(rng);
            m.scale(i % 4 == 1 ? -sx : sx, i % 5 == 2 ? -sy : sy);
            m.rotate(i % 7 == 0 ? pi / 2 * (i % 4) : turn(rng));
            m.translate(shift(rng), shift(rng));
            rt::IntRect content = rt::RunBitmap(src).contentRect();
            for (bool smooth : {false, true}) {
                rt::Bitmap slow = referenceTurned(backdrop, src, m, smooth);
                rt::Bitmap fast = backdrop, cut = backdrop;
                fast.draw(src, m, nullptr, rt::BlendMode::Normal, nullptr, smooth);
                cut.draw(src, m, nullptr, rt::BlendMode::Normal, nullptr, smooth, &content);
                ASSERT_TRUE(fast == slow) << "picture " << src.width() << "x" << src.height() << " case " << i
                                          << " smoothing " << smooth;
                ASSERT_TRUE(cut == slow) << "cut to its content: picture " << src.width() << "x" << src.height()
                                         << " case " << i << " smoothing " << smooth;
                for (int k = 0; k < backdrop.width() * backdrop.height(); ++k)
                    drawnPixels += fast.pixels()[k] != backdrop.pixels()[k];
            }
        }
    EXPECT_GT(drawnPixels, 10000); // the cases really drew something
    // An empty content rectangle draws nothing at all.
    rt::Bitmap untouched = backdrop;
    rt::IntRect none;
    rt::Matrix m;
    m.rotate(0.5);
    untouched.draw(pictures[0], m, nullptr, rt::BlendMode::Normal, nullptr, false, &none);
    EXPECT_TRUE(untouched == backdrop);
}

TEST(Bitmap, DrawRejectsDegenerateMatrices) {
    rt::Bitmap src(4, 4, 0xFFFFFFFF);
    rt::Matrix zero;
    zero.scale(0, 1);
    rt::Matrix nan;
    nan.tx = std::nan("");
    rt::Matrix huge;
    huge.translate(1e300, -1e300);
    rt::Matrix hugeScale;
    hugeScale.scale(1e100, 1e100);
    for (const auto& m : {zero, nan, huge}) {
        rt::Bitmap dst(8, 8);
        dst.draw(src, m);
        EXPECT_TRUE(dst == rt::Bitmap(8, 8));
    }
    rt::Bitmap dst(8, 8);
    dst.draw(src, hugeScale); // covers everything
    EXPECT_EQ(dst.getPixel(7, 7), 0xFFFFFFFFu);
}

TEST(Bitmap, SmoothingBlendsNeighbours) {
    rt::Bitmap src(2, 1, 0xFF000000);
    src.setPixel(1, 0, 0xFFFFFFFF);
    rt::Matrix m;
    m.translate(0.5, 0);
    rt::Bitmap dst(3, 1);
    dst.draw(src, m, nullptr, rt::BlendMode::Normal, nullptr, true);
    // The centre of pixel 1 falls between the two source pixels.
    EXPECT_EQ(dst.getPixel(1, 0), 0xFF808080u);
    // The edge pixel takes the edge colour; a centre past the edge is not drawn.
    EXPECT_EQ(dst.getPixel(0, 0), 0xFF000000u);
    EXPECT_EQ(dst.getPixel(2, 0), 0u);
    // Doubling with smoothing gives a ramp between the two.
    rt::Matrix s;
    s.scale(4, 1);
    rt::Bitmap wide(8, 1);
    wide.draw(src, s, nullptr, rt::BlendMode::Normal, nullptr, true);
    for (int x = 1; x < 8; ++x)
        EXPECT_GE(wide.getPixel(x, 0) & 255, wide.getPixel(x - 1, 0) & 255);
    EXPECT_EQ(wide.getPixel(0, 0), 0xFF000000u);
    EXPECT_EQ(wide.getPixel(7, 0), 0xFFFFFFFFu);
}

namespace {

// Bilinear sampling written out per channel: vertical, then horizontal, each
// (p * (256 - f) + q * f + 128) / 256 with 8-bit weights; edges extend.
rt::Pixel referenceBilinear(const rt::Bitmap& src, double u, double v) {
    double fu = u - 0.5, fv = v - 0.5;
    int x0 = int(std::floor(fu)), y0 = int(std::floor(fv));
    uint32_t fx = uint32_t((fu - x0) * 256), fy = uint32_t((fv - y0) * 256);
    auto at = [&](int x, int y) {
        return src.getPixel(std::clamp(x, 0, src.width() - 1), std::clamp(y, 0, src.height() - 1));
    };
    rt::Pixel out = 0;
    for (int sh = 0; sh <= 24; sh += 8) {
        auto ch = [&](rt::Pixel p) { return (p >> sh) & 255; };
        uint32_t left = (ch(at(x0, y0)) * (256 - fy) + ch(at(x0, y0 + 1)) * fy + 128) >> 8;
        uint32_t right = (ch(at(x0 + 1, y0)) * (256 - fy) + ch(at(x0 + 1, y0 + 1)) * fy + 128) >> 8;
        out |= ((left * (256 - fx) + right * fx + 128) >> 8) << sh;
    }
    return out;
}

} // namespace

// A turned and scaled draw whose inverse is exact in binary fractions, so
// the reference can follow it pixel by pixel, inside and along the edges.
TEST(Bitmap, SmoothingMatchesTheBilinearFormula) {
    std::mt19937 rng(17);
    rt::Bitmap src = bitmaptest::randomPixels(rng, 16, 12);
    rt::Matrix inv{0.5, 0.25, -0.25, 0.5, 3.0, -6.5};
    rt::Matrix m = inv.inverted();
    for (int shift : {0, -20, 25}) {
        rt::Matrix moved = m;
        moved.translate(shift, shift / 2);
        // The exact inverse; draw's own carries last-bit errors, which its
        // fixed point rounds away.
        rt::Matrix back = inv;
        back.tx -= inv.a * shift + inv.c * (shift / 2);
        back.ty -= inv.b * shift + inv.d * (shift / 2);
        rt::Bitmap dst(40, 40);
        dst.draw(src, moved, nullptr, rt::BlendMode::Normal, nullptr, true);
        int drawn = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                double u = back.transformX(x + 0.5, y + 0.5), v = back.transformY(x + 0.5, y + 0.5);
                bool inside = u >= 0 && u < 16 && v >= 0 && v < 12;
                rt::Pixel want = inside ? referenceBilinear(src, u, v) : 0;
                drawn += inside;
                ASSERT_EQ(dst.getPixel(x, y), want) << x << "," << y << " shift " << shift;
            }
        EXPECT_GT(drawn, 100);
    }
}

TEST(Bitmap, ColorTransformWorksOnStraightChannels) {
    rt::Bitmap b(3, 1);
    b.setPixel(0, 0, 0xFFFF8040);
    b.setPixel(1, 0, 0x80804020); // straight 0x80FF8040
    b.setPixel(2, 0, 0);
    rt::ColorTransform half;
    half.alphaMultiplier = 0.5;
    rt::Bitmap h = b;
    h.colorTransform(h.rect(), half);
    EXPECT_EQ(h.getPixel(0, 0), 0x80804020u);
    EXPECT_EQ(h.getPixel(1, 0), 0x40402010u);
    EXPECT_EQ(h.getPixel(2, 0), 0u);
    // A tint: red kept, green and blue halved, then offsets.
    rt::ColorTransform tint;
    tint.greenMultiplier = 0.5;
    tint.blueMultiplier = 0;
    tint.blueOffset = 100;
    tint.redOffset = 300; // clamped to 255
    rt::Bitmap t = b;
    t.colorTransform({1, 0, 5, 5}, tint);
    EXPECT_EQ(t.getPixel(0, 0), 0xFFFF8040u); // outside the rectangle
    // Straight (255, 128, 64) at alpha 128 -> (255, 64, 100) -> premultiplied.
    EXPECT_EQ(t.getPixel(1, 0), rt::premultiply(0x80FF4064));
    // An alpha offset makes transparent pixels show the colour offsets.
    rt::ColorTransform appear;
    appear.alphaOffset = 255;
    appear.redOffset = 255;
    rt::Bitmap a = b;
    a.colorTransform(a.rect(), appear);
    EXPECT_EQ(a.getPixel(2, 0), 0xFFFF0000u);
    EXPECT_EQ(a.getPixel(1, 0), 0xFFFF8040u);
    // Through draw, the same transform is applied before the blend.
    rt::Bitmap d(3, 1, 0xFF000000);
    d.draw(b, rt::Matrix{}, &half);
    EXPECT_EQ(d.getPixel(0, 0), 0xFF804020u);
    EXPECT_EQ(d.getPixel(1, 0), rt::px::over(0x40402010, 0xFF000000));
    EXPECT_EQ(d.getPixel(2, 0), 0xFF000000u);
    rt::Bitmap turned(3, 1, 0xFF000000);
    rt::Matrix flip;
    flip.scale(-1, 1);
    flip.translate(3, 0);
    turned.draw(b, flip, &half);
    EXPECT_EQ(turned.getPixel(2, 0), 0xFF804020u);
}

// Every alpha and a spread of colours against the rule written out:
// un-premultiply, multiply and offset, clamp and round, premultiply.
TEST(Bitmap, ColorTransformMatchesTheRule) {
    rt::ColorTransform cts[3];
    cts[0].alphaMultiplier = 0.37;
    cts[1].redMultiplier = 0.2;
    cts[1].greenMultiplier = 1.7;
    cts[1].blueOffset = -40;
    cts[1].alphaOffset = 30;
    cts[2].redOffset = 12.5;
    cts[2].alphaMultiplier = 2;
    auto channel = [](uint32_t v, double m, double o) {
        return uint32_t(std::lround(std::clamp(v * m + o, 0.0, 255.0)));
    };
    rt::Bitmap b(256, 9);
    for (int y = 0; y < 9; ++y)
        for (int a = 0; a < 256; ++a)
            b.setPixel(a, y,
                       rt::premultiply((uint32_t(a) << 24) | (uint32_t(y * 31) << 16) |
                                       (uint32_t(255 - y * 29) << 8) | uint32_t(y * y * 3)));
    for (const auto& ct : cts) {
        rt::Bitmap t = b;
        t.colorTransform(t.rect(), ct);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 256; ++x) {
                uint32_t s = rt::unpremultiply(b.getPixel(x, y));
                uint32_t want = (channel(s >> 24, ct.alphaMultiplier, ct.alphaOffset) << 24) |
                                (channel((s >> 16) & 255, ct.redMultiplier, ct.redOffset) << 16) |
                                (channel((s >> 8) & 255, ct.greenMultiplier, ct.greenOffset) << 8) |
                                channel(s & 255, ct.blueMultiplier, ct.blueOffset);
                ASSERT_EQ(t.getPixel(x, y), rt::premultiply(want)) << x << "," << y;
            }
    }
}

TEST(Bitmap, OverlayBlendThroughDraw) {
    rt::Bitmap base(2, 1, 0xFF404040);
    base.setPixel(1, 0, 0xFFC0C0C0);
    rt::Bitmap grey(2, 1, 0xFF808080);
    for (const rt::Matrix& m : {rt::Matrix{}, rt::Matrix{-1, 0, 0, 1, 2, 0}}) {
        rt::Bitmap d = base;
        d.draw(grey, m, nullptr, rt::BlendMode::Overlay);
        EXPECT_EQ(d.getPixel(0, 0), 0xFF404040u);
        EXPECT_EQ(d.getPixel(1, 0), 0xFFC0C0C0u);
        rt::Bitmap white(2, 1, 0xFFFFFFFF);
        d.draw(white, m, nullptr, rt::BlendMode::Overlay);
        EXPECT_EQ(d.getPixel(0, 0), 0xFF808080u);
        EXPECT_EQ(d.getPixel(1, 0), 0xFFFFFFFFu);
    }
}

TEST(Bitmap, PngRoundTrip) {
    std::mt19937 rng(13);
    rt::Bitmap b = bitmaptest::randomPixels(rng, 37, 23); // odd width: stride differs from width
    b.fillRect({0, 0, 5, 5}, 0);
    b.fillRect({5, 0, 5, 5}, 0xFF102030);
    auto path =
        std::filesystem::temp_directory_path() / ("bitmap_roundtrip_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(b.savePng(path.string()));
    rt::Bitmap back = rt::Bitmap::loadPng(path.string());
    std::filesystem::remove(path);
    ASSERT_EQ(back.width(), 37);
    ASSERT_EQ(back.height(), 23);
    EXPECT_TRUE(back == b);
}

TEST(Bitmap, PngFailuresAreReported) {
    rt::Bitmap b(2, 2, 0xFFFFFFFF);
    EXPECT_FALSE(b.savePng("/nonexistent-folder/x/y.png"));
    EXPECT_FALSE(rt::Bitmap().savePng("/tmp/never-written.png"));
    EXPECT_TRUE(rt::Bitmap::loadPng("/nonexistent-folder/x.png").empty());
    auto path =
        std::filesystem::temp_directory_path() / ("bitmap_bad_" + std::to_string(::getpid()) + ".png");
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fputs("not a png", f);
        std::fclose(f);
    }
    EXPECT_TRUE(rt::Bitmap::loadPng(path.string()).empty());
    std::filesystem::remove(path);
}

TEST(Bitmap, LockCounts) {
    rt::Bitmap b(1, 1);
    b.lock();
    b.lock();
    b.unlock();
    EXPECT_TRUE(b.locked());
    b.unlock();
    b.unlock();
    EXPECT_FALSE(b.locked());
}
