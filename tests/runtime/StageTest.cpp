/*
 * Checks how the stage turns pointer moves, presses, wheel steps and frames into events on the
 * objects in its tree. The tests call the pointer methods and then look at the hit target or at
 * what the handlers recorded. An event starts at the object hit and bubbles through its parents up
 * to the stage. Between calls the stage remembers the pointer's position, the object under it and
 * the object pressed, and over, out and click depend on these. Objects added by address stay owned
 * by the test and are destroyed before the stage.
 */
#include "runtime/Stage.h"

#include "runtime/BitmapView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A square of content at the local origin.
struct Box : rt::DisplayObject {
    Box(const std::string& n, double size) : size(size) { name = n; }
    rt::ClipBox localBounds() const override {
        rt::ClipBox b;
        // Two opposite corners are enough to span the square; children are not part of these
        // bounds.
        b.addPoint(0, 0);
        b.addPoint(size, size);
        return b;
    }
    double size;
};

// Records "type:target@currentTarget" for every pointer event it hears.
struct Recorder {
    std::vector<std::string> lines;
    // The handlers keep a pointer to this recorder, so it must stay in place for as long as events
    // can arrive.
    void listen(rt::DisplayObject& o) {
        for (auto type :
             {rt::MouseEvent::Type::MouseDown, rt::MouseEvent::Type::MouseUp, rt::MouseEvent::Type::Click,
              rt::MouseEvent::Type::MouseOver, rt::MouseEvent::Type::MouseOut}) {
            o.mouseSignal(type).add([this](const rt::MouseEvent& e) {
                // Indexed by the event type's number, so the names have to follow the order of the
                // enum, including move and wheel, which are not listened to here.
                static const char* n[] = {"down", "up", "click", "move", "over", "out", "wheel"};
                lines.push_back(std::string(n[int(e.type)]) + ":" + e.target->name + "@" +
                                e.currentTarget->name);
            });
        }
    }
};

// A clip of three named buttons side by side, each with a label inside.
struct ButtonClip {
    // On the stage the buttons cover x 100 to 140, 150 to 190 and 200 to 240, all at y 100 to 140,
    // with gaps of 10 between them. Each label covers 10 to 30 in its button. The tests'
    // coordinates rest on these numbers.
    ButtonClip() {
        clip.name = "menu";
        clip.x = 100;
        clip.y = 100;
        for (int i = 0; i < 3; ++i) {
            // The clip takes ownership of the box; addChild gives back a plain pointer for setting
            // it up.
            auto* b =
                clip.addChild(std::make_unique<Box>(std::string(1, 'b').append(std::to_string(i + 1)), 40));
            b->x = i * 50;
            auto* label = b->addChild(std::make_unique<Box>("label", 20));
            label->mouseEnabled = false;
            label->x = 10;
            label->y = 10;
        }
    }
    rt::DisplayObject clip;
    // Counts from 1, as the names do, not from 0 like the loop above.
    rt::DisplayObject* button(int i) {
        return clip.getChildByName(std::string(1, 'b').append(std::to_string(i)));
    }
};

} // namespace

TEST(Stage, HitTestingTakesTheTopmostVisibleObjectThatTakesThePointer) {
    rt::Stage stage(800, 600);
    ButtonClip menu;
    stage.addChild(&menu.clip);
    EXPECT_EQ(menu.button(1), stage.hitTarget(105, 105));
    EXPECT_EQ(menu.button(2), stage.hitTarget(155, 105));
    // The label does not take the pointer: its button does.
    EXPECT_EQ(menu.button(3), stage.hitTarget(215, 115));
    // Between the buttons, and outside: the stage.
    EXPECT_EQ(&stage, stage.hitTarget(145, 105));
    EXPECT_EQ(&stage, stage.hitTarget(5, 5));

    // Overlapping siblings: the later child is on top.
    menu.button(2)->x = 20;
    // b1 covers 100 to 140 and b2 now 120 to 160, so x = 125 lies in both.
    EXPECT_EQ(menu.button(2), stage.hitTarget(125, 105));
    menu.clip.swapChildren(menu.button(1), menu.button(2));
    EXPECT_EQ(menu.button(1), stage.hitTarget(125, 105));

    // Hidden objects are not hit; a hit on one that does not take the pointer goes to its parent.
    menu.button(1)->visible = false;
    EXPECT_EQ(menu.button(2), stage.hitTarget(125, 105));
    menu.button(2)->mouseEnabled = false;
    EXPECT_EQ(&menu.clip, stage.hitTarget(125, 105)); // its content still belongs to the clip
    menu.clip.mouseEnabled = false;
    EXPECT_EQ(&stage, stage.hitTarget(125, 105));
}

TEST(Stage, ContainerWithoutMouseChildrenTakesTheirHits) {
    rt::Stage stage(800, 600);
    ButtonClip menu;
    stage.addChild(&menu.clip);
    menu.clip.mouseChildren = false;
    EXPECT_EQ(&menu.clip, stage.hitTarget(155, 105));
    // The clip has no content of its own, so the gap still misses it although it takes its
    // children's hits.
    EXPECT_EQ(&stage, stage.hitTarget(145, 105));
}

TEST(Stage, HitTestingFollowsTransforms) {
    rt::Stage stage(800, 600);
    Box box("box", 10);
    stage.addChild(&box);
    box.x = 100;
    box.scaleX = 3;
    box.rotation = 90; // local +x points down the screen
    // The box now covers x 90 to 100 and y 0 to 30. The point (95, 25) is local (25 / 3, 5),
    // inside the square of 10; (105, 25) would need a local y of -5.
    EXPECT_EQ(&box, stage.hitTarget(95, 25));
    EXPECT_EQ(&stage, stage.hitTarget(105, 25));
}

TEST(Stage, OverOutDownUpClickSequencesBubble) {
    rt::Stage stage(800, 600);
    ButtonClip menu;
    stage.addChild(&menu.clip);
    Recorder rec;
    rec.listen(*menu.button(1));
    rec.listen(menu.clip);

    stage.pointerMove(105, 105);
    EXPECT_EQ((std::vector<std::string>{"over:b1@b1", "over:b1@menu"}), rec.lines);
    rec.lines.clear();
    stage.pointerMove(110, 110); // still over b1: nothing new
    EXPECT_TRUE(rec.lines.empty());
    stage.pointerDown(110, 110);
    stage.pointerUp(112, 112);
    // The release is two pixels away but still on b1, so a click follows, and only after the up
    // has finished bubbling.
    EXPECT_EQ((std::vector<std::string>{"down:b1@b1", "down:b1@menu", "up:b1@b1", "up:b1@menu", "click:b1@b1",
                                        "click:b1@menu"}),
              rec.lines);
    rec.lines.clear();
    stage.pointerMove(155, 105);
    // Nobody listens on b2 itself, so its over is seen only at the menu. The out comes first, and
    // it bubbles to the menu even though the pointer stays within the clip.
    EXPECT_EQ((std::vector<std::string>{"out:b1@b1", "out:b1@menu", "over:b2@menu"}), rec.lines);
    rec.lines.clear();
    stage.pointerLeave();
    EXPECT_EQ((std::vector<std::string>{"out:b2@menu"}), rec.lines);
    // Null means that the pointer has left; over an empty spot the target would be the stage
    // itself.
    EXPECT_EQ(nullptr, stage.overTarget());
}

TEST(Stage, PressAndReleaseOnDifferentObjectsIsNoClick) {
    rt::Stage stage(800, 600);
    ButtonClip menu;
    stage.addChild(&menu.clip);
    int clicks = 0;
    // Clicks bubble, so one handler on the stage hears a click on either button.
    stage.click.add([&](const rt::MouseEvent&) { ++clicks; });
    stage.pointerDown(105, 105);
    stage.pointerUp(155, 105);
    EXPECT_EQ(0, clicks);
    stage.pointerDown(155, 105);
    stage.pointerUp(155, 105);
    EXPECT_EQ(1, clicks);
}

TEST(Stage, OverAndOutFollowObjectsMovingUnderAStillPointer) {
    rt::Stage stage(800, 600);
    Box box("box", 10);
    stage.addChild(&box);
    std::vector<std::string> seen;
    box.mouseOver.add([&](const rt::MouseEvent&) { seen.push_back("over"); });
    box.mouseOut.add([&](const rt::MouseEvent&) { seen.push_back("out"); });
    stage.pointerMove(50, 5);
    // The box moves to x 45 to 55, under the pointer resting at 50. No pointer event comes from
    // that, so refreshPointer has to repeat the hit test at the remembered position.
    box.x = 45;
    stage.refreshPointer();
    box.x = 200;
    stage.refreshPointer();
    EXPECT_EQ((std::vector<std::string>{"over", "out"}), seen);
}

TEST(Stage, HandlerMayFreeTheObjectItWasCalledFor) {
    rt::Stage stage(800, 600);
    rt::DisplayObject menu;
    menu.name = "menu";
    stage.addChild(&menu);
    auto button = std::make_unique<Box>("button", 10);
    // The menu gets a plain pointer and does not own the button, so the reset in the handler is
    // what deletes it, along with the click signal being emitted.
    menu.addChild(button.get());
    int bubbled = 0;
    button->click.add([&](const rt::MouseEvent&) { button.reset(); });
    menu.click.add([&](const rt::MouseEvent&) { ++bubbled; });
    stage.pointerDown(5, 5);
    stage.pointerUp(5, 5);
    EXPECT_EQ(nullptr, button);
    // Freeing the target midway does not cut the bubbling short.
    EXPECT_EQ(1, bubbled);
    stage.pointerMove(6, 6);
    // With the button gone the menu has no content left to hit, so the stage is under the pointer.
    EXPECT_EQ(&stage, stage.overTarget());
}

TEST(Stage, LocalCoordinatesFollowTheCurrentTarget) {
    rt::Stage stage(800, 600);
    Box outer("outer", 100), inner("inner", 10);
    outer.x = 200;
    outer.y = 100;
    inner.x = 20;
    inner.y = 30;
    stage.addChild(&outer);
    outer.addChild(&inner);
    std::vector<rt::Point> at;
    inner.mouseDown.add([&](const rt::MouseEvent& e) { at.push_back({e.localX, e.localY}); });
    outer.mouseDown.add([&](const rt::MouseEvent& e) { at.push_back({e.localX, e.localY}); });
    stage.pointerDown(225, 135);
    ASSERT_EQ(2u, at.size());
    // The inner object hears it first: 225 - 200 - 20 = 5 and 135 - 100 - 30 = 5. For the outer
    // one only its own offset comes off, which gives (25, 35).
    EXPECT_EQ((rt::Point{5, 5}), at[0]);
    EXPECT_EQ((rt::Point{25, 35}), at[1]);
    // mouseX needs no event: it converts the stage's last pointer position into the object's own
    // coordinates.
    EXPECT_DOUBLE_EQ(5, inner.mouseX());
}

TEST(Stage, FrameAdvancesEveryObjectOnTheStageBeforeTheFrameEvent) {
    struct Clip : rt::DisplayObject {
        explicit Clip(std::string& log) : log(log) {}
        void advanceFrame() override { log += "a"; }
        std::string& log;
    };
    rt::Stage stage(10, 10);
    std::string log;
    Clip c1(log), c2(log), off(log);
    stage.addChild(&c1);
    c1.addChild(&c2);
    stage.enterFrame.add([&] { log += "f"; });
    stage.dispatchFrame();
    // One "a" each from c1 and its child c2, and none from off, which was never added. The "f" is
    // last, so frame handlers see objects that have already advanced.
    EXPECT_EQ("aaf", log);
}

TEST(Stage, FrameRateIsClamped) {
    rt::Stage stage(10, 10);
    stage.setFrameRate(35);
    EXPECT_DOUBLE_EQ(35, stage.frameRate());
    // Rates below 1 are raised to 1 and rates above 1000 lowered to 1000.
    stage.setFrameRate(0);
    EXPECT_DOUBLE_EQ(1, stage.frameRate());
    stage.setFrameRate(5000);
    EXPECT_DOUBLE_EQ(1000, stage.frameRate());
}

TEST(Stage, WheelGoesToTheObjectUnderThePointer) {
    rt::Stage stage(800, 600);
    Box box("box", 10);
    stage.addChild(&box);
    int onBox = 0, onStage = 0;
    box.mouseWheel.add([&](const rt::MouseEvent& e) { onBox += e.delta; });
    stage.mouseWheel.add([&](const rt::MouseEvent&) { ++onStage; });
    stage.pointerMove(5, 5);
    // The wheel call carries no position, so it goes to whatever lies under the last pointerMove.
    stage.pointerWheel(3);
    stage.pointerMove(50, 50);
    stage.pointerWheel(-1);
    EXPECT_EQ(3, onBox);
    EXPECT_EQ(2, onStage); // bubbled once, then the stage's own
}
