/*
 * Feeds VorMouse button and wheel events between frames and checks what update() makes of them.
 * The button reads 2 when just pressed, 1 while held, -1 when just released and 0 when up; a press
 * and release within one frame shows only as -1.
 */
#include "vorrel/utils/VorMouse.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Mouse, ButtonSequencesAcrossFrames) {
    struct Case {
        const char* name;
        const char* script; // 'd' down, 'u' up, '|' a frame
        std::vector<int> seen;
    } cases[] = {
        {"press between frames", "d|||", {2, 1, 1}},
        {"press and release within one frame", "du||", {-1, 0}},
        {"release after holding", "d||u||", {2, 1, -1, 0}},
    };
    for (const Case& c : cases) {
        VorMouse m;
        std::vector<int> seen;
        for (const char* p = c.script; *p; ++p) {
            if (*p == 'd') m.buttonDown();
            if (*p == 'u') m.buttonUp();
            if (*p == '|') {
                m.update(0, 0, 0, 0);
                seen.push_back(m._current);
            }
        }
        EXPECT_EQ(seen, c.seen) << c.name;
    }
    VorMouse m;
    m.buttonDown();
    EXPECT_TRUE(m.isDown()); // seen at once, before any step
    m.update(0, 0, 0, 0);
    EXPECT_TRUE(m.isPressed());
    m.reset();
    EXPECT_FALSE(m.isDown());
}

TEST(Mouse, WheelNotches) {
    VorMouse m;
    m.wheel(1);
    m.update(0, 0, 0, 0);
    EXPECT_TRUE(m.isWheelUp());
    m.update(0, 0, 0, 0);
    EXPECT_TRUE(m.isWheelUp());
    m.update(0, 0, 0, 0);
    // A single notch reads as up for two frames and is gone in the third.
    EXPECT_FALSE(m.isWheelUp());
    // The delta outlives the wheel state: it still holds the last notch.
    EXPECT_EQ(m.wheelDelta, 1);

    // Two notches between the same two frames read as up for one frame only.
    VorMouse two;
    two.wheel(1);
    two.wheel(1);
    two.update(0, 0, 0, 0);
    EXPECT_TRUE(two.isWheelUp());
    two.update(0, 0, 0, 0);
    EXPECT_FALSE(two.isWheelUp());

    VorMouse down;
    down.wheel(-3);
    down.update(0, 0, 0, 0);
    EXPECT_TRUE(down.isWheelDown());
    EXPECT_EQ(down.wheelDelta, -3);
}

TEST(Mouse, ScreenAndWorldPosition) {
    VorMouse m;
    m.update(100, 40, -250.7, 20.2);
    EXPECT_EQ(m.screenX, 100);
    // The last two arguments are subtracted from the screen position: 100 + 250.7 = 350.7 gives
    // 351, and 40 - 20.2 = 19.8 gives 20, where truncation would yield 350 and 19.
    EXPECT_EQ(m.x, 351);
    EXPECT_EQ(m.y, 20);
    EXPECT_EQ(m.mouseDeltaAngle, 0);
}
