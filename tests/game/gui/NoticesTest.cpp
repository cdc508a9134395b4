/*
 * Drives the short-lived notices of the heads-up display frame by frame and checks their timing,
 * layout and end: the help pointer, the typed combo text, the respawn popup and the achievement
 * popup. The fixture supplies the real art, the English texts and a physics manager whose pause
 * flag holds the help pointer's clock. A test makes a notice on the stack, starts it with show or
 * setTarget, lets time pass with frame or framesUntil at 35 frames a second, and then reads
 * positions, opacity and callbacks.
 */
#include "GuiFixture.h"

#include "game/core/G.h"
#include "game/core/Text.h"
#include "game/gui/GameGui.h"
#include "game/gui/HelpPointer.h"
#include "game/gui/Motivator.h"
#include "game/gui/PopupNewMission.h"
#include "game/gui/PopupRespawn.h"
#include "game/gui/TextLabel.h"
#include "game/gui/TextMemo.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "vorrel/VorObject.h"
#include "vorrel/physics/VorPhysicsManager.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

class NoticesTest : public GuiFixture {
protected:
    // The texts, the getter and the physics are set after G::reset, so the reset cannot undo them.
    // The language must be loaded before a popup is built, since its strings are there right after
    // construction.
    void SetUp() override {
        GuiFixture::SetUp();
        rt::setAssetsDir(HALDRUN2_ASSETS_DIR);
        G::reset();
        G::text = Text::getInstance();
        G::text->loadLang("en");
        G::getText = [](const std::string& id) { return G::text->get(id); };
        physics = std::make_unique<VorPhysicsManager>();
        physics->pause = false;
        VorG::physics = physics.get();
    }
    // The global pointer is cleared before the manager it points to is destroyed. The Text
    // instance is shared between tests, so English is loaded again after a test that switched to
    // Russian.
    void TearDown() override {
        VorG::physics = nullptr;
        physics.reset();
        if (G::text) G::text->loadLang("en");
        G::reset();
        GuiFixture::TearDown();
    }
    std::unique_ptr<VorPhysicsManager> physics;
};

// --- The help pointer ---

TEST_F(NoticesTest, HelpPointerTimesOutOnceAfterFortySecondsOfUnpausedPlay) {
    // A pause of the physics anywhere in the count holds the time: the call comes after 1400
    // unpaused frames (40 s at 35 frames a second) whatever the pauses.
    struct Case {
        // pauseAt is the loop frame where the pause begins and pauseFor its length, so {700, 500}
        // holds frames 700 to 1199. {-1, 0} matches no frame.
        int pauseAt, pauseFor;
    } cases[] = {{-1, 0}, {0, 300}, {5, 50}, {700, 500}, {1399, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pauseAt) + "+" + std::to_string(c.pauseFor));
        HelpPointer pointer;
        VorObject target(300, 300);
        int calls = 0;
        pointer.setTarget(&target);
        pointer.onTimeOut = [&] { ++calls; };
        frame(); // the clips are attached
        EXPECT_TRUE(pointer.attached());
        int unpaused = 0;
        int calledAt = -1;
        // The longest case needs 1400 + 500 = 1900 frames, which leaves about 100 for the fade-out
        // and the detaching checked after the loop.
        for (int f = 0; f < 2000; ++f) {
            const bool paused = f >= c.pauseAt && f < c.pauseAt + c.pauseFor;
            physics->pause = paused;
            const double before = pointer.timeLeft();
            frame();
            // Compared for equality, not nearness: a paused frame must take nothing off. These
            // pauses all begin before the time is up, so no call can be due during one.
            if (paused) {
                EXPECT_EQ(pointer.timeLeft(), before) << f;
                EXPECT_EQ(calls, 0);
            } else if (calledAt < 0) {
                ++unpaused;
            }
            // Taken after the frame was counted, so calledAt includes the frame that made the
            // call.
            if (calls == 1 && calledAt < 0) calledAt = unpaused;
        }
        physics->pause = false;
        EXPECT_EQ(calls, 1);
        // 1400 steps of 1/35 s may add up to slightly less than 40 in floating point, so one more
        // frame is allowed.
        EXPECT_GE(calledAt, 1400);
        EXPECT_LE(calledAt, 1401);
        // Stopped by itself: faded out, the clips off, the callback gone, back to opacity 1.
        EXPECT_FALSE(pointer.started());
        EXPECT_FALSE(pointer.attached());
        EXPECT_FALSE(pointer.onTimeOut);
        EXPECT_EQ(pointer.alpha, 1);
    }
}

TEST_F(NoticesTest, HelpPointerStoppedEarlyNeverCallsAndANewTargetKeepsTheTime) {
    HelpPointer pointer;
    VorObject first(100, 100), second(500, 400);
    int calls = 0;
    pointer.setTarget(&first);
    pointer.onTimeOut = [&] { ++calls; };
    frame(600);
    const double left = pointer.timeLeft();
    // The frame that attaches the clips does not run the clock: 600 frames take off 599 / 35 =
    // 17.11 s and leave about 22.89 s.
    EXPECT_NEAR(left, 40 - 599.0 / 35, 1e-6);
    pointer.setTarget(&second); // runs on, the time kept
    frame();
    EXPECT_NEAR(pointer.timeLeft(), left - 1.0 / 35, 1e-6);
    EXPECT_EQ(pointer.target(), &second);

    pointer.setTarget(nullptr); // revived in time
    int frames = framesUntil([&] { return !pointer.attached(); }, 100);
    EXPECT_LE(frames, 13); // the count notices, ten fade steps, the detach
    // The time left would have run out after about 800 frames, so 2000 frames without a call show
    // that the stop cancelled it.
    frame(2000);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(pointer.onTimeOut);
    EXPECT_EQ(pointer.alpha, 1);

    // Set again, a fresh 40 s with the new callback, also when asked during a stop.
    pointer.setTarget(&first);
    pointer.onTimeOut = [&] { ++calls; };
    frame(5);
    // Stop and restart fall between two frames, before the fade-out can finish. The callbacks add
    // different amounts to tell them apart: 10 means the new one ran once, while 1 or 11 would
    // mean the replaced one ran too.
    pointer.setTarget(nullptr);
    pointer.setTarget(&second);
    pointer.onTimeOut = [&] { calls += 10; };
    frame(1500);
    EXPECT_EQ(calls, 10);
}

TEST_F(NoticesTest, HelpPointerFollowsItsTargetInsideTheInnerBoxAndAimsItsArrow) {
    // The pointer stands 40 pixels above its target, held within x 100 to 700 and y 100 to 500. A
    // target at (400, 120) would put it at y 80, so it stays at 100; one at (400, 590) would give
    // 550, cut to 500.
    struct Case {
        double x, y;         // the target's screen position
        double atX, atY;     // where the pointer stands
    } cases[] = {{400, 300, 400, 260}, {20, 300, 100, 260}, {790, 300, 700, 260},
                 {400, 120, 400, 100}, {400, 590, 400, 500}, {-50, -50, 100, 100}};
    HelpPointer pointer;
    VorObject target(0, 0);
    pointer.setTarget(&target);
    frame(12); // attached and faded in
    EXPECT_EQ(pointer.alpha, 1);
    auto* indicator = dynamic_cast<rt::MovieClip*>(pointer.indicator());
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->currentFrame(), indicator->totalFrames() - (indicator->totalFrames() > 1 ? 1 : 0));
    VorG::scroll = VorPoint(-100, 50); // the world scrolled
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        // A screen position is the world position plus the scroll of (-100, 50), so screen (400,
        // 300) needs the target at (500, 250).
        target.x = c.x + 100;
        target.y = c.y - 50;
        // The arrow is aimed before the pointer moves, so the expected angle starts from the old
        // place. In the first case that is (100, 100), and atan2(200, 300) gives about 33.7
        // degrees.
        const double fromX = pointer.x, fromY = pointer.y;
        frame();
        EXPECT_EQ(pointer.x, c.atX);
        EXPECT_EQ(pointer.y, c.atY);
        double angle = std::atan2(c.y - fromY, c.x - fromX) * 180 / M_PI;
        // atan2 returns -180 to 180 while the arrow turns from 0 to 360, so -90 becomes 270.
        if (angle < 0) angle += 360;
        EXPECT_NEAR(pointer.arrow()->rotation, angle, 1e-9);
    }
    VorG::scroll = VorPoint(0, 0);
    // The indicator runs down to its first frame.
    frame(1380);
    // 12 + 6 + 1380 = 1398 frames have run, just short of the time-out, so the clip is read before
    // the pointer stops by itself.
    EXPECT_EQ(indicator->currentFrame(), 1);
}

// --- The combo text ---

TEST_F(NoticesTest, MotivatorTypesInDriftsForThreeSecondsThenFadesAndFreesItself) {
    Motivator m;
    m.x = 30;
    m.show("headshot!!"); // ten characters
    m.show("ignored");
    EXPECT_EQ(m.text(), "headshot!!");
    EXPECT_EQ(m.label()->textField->boxWidth, 180);
    frame(105);
    EXPECT_NEAR(m.x, 30 + 105, 1e-9); // 1 pixel a frame for 3 s
    EXPECT_FALSE(m.freed());
    // The drift goes on during the fade, so 10 or 11 more frames carry the text from 135 to
    // somewhere between 140 and 146.
    int fade = framesUntil([&] { return m.freed(); }, 50);
    EXPECT_GE(fade, 10);
    EXPECT_LE(fade, 11);
    EXPECT_GT(m.x, 135 + 5);
    EXPECT_LT(m.x, 135 + 11);
    EXPECT_EQ(m.parent(), nullptr);
}

// --- The respawn popup ---

TEST_F(NoticesTest, RespawnPopupCentresItsLineAndPutsTheKeyBetweenTheTexts) {
    for (const char* lang : {"en", "ru"}) {
        SCOPED_TRACE(lang);
        // Both are set before the popup is built, because its layout is read without running a
        // frame.
        G::lang = lang;
        G::text->loadLang(lang);
        PopupRespawn popup;
        const double w = popup.lineWidth(), w1 = popup.firstWidth();
        const double iconWidth = popup.icon()->getBounds().width;
        EXPECT_GT(iconWidth, 0);
        EXPECT_EQ(popup.iconFrame(), std::string(lang) == "ru" ? 2 : 1);
        EXPECT_EQ(popup.labelX(), std::floor(-w / 2));
        // With w 300, w1 120 and a key 30 wide this is 120 + 15 - 150 + 60 = 45, and 35 in
        // Russian.
        const double iconX = w1 + iconWidth / 2 + std::floor(-w / 2) - std::floor(-w1 / 2) -
                             (std::string(lang) == "ru" ? 10 : 0);
        EXPECT_EQ(popup.iconX(), iconX);
        // The key lies after the first text and before the second.
        const double iconLeft = iconX - iconWidth / 2, iconRight = iconX + iconWidth / 2;
        EXPECT_GT(iconLeft, popup.labelX() + w1);
        const std::string line = popup.label()->textField->text();
        const std::string second = G::text->get("txt_respawn2");
        ASSERT_EQ(line.substr(line.size() - second.size()), second);
        EXPECT_EQ(line.substr(0, G::text->get("txt_respawn1").size()), G::text->get("txt_respawn1"));
        // With the second text cut off, the label's width covers the first text and the gap, which
        // marks where the second text begins. This overwrites the label, so its text was copied
        // first.
        popup.label()->textField->setText(line.substr(0, line.size() - second.size()));
        EXPECT_LT(iconRight, popup.labelX() + popup.label()->textField->textWidth());
        // The plate holds the whole line.
        const rt::ClipBox plate = popup.background()->getBounds();
        EXPECT_GE(plate.width * popup.background()->scaleX, w);
    }
}

TEST_F(NoticesTest, RespawnPopupComesInPlateKeyLineAndGoesTheOtherWay) {
    PopupRespawn popup;
    int shown = 0, hidden = 0;
    popup.show([&] { ++shown; });
    popup.show([&] { shown += 10; }); // once
    EXPECT_EQ(popup.background()->alpha, 0);
    frame(4);
    EXPECT_LT(popup.background()->alpha, 1);
    frame();
    EXPECT_EQ(popup.background()->alpha, 1); // 5 frames
    EXPECT_EQ(popup.icon()->alpha, 0);
    framesUntil([&] { return shown > 0; });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(popup.icon()->y, PopupRespawn::DROP);
    EXPECT_EQ(popup.icon()->alpha, 1);
    framesUntil([&] { return popup.label()->alpha == 1; });
    EXPECT_EQ(popup.label()->y, 0);
    EXPECT_EQ(popup.label()->x, popup.labelX());

    // The holder gives the popup a parent, so the null parent at the end shows that it detached
    // itself.
    rt::DisplayObject holder;
    holder.addChild(&popup);
    popup.hide([&] { ++hidden; });
    popup.hide([&] { hidden += 10; });
    int frames = framesUntil([&] { return popup.freed(); });
    EXPECT_EQ(frames, 10); // the plate's opacity, 0.1 a frame
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(popup.parent(), nullptr);
    // The key slides on downwards from DROP as it leaves. The popup is freed when its plate has
    // faded, so the key need only be within 2 pixels of its end by then.
    EXPECT_NEAR(popup.icon()->y, 2 * PopupRespawn::DROP, 2);
    EXPECT_EQ(shown, 1);
}

// --- The achievement popup ---

TEST_F(NoticesTest, AchievementPopupTimeline) {
    // The display is declared first, so it outlives the popup that was given its address.
    GameGui display;
    PopupNewMission popup(2, &display);
    popup.y = 600 - 74;
    EXPECT_EQ(popup.title()->textField->text(), G::text->get("achi_medic"));
    EXPECT_EQ(popup.description()->value(), G::text->get("achi_desc_medic"));
    auto* icon = dynamic_cast<rt::MovieClip*>(popup.icon());
    ASSERT_NE(icon, nullptr);
    // Clip frames count from 1, so achievement 2 shows frame 3.
    EXPECT_EQ(icon->currentFrame(), 3);
    // The description's two lines stand 10 pixels apart.
    ASSERT_NE(popup.description()->label(1), nullptr);
    EXPECT_EQ(popup.description()->label(1)->y - popup.description()->label(0)->y, 10);

    popup.show();
    EXPECT_TRUE(display.isNewMission);
    EXPECT_EQ(popup.icon()->x, -50);
    frame(8);
    EXPECT_NE(popup.icon()->x, 0);
    frame();
    EXPECT_EQ(popup.icon()->x, 0); // 9 frames
    EXPECT_EQ(popup.icon()->alpha, 1);
    frame();
    EXPECT_EQ(popup.title()->alpha, 1);
    EXPECT_TRUE(popup.title()->isVisible());

    // It sinks about 6.7 s after it came, 29 frames from its place.
    int left = framesUntil([&] { return popup.y != 600 - 74; }, 400);
    EXPECT_GT(10 + left, 5.5 * 35);
    int sink = framesUntil([&] { return popup.freed(); }, 100);
    EXPECT_EQ(sink, 28); // the frame that moved it was the first
    EXPECT_FALSE(display.isNewMission);
    // The 10 stands for the 8 + 1 + 1 frames run since show, so the sum is the popup's whole life.
    // 6.7 s is 234.5 frames, and the tolerance is about 5 frames.
    EXPECT_NEAR((10 + left + sink) / 35.0, 6.7, 0.15);
    EXPECT_EQ(popup.alpha, 0);
}

} // namespace
