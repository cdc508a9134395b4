/*
 * Checks how PlayerController turns key bindings into comma-separated text and back. The text
 * lists eight keys in the order up, down, left, right, action, reload, next weapon, aid kit, and
 * whatever it cannot supply comes from the defaults.
 */
#include "game/core/PlayerController.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PlayerControllerTest, KeysAreEmptyUntilSetAndTheDefaultsAreWSADERQH) {
    PlayerController c;
    EXPECT_EQ(c.keyUp, "");
    c.resetByDefaults();
    EXPECT_EQ(c.keyUp, "W");
    EXPECT_EQ(c.keyDown, "S");
    EXPECT_EQ(c.keyLeft, "A");
    EXPECT_EQ(c.keyRight, "D");
    EXPECT_EQ(c.keyAction, "E");
    EXPECT_EQ(c.keyReloadWeapon, "R");
    EXPECT_EQ(c.keyNextWeapon, "Q");
    EXPECT_EQ(c.keyUseAidkit, "H");
    EXPECT_EQ(c.keyboard(), "W,S,A,D,E,R,Q,H");
}

TEST(PlayerControllerTest, TheTextFormBindsInActionOrderAndReadsBackTheSame) {
    PlayerController c;
    c.setKeyboard(std::string("A,B,C,D,E,F,G,H"));
    EXPECT_EQ(c.keyUp, "A");
    EXPECT_EQ(c.keyDown, "B");
    EXPECT_EQ(c.keyRight, "D");
    EXPECT_EQ(c.keyUseAidkit, "H");
    EXPECT_EQ(c.keyboard(), "A,B,C,D,E,F,G,H");

    c.setKeyboard(std::nullopt);
    EXPECT_EQ(c.keyboard(), "W,S,A,D,E,R,Q,H");
}

TEST(PlayerControllerTest, ATextWithMissingOrUnknownItemsLeavesThoseActionsOnTheirDefaults) {
    struct Case {
        std::string text, expected;
    };
    // In the third case the empty item, the question mark, the digit and the lower-case w are
    // refused one by one, so S, D, R and Q stay, while the valid items around them are used. Items
    // after the eighth are ignored.
    const Case cases[] = {
        {"Z,X", "Z,X,A,D,E,R,Q,H"},
        {"", "W,S,A,D,E,R,Q,H"},
        {"Z,,C,?,E,1,w,M", "Z,S,C,D,E,R,Q,M"},
        {"A,B,C,D,E,F,G,H,J,K", "A,B,C,D,E,F,G,H"},
    };
    for (const Case& k : cases) {
        PlayerController c;
        c.setKeyboard(k.text);
        EXPECT_EQ(c.keyboard(), k.expected) << k.text;
    }
}

TEST(PlayerControllerTest, IsUsesKeyAsksEveryAction) {
    PlayerController c;
    c.resetByDefaults();
    for (const char* bound : {"W", "S", "A", "D", "E", "R", "Q", "H"})
        EXPECT_TRUE(c.isUsesKey(bound)) << bound;
    EXPECT_FALSE(c.isUsesKey("P"));
    EXPECT_FALSE(c.isUsesKey("M"));
    // Only the first and last actions change, so a lookup that skipped either end would miss P or
    // M.
    c.setKeyboard(std::string("P,S,A,D,E,R,Q,M"));
    EXPECT_TRUE(c.isUsesKey("P"));
    EXPECT_TRUE(c.isUsesKey("M"));
    EXPECT_FALSE(c.isUsesKey("W"));
}

TEST(PlayerControllerTest, KeyIndexAndLetterFollowTheKeyboardOrder) {
    EXPECT_EQ(PlayerController::getKeyIndex("Q"), 0);
    EXPECT_EQ(PlayerController::getKeyIndex("A"), 10);
    EXPECT_EQ(PlayerController::getKeyIndex("M"), 25);
    // An unknown key gives 0, the same as Q, so the index alone cannot tell a bad name.
    EXPECT_EQ(PlayerController::getKeyIndex("?"), 0);
    EXPECT_EQ(PlayerController::getKeyIndex("q"), 0);
    EXPECT_EQ(PlayerController::getKeyIndex(""), 0);
    for (int32_t i = 0; i < 26; ++i)
        EXPECT_EQ(PlayerController::getKeyIndex(PlayerController::getKeyChar(i)), i) << i;
    EXPECT_EQ(PlayerController::getKeyChar(-1), "?");
    EXPECT_EQ(PlayerController::getKeyChar(26), "?");
}

} // namespace
