// A frame read once and cut into parts: each part holds exactly the pixels of one rendering of
// the whole rectangle, whatever the order, size or overlap of the parts and whichever way the
// markup is drawn.
#include "runtime/ClipData.h"
#include "runtime/ClipRenderer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using namespace rt;

namespace {

std::shared_ptr<const ClipData> clip(const std::string& body) {
    return ClipData::parse("<svg xmlns=\"http://www.w3.org/2000/svg\">" + body + "</svg>", "Cut_mc.svg", "Cut_mc");
}

// Sixty plain shapes at fractional places over 200 by 200 pixels: paths of lines and curves,
// rectangles and circles, filled, stroked with every join and cap, some turned; and a named
// shape (a child, never drawn).
std::string shapes() {
    // The generator is local and starts from a fixed number, so two calls give the same text and
    // both arts in the test below are built on the same sixty shapes.
    uint32_t seed = 45;
    auto next = [&](double lo, double hi) {
        // The unsigned product wraps at 2^32, which is well defined. Shifting by 8 keeps the upper
        // 24 bits, at most 2^24 - 1, so the fraction stays below 1 and a result lies from lo up
        // to, but not including, hi.
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * double(seed >> 8) / double(1u << 24);
    };
    const char* joins[] = {"miter", "round", "bevel"};
    const char* caps[] = {"butt", "round"};
    std::string s;
    char buf[512];
    for (int i = 0; i < 60; ++i) {
        std::string paint;
        // Every fifth shape has no fill and every third no stroke, so shapes 0, 15, 30 and 45 have
        // neither and leave no pixels.
        snprintf(buf, sizeof buf, " fill=\"%s\" fill-opacity=\"%.2f\"", i % 5 == 0 ? "none" : "#40a0c0",
                 next(0.3, 1));
        // The text is copied out of buf before buf is used again: further down paint is itself an
        // argument of a print into buf, and source and target must not overlap.
        paint = buf;
        if (i % 3) {
            snprintf(buf, sizeof buf, " stroke=\"#C03020\" stroke-width=\"%.2f\" stroke-linejoin=\"%s\" "
                                      "stroke-linecap=\"%s\"",
                     next(0.5, 6), joins[i % 3], caps[i % 2]);
            paint += buf;
        }
        // The choices of kind, stroke and fill repeat after 4, 3 and 5 shapes. These numbers share
        // no factor, so within sixty shapes each kind meets each combination of stroke and fill
        // cases exactly once.
        switch (i % 4) {
        case 0:
            snprintf(buf, sizeof buf, "<path d=\"M%.2f %.2f L%.2f %.2f C%.2f %.2f %.2f %.2f %.2f %.2f L%.2f %.2f\"%s/>",
                     next(0, 200), next(0, 200), next(0, 200), next(0, 200), next(0, 200), next(0, 200),
                     next(0, 200), next(0, 200), next(0, 200), next(0, 200), next(0, 200), next(0, 200),
                     paint.c_str());
            break;
        case 1:
            snprintf(buf, sizeof buf, "<rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\"%s/>", next(-10, 190),
                     next(-10, 190), next(2, 60), next(2, 60), paint.c_str());
            break;
        case 2:
            snprintf(buf, sizeof buf, "<circle cx=\"%.2f\" cy=\"%.2f\" r=\"%.2f\"%s/>", next(0, 200), next(0, 200),
                     next(1, 40), paint.c_str());
            break;
        default:
            // The path is centred near its own origin; the transform turns it there first and then
            // moves it, so its slanted edges cross the pixel grid at many angles.
            snprintf(buf, sizeof buf,
                     "<g transform=\"translate(%.2f %.2f) rotate(%.1f)\"><path d=\"M-20 -5 L25 -3 L18 9 Z\"%s/></g>",
                     next(0, 200), next(0, 200), next(-180, 180), paint.c_str());
            break;
        }
        s += buf;
    }
    // The named rectangle comes last and would cover the 200 by 200 pixels in opaque magenta, so
    // drawing it by mistake cannot go unnoticed.
    return s + "<rect data-name=\"named\" x=\"0\" y=\"0\" width=\"200\" height=\"200\" fill=\"#FF00FF\"/>";
}

std::string name(const IntRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

} // namespace

// One cutter serves all the parts of an art, one after another, so anything it keeps from an
// earlier part and uses wrongly later shows up as a difference from the reference picture.
TEST(ClipRendererCutter, EachPartHoldsThePixelsOfOneRenderingOfTheWhole) {
    // Rows of parts given out of order (a strip drawn again and again), a taller part among
    // them, overlapping parts off the grid, parts reaching out of the whole, parts without pixels.
    std::vector<IntRect> parts;
    // Seven columns and seven rows of 32 pixels, starting at -10, reach 214 and tile the whole
    // exactly. The shuffled order makes the cutter go back to rows it has already passed.
    for (int r : {2, 0, 5, 1, 4, 3, 6})
        for (int c : {1, 6, 0, 3, 2, 5, 4})
            parts.push_back({c * 32 - 10, r * 32 - 10, 32, 32});
    for (IntRect p : {IntRect{86, 22, 32, 60}, {16, 16, 40, 40}, {17, 15, 41, 3}, {-30, -20, 24, 30},
                      {150, 190, 100, 100}, {400, 400, 16, 16}, {10, 10, 0, 16}, {10, 10, 16, -4}})
        parts.push_back(p);
    const std::pair<const char*, std::string> arts[] = {
        {"plain markup", shapes()},
        // group opacity and a gradient: drawn by librsvg
        {"anything else", shapes() + "<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#fff\"/>"
                                     "<stop offset=\"1\" stop-color=\"#000\"/></linearGradient></defs>"
                                     "<g opacity=\"0.5\"><rect x=\"20\" y=\"50\" width=\"60\" height=\"30\" "
                                     "fill=\"url(#g)\"/><circle cx=\"90\" cy=\"70\" r=\"20\" fill=\"#0f0\"/></g>"},
    };
    // The whole begins 10 pixels left of and above the drawing's origin, so clip coordinates and
    // bitmap coordinates differ; mixing them up would shift the parts.
    const IntRect whole{-10, -10, 224, 224};
    for (const auto& [what, body] : arts) {
        auto c = clip(body);
        const Bitmap all = ClipRenderer::renderFrame(*c, 1, whole, ClipRenderer::Children::None);
        ClipRenderer::Cutter cutter(c, 1, whole, ClipRenderer::Children::None);
        int painted = 0;
        for (const IntRect& p : parts) {
            const std::string label = std::string(what) + ", part " + name(p);
            const Bitmap got = cutter.cut(p);
            // Parts are given in clip coordinates, while the reference bitmap counts from the
            // corner of the whole. A part at x = 22 therefore starts at column 22 - (-10) = 32.
            const Bitmap want = Bitmap::cut(all, {p.x - whole.x, p.y - whole.y, p.width, p.height});
            if (p.empty()) {
                EXPECT_TRUE(got.empty()) << label;
                continue;
            }
            // The size must be the one asked for even when a part reaches out of the whole: the
            // part at (150, 190) is still 100 by 100.
            ASSERT_EQ(got.width(), p.width) << label;
            ASSERT_EQ(got.height(), p.height) << label;
            int differ = 0;
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x) {
                    // Differences are counted and reported once for a part, which keeps a failure
                    // readable.
                    differ += got.getPixel(x, y) != want.getPixel(x, y);
                    painted += got.getPixel(x, y) != 0;
                    EXPECT_NE(got.getPixel(x, y), 0xFFFF00FFu) << label << ": the named shape is drawn";
                }
            EXPECT_EQ(differ, 0) << label;
        }
        // Two blank pictures would also be equal, so this demands real paint. Pixels in
        // overlapping parts count more than once; the grid alone has 224 * 224 = 50176.
        EXPECT_GT(painted, 20000) << what;
    }
}

TEST(ClipRendererCutter, TheFrameAskedForIsCut) {
    auto c = clip("<g data-frame=\"1\"><rect x=\"0\" y=\"0\" width=\"8\" height=\"8\" fill=\"#ff0000\"/></g>"
                  "<g data-frame=\"2\"><rect x=\"8\" y=\"0\" width=\"8\" height=\"8\" fill=\"#00ff00\"/></g>");
    const IntRect whole{0, 0, 16, 8};
    // The clip has frames 1 and 2. Numbers 0 and 7 lie outside that range, and the cutter must
    // treat them just as renderFrame does.
    for (int frame : {0, 1, 2, 7}) {
        const Bitmap all = ClipRenderer::renderFrame(*c, frame, whole, ClipRenderer::Children::None);
        ClipRenderer::Cutter cutter(c, frame, whole, ClipRenderer::Children::None);
        for (int x : {0, 8}) {
            // Column 4 of a part starting at x is column x + 4 of the whole, so the middle of each
            // 8 pixel square is compared.
            const Bitmap got = cutter.cut({x, 0, 8, 8});
            EXPECT_EQ(got.getPixel(4, 4), all.getPixel(x + 4, 4)) << "frame " << frame << " at " << x;
        }
    }
    // Comparing two renderings would still pass if both ignored the frame number, so frame 2 is
    // also checked against fixed colours: green on the right, nothing on the left.
    ClipRenderer::Cutter second(c, 2, whole, ClipRenderer::Children::None);
    EXPECT_EQ(second.cut({8, 0, 8, 8}).getPixel(4, 4), 0xFF00FF00u);
    EXPECT_EQ(second.cut({0, 0, 8, 8}).getPixel(4, 4), 0u);
}
