#include "vorrel/VorSprite.h"
#include "runtime/Bitmap.h"
#include "runtime/RunBitmap.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorG.h"
#include "vorrel/debug/VorDrawer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// An animation of n frames of 4 by 4 pixels with the registration point in the middle; frame i
// is filled with the opaque colour 0xFF0000i0 + i so that a pixel names its frame.
std::shared_ptr<VorAnimation> numbered(uint32_t n) {
    auto a = std::make_shared<VorAnimation>();
    a->x = -2, a->y = -2, a->width = 4, a->height = 4;
    a->totalFrames = n;
    for (uint32_t i = 1; i <= n; ++i)
        a->frames->push_back(std::make_shared<const rt::Bitmap>(4, 4, 0xFF000000u | i));
    return a;
}

// Left half red, right half blue: shows mirroring.
std::shared_ptr<VorAnimation> halves() {
    auto a = std::make_shared<VorAnimation>();
    a->x = -2, a->y = -2, a->width = 4, a->height = 4;
    a->totalFrames = 1;
    auto b = std::make_shared<rt::Bitmap>(4, 4, 0xFF0000FFu);
    b->fillRect({0, 0, 2, 4}, 0xFFFF0000u);
    a->frames->push_back(b);
    return a;
}

int shown(const VorSprite& s) {
    return int(s._framePixels->getPixel(0, 0) & 0xFF);
}

class Sprite : public ::testing::Test {
protected:
    rt::Bitmap screen{800, 600};
    void SetUp() override {
        VorG::reset();
        VorG::buffer = &screen;
        VorG::width = 800;
        VorG::height = 600;
    }
    void TearDown() override { VorG::reset(); }
};

} // namespace

TEST_F(Sprite, PlaybackSequences) {
    struct Case {
        const char* what;
        double speed;
        bool reverse, repeat;
        std::vector<int> frames;    // shown after each update
        std::vector<int> completes; // updates (from 1) that send eventAnimComplete
    } cases[] = {
        {"loop at 1", 1, false, true, {2, 3, 4, 2, 3, 4, 2}, {3, 6}},
        {"loop at 0.5", 0.5, false, true, {1, 2, 2, 3, 3, 4, 1, 2, 2, 3, 3, 4}, {6, 12}},
        {"reverse loop at 1", 1, true, true, {3, 2, 1, 3, 2, 1}, {3, 6}},
        {"reverse loop at 0.5", 0.5, true, true, {3, 3, 2, 2, 1, 3, 3}, {5}},
        {"one-shot at 1", 1, false, false, {2, 3, 4, 4, 4}, {3}},
        {"one-shot at 0.5", 0.5, false, false, {1, 2, 2, 3, 3, 4, 4}, {6}},
        {"reverse one-shot at 1", 1, true, false, {3, 2, 1, 1}, {3}},
    };
    for (const auto& c : cases) {
        VorSprite s;
        s.addAnimation(numbered(4), "def", true);
        s.animSpeed = c.speed;
        s.reverse = c.reverse;
        s.repeat = c.repeat;
        std::vector<int> completes;
        int update = 0;
        s.eventAnimComplete.addListener([&](const VorEvent::Args&) { completes.push_back(update); });
        EXPECT_EQ(shown(s), 1) << c.what;
        s.play();
        std::vector<int> frames;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            ++update;
            s.update();
            frames.push_back(shown(s));
        }
        EXPECT_EQ(frames, c.frames) << c.what;
        EXPECT_EQ(completes, c.completes) << c.what;
        EXPECT_EQ(s.playing(), c.repeat) << c.what;
    }
}

TEST_F(Sprite, OneShotIsStoppedWhenListenersRunAndPlayRestartsAfterFrameOne) {
    VorSprite s;
    s.addAnimation(numbered(4), "def", true);
    s.repeat = false;
    bool playingInListener = true;
    s.eventAnimComplete.addListener([&](const VorEvent::Args&) { playingInListener = s.playing(); });
    s.play();
    for (int i = 0; i < 3; ++i)
        s.update();
    EXPECT_FALSE(playingInListener);
    EXPECT_EQ(s.currentFrame, 4);
    s.play();
    s.update();
    EXPECT_EQ(shown(s), 2);
}

TEST_F(Sprite, OneFrameLoopCompletesOnEveryUpdate) {
    VorSprite s;
    s.addAnimation(numbered(1), "def", true);
    int completes = 0;
    s.eventAnimComplete.addListener([&](const VorEvent::Args&) { ++completes; });
    s.play();
    for (int i = 0; i < 3; ++i)
        s.update();
    EXPECT_EQ(completes, 3);
}

TEST_F(Sprite, GotoClampsAndTruncates) {
    struct Case {
        double asked, current;
        int frame;
    } cases[] = {{0, 1, 1}, {-3, 1, 1}, {99, 4, 4}, {2.7, 2.7, 2}, {4, 4, 4}, {1.99, 1.99, 1}};
    for (const auto& c : cases) {
        VorSprite s;
        s.addAnimation(numbered(4), "def", true);
        s.gotoAndPlay(3);
        EXPECT_TRUE(s.playing());
        s.gotoAndStop(c.asked);
        EXPECT_FALSE(s.playing());
        EXPECT_DOUBLE_EQ(s.currentFrame, c.current) << c.asked;
        EXPECT_EQ(shown(s), c.frame) << c.asked;
    }
}

TEST_F(Sprite, SwitchingAnimations) {
    VorSprite s;
    s.addAnimation(numbered(4), "a");
    s.addAnimation(numbered(3), "b");
    EXPECT_EQ(s.currentAnimationName(), "");
    s.switchAnimation("a");
    s.gotoAndPlay(3);
    s.switchAnimation("a"); // the current name: nothing happens
    EXPECT_EQ(s.currentFrame, 3);
    s.switchAnimation("a", true); // forced: back to frame 1, still playing
    EXPECT_EQ(s.currentFrame, 1);
    EXPECT_EQ(shown(s), 1);
    EXPECT_TRUE(s.playing());
    s.switchAnimation("b");
    EXPECT_EQ(s.totalFrames, 3u);
    EXPECT_EQ(s.width, 4);
    EXPECT_EQ(s.offset.x, -2);
    EXPECT_EQ(s.origin.x, 2);
    try {
        s.switchAnimation("run");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "VorSprite::switchAnimation() - Missing animation \"run\".");
    }
}

TEST_F(Sprite, AnimationsFromTheCache) {
    VorSprite s;
    EXPECT_THROW(s.addAnimFromCache("Walk_mc", "def"), std::runtime_error);
    VorAnimCache cache;
    VorG::animationCache = &cache;
    try {
        s.addAnimFromCache("Walk_mc", "def");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Missing animation \"Walk_mc\"");
    }
    cache._cachedAnimations.setValue("Walk_mc", numbered(2));
    s.addAnimFromCache("Walk_mc", "def", true);
    EXPECT_EQ(s.totalFrames, 2u);
    // The sprite keeps a copy: the cache forgetting the key does not take its frames.
    cache._cachedAnimations.remove("Walk_mc");
    s.x = 100, s.y = 100;
    s.render();
    EXPECT_EQ(screen.getPixel(98, 98), 0xFF000001u);
}

TEST_F(Sprite, AlphaAndColour) {
    VorSprite s;
    auto white = std::make_shared<VorAnimation>();
    white->totalFrames = 1, white->width = white->height = 2;
    white->frames->push_back(std::make_shared<const rt::Bitmap>(2, 2, 0xFFFFFFFFu));
    s.addAnimation(white, "def", true);

    s.setAlpha(1.5);
    EXPECT_EQ(s.alpha(), 1);
    EXPECT_FALSE(s._colorTransform);
    s.setAlpha(-1);
    EXPECT_EQ(s.alpha(), 0);
    s.setAlpha(0.5);
    ASSERT_TRUE(s._colorTransform);
    EXPECT_NEAR(double(s._framePixels->getPixel(0, 0) >> 24), 127.5, 1);

    s.setColor(0x12FF0000); // only the low 24 bits count
    EXPECT_EQ(s.color(), 0xFF0000u);
    s.setAlpha(1);
    ASSERT_TRUE(s._colorTransform);
    EXPECT_EQ(s._framePixels->getPixel(0, 0), 0xFFFF0000u);
    EXPECT_NEAR(s._colorTransform->greenMultiplier, 0, 1e-12);

    s.setColor(0xFFFFFF);
    EXPECT_FALSE(s._colorTransform);
    EXPECT_EQ(s._framePixels->getPixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(s._pixels->getPixel(0, 0), 0xFFFFFFFFu); // the shared frame is never tinted
}

TEST_F(Sprite, TintFollowsTheFrame) {
    VorSprite s;
    s.addAnimation(numbered(2), "def", true);
    s.setAlpha(0);
    s.gotoAndStop(2);
    EXPECT_EQ(s._framePixels->getPixel(0, 0), 0u);
    s.setAlpha(1);
    EXPECT_EQ(s._framePixels->getPixel(0, 0), 0xFF000002u);
}

TEST_F(Sprite, BoundsAndCulling) {
    VorSprite s(100, 100);
    s.addAnimation(numbered(1), "def", true);
    EXPECT_EQ(s._boundsRect.width, 0); // before the first render
    s.render();
    EXPECT_DOUBLE_EQ(s._boundsRect.x, -2);
    EXPECT_DOUBLE_EQ(s._boundsRect.y, -2);
    EXPECT_DOUBLE_EQ(s._boundsRect.width, 4);
    EXPECT_DOUBLE_EQ(s._boundsRect.height, 4);
    struct Case {
        double x, y;
        bool on;
    } cases[] = {{100, 100, true},    {-2, 100, true}, {-2.5, 100, false}, {802, 100, true},
                 {802.5, 100, false}, {100, -2, true}, {100, -3, false},   {100, 603, false}};
    for (const auto& c : cases) {
        s.x = c.x, s.y = c.y;
        EXPECT_EQ(s.onScreen(), c.on) << c.x << ", " << c.y;
    }
    // The global scroll moves the screen position.
    s.x = -10, s.y = 100;
    VorG::scroll.setPoint(20, 0);
    EXPECT_TRUE(s.onScreen());
    VorG::scroll.setPoint(0, 0);

    // An off-screen sprite is drawn only without culling.
    VorSprite big(-1, 50);
    auto wide = std::make_shared<VorAnimation>();
    wide->x = 0, wide->y = 0, wide->width = 10, wide->height = 10, wide->totalFrames = 1;
    wide->frames->push_back(std::make_shared<const rt::Bitmap>(10, 10, 0xFF00FF00u));
    big.addAnimation(wide, "def", true);
    big.render();
    EXPECT_FALSE(big.onScreen());
    EXPECT_EQ(screen.getPixel(0, 50), 0u);
    big.culling = false;
    big.render();
    EXPECT_EQ(screen.getPixel(0, 50), 0xFF00FF00u);
}

TEST_F(Sprite, TrueBoundsFollowTheAngle) {
    VorSprite s(100, 100);
    auto bar = std::make_shared<VorAnimation>();
    bar->x = -10, bar->y = -2, bar->width = 20, bar->height = 4, bar->totalFrames = 1;
    bar->frames->push_back(std::make_shared<const rt::Bitmap>(20, 4, 0xFF000000u));
    s.addAnimation(bar, "def", true);
    s.render();
    EXPECT_NEAR(s._boundsRect.width, 20, 1e-9);
    s.angle = 90;
    s.render();
    EXPECT_NEAR(s._boundsRect.width, 20, 1e-9); // without true bounds the angle does not count
    s._allowTrueBounds = true;
    s.render();
    // The polygon's bounds always hold its own corner (the rectangle's |left|, |top|), so
    // the turned 20 by 4 bar gives 12 by 20, not 4 by 20.
    EXPECT_NEAR(s._boundsRect.width, 12, 1e-9);
    EXPECT_NEAR(s._boundsRect.height, 20, 1e-9);
}

TEST_F(Sprite, PlainCopyAndMatrixDrawing) {
    VorSprite s(10.7, 10);
    s.addAnimation(halves(), "def", true);
    s.render();
    // Plain copy at the position plus the offset, (8.7, 8) taken down to whole pixels.
    EXPECT_EQ(screen.getPixel(8, 8), 0xFFFF0000u);
    EXPECT_EQ(screen.getPixel(11, 11), 0xFF0000FFu);
    EXPECT_EQ(screen.getPixel(12, 8), 0u);

    // Mirrored about the registration point: blue on the left, red on the right.
    screen.fill(0);
    VorSprite m(50, 50);
    m.addAnimation(halves(), "def", true);
    m.scale.x = -1;
    m.render();
    EXPECT_EQ(screen.getPixel(48, 49), 0xFF0000FFu);
    EXPECT_EQ(screen.getPixel(51, 49), 0xFFFF0000u);

    // A half turn about the registration point does the same to the columns.
    screen.fill(0);
    VorSprite t(50, 50);
    t.addAnimation(halves(), "def", true);
    t.angle = 180;
    t.render();
    EXPECT_EQ(screen.getPixel(48, 49), 0xFF0000FFu);
    EXPECT_EQ(screen.getPixel(51, 49), 0xFFFF0000u);
}

TEST_F(Sprite, MakeGraphicAndRandomFrames) {
    VorSprite s(20, 20);
    s.makeGraphic(3, 2, 0x80FFFFFF);
    EXPECT_EQ(s.width, 3);
    EXPECT_EQ(s.height, 2);
    s.render();
    EXPECT_EQ(screen.getPixel(20, 20), 0x80808080u); // premultiplied white at half opacity
    VorSprite r;
    r.addAnimation(numbered(4), "def", true);
    for (int i = 0; i < 50; ++i) {
        r.playRandomFrame();
        EXPECT_GE(r.currentFrame, 1);
        EXPECT_LE(r.currentFrame, 4);
        EXPECT_EQ(r.currentFrame, std::floor(r.currentFrame));
        EXPECT_TRUE(r.playing());
    }
}

TEST_F(Sprite, FreedAnimationDrawsNothingAndDoesNotCrash) {
    VorSprite s(20, 20);
    auto a = numbered(3);
    s.addAnimation(a, "def", true);
    a->free();
    s.gotoAndStop(3);
    s.play();
    s.update();
    s.render();
    SUCCEED();
}

TEST_F(Sprite, DebugDrawingOfBoundsBordersAndCentre) {
    // A 4 by 4 frame centred on (20, 20), inside a drawer of 40 by 30.
    VorG::width = 40;
    VorG::height = 30;
    VorDrawer d;
    d.show();
    VorG::setDebugDraw(&d);
    VorSprite s(20, 20);
    s.addAnimation(numbered(1), "def", true);
    // Each channel of the inked pixel within rounding of the colour.
    auto ink = [&](int px, int py, uint32_t colour) {
        const uint32_t c = rt::unpremultiply(d.canvas().getPixel(px, py));
        for (int shift : {16, 8, 0})
            if (std::abs(int((c >> shift) & 0xFF) - int((colour >> shift) & 0xFF)) > 8) return false;
        return (c >> 24) != 0;
    };

    d.drawSpriteBounds = d.drawSpriteCenter = false;
    s.render();
    // The filled frame rectangle, on screen: green, and nothing outside it.
    EXPECT_TRUE(ink(19, 19, 0xB8F930));
    EXPECT_EQ(d.canvas().getPixel(17, 17), 0u);
    EXPECT_EQ(d.canvas().getPixel(23, 23), 0u);

    d.clear();
    d.drawSpriteBorders = false;
    d.drawSpriteCenter = true;
    s.render();
    EXPECT_TRUE(ink(23, 20, 0xB8F930)); // the cross reaches 3 pixels out
    EXPECT_EQ(d.canvas().getPixel(19, 19), 0u);

    d.clear();
    d.drawSpriteCenter = false;
    d.drawSpriteBounds = true;
    s.render();
    EXPECT_TRUE(ink(18, 18, 0xFC4288)); // the corner of (18, 18, 4, 4)
    EXPECT_EQ(d.canvas().getPixel(20, 20), 0u);

    // Scrolled off screen, the border turns grey; the drawer does not follow the scroll
    // without the debug flag, so it lands at the same place.
    d.clear();
    d.drawSpriteBounds = false;
    d.drawSpriteBorders = true;
    VorG::scroll.setPoint(-30, 0);
    EXPECT_FALSE(s.onScreen());
    s.render();
    EXPECT_TRUE(ink(19, 19, 0x838383));

    // Hidden, the drawer takes nothing.
    d.clear();
    d.hide();
    s.render();
    EXPECT_EQ(d.canvas().getPixel(19, 19), 0u);
}

// The plain copy draws an animation's shared frame runs; a tinted or filled sprite must still
// show its own pixels, and a sprite moving on to the next frame must show that frame.
TEST_F(Sprite, PlainCopyShowsTheCurrentFrameTintAndFill) {
    auto anim = numbered(3);
    VorSprite a(10, 10), b(30, 10), tinted(50, 10), filled(70, 10);
    for (VorSprite* s : {&a, &b, &tinted, &filled})
        s->addAnimation(VorAnimation::makeCopyFrom(anim), "def", true);
    tinted.setColor(0x00FF00);
    b.gotoAndStop(2);
    filled.fill(0xFF123456);
    for (VorSprite* s : {&a, &b, &tinted, &filled})
        s->render();
    EXPECT_EQ(screen.getPixel(9, 9), 0xFF000001u);
    EXPECT_EQ(screen.getPixel(29, 9), 0xFF000002u);
    EXPECT_NE(tinted._framePixels->getPixel(1, 1), 0xFF000001u);
    EXPECT_EQ(screen.getPixel(49, 9), tinted._framePixels->getPixel(1, 1));
    EXPECT_EQ(screen.getPixel(69, 9), 0xFF123456u);

    // Drawing the same frame again after a frame change still follows the frame.
    a.gotoAndStop(3);
    a.render();
    EXPECT_EQ(screen.getPixel(9, 9), 0xFF000003u);
}

TEST_F(Sprite, TheRunsOfADrawnFrameShareTheCachedFrameAcrossItsSprites) {
    // Every frame a level shows gets its runs once; they must not hold a second copy of the
    // frame's pixels, or the game's memory would grow towards twice the catalogue as play
    // shows more of it.
    auto anim = numbered(3);
    VorSprite a(10, 10), b(30, 10);
    for (VorSprite* s : {&a, &b})
        s->addAnimation(VorAnimation::makeCopyFrom(anim), "def", true);
    b.gotoAndStop(2);
    for (VorSprite* s : {&a, &b})
        s->render();
    const rt::RunBitmap* first = anim->runFrame(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->bitmap(), (*anim->frames)[0].get());
    EXPECT_EQ(&anim->runFrame(1)->bitmap(), (*anim->frames)[1].get());
    EXPECT_EQ(anim->runFrame(0), first); // made once, kept with the animation
    EXPECT_EQ(screen.getPixel(9, 9), 0xFF000001u);
    EXPECT_EQ(screen.getPixel(29, 9), 0xFF000002u);
}

TEST_F(Sprite, FrameNumbersThatAreNotNumbersShowTheFirstFrame) {
    VorSprite s(10, 10);
    s.addAnimation(numbered(3), "def", true);
    s.gotoAndStop(3);
    s.gotoFrame(std::nan(""));
    EXPECT_EQ(shown(s), 1);
    s.gotoFrame(1e300);
    EXPECT_EQ(shown(s), 3);
    s.gotoFrame(-1e300);
    EXPECT_EQ(shown(s), 1);
}
