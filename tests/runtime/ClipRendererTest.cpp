/*
 * Renders small clips, most of them written inline as SVG, and checks chosen pixels, measured
 * rectangles and, in one case, the document text made for drawing. A body is parsed into a clip,
 * the clip and a pixel rectangle go to the renderer, and bitmaps come back whose pixel (0, 0) is
 * the rectangle's upper left corner. A point of the clip is therefore found at its position minus
 * that corner. The tests share only the small helpers, so they can run in any order.
 */
#include "runtime/ClipRenderer.h"
#include "runtime/ClipData.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace rt;

namespace {
// The folder comes from a macro that the build has to define.
const std::string dataDir = HALDRUN2_TEST_DATA;

// The root element is added here with the SVG namespace only. Bodies that need other namespaces
// have to bring their own root and call ClipData::parse directly.
std::shared_ptr<ClipData> parse(const std::string& body) {
    return ClipData::parse("<svg xmlns=\"http://www.w3.org/2000/svg\">" + body + "</svg>", "test.svg",
                           "Test_mc");
}
// Drops the top byte, which holds alpha; the colour below it is already multiplied by alpha.
uint32_t rgb(Pixel p) {
    return p & 0xFFFFFF;
}
uint32_t alpha(Pixel p) {
    return p >> 24;
}
} // namespace

// The measured rectangle is first checked as numbers and then passed on as whole pixels, so the
// pixel checks below rest on a known origin of (-20, -30).
TEST(ClipRenderer, FramesLandAtTheRectangleAndEBoundsIsHidden) {
    auto clip = ClipData::load(dataDir + "/clips/Walker_mc.svg", "Walker_mc");
    ClipBox r = ClipRenderer::clipRect(*clip);
    EXPECT_DOUBLE_EQ(r.x, -20);
    EXPECT_DOUBLE_EQ(r.y, -30);
    EXPECT_DOUBLE_EQ(r.width, 40);
    EXPECT_DOUBLE_EQ(r.height, 60);
    auto frames = ClipRenderer::renderFrames(*clip, {-20, -30, 40, 60});
    ASSERT_EQ(frames.size(), 3u);
    for (auto& f : frames) {
        ASSERT_EQ(f.width(), 40);
        ASSERT_EQ(f.height(), 60);
        EXPECT_EQ(f.getPixel(0, 0), 0u);            // e_bounds is not drawn
        EXPECT_EQ(f.getPixel(20, 52), 0xFF333333u); // the art outside the frames shows in every frame
    }
    // Clip point (-10, -20) is pixel (10, 10): the first pixel of the body.
    EXPECT_EQ(frames[0].getPixel(10, 10), 0xFFFF0000u);
    // The pixel just left of the body is blank, which pins the edge to the exact column and not
    // merely near it.
    EXPECT_EQ(frames[0].getPixel(9, 10), 0u);
    // Pixel (20, 30) is the clip's own origin: -20 + 20 = 0 and -30 + 30 = 0.
    EXPECT_EQ(frames[1].getPixel(20, 30), 0xFF00FF00u);
    EXPECT_EQ(frames[2].getPixel(20, 30), 0xFF0000FFu);
}

// The nested clip is written out in full inside each parent frame, and its frame is picked by the
// parent's number, held at its own last one: 1 gives 1, 2 gives 2, 3 gives 2.
TEST(ClipRenderer, NestedClipsShowTheirParentsFrame) {
    // The nested clip has two frames: white, black. Frame 3 of the parent is past its end,
    // so it shows its last frame.
    auto clip = parse(R"~(<rect data-name="e_bounds" x="0" y="0" width="10" height="10"/>
        <g data-frame="1"><g data-clip="Dot_mc"><g data-frame="1"><rect width="4" height="4" fill="#ffffff"/></g>
                                                <g data-frame="2"><rect width="4" height="4" fill="#000000"/></g></g></g>
        <g data-frame="2"><g data-clip="Dot_mc"><g data-frame="1"><rect width="4" height="4" fill="#ffffff"/></g>
                                                <g data-frame="2"><rect width="4" height="4" fill="#000000"/></g></g></g>
        <g data-frame="3"><g data-clip="Dot_mc"><g data-frame="1"><rect width="4" height="4" fill="#ffffff"/></g>
                                                <g data-frame="2"><rect width="4" height="4" fill="#000000"/></g></g></g>)~");
    auto frames = ClipRenderer::renderFrames(*clip, {0, 0, 10, 10});
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].getPixel(1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(frames[1].getPixel(1, 1), 0xFF000000u);
    EXPECT_EQ(frames[2].getPixel(1, 1), 0xFF000000u);
}

// Without e_bounds the rectangle is measured from the geometry. The large square in frame 2 would
// pull the left edge to -50 if later frames counted.
TEST(ClipRenderer, RectangleWithoutEBoundsIsFrameOnesShapesWithoutStrokes) {
    auto clip = parse(
        R"~(<g data-frame="1"><rect x="-5.5" y="2" width="10" height="3" stroke="#000" stroke-width="4"/></g>
                         <g data-frame="2"><rect x="-50" y="-50" width="100" height="100"/></g>)~");
    ClipBox r = ClipRenderer::clipRect(*clip);
    EXPECT_NEAR(r.x, -5.5, 1e-6);
    EXPECT_NEAR(r.y, 2, 1e-6);
    EXPECT_NEAR(r.width, 10, 1e-6);
    EXPECT_NEAR(r.height, 3, 1e-6);
    // The ink does include the stroke. Half of its width of 4 lies outside the edge, so the left
    // side moves from -5.5 to -7.5.
    ClipBox ink = ClipRenderer::inkRect(*clip, 1);
    EXPECT_NEAR(ink.x, -7.5, 1e-6);
}

// Half of 255 is 127.5, so alpha may come out as 127 or 128, hence the tolerance. Red is stored
// multiplied by alpha and is about 128 as well; without premultiplication it would be 255.
TEST(ClipRenderer, PixelsArePremultiplied) {
    auto clip = parse(R"~(<rect x="0" y="0" width="2" height="2" fill="#ff0000" fill-opacity="0.5"/>)~");
    Bitmap b = ClipRenderer::renderFrame(*clip, 1, {0, 0, 2, 2});
    Pixel p = b.getPixel(0, 0);
    EXPECT_NEAR(alpha(p), 128, 1);
    EXPECT_NEAR((p >> 16) & 0xFF, 128, 1);
    EXPECT_EQ(p & 0xFFFF, 0u);
}

// The picture is 4 by 2 pixels: plain red on the left half, a named green group on the right half,
// a named blue shape over pixel (0, 1) and a white component over pixel (3, 0). The group around
// them has only an id and no name, so it does not count as a child itself.
TEST(ClipRenderer, ChildrenCanBeLeftOut) {
    auto clip = parse(R"~(<rect x="0" y="0" width="2" height="2" fill="#ff0000"/>
                         <g id="layer"><g data-name="btn"><rect x="2" y="0" width="2" height="2" fill="#00ff00"/></g>
                         <rect data-name="bg" x="0" y="1" width="1" height="1" fill="#0000ff"/>
                         <rect data-kind="Ground_com" x="3" y="0" width="1" height="1" fill="#ffffff"/></g>)~");
    Bitmap all = ClipRenderer::renderFrame(*clip, 1, {0, 0, 4, 2});
    // The bool overload with false leaves out named shapes, named groups and components alike.
    Bitmap art = ClipRenderer::renderFrame(*clip, 1, {0, 0, 4, 2}, false);
    Bitmap picture = ClipRenderer::renderFrame(*clip, 1, {0, 0, 4, 2}, ClipRenderer::Children::Picture);
    EXPECT_EQ(rgb(all.getPixel(2, 1)), 0x00FF00u);
    EXPECT_EQ(all.getPixel(3, 0), 0xFFFFFFFFu);
    EXPECT_EQ(all.getPixel(0, 1), 0xFF0000FFu);
    // Art only: no child of any kind.
    EXPECT_EQ(art.getPixel(2, 1), 0u);
    EXPECT_EQ(art.getPixel(3, 0), 0u);
    // With the blue shape gone, the red rectangle beneath it shows again.
    EXPECT_EQ(art.getPixel(0, 1), 0xFFFF0000u);
    EXPECT_EQ(art.getPixel(1, 1), 0xFFFF0000u);
    // The display tree's picture: the named shape stays, the group and the component go.
    EXPECT_EQ(picture.getPixel(2, 1), 0u);
    EXPECT_EQ(picture.getPixel(3, 0), 0u);
    EXPECT_EQ(picture.getPixel(0, 1), 0xFF0000FFu);
}

// Layouts are edited in Inkscape: its layer groups and views carry attributes and elements of
// its own namespaces, which draw nothing and must not keep the art from being drawn.
TEST(ClipRenderer, InkscapeLayersAndViewsDrawTheirArt) {
    // The root is written out here because the prefixes used below have to be declared on it.
    auto clip = ClipData::parse(
        R"~(<svg xmlns="http://www.w3.org/2000/svg" xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape"
                 xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd" width="4" height="2">
              <sodipodi:namedview id="view" inkscape:zoom="1"/>
              <g inkscape:groupmode="layer" inkscape:label="art" id="layer-art">
                <rect x="0" y="0" width="2" height="2" fill="#ff0000"/>
                <path d="M2 0L4 0L4 2L2 2Z" fill="#00ff00" sodipodi:nodetypes="cccc"/>
              </g>
              <g inkscape:groupmode="layer" inkscape:label="ground" id="layer-ground">
                <rect data-name="ground" x="0" y="1" width="4" height="1" fill="#0000ff"/>
              </g></svg>)~",
        "layout.svg", "Layout_mc");
    for (auto children : {ClipRenderer::Children::None, ClipRenderer::Children::All}) {
        Bitmap b = ClipRenderer::renderFrame(*clip, 1, {0, 0, 4, 2}, children);
        EXPECT_EQ(b.getPixel(0, 0), 0xFFFF0000u);
        EXPECT_EQ(b.getPixel(3, 0), 0xFF00FF00u);
        // The named rectangle covers the lower row in blue when children are drawn; without them
        // the red art beneath it shows.
        EXPECT_EQ(b.getPixel(0, 1), children == ClipRenderer::Children::All ? 0xFF0000FFu : 0xFFFF0000u);
    }
    // The text made for drawing contains the word nowhere, so the prefixed attributes are gone and
    // so is the namespace declaration.
    EXPECT_EQ(ClipRenderer::frameDocument(*clip, ClipRenderer::Children::None).find("inkscape"), std::string::npos);
}

// The gradient stands outside the frame group, so picking frame 1 must keep the definitions or
// url(#g) points at nothing. Both stops are the same blue, which makes the expected pixel exact
// wherever it is read.
TEST(ClipRenderer, GradientsInDefinitionsStillResolve) {
    auto clip = parse(
        R"~(<defs><linearGradient id="g"><stop offset="0" stop-color="#0000ff"/><stop offset="1" stop-color="#0000ff"/></linearGradient></defs>
                         <g data-frame="1"><rect width="4" height="4" fill="url(#g)"/></g>)~");
    Bitmap b = ClipRenderer::renderFrame(*clip, 1, {0, 0, 4, 4});
    EXPECT_EQ(b.getPixel(2, 2), 0xFF0000FFu);
}

// A side of 100000 means 10^10 pixels, or 40 GB at 4 bytes each, and the count no longer fits in
// 32 bits. The size has to be refused before memory is asked for.
TEST(ClipRenderer, AbsurdRectanglesAreRefusedNotAllocated) {
    auto far = parse(
        R"~(<rect data-name="e_bounds" x="0" y="0" width="1e9" height="10"/><rect width="2" height="2"/>)~");
    EXPECT_TRUE(ClipRenderer::clipRect(*far).empty);
    auto clip = parse(R"~(<rect width="2" height="2"/>)~");
    EXPECT_TRUE(ClipRenderer::renderFrame(*clip, 1, {0, 0, 100000, 100000}).empty());
    auto frames = ClipRenderer::renderFrames(*clip, {0, 0, 100000, 100000});
    // The list still has one entry for the clip's single frame, holding an empty bitmap, so
    // callers can go on indexing by frame but must check for empty.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_TRUE(frames[0].empty());
}

// Group opacity makes librsvg draw the element apart first; the whole element must still show,
// also where the frame rectangle lies left of and above the registration point.
TEST(ClipRenderer, ElementsWithGroupOpacityAreDrawnWhole) {
    auto clip =
        parse(R"~(<g opacity="0.5"><rect x="-10" y="-8" width="20" height="16" fill="#ff0000"/></g>)~");
    Bitmap b = ClipRenderer::renderFrame(*clip, 1, {-12, -10, 24, 20});
    // Seen from the corner (-12, -10), the element covers columns 2 to 21 and rows 2 to 17. These
    // are its first pixel, a middle one and its last, so an element cut off on any side fails.
    for (auto [x, y] : {std::pair{2, 2}, {12, 10}, {21, 17}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_NEAR(alpha(b.getPixel(x, y)), 128, 1);
    }
    EXPECT_EQ(b.getPixel(0, 0), 0u);
    auto frames = ClipRenderer::renderFrames(*clip, {-12, -10, 24, 20});
    ASSERT_EQ(frames.size(), 1u);
    // Drawing one frame and drawing all of them must give identical bitmaps, not merely similar
    // ones.
    EXPECT_EQ(frames[0], b);
}

// A shape with opacity that paints only its fill or only its stroke is drawn directly (its
// opacity folded into fill-opacity and stroke-opacity); it must look exactly as the same shape
// inside a group with that opacity, which librsvg draws apart. A shape that paints both keeps
// its opacity, since its stroke covers its fill before the opacity applies.
TEST(ClipRenderer, ShapesWithOpacityLookAsInAGroupWithIt) {
    struct Case {
        const char* name;
        const char* shape;
        const char* outer; // a group around it, "" for none
    };
    // In the inherited cases the deciding attribute sits on the outer group, so looking at the
    // shape's own attributes is not enough. An inherited fill-opacity of 0.5 with an opacity of
    // 0.5 gives 0.25, and an inherited stroke makes a shape that seems to have only a fill paint
    // both.
    const Case cases[] = {
        {"fill only", R"(<circle r="8" fill="#ff0000" opacity="0.5"/>)", ""},
        {"inherited fill opacity",
         R"(<rect x="-9" y="-7" width="18" height="14" fill="#00ff00" opacity="0.5"/>)",
         R"(fill-opacity="0.5")"},
        {"stroke only",
         R"(<line x1="-10" y1="0" x2="10" y2="0" stroke="#0000ff" stroke-width="4" opacity="0.4"/>)", ""},
        {"fill and stroke",
         R"(<circle r="6" fill="#ff0000" stroke="#0000ff" stroke-width="4" opacity="0.5"/>)", ""},
        {"inherited stroke", R"(<rect x="-8" y="-6" width="16" height="12" fill="#ff0000" opacity="0.5"/>)",
         R"(stroke="#0000ff" stroke-width="3")"},
        {"style opacity", R"(<circle r="8" fill="#ff0000" style="opacity:0.3"/>)", ""},
    };
    const IntRect rect{-12, -10, 24, 20};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string shape = c.shape;
        std::string open = std::string("<g ") + c.outer + ">";
        // The reference: the opacity moved onto a group of its own around the shape.
        std::string plain = shape;
        // These are the spellings used in the cases. The leading space keeps the search from
        // matching the end of fill-opacity. The values differ, so the group added for one spelling
        // is not found again by the next.
        for (const char* o : {R"( opacity="0.5")", R"( opacity="0.4")", R"( style="opacity:0.3")"})
            if (size_t at = plain.find(o); at != std::string::npos) {
                std::string value = std::string(o).find("0.5") != std::string::npos   ? "0.5"
                                    : std::string(o).find("0.4") != std::string::npos ? "0.4"
                                                                                      : "0.3";
                // The opacity is erased from the shape before the group is put around it; left in
                // both places it would apply twice, 0.5 becoming 0.25. The new group goes inside
                // the outer one, so inherited paint still reaches the shape.
                plain.erase(at, std::strlen(o));
                plain = "<g opacity=\"" + value + "\">" + plain + "</g>";
            }
        Bitmap folded = ClipRenderer::renderFrame(*parse(open + shape + "</g>"), 1, rect);
        Bitmap apart = ClipRenderer::renderFrame(*parse(open + plain + "</g>"), 1, rect);
        ASSERT_EQ(folded.width(), apart.width());
        // Pixel (12, 10) is the clip's origin, which each of the shapes covers. Without this check
        // two blank pictures would count as a match.
        EXPECT_GT(alpha(folded.getPixel(12, 10)), 0u);
        // Each 8 bit channel is compared by itself, since the difference of two packed pixels
        // would say nothing about how far the colours are apart.
        int worst = 0;
        for (int y = 0; y < rect.height; ++y)
            for (int x = 0; x < rect.width; ++x)
                for (int shift : {0, 8, 16, 24})
                    worst = std::max(worst, std::abs(int((folded.getPixel(x, y) >> shift) & 255) -
                                                     int((apart.getPixel(x, y) >> shift) & 255)));
        // The two ways of drawing round at different steps, so a channel may be off by one.
        EXPECT_LE(worst, 1);
    }
}

// Unlike the layout above, this root has no width or height, and the frame is drawn through the
// bool overload. The layer has no data-name, so leaving out the children must not take it away.
TEST(ClipRenderer, InkscapeLayersOfTheFileKeepTheirNamespaces) {
    auto clip = ClipData::parse(
        R"~(<svg xmlns="http://www.w3.org/2000/svg" xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape"
                 xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd">
              <sodipodi:namedview id="view"/>
              <g inkscape:groupmode="layer" inkscape:label="art" id="layer-art">
                <rect x="0" y="0" width="2" height="2" fill="#ff0000"/>
              </g></svg>)~",
        "layers.svg", "Layers_mc");
    Bitmap b = ClipRenderer::renderFrame(*clip, 1, {0, 0, 2, 2}, false);
    EXPECT_EQ(b.getPixel(1, 1), 0xFFFF0000u);
}
