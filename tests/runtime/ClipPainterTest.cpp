// The straight cairo drawing of plain clip markup against librsvg's drawing of the same frame
// document: the same pixels, and anything outside the plain markup left to librsvg.
#include "runtime/ArtLibrary.h"
#include "runtime/ClipPainter.h"
#include "runtime/ClipRenderer.h"
#include "runtime/Paths.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

using namespace rt;

namespace {

std::shared_ptr<ClipData> parse(const std::string& body) {
    return ClipData::parse("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                           "xmlns:xlink=\"http://www.w3.org/1999/xlink\">" +
                               body + "</svg>",
                           "test.svg", "Test_mc");
}

// Frame n of the clip as librsvg draws its frame document, the viewport the frame's rectangle.
Bitmap byLibrsvg(const ClipData& clip, int frame, const IntRect& rect) {
    std::string text = ClipRenderer::frameDocument(clip, ClipRenderer::Children::All, frame, frame, &rect);
    Bitmap bmp(rect.width, rect.height);
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &err);
    if (!h) {
        ADD_FAILURE() << clip.file << ": " << (err ? err->message : "librsvg cannot read it");
        if (err) g_error_free(err);
        return bmp;
    }
    rsvg_handle_set_dpi(h, 96);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bmp.pixels()),
                                            CAIRO_FORMAT_ARGB32, bmp.width(), bmp.height(), bmp.width() * 4);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, -rect.x, -rect.y);
    const RsvgRectangle viewport{double(rect.x), double(rect.y), double(rect.width), double(rect.height)};
    std::string id = "#__hf" + std::to_string(frame);
    if (!rsvg_handle_render_layer(h, cr, id.c_str(), &viewport, &err)) {
        ADD_FAILURE() << clip.file << ": " << (err ? err->message : "librsvg cannot draw it");
        if (err) g_error_free(err);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    g_object_unref(h);
    return bmp;
}

// Whether the frame document of the clip is drawn straight.
bool plain(const ClipData& clip) {
    pugi::xml_document doc;
    std::string text = ClipRenderer::frameDocument(clip, ClipRenderer::Children::All);
    EXPECT_TRUE(doc.load_string(text.c_str()));
    return ClipPainter(doc.document_element()).plain();
}

struct Difference {
    int most = 0;      // the largest difference of a channel
    int pixels = 0;    // pixels with any difference
    int x = 0, y = 0;  // where the largest one is
};

Difference compare(const Bitmap& a, const Bitmap& b) {
    Difference d;
    if (a.width() != b.width() || a.height() != b.height()) {
        d.most = 256;
        return d;
    }
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            Pixel p = a.getPixel(x, y), q = b.getPixel(x, y);
            if (p == q) continue;
            ++d.pixels;
            for (int s = 0; s < 32; s += 8) {
                int v = std::abs(int((p >> s) & 0xFF) - int((q >> s) & 0xFF));
                if (v > d.most) d.most = v, d.x = x, d.y = y;
            }
        }
    return d;
}

// The animation cache's rectangle of a clip.
IntRect rectOf(const ClipData& clip) {
    ClipBox b = ClipRenderer::clipRect(clip);
    if (b.empty) return {};
    return {int(std::ceil(b.x)), int(std::ceil(b.y)), std::max(0, int(std::ceil(b.width))),
            std::max(0, int(std::ceil(b.height)))};
}

} // namespace

// Every clip of the art library: its first, middle and last frames are the same pixels whichever
// way they are drawn, and the generated clips are drawn straight.
TEST(ClipPainter, ArtLibraryFramesAreLibrsvgsPixels) {
    setAssetsDir(HALDRUN2_ASSETS_DIR);
    ArtLibrary::clearCache();
    std::ifstream in(std::string(HALDRUN2_ASSETS_DIR) + "/art/manifest.json");
    auto man = nlohmann::json::parse(in);
    int clips = 0, straight = 0;
    for (const auto& [name, info] : man["clips"].items()) {
        auto clip = ArtLibrary::load(name, false);
        IntRect rect = rectOf(*clip);
        if (rect.empty()) continue;
        ++clips;
        if (plain(*clip)) ++straight;
        int last = int(clip->totalFrames());
        for (int f : {1, (last + 1) / 2, last}) {
            Bitmap ours = ClipRenderer::renderFrame(*clip, f, rect);
            Difference d = compare(ours, byLibrsvg(*clip, f, rect));
            EXPECT_EQ(d.most, 0) << name << " frame " << f << ": " << d.pixels << " pixels differ, most at ("
                                 << d.x << ", " << d.y << ")";
        }
    }
    ArtLibrary::clearCache();
    setAssetsDir("");
    EXPECT_GT(clips, 400);
    // All but the few clips with gradients, text or group opacity.
    EXPECT_GE(straight, clips - 40) << straight << " of " << clips << " clips drawn straight";
}

// Small frames that reach the corners of the plain markup: each is drawn straight and gives
// librsvg's pixels exactly.
TEST(ClipPainter, PlainMarkupGivesLibrsvgsPixels) {
    const char* cases[] = {
        // a fill and a stroke over the same path, round joins and caps
        R"~(<path d="M2 2 L18 3 C22 8 14 16 4 17 Z" fill="#5B708A" stroke="#272E38" stroke-width="1.1"
                 stroke-linejoin="round" stroke-linecap="round"/>)~",
        // opacities that fall between two steps of 255, short colours, no fill
        R"~(<path d="M1 1 L19 1 L19 19 Z" fill="#f80" fill-opacity="0.5"/>
           <path d="M1 19 L10 2 L19 19" fill="none" stroke="#0AF" stroke-width="3" stroke-opacity="0.3"/>)~",
        // the initial fill is black; a miter join of a wide stroke, cut at the miter limit
        R"~(<path d="M2 18 L10 2 L18 18 Z"/>
           <path d="M3 10 L10 12 L17 10" fill="none" stroke="#C00" stroke-width="4"/>
           <path d="M2 3 L18 4 L2 5" fill="none" stroke="#0C0" stroke-width="2" stroke-linejoin="bevel"/>)~",
        // more pairs after a move are lines; commas and spaces; numbers with exponents
        R"~(<path d="M2,2 18,2 18 ,18 2e0 1.8e1Z M6 6 L14 6 L14 14 L6 14 Z" fill="#123456"/>)~",
        // numbers of every shape: leading and trailing dots, zeros, long mantissas, exponents
        R"~(<path d="M.5 -.5 L19.0000000000000001 0.1 L 18.99999999999999999999 1e1 L 0.30000000000000004 1.7976e1
                    L 3.14159265358979323846 1234567890123456789e-17 L 0.000000000000000000000000123e25 19.5 Z"
                 fill="#FEDCBA" fill-opacity="0.7" stroke="#000" stroke-width="0.55" stroke-opacity="0.3333"/>)~",
        // definitions placed by <use> through matrices, translations and rotations, the placed
        // group's own transform applying too
        R"~(<defs><g id="part" transform="translate(1 0)"><path d="M0 -2 L8 -1.5 C10 0 10 0 8 1.5 L0 2 Z"
                  fill="#9A9888" stroke="#302B28" stroke-width="1.1" stroke-linejoin="round"/></g></defs>
           <g data-frame="1"><use xlink:href="#part" transform="matrix(0.866 0.5 -0.5 0.866 4 6)"/>
             <use xlink:href="#part" transform="translate(6 14) rotate(-35)"/>
             <g transform="translate(2.5 1.25)"><use xlink:href="#part" transform="rotate(200)"/></g></g>)~",
        // rectangles and circles at whole and fractional places, filled, stroked and both, with
        // every join, through transforms and placed as definitions; rx and ry of 0 are square
        R"~(<rect x="2" y="3" width="12" height="5" fill="#336699"/>
           <rect x="3.3" y="9.7" width="7.45" height="6.1" fill="#C84" fill-opacity="0.6" stroke="#102030"
                 stroke-width="1.3"/>
           <rect x="12.5" y="10.25" width="5" height="7.5" rx="0" ry="0" fill="none" stroke="#0A0" stroke-width="2"
                 stroke-linejoin="round"/>)~",
        R"~(<circle cx="10" cy="10" r="8" fill="#40a0c0" fill-opacity="0.6"/>
           <circle cx="6.3" cy="5.85" r="3.7" fill="#F0E0D0" stroke="#222" stroke-width="1.2"/>
           <circle cx="14.5" cy="14.25" r="2.2" fill="none" stroke="#C00" stroke-width="0.8" stroke-opacity="0.5"/>)~",
        R"~(<defs><g id="bolt"><circle r="2.5" fill="#888" stroke="#333" stroke-width="0.6"/>
                  <rect x="-1" y="-0.4" width="2" height="0.8" fill="#333"/></g></defs>
           <g data-frame="1"><use xlink:href="#bolt" transform="translate(4.5 4.5)"/>
             <use xlink:href="#bolt" transform="matrix(0.8 0.6 -0.6 0.8 14 5)"/>
             <g transform="translate(10 14) rotate(30)"><rect x="-6" y="-2" width="12" height="4" fill="#5B708A"
                stroke="#272E38" stroke-width="1.1" stroke-linejoin="bevel"/><circle cx="3" r="1.5" fill="#FC0"/></g></g>)~",
    };
    for (const char* body : cases) {
        auto clip = parse(body);
        EXPECT_TRUE(plain(*clip)) << body;
        IntRect rect{-2, -2, 24, 24};
        Bitmap ours = ClipRenderer::renderFrame(*clip, 1, rect);
        Bitmap theirs = byLibrsvg(*clip, 1, rect);
        Difference d = compare(ours, theirs);
        EXPECT_EQ(d.most, 0) << body << "\n" << d.pixels << " pixels differ, most at (" << d.x << ", " << d.y << ")";
        int painted = 0;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x)
                painted += ours.getPixel(x, y) != 0;
        EXPECT_GT(painted, 20) << body;
    }
}

// Markup outside the plain subset goes to librsvg, which still draws it.
TEST(ClipPainter, AnythingElseIsLeftToLibrsvg) {
    const char* cases[] = {
        // rounded corners, lengths with units, shapes without an area, another shape's attributes
        R"~(<rect x="0" y="0" width="10" height="10" rx="2" fill="#f00"/>)~",
        R"~(<rect x="0" y="0" width="10" height="10" ry="1.5" fill="#f00"/>)~",
        R"~(<rect x="0" y="0" width="10px" height="10" fill="#f00"/>)~",
        R"~(<rect x="1" y="1" width="0" height="10" fill="#f00" stroke="#000"/>)~",
        R"~(<rect x="1" y="1" height="10" fill="#f00"/>)~",
        R"~(<rect x="1" y="1" width="5" height="5" cx="3" fill="#f00"/>)~",
        R"~(<rect x="1" y="1" width="5" height="5" d="M0 0 L5 5 Z" fill="#f00"/>)~",
        R"~(<circle cx="5" cy="5" r="4px" fill="#f00"/>)~",
        R"~(<circle cx="5" cy="5" fill="#f00" stroke="#000"/>)~",
        R"~(<circle cx="5" cy="5" r="4" width="3" fill="#f00"/>)~",
        R"~(<ellipse cx="5" cy="5" rx="4" ry="3" fill="#f00"/>)~",
        R"~(<path d="M0 0 Q10 0 10 10 Z" fill="#f00"/>)~",
        R"~(<path d="m0 0 l10 0 l0 10 z" fill="#f00"/>)~",
        R"~(<path d="M0 0 L10 0 L10 10 Z" fill="red"/>)~",
        R"~(<path d="M0 0 L10 0 L10 10 Z" fill="#f00" fill-rule="evenodd"/>)~",
        R"~(<path d="M0 0 L10 0 L10 10 Z" style="fill:#f00"/>)~",
        R"~(<path d="M0 0 L10 0 L10 10 Z" fill="#f00" stroke="#000" stroke-linecap="square"/>)~",
        R"~(<path d="M0 0 L10 0 L10 10 Z" fill="#f00" stroke="#000" stroke-dasharray="2 1"/>)~",
        R"~(<path d="M0 0 L10 0 L10 10 Z" fill="#f00" transform="scale(2)"/>)~",
        R"~(<path d="M0 0 L10 0 L10 10 Z" fill="#f00" transform="rotate(30 5 5)"/>)~",
        R"~(<path d="M0 0 L10 0 L10 10 Z 4" fill="#f00"/>)~",
        R"~(<path d="M0 0 L10 0, L10 10 Z" fill="#f00"/>)~",
        R"~(<path d="L0 0 L10 0 L10 10 Z" fill="#f00"/>)~",
        R"~(<g fill="#f00"><path d="M0 0 L10 0 L10 10 Z"/></g>)~",
        R"~(<g opacity="0.5"><path d="M0 0 L10 0 L10 10 Z" fill="#f00"/><path d="M0 0 L5 5" stroke="#00f"/></g>)~",
        R"~(<defs><radialGradient id="r"><stop offset="0" stop-color="#fff"/></radialGradient></defs>
           <path d="M0 0 L10 0 L10 10 Z" fill="url(#r)"/>)~",
        R"~(<use xlink:href="#missing"/>)~",
        R"~(<use xlink:href="#part" x="2"/><defs><g id="part"><path d="M0 0 L10 0 L10 10 Z"/></g></defs>)~",
        // a definition that places another, or itself
        R"~(<defs><g id="a"><use xlink:href="#b"/></g><g id="b"><path d="M0 0 L10 0 L10 10 Z"/></g></defs>
           <use xlink:href="#a"/>)~",
        R"~(<defs><g id="a"><use xlink:href="#a"/></g></defs><use xlink:href="#a"/>)~",
        R"~(<text data-name="tf" data-font="Regular" data-size="8" x="0" y="8" fill="#fff">Hi</text>)~",
    };
    for (const char* body : cases) {
        auto clip = parse(std::string(R"~(<rect data-name="e_bounds" x="0" y="0" width="12" height="12"/>)~") + body);
        EXPECT_FALSE(plain(*clip)) << body;
        Bitmap ours = ClipRenderer::renderFrame(*clip, 1, {0, 0, 12, 12});
        EXPECT_EQ(compare(ours, byLibrsvg(*clip, 1, {0, 0, 12, 12})).most, 0) << body;
    }
}

// A file that declares an editor's namespaces (kept on the frame document for librsvg) is
// still drawn straight.
TEST(ClipPainter, EditorNamespacesKeepTheMarkupPlain) {
    auto clip = ClipData::parse(R"~(<svg xmlns="http://www.w3.org/2000/svg"
        xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape"
        xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd">
        <path d="M1 1 L9 2 L5 9 Z" fill="#336699" stroke="#000" stroke-width="1.5"/></svg>)~",
                                "test.svg", "Test_mc");
    EXPECT_TRUE(plain(*clip));
    Bitmap ours = ClipRenderer::renderFrame(*clip, 1, {0, 0, 10, 10});
    EXPECT_EQ(compare(ours, byLibrsvg(*clip, 1, {0, 0, 10, 10})).most, 0);
    EXPECT_NE(ours.getPixel(5, 4), 0u);
}

// A small frame of a large drawing: shapes whose points all lie outside it but whose strokes,
// miters and edges reach in are drawn as librsvg draws them, and those wholly outside leave it
// as it is.
TEST(ClipPainter, ShapesReachingIntoASmallFrameAreDrawn) {
    auto clip = parse(
        // a miter tip 5.8 px beyond its corner, which is 2.5 px left of the frame
        R"~(<path d="M18.2 40.8 L37.5 46 L18.2 51.2" fill="none" stroke="#C00" stroke-width="3"/>)~"
        // a circle and a rect from below and from the right, a round cap from above
        R"~(<circle cx="46" cy="71.3" r="20" fill="#40a0c0" fill-opacity="0.6"/>
           <rect x="51.5" y="30" width="40" height="12.5" fill="#336699" stroke="#000" stroke-width="1.2"/>
           <path d="M45 10 L45 39.4" fill="none" stroke="#0A0" stroke-width="2" stroke-linecap="round"/>)~"
        // far away
        R"~(<path d="M200 200 L240 200 L220 230 Z" fill="#FC0"/><circle cx="-300" cy="40" r="30" fill="#000"/>)~");
    ASSERT_TRUE(plain(*clip));
    const IntRect rect{40, 40, 12, 12};
    Bitmap ours = ClipRenderer::renderFrame(*clip, 1, rect);
    Difference d = compare(ours, byLibrsvg(*clip, 1, rect));
    EXPECT_EQ(d.most, 0) << d.pixels << " pixels differ, most at (" << d.x << ", " << d.y << ")";
    // every shape but the far ones reaches in
    for (auto [x, y] : {std::pair{0, 6}, {6, 11}, {11, 1}, {5, 0}})
        EXPECT_NE(ours.getPixel(x, y), 0u) << x << ", " << y;
}

namespace {

// Each frame of the clip drawn on its own and the frames drawn in one run (the animation cache's
// way, sharing the coverage of what repeats): the first difference, if any.
std::string runDiffers(const ClipData& clip, const IntRect& rect) {
    auto shared = ClipRenderer::renderShared(clip, rect);
    auto alone = ClipRenderer::renderFrames(clip, rect);
    if (shared.size() != alone.size()) return "frame counts differ";
    for (size_t f = 0; f < alone.size(); ++f) {
        Difference d = compare(*shared[f], alone[f]);
        if (d.most)
            return "frame " + std::to_string(f + 1) + ": " + std::to_string(d.pixels) + " pixels differ, most by " +
                   std::to_string(d.most) + " at (" + std::to_string(d.x) + ", " + std::to_string(d.y) + ")";
    }
    return "";
}

} // namespace

// The art library's clips drawn in one run give every frame's own pixels: the first clips of
// every rig (every family of art), or with HALDRUN2_EVERY_CLIP set every clip.
TEST(ClipPainter, FramesDrawnInOneRunAreEachFramesPixels) {
    setAssetsDir(HALDRUN2_ASSETS_DIR);
    ArtLibrary::clearCache();
    std::ifstream in(std::string(HALDRUN2_ASSETS_DIR) + "/art/manifest.json");
    auto man = nlohmann::json::parse(in);
    const bool every = std::getenv("HALDRUN2_EVERY_CLIP") != nullptr;
    std::map<std::string, int> ofRig;
    int clips = 0;
    for (const auto& [name, info] : man["clips"].items()) {
        if (!every && ofRig[info.value("rig", "")]++ >= 2) continue;
        auto clip = ArtLibrary::load(name, false);
        IntRect rect = rectOf(*clip);
        if (rect.empty()) continue;
        ++clips;
        EXPECT_EQ(runDiffers(*clip, rect), "") << name;
    }
    ArtLibrary::clearCache();
    setAssetsDir("");
    EXPECT_GT(clips, 20);
}

// A path that comes back changed in any way that moves its pixels (its matrix by a fraction of
// a pixel or a whole one, a point, the stroke's width, cap or join, its colour, an opacity) is
// drawn afresh, never taken from an earlier frame's coverage; one that comes back the same,
// over a frame that differs below it, is laid down over that frame's own pixels.
TEST(ClipPainter, AChangedPathIsNeverTakenFromAnEarlierFrame) {
    const std::string still =
        R"~(<path d="M2 3 L15 2 C19 6 14 14 4 15 Z" fill="#5B708A" stroke="#272E38" stroke-width="1.3"
                  stroke-linejoin="round" stroke-linecap="round"/>)~";
    const char* changed[] = {
        R"~(<path transform="translate(0.25 0)" d="M2 3 L15 2 C19 6 14 14 4 15 Z" fill="#5B708A"
                  stroke="#272E38" stroke-width="1.3" stroke-linejoin="round" stroke-linecap="round"/>)~",
        R"~(<path transform="translate(1 0)" d="M2 3 L15 2 C19 6 14 14 4 15 Z" fill="#5B708A"
                  stroke="#272E38" stroke-width="1.3" stroke-linejoin="round" stroke-linecap="round"/>)~",
        R"~(<path d="M2 3 L15 2 C19 6 14 14 4 15.01 Z" fill="#5B708A" stroke="#272E38" stroke-width="1.3"
                  stroke-linejoin="round" stroke-linecap="round"/>)~",
        R"~(<path d="M2 3 L15 2 C19 6 14 14 4 15 Z" fill="#5B708A" stroke="#272E38" stroke-width="2.5"
                  stroke-linejoin="round" stroke-linecap="round"/>)~",
        R"~(<path d="M2 3 L15 2 C19 6 14 14 4 15 Z" fill="#5B708A" stroke="#272E38" stroke-width="1.3"
                  stroke-linejoin="miter" stroke-linecap="butt"/>)~",
        R"~(<path d="M2 3 L15 2 C19 6 14 14 4 15 Z" fill="#C0392B" stroke="#FFFFFF" stroke-width="1.3"
                  stroke-linejoin="round" stroke-linecap="round"/>)~",
        R"~(<path d="M2 3 L15 2 C19 6 14 14 4 15 Z" fill="#5B708A" fill-opacity="0.6" stroke="#272E38"
                  stroke-width="1.3" stroke-opacity="0.5" stroke-linejoin="round" stroke-linecap="round"/>)~",
        R"~(<path d="M2 3 L15 2 C19 6 14 14 4 15 Z" fill="none" stroke="#272E38" stroke-width="1.3"/>)~",
    };
    // Below the path, frame by frame: nothing, a square, a wide dark bar.
    const char* below[] = {"", R"~(<path d="M0 0 L12 0 L12 12 L0 12 Z" fill="#E0B040"/>)~",
                           R"~(<path d="M0 6 L20 6 L20 11 L0 11 Z" fill="#101010" fill-opacity="0.8"/>)~"};
    const IntRect rect{-2, -2, 24, 22};
    for (const char* other : changed) {
        std::string body;
        // still, changed, still, changed, still: over each ground
        int frame = 0;
        for (const char* ground : below)
            for (const std::string& path : {still, std::string(other), still, std::string(other), still})
                body += "<g data-frame=\"" + std::to_string(++frame) + "\">" + ground + path + "</g>";
        auto clip = parse(body);
        ASSERT_TRUE(plain(*clip));
        EXPECT_EQ(runDiffers(*clip, rect), "") << other;
        // The run draws what librsvg draws, too.
        auto shared = ClipRenderer::renderShared(*clip, rect);
        for (int f : {2, 3, 9, 14})
            EXPECT_EQ(compare(*shared[size_t(f - 1)], byLibrsvg(*clip, f, rect)).most, 0) << other << " frame " << f;
    }
}

// Still parts that reach past the frame's rectangle, that lie wholly outside it, and that are
// placed by <use> from definitions in every frame are laid down as each frame draws them.
TEST(ClipPainter, StillPartsAtTheEdgesAndPlacedByUse) {
    const std::string defs =
        R"~(<defs><g id="arm"><path d="M0 -2 L9 -1.5 C11 0 11 0 9 1.5 L0 2 Z" fill="#9A9888"
              stroke="#302B28" stroke-width="1.1" stroke-linejoin="round"/></g></defs>)~";
    std::string body = defs;
    for (int f = 1; f <= 4; ++f) {
        body += "<g data-frame=\"" + std::to_string(f) + "\">";
        // past the left and top edges, far outside, and a thin stroke along the bottom edge
        body += R"~(<path d="M-6 -6 L8 -4 L6 8 Z" fill="#336699" stroke="#000" stroke-width="3"/>)~";
        body += R"~(<path d="M40 40 L50 40 L50 50 Z" fill="#f00"/>)~";
        body += R"~(<path d="M-3 15.7 L25 15.8" fill="none" stroke="#0A0" stroke-width="0.6"/>)~";
        body += R"~(<use xlink:href="#arm" transform="translate(8 8) rotate(30)"/>)~";
        body += "<use xlink:href=\"#arm\" transform=\"translate(4 12) rotate(" + std::to_string(10 * f) + ")\"/>";
        body += "</g>";
    }
    auto clip = parse(body);
    ASSERT_TRUE(plain(*clip));
    const IntRect rect{0, 0, 16, 16};
    EXPECT_EQ(runDiffers(*clip, rect), "");
    auto shared = ClipRenderer::renderShared(*clip, rect);
    EXPECT_EQ(compare(*shared[3], byLibrsvg(*clip, 4, rect)).most, 0);
    EXPECT_NE(shared[2]->getPixel(0, 0), 0u);
}
