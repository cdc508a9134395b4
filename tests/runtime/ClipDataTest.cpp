#include "runtime/ClipData.h"
#include "runtime/ArtLibrary.h"
#include "runtime/ClipError.h"
#include "runtime/ClipRenderer.h"
#include "runtime/Paths.h"
#include "runtime/SvgGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace rt;

namespace {
const std::string dataDir = HALDRUN2_TEST_DATA;

std::shared_ptr<ClipData> parse(const std::string& body) {
    return ClipData::parse("<svg xmlns=\"http://www.w3.org/2000/svg\">" + body + "</svg>", "test.svg",
                           "Test_mc");
}

std::string errorOf(const std::string& text) {
    try {
        ClipData::parse(text, "bad.svg", "Bad_mc");
    } catch (const ClipError& e) {
        return e.what();
    }
    return "";
}

class ClipLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        setAssetsDir(dataDir + "/assets");
        ArtLibrary::clearCache();
    }
    void TearDown() override {
        setAssetsDir("");
        ArtLibrary::clearCache();
    }
};
} // namespace

TEST(ClipData, FramesAndChildrenOutsideThem) {
    auto clip = ClipData::load(dataDir + "/clips/Walker_mc.svg", "Walker_mc");
    ASSERT_EQ(clip->totalFrames(), 3u);
    ASSERT_EQ(clip->children.size(), 1u);
    EXPECT_EQ(clip->children[0].name, "e_bounds");
    // e_bounds is a child of every frame; frame 3 also holds the nested clip.
    EXPECT_EQ(clip->childrenOfFrame(1).size(), 1u);
    ASSERT_EQ(clip->childrenOfFrame(3).size(), 2u);
    const ClipChild& nested = clip->childrenOfFrame(3)[1];
    EXPECT_EQ(nested.clip, "Blinker_mc");
    EXPECT_EQ(nested.frame, 3);
    ASSERT_TRUE(nested.content);
    EXPECT_EQ(nested.content->totalFrames(), 2u);
    EXPECT_DOUBLE_EQ(nested.x, 5);
    EXPECT_DOUBLE_EQ(nested.y, -10);
    auto b = clip->boundsRect();
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(b->x, -20);
    EXPECT_DOUBLE_EQ(b->height, 60);
}

TEST(ClipData, ChildPositionSizeRotationAndScale) {
    auto clip = ClipData::load(dataDir + "/clips/Model_mc.svg", "Model_mc");
    ASSERT_EQ(clip->totalFrames(), 1u);
    const auto& kids = clip->childrenOfFrame(1);
    ASSERT_EQ(kids.size(), 5u); // three components in a layer, a named group, a text field

    const ClipChild& body = kids[0];
    EXPECT_EQ(body.kind, "VorBox_com");
    EXPECT_EQ(body.param("alias").value_or(""), "body");
    EXPECT_EQ(body.param("density").value_or(""), "2");
    EXPECT_FALSE(body.param("friction").has_value());
    EXPECT_NEAR(body.x, 30, 1e-9);
    EXPECT_NEAR(body.y, 40, 1e-9);
    EXPECT_NEAR(body.rotation, 90, 1e-9);
    EXPECT_NEAR(body.width, 20, 1e-9); // size with the rotation taken out
    EXPECT_NEAR(body.height, 40, 1e-9);
    EXPECT_NEAR(body.bounds.width, 40, 1e-9); // turned box on the clip's axes
    EXPECT_TRUE(body.visible);

    const ClipChild& wheel = kids[1];
    EXPECT_NEAR(wheel.x, 0, 1e-9);
    EXPECT_NEAR(wheel.y, 21, 1e-9);
    EXPECT_NEAR(wheel.width, 18, 1e-9);
    // A mirrored matrix decomposes into a half turn and a negative y scale.
    EXPECT_NEAR(std::fabs(wheel.rotation), 180, 1e-9);
    EXPECT_NEAR(wheel.scaleX, 1, 1e-9);
    EXPECT_NEAR(wheel.scaleY, -1, 1e-9);

    const ClipChild& neck = kids[2];
    EXPECT_FALSE(neck.visible);
    EXPECT_NEAR(neck.y, -10, 1e-9);

    const ClipChild& wood = kids[3];
    EXPECT_EQ(wood.name, "wood3");
    EXPECT_NEAR(wood.x, -40, 1e-9);
    EXPECT_NEAR(wood.width, 20, 1e-9);
    EXPECT_NEAR(wood.scaleX, 2, 1e-9);
    ASSERT_TRUE(wood.content);
    // The children of a child belong to it, in its own coordinates.
    ASSERT_NE(wood.content->getChildByName("inner"), nullptr);
    EXPECT_NEAR(wood.content->getChildByName("inner")->x, 1, 1e-9);
    EXPECT_EQ(clip->getChildByName("inner"), nullptr);

    const ClipChild& tf = kids[4];
    EXPECT_EQ(tf.element, "text");
    EXPECT_EQ(tf.text, "Start");
    EXPECT_EQ(tf.font, "Bold");
    EXPECT_DOUBLE_EQ(tf.fontSize, 16);
    EXPECT_EQ(tf.color, 0xFFCC00u);
}

TEST(ClipData, VisibilityComesFromAncestorsToo) {
    auto clip = parse(R"~(<g visibility="hidden"><rect data-name="a" width="1" height="1"/></g>
                         <g style="fill:red; display : none"><rect data-name="b" width="1" height="1"/></g>
                         <rect data-name="c" width="1" height="1"/>)~");
    const auto& kids = clip->childrenOfFrame(1);
    ASSERT_EQ(kids.size(), 3u);
    EXPECT_FALSE(kids[0].visible);
    EXPECT_FALSE(kids[1].visible);
    EXPECT_TRUE(kids[2].visible);
}

TEST(ClipData, BoxesOfShapes) {
    struct Case {
        const char* element;
        double x, y, w, h;
    } cases[] = {
        {R"~(<circle data-name="s" cx="5" cy="6" r="2"/>)~", 3, 4, 4, 4},
        {R"~(<ellipse data-name="s" cx="0" cy="0" rx="3" ry="1"/>)~", -3, -1, 6, 2},
        {R"~(<line data-name="s" x1="4" y1="1" x2="-2" y2="3"/>)~", -2, 1, 6, 2},
        {R"~(<polygon data-name="s" points="0,0 10,-5 4 8"/>)~", 0, -5, 10, 13},
        {R"~(<path data-name="s" d="M0 0 h10 v5 h-10 z"/>)~", 0, 0, 10, 5},
        // A cubic bulging past its end points: its extreme counts, the control points do not.
        {R"~(<path data-name="s" d="M0 0 C0 -40 10 -40 10 0"/>)~", 0, -30, 10, 30},
        // A half circle arc from (0,0) to (10,0) bulging upwards (sweep 1 turns clockwise on screen).
        {R"~(<path data-name="s" d="M0 0 A5 5 0 0 1 10 0"/>)~", 0, -5, 10, 5},
        {R"~(<path data-name="s" d="m1 1 l2 2 3-1"/>)~", 1, 1, 5, 2},
        {R"~(<g data-name="s"><rect x="0" y="0" width="2" height="2"/><rect x="8" y="1" width="2" height="5" transform="translate(1 1)"/></g>)~",
         0, 0, 11, 7},
    };
    for (const auto& c : cases) {
        auto clip = parse(c.element);
        ASSERT_EQ(clip->children.size(), 1u) << c.element;
        const ClipBox& b = clip->children[0].box;
        EXPECT_NEAR(b.x, c.x, 1e-2) << c.element;
        EXPECT_NEAR(b.y, c.y, 1e-2) << c.element;
        EXPECT_NEAR(b.width, c.w, 1e-2) << c.element;
        EXPECT_NEAR(b.height, c.h, 1e-2) << c.element;
    }
}

TEST(ClipData, TransformLists) {
    auto m = SvgGeometry::parseTransform("translate(10,20) rotate(90) scale(2)");
    ASSERT_TRUE(m);
    double x, y;
    SvgGeometry::apply(*m, 1, 0, x, y); // scaled to (2,0), turned to (0,2), moved to (10,22)
    EXPECT_NEAR(x, 10, 1e-9);
    EXPECT_NEAR(y, 22, 1e-9);
    auto r = SvgGeometry::parseTransform("rotate(180 5 5)");
    ASSERT_TRUE(r);
    SvgGeometry::apply(*r, 0, 0, x, y);
    EXPECT_NEAR(x, 10, 1e-9);
    EXPECT_NEAR(y, 10, 1e-9);
    EXPECT_FALSE(SvgGeometry::parseTransform("translate(1"));
    EXPECT_FALSE(SvgGeometry::parseTransform("spin(3)"));
    EXPECT_FALSE(SvgGeometry::parseTransform("matrix(1 2 3)"));
}

TEST(ClipData, MalformedFilesGiveClearErrors) {
    struct Case {
        std::string text, expected;
    } cases[] = {
        {"", "bad.svg: is not well-formed XML"},
        {"<svg><g></svg>", "bad.svg: is not well-formed XML"},
        {"<html/>", "bad.svg: the root element is <html>, not <svg>"},
        {R"~(<svg><g data-frame="1"/><g data-frame="3"/></svg>)~",
         "bad.svg: <g> is frame 3 but follows frame 1"},
        {R"~(<svg><g data-frame="x1"/></svg>)~",
         "bad.svg: <g> has data-frame=\"x1\", which is not a frame number"},
        {R"~(<svg><rect data-name="r" width="1" height="1" transform="rotate(a)"/></svg>)~",
         "bad.svg: <rect data-name=\"r\"> has a malformed transform \"rotate(a)\""},
        {R"~(<svg><rect data-name="r" width="1em" height="1"/></svg>)~",
         "bad.svg: <rect data-name=\"r\"> has width=\"1em\", which is not a length in pixels"},
        {R"~(<svg><path data-kind="K" d="M 0 0 L 5"/></svg>)~",
         "bad.svg: <path data-kind=\"K\"> has malformed path data"},
    };
    for (const auto& c : cases) {
        std::string e = errorOf(c.text);
        EXPECT_EQ(e.substr(0, c.expected.size()), c.expected) << c.text << " gave " << e;
    }
}

TEST(ClipData, MissingFileNamesItself) {
    try {
        ClipData::load("/nonexistent/Nope_mc.svg", "Nope_mc");
        FAIL();
    } catch (const ClipError& e) {
        EXPECT_EQ(std::string(e.what()), "/nonexistent/Nope_mc.svg: cannot be opened");
    }
}

TEST_F(ClipLibrary, FindsClipsByClassNameInEveryFolder) {
    EXPECT_NE(ArtLibrary::findFile("Crate_mc").find("/art/Crate_mc.svg"), std::string::npos);
    EXPECT_NE(ArtLibrary::findFile("TestModel_mc").find("/models/TestModel_mc.svg"), std::string::npos);
    EXPECT_EQ(ArtLibrary::findFile("Missing_mc"), "");
    EXPECT_EQ(ArtLibrary::findFile("../art/Crate_mc"), ""); // not a class name
    auto a = ArtLibrary::load("Crate_mc");
    EXPECT_EQ(a, ArtLibrary::load("Crate_mc")); // read once
    EXPECT_EQ(ArtLibrary::tryLoad("Missing_mc"), nullptr);
    EXPECT_THROW(ArtLibrary::load("Missing_mc"), ClipError);
}

TEST_F(ClipLibrary, EmptyNestedClipTakesItsArtFromTheLibrary) {
    auto clip = ArtLibrary::load("TestModel_mc");
    const ClipChild* crate = clip->getChildByName("crate1");
    ASSERT_NE(crate, nullptr);
    ASSERT_TRUE(crate->content);
    EXPECT_EQ(crate->content->totalFrames(), 2u);
    EXPECT_NEAR(crate->width, 20, 1e-9); // the referenced art is 20 by 20
    EXPECT_NEAR(crate->x, 100, 1e-9);
}

TEST_F(ClipLibrary, ClipsThatNestThemselvesAreRefused) {
    try {
        ArtLibrary::load("Loop_mc");
        FAIL();
    } catch (const ClipError& e) {
        EXPECT_NE(std::string(e.what()).find("nests itself"), std::string::npos) << e.what();
    }
}

TEST_F(ClipLibrary, ClipsReadWithoutKeepingAreNotKept) {
    auto a = ArtLibrary::load("Crate_mc", false);
    auto b = ArtLibrary::load("Crate_mc", false);
    EXPECT_NE(a, b);
    auto kept = ArtLibrary::load("Crate_mc");
    EXPECT_EQ(ArtLibrary::load("Crate_mc", false), kept); // a kept clip is shared
}

TEST(ClipData, DeeplyNestedGroupsAreRefusedNotRecursedInto) {
    // Far deeper than any art: reading it must report the file, not exhaust the stack.
    const int depth = 200000;
    std::string text = "<svg>";
    for (int i = 0; i < depth; ++i)
        text += "<g>";
    text += R"~(<rect data-name="r" width="1" height="1"/>)~";
    for (int i = 0; i < depth; ++i)
        text += "</g>";
    text += "</svg>";
    const std::string e = errorOf(text);
    EXPECT_EQ(e.substr(0, 8), "bad.svg:") << e;
    EXPECT_NE(e.find("nested too deeply"), std::string::npos) << e;
}

namespace {
// Levels of groups in <defs>, each using the next level twice (the second copy 3 pixels to the
// right), and a named child using the first level: the child is 2 + 3 * (levels - 1) wide.
std::string usesEachOther(int levels) {
    std::string s =
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"><defs>)";
    s += "<g id=\"l" + std::to_string(levels) + "\"><rect width=\"2\" height=\"1\"/></g>";
    for (int k = levels - 1; k >= 1; --k) {
        const std::string next = "#l" + std::to_string(k + 1);
        s += "<g id=\"l" + std::to_string(k) + "\"><use href=\"" + next + "\"/><use xlink:href=\"" + next +
             "\" x=\"3\"/></g>";
    }
    return s + R"(</defs><g data-name="top"><use href="#l1"/></g></svg>)";
}
} // namespace

// Measuring a referenced element once keeps reading linear: 10 levels use 512 copies of the last.
TEST(ClipData, ReferencedElementsAreMeasuredOnce) {
    auto clip = ClipData::parse(usesEachOther(10), "uses.svg", "Uses_mc");
    const ClipChild* top = clip->getChildByName("top");
    ASSERT_NE(top, nullptr);
    EXPECT_DOUBLE_EQ(top->width, 2 + 3 * 9);
    EXPECT_DOUBLE_EQ(top->height, 1);
}

// 28 levels (1.7 KB) would draw 2^27 rectangles: the file is refused at once with the usual
// report instead of keeping the reader or the renderer busy for minutes.
TEST(ClipData, ClipsThatWouldDrawTooMuchThroughUsesAreRefused) {
    const std::string e = errorOf(usesEachOther(28));
    EXPECT_EQ(e.substr(0, 8), "bad.svg:") << e;
    EXPECT_NE(e.find("over and over"), std::string::npos) << e;
    // A cycle of references draws nothing more and is no reason to refuse a clip.
    EXPECT_EQ(errorOf(R"(<svg><g id="a"><use href="#b"/></g><g id="b"><use href="#a"/></g>)"
                      R"(<g data-name="c"><use href="#a"/></g></svg>)"),
              "");
}

// Any element nested too deeply is refused where the file is read, not only groups: the
// renderer and every other walk over the document are safe from the stack running out.
TEST(ClipData, EveryElementNestedTooDeeplyIsRefused) {
    for (const char* tag : {"rect", "text", "defs", "tspan"}) {
        SCOPED_TRACE(tag);
        std::string text = "<svg>";
        for (int i = 0; i < 10000; ++i)
            text += std::string("<") + tag + ">";
        for (int i = 0; i < 10000; ++i)
            text += std::string("</") + tag + ">";
        text += "</svg>";
        const std::string e = errorOf(text);
        EXPECT_NE(e.find("nested too deeply"), std::string::npos) << e;
    }
    std::string fine = "<svg>";
    for (int i = 0; i < 60; ++i)
        fine += "<g>";
    fine += R"(<rect data-name="r" width="1" height="1"/>)";
    for (int i = 0; i < 60; ++i)
        fine += "</g>";
    EXPECT_EQ(errorOf(fine + "</svg>"), "");
}

namespace {
// A clip of n empty references to the library clip cls, side by side.
std::string references(const std::string& cls, int n) {
    std::string s = R"(<svg xmlns="http://www.w3.org/2000/svg">)";
    for (int i = 0; i < n; ++i)
        s += "<g data-name=\"m" + std::to_string(i) + "\" data-clip=\"" + cls + "\" transform=\"translate(" +
             std::to_string(30 * i) + " 0)\"/>";
    return s + "</svg>";
}
} // namespace

// A layout built of one motif repeated thousands of times reads whole, every copy measured with
// its art (reading was quadratic in the references: 3000 took minutes).
TEST_F(ClipLibrary, ThousandsOfLibraryReferencesAreRead) {
    const int n = 3000;
    auto clip = ClipData::parse(references("Crate_mc", n), "motifs.svg", "Motifs_mc");
    ASSERT_EQ(clip->children.size(), size_t(n));
    for (int i : {0, 1, n / 2, n - 1}) {
        const ClipChild& c = clip->children[size_t(i)];
        EXPECT_NEAR(c.width, 20, 1e-9) << i;
        EXPECT_NEAR(c.x, 30 * i, 1e-9) << i;
        ASSERT_TRUE(c.content) << i;
        EXPECT_EQ(c.content->totalFrames(), 2u) << i;
    }
}

// What a reference copies counts against the budget: Motif_mc draws over a thousand elements,
// so fifty references to it are too many, although each reference is one element of the file.
TEST_F(ClipLibrary, LibraryReferencesCountWhatTheyDraw) {
    std::string e;
    try {
        ClipData::parse(references("Motif_mc", 50), "motifs.svg", "Motifs_mc");
    } catch (const ClipError& err) {
        e = err.what();
    }
    EXPECT_EQ(e.substr(0, 11), "motifs.svg:") << e;
    EXPECT_NE(e.find("more than 50000 elements"), std::string::npos) << e;
    auto fine = ClipData::parse(references("Motif_mc", 30), "motifs.svg", "Motifs_mc");
    EXPECT_EQ(fine->children.size(), 30u);
    EXPECT_NEAR(fine->children[0].width, 100, 1e-9);
}

// A reference inside a named group is part of the group's art: the group measures it.
TEST_F(ClipLibrary, GroupsMeasureTheLibraryArtTheyHold) {
    auto clip = parse(R"~(<g data-name="pile"><g data-name="c" data-clip="Crate_mc" transform="translate(50 0)"/>)~"
                      R"~(<rect width="10" height="10"/></g>)~");
    const ClipChild* pile = clip->getChildByName("pile");
    ASSERT_NE(pile, nullptr);
    EXPECT_NEAR(pile->width, 60, 1e-9); // from 0 to the crate's right side at 60
    EXPECT_NEAR(pile->height, 20, 1e-9);
}

// Text sizes are bounded where the file is read: a size of two million pixels made the text
// layout abort the game.
TEST(ClipData, TextSizesOutOfBoundsAreRefused) {
    struct Case {
        const char* size;
        bool refused;
    };
    for (const Case& c : {Case{"12", false}, Case{"1000", false}, Case{"0.5", false}, Case{"2e6", true},
                          Case{"1001", true}, Case{"0", true}, Case{"-4", true}}) {
        SCOPED_TRACE(c.size);
        const std::string e = errorOf(std::string(R"(<svg><text data-name="t" data-size=")") + c.size +
                                      R"(">Hi</text></svg>)");
        if (c.refused) {
            EXPECT_EQ(e.substr(0, 8), "bad.svg:") << e;
            EXPECT_NE(e.find("not a text size"), std::string::npos) << e;
        } else {
            EXPECT_EQ(e, "");
            // The largest size allowed is drawn like any other.
            auto clip = ClipData::parse(std::string(R"(<svg><text data-name="t" data-size=")") + c.size +
                                            R"(">Hi</text></svg>)",
                                        "t.svg", "T_mc");
            EXPECT_EQ(ClipRenderer::renderFrames(*clip, {0, -20, 16, 16}, ClipRenderer::Children::All).size(), 1u);
        }
    }
}
