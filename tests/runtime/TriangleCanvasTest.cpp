// The textured triangle fill: a fan meets without seams and covers each pixel once, its outer
// edge is smoothed, and the texture repeats or clamps, smoothed or not.
#include "runtime/TriangleCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using rt::Bitmap;
using rt::Point;
using rt::TriangleCanvas;

uint32_t alphaOf(rt::Pixel p) { return p >> 24; }

// A fan of n triangles of radius r about (0, 0), the texture's middle at the hub.
void fan(TriangleCanvas& c, int n, double r) {
    std::vector<Point> v{{0, 0}}, uv{{0.5, 0.5}};
    std::vector<int> idx;
    for (int k = 0; k <= n; ++k) {
        const double a = 2 * M_PI * (k % n) / n;
        v.push_back({r * std::cos(a), r * std::sin(a)});
        uv.push_back({0.5 + 0.5 * std::cos(a), 0.5 + 0.5 * std::sin(a)});
        if (k < n) idx.insert(idx.end(), {0, k + 1, k + 2});
    }
    c.drawTriangles(v, idx, uv);
}

} // namespace

TEST(TriangleCanvasTest, a_fan_of_a_half_clear_texture_covers_every_inner_pixel_exactly_once) {
    // Half-clear: a pixel drawn twice (two triangles overlapping on a shared edge) or missed
    // (a seam between them) shows as another alpha.
    auto tex = std::make_shared<Bitmap>(8, 8, 0x80404040u);
    TriangleCanvas c;
    c.beginTextureFill(tex, true, true);
    fan(c, 24, 40);
    Bitmap out(100, 100, 0);
    c.drawInto(out, 50, 50);
    const double inner = 40 * std::cos(M_PI / 24) - 1.5;
    int inside = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const double d = std::hypot(x + 0.5 - 50, y + 0.5 - 50);
            const uint32_t a = alphaOf(out.getPixel(x, y));
            if (d < inner) {
                ++inside;
                ASSERT_NEAR(a, 0x80u, 1) << "at (" << x << ", " << y << ")";
            } else if (d > 41.5) {
                ASSERT_EQ(a, 0u) << "at (" << x << ", " << y << ")";
            }
        }
    EXPECT_GT(inside, 4500);
}

TEST(TriangleCanvasTest, the_outer_edge_is_smoothed_over_a_pixel) {
    auto tex = std::make_shared<Bitmap>(4, 4, 0xFFFFFFFFu);
    TriangleCanvas c;
    c.beginTextureFill(tex, true, true);
    // One triangle: its long edge runs from (0, 0) to (40, 10), a slope that crosses pixels.
    c.drawTriangles({{0, 0}, {40, 10}, {0, 20}}, {0, 1, 2}, {{0, 0}, {1, 0}, {0, 1}});
    Bitmap out(50, 30, 0);
    c.drawInto(out);
    int partial = 0;
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 30; ++y) {
            const uint32_t a = alphaOf(out.getPixel(x, y));
            partial += a > 10 && a < 245;
        }
    EXPECT_GT(partial, 40) << "the edges' pixels are partly covered";
    EXPECT_EQ(alphaOf(out.getPixel(5, 10)), 0xFFu) << "inside is opaque";
    EXPECT_EQ(alphaOf(out.getPixel(30, 3)), 0u) << "above the top edge stays clear";
}

TEST(TriangleCanvasTest, the_texture_repeats_or_clamps_and_is_sampled_smoothed_or_not) {
    // A texture of two pixels, red then blue, stretched twice over a strip 40 px wide (texture
    // coordinates 0..2 across it).
    auto tex = std::make_shared<Bitmap>(2, 1, 0);
    tex->setPixel(0, 0, 0xFFFF0000u);
    tex->setPixel(1, 0, 0xFF0000FFu);
    struct Case {
        bool repeat, smooth;
        int x;
        rt::Pixel expected;
        bool exact;
    } cases[] = {
        {true, false, 5, 0xFFFF0000u, true},   // first copy, red half
        {true, false, 15, 0xFF0000FFu, true},  // first copy, blue half
        {true, false, 25, 0xFFFF0000u, true},  // the texture again
        {false, false, 25, 0xFF0000FFu, true}, // clamped: the last column goes on
        {false, false, 35, 0xFF0000FFu, true},
        {true, true, 2, 0xFFBF0040u, false},   // smoothed: a quarter of the blue wrapped round into the red
        {true, true, 10, 0xFF800080u, false},  // halfway between the two centres
    };
    for (const Case& k : cases) {
        TriangleCanvas c;
        c.beginTextureFill(tex, k.repeat, k.smooth);
        c.drawTriangles({{0, 0}, {40, 0}, {40, 10}, {0, 10}}, {0, 1, 2, 0, 2, 3},
                        {{0, 0}, {2, 0}, {2, 1}, {0, 1}});
        Bitmap out(40, 10, 0);
        c.drawInto(out);
        const rt::Pixel got = out.getPixel(k.x, 5);
        if (k.exact) {
            EXPECT_EQ(got, k.expected) << "repeat " << k.repeat << " smooth " << k.smooth << " x " << k.x;
        } else {
            for (int shift : {0, 8, 16, 24})
                EXPECT_NEAR(int((got >> shift) & 0xFF), int((k.expected >> shift) & 0xFF), 40)
                    << "repeat " << k.repeat << " smooth " << k.smooth << " x " << k.x << " channel " << shift;
        }
    }
}
