#include "runtime/MovieClip.h"
#include "runtime/ArtLibrary.h"
#include "runtime/ClipError.h"
#include "runtime/ClipData.h"
#include "LogCapture.h"
#include "runtime/Paths.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {
class DisplayClips : public ::testing::Test {
protected:
    void SetUp() override {
        setAssetsDir(std::string(HALDRUN2_TEST_DATA) + "/assets");
        ArtLibrary::clearCache();
    }
    void TearDown() override {
        setAssetsDir("");
        ArtLibrary::clearCache();
    }
};

MovieClip* clipNamed(DisplayObject& parent, const std::string& name) {
    return dynamic_cast<MovieClip*>(parent.getChildByName(name));
}
} // namespace

TEST_F(DisplayClips, ClipOfThreeNamedButtonsBuiltByClassName) {
    auto menu = MovieClip::create("TestMenu_mc");
    EXPECT_EQ(menu->className(), "TestMenu_mc");
    EXPECT_EQ(menu->totalFrames(), 4);
    EXPECT_EQ(menu->currentFrame(), 1);
    EXPECT_TRUE(menu->playing());
    ASSERT_EQ(menu->numChildren(), 3);
    const char* names[] = {"btn1", "btn2", "btn3"};
    for (int i = 0; i < 3; ++i) {
        MovieClip* b = clipNamed(*menu, names[i]);
        ASSERT_NE(b, nullptr) << names[i];
        EXPECT_EQ(menu->getChildAt(i), b);
        EXPECT_DOUBLE_EQ(b->x, 100);
        EXPECT_EQ(b->totalFrames(), 3);
        EXPECT_FALSE(b->playing()); // children follow their parent
        auto* tf = dynamic_cast<TextField*>(b->getChildByName("tf"));
        ASSERT_NE(tf, nullptr);
        EXPECT_EQ(tf->text(), "Play");
        EXPECT_EQ(tf->font(), FontFace::Bold);
        EXPECT_DOUBLE_EQ(tf->x, -30); // the top-left of the field's box
    }
    EXPECT_DOUBLE_EQ(clipNamed(*menu, "btn2")->y, 50);
    EXPECT_THROW(MovieClip::create("Missing_mc"), ClipError);
    EXPECT_EQ(MovieClip::tryCreate("Missing_mc"), nullptr);
}

TEST_F(DisplayClips, HitTestingTakesTheTopmostVisibleChild) {
    Stage stage(200, 120);
    MovieClip* menu = stage.addChild(MovieClip::create("TestMenu_mc"));
    menu->stop();
    MovieClip* b1 = clipNamed(*menu, "btn1");
    MovieClip* b2 = clipNamed(*menu, "btn2");
    MovieClip* b3 = clipNamed(*menu, "btn3");
    for (MovieClip* b : {b1, b2, b3})
        b->mouseChildren = false; // the label belongs to its button
    struct Case {
        double x, y;
        DisplayObject* expected;
    } cases[] = {
        {60, 20, b1},     // only the first button
        {60, 45, b2},     // only the second
        {60, 57, b3},     // where the second and third overlap, the later child is on top
        {60, 72, b3},     // only the third
        {60, 35, &stage}, // between the buttons: nothing takes it
        {10, 20, &stage}, // left of every button
    };
    for (const auto& c : cases)
        EXPECT_EQ(stage.hitTarget(c.x, c.y), c.expected) << c.x << ", " << c.y;
    b3->visible = false;
    EXPECT_EQ(stage.hitTarget(60, 57), b2);
    EXPECT_EQ(stage.hitTarget(60, 72), &stage);
    b3->visible = true;
    b3->mouseEnabled = false; // content that does not take the pointer goes to the parent
    EXPECT_EQ(stage.hitTarget(60, 72), menu);
}

TEST_F(DisplayClips, DrawingWithAlphaAndVisibility) {
    Stage stage(200, 120);
    stage.color = 0;
    MovieClip* menu = stage.addChild(MovieClip::create("TestMenu_mc"));
    menu->stop();
    Bitmap screen(200, 120);
    stage.compose(screen);
    EXPECT_EQ(screen.getPixel(55, 20), 0xFFFF0000u); // btn1's red face, left of its label
    EXPECT_EQ(screen.getPixel(55, 72), 0xFFFF0000u);
    EXPECT_EQ(screen.getPixel(10, 20), 0u);

    clipNamed(*menu, "btn1")->alpha = 0.5;
    clipNamed(*menu, "btn3")->visible = false;
    screen.fill(0);
    stage.compose(screen);
    EXPECT_NEAR(double(screen.getPixel(55, 20) >> 24), 127.5, 1.5);
    EXPECT_EQ(screen.getPixel(55, 72), 0u);          // the third is hidden
    EXPECT_EQ(screen.getPixel(55, 57), 0xFFFF0000u); // where it overlapped, the second shows
}

TEST_F(DisplayClips, NestedClipsFollowTheirParentsFrame) {
    auto menu = MovieClip::create("TestMenu_mc");
    MovieClip* b2 = clipNamed(*menu, "btn2");
    b2->gotoAndStop(3); // a child may change its own frame (a button under the pointer)
    EXPECT_EQ(b2->currentFrame(), 3);
    menu->gotoAndStop(2);
    EXPECT_FALSE(menu->playing());
    for (const char* n : {"btn1", "btn2", "btn3"})
        EXPECT_EQ(clipNamed(*menu, n)->currentFrame(), 2) << n;
    // Frame 3 holds only btn1; frame 4 is past the button's last frame, which it then shows.
    menu->gotoAndStop(3);
    EXPECT_EQ(menu->numChildren(), 1);
    EXPECT_EQ(clipNamed(*menu, "btn1")->currentFrame(), 3);
    menu->gotoAndStop(4);
    EXPECT_EQ(clipNamed(*menu, "btn1")->currentFrame(), 3);
    // Playing wraps from the last frame to the first, and the children follow.
    menu->play();
    menu->advanceFrame();
    EXPECT_EQ(menu->currentFrame(), 1);
    EXPECT_EQ(menu->numChildren(), 3);
    EXPECT_EQ(clipNamed(*menu, "btn3")->currentFrame(), 1);
    menu->gotoAndStop(99);
    EXPECT_EQ(menu->currentFrame(), 4);
    menu->gotoAndStop(-1);
    EXPECT_EQ(menu->currentFrame(), 1);
}

TEST_F(DisplayClips, TextFieldsDrawTheirText) {
    TextField tf;
    tf.setText("Играть / Play");
    tf.setSize(16);
    tf.setTextColor(0xFFFFFF);
    EXPECT_GT(tf.textWidth(), 60);
    ClipBox b = tf.localBounds();
    EXPECT_GT(b.width, 60);
    EXPECT_TRUE(tf.hitTestLocal(2, 2));
    EXPECT_FALSE(tf.hitTestLocal(-1, 2));
    Bitmap screen(200, 40);
    Stage stage(200, 40);
    stage.color = 0;
    stage.addChild(&tf);
    stage.compose(screen);
    int lit = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            lit += (screen.getPixel(x, y) >> 24) > 0;
    EXPECT_GT(lit, 100);
    stage.removeChild(&tf);
}

TEST_F(DisplayClips, ButtonsOfAClipAnswerThePointer) {
    Stage stage(200, 120);
    MovieClip* menu = stage.addChild(MovieClip::create("TestMenu_mc"));
    menu->stop();
    std::vector<std::string> log;
    for (const char* n : {"btn1", "btn2", "btn3"}) {
        MovieClip* b = clipNamed(*menu, n);
        b->mouseChildren = false;
        std::string name = n;
        b->mouseOver.add([b, &log, name](const MouseEvent&) {
            b->gotoAndStop(2);
            log.push_back("over " + name);
        });
        b->mouseOut.add([b, &log, name](const MouseEvent&) {
            b->gotoAndStop(1);
            log.push_back("out " + name);
        });
        b->mouseDown.add([&log, name](const MouseEvent& e) {
            if (e.currentTarget == e.target) log.push_back("down " + name);
        });
    }
    stage.pointerMove(60, 20);
    EXPECT_EQ(clipNamed(*menu, "btn1")->currentFrame(), 2);
    stage.pointerMove(60, 57); // onto the overlap: the third button is on top
    stage.pointerDown(60, 57);
    EXPECT_EQ(clipNamed(*menu, "btn1")->currentFrame(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"over btn1", "out btn1", "over btn3", "down btn3"}));
}

namespace {
std::string square(int i) {
    std::string name = "s";
    name += std::to_string(i);
    return name;
}

// A clip of n nested groups, each a square of side pixels: each is a picture of its own.
std::shared_ptr<const ClipData> squares(int n, int side) {
    std::string s = R"(<svg xmlns="http://www.w3.org/2000/svg">)";
    for (int i = 0; i < n; ++i)
        s += "<g data-name=\"" + square(i) + "\"><rect width=\"" + std::to_string(side) + "\" height=\"" +
             std::to_string(side) + "\"/></g>";
    return ClipData::parse(s + "</svg>", "squares.svg", "Squares_mc");
}

int notDrawn(const LogCapture& log) {
    int n = 0;
    for (const auto& [text, kind] : log.lines)
        n += text.find("squares.svg: frame 1 of") == 0 && text.find("is not drawn") != std::string::npos;
    return n;
}
} // namespace

// Pictures a file sizes are bounded, one by one and all together: a clip of a few hundred
// bytes nesting large squares asked for gigabytes. What is not drawn is reported once.
TEST_F(DisplayClips, PicturesAreBoundedOneByOneAndAllTogether) {
    {
        LogCapture log;
        MovieClip huge(squares(1, 5000)); // 25 million pixels
        MovieClip* s = clipNamed(huge, "s0");
        EXPECT_TRUE(s->localBounds().empty);
        EXPECT_TRUE(s->localBounds().empty);
        EXPECT_EQ(notDrawn(log), 1);
    }
    LogCapture log;
    auto many = std::make_unique<MovieClip>(squares(14, 3000)); // 9 million pixels each
    int drawn = 0;
    for (int i = 0; i < 14; ++i)
        drawn += !clipNamed(*many, square(i))->localBounds().empty;
    EXPECT_GE(drawn, 6);
    EXPECT_LT(drawn, 14);
    EXPECT_EQ(notDrawn(log), 14 - drawn);
    // What a clip kept is given back when it goes.
    many.reset();
    MovieClip again(squares(6, 3000));
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(clipNamed(again, square(i))->localBounds().width, 3000, 1) << i;
}
