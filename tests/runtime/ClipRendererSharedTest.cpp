// Frames drawn alike are drawn once and share their bitmap; sharing never changes a pixel.
#include "runtime/ClipData.h"
#include "runtime/ClipRenderer.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace rt;

namespace {

// The e_bounds rectangle spans -8 to 8 both ways, the same area the test renders, and it is there
// in each case, frames or not.
std::shared_ptr<ClipData> clip(const std::string& body) {
    return ClipData::parse("<svg xmlns=\"http://www.w3.org/2000/svg\">"
                           "<rect data-name=\"e_bounds\" x=\"-8\" y=\"-8\" width=\"16\" height=\"16\"/>" +
                               body + "</svg>",
                           "Test_mc.svg", "Test_mc");
}

const std::string A = "<rect x=\"-4\" y=\"-4\" width=\"8\" height=\"8\" fill=\"#ff0000\"/>";
const std::string B = "<circle cx=\"0\" cy=\"0\" r=\"5\" fill=\"#00ff00\"/>";

std::string frame(int n, const std::string& content, const std::string& attrs = "") {
    return "<g id=\"f" + std::to_string(n) + "\" data-frame=\"" + std::to_string(n) + "\"" + attrs + ">" +
           content + "</g>";
}

} // namespace

TEST(ClipRendererShared, FramesWithTheSameMarkupShareOnePicture) {
    // For each frame, same holds the index of the first frame with the same picture: {0, 1, 0}
    // means that the third frame uses the picture of the first.
    struct Case {
        const char* what;
        std::string body;
        std::vector<int> same;
    };
    // In the nested case both frame groups hold equal content, yet the inner clip follows the
    // number of the outer frame: frame 1 shows A and frame 2 shows B. Equal text alone must
    // therefore not lead to sharing.
    const Case cases[] = {
        {"a closing frame", frame(1, A) + frame(2, B) + frame(3, A), {0, 1, 0}},
        {"held frames", frame(1, A) + frame(2, A) + frame(3, B) + frame(4, B), {0, 0, 2, 2}},
        {"the frame group's own attributes count", frame(1, A) + frame(2, A, " opacity=\"0.5\""), {0, 1}},
        {"a nested animation changes every frame",
         frame(1, "<g data-clip=\"Inner_mc\"><g data-frame=\"1\">" + A + "</g><g data-frame=\"2\">" + B +
                      "</g></g>") +
             frame(2, "<g data-clip=\"Inner_mc\"><g data-frame=\"1\">" + A + "</g><g data-frame=\"2\">" + B +
                          "</g></g>"),
         {0, 1}},
        {"one frame without groups", A, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto data = clip(c.body);
        EXPECT_EQ(ClipRenderer::sameFrames(*data), c.same);
        IntRect rect{-8, -8, 16, 16};
        auto shared = ClipRenderer::renderShared(*data, rect);
        auto plain = ClipRenderer::renderFrames(*data, rect);
        // The sizes must agree before the loop indexes both lists.
        ASSERT_EQ(shared.size(), plain.size());
        for (size_t f = 0; f < plain.size(); ++f) {
            ASSERT_EQ(shared[f]->width(), plain[f].width());
            // All 16 * 16 pixels of 4 bytes are compared with a rendering made without sharing.
            EXPECT_EQ(std::memcmp(shared[f]->pixels(), plain[f].pixels(), size_t(16 * 16 * 4)), 0) << f;
            // This compares the pointers, not the pixels: equal pictures in two separate bitmaps
            // would fail.
            EXPECT_EQ(shared[f] == shared[size_t(c.same[f])], true);
        }
    }
}
