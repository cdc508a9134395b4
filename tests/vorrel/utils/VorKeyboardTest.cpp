#include "vorrel/utils/VorKeyboard.h"
#include "vorrel/VorG.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One event between frames ('d' down, 'u' up) or a frame ('|': the engine's step, then what
// the state's update reads).
struct Sequence {
    const char* name;
    const char* script;
    std::vector<int> seen; // the state of key 65 at each frame
};

class Keyboard : public ::testing::Test {
protected:
    void SetUp() override {
        VorG::logHandler = [this](const std::string& t, int k) { logs.emplace_back(t, k); };
    }
    void TearDown() override { VorG::logHandler = nullptr; }
    std::vector<std::pair<std::string, int>> logs;
};

} // namespace

TEST_F(Keyboard, StateSequencesAcrossFrames) {
    const Sequence cases[] = {
        {"press between two frames, then held", "d|||", {2, 1, 1}},
        {"press, hold, release", "d||u||", {2, 1, -1, 0}},
        {"press and release within one frame", "du||", {-1, 0}},
        {"release and press again within one frame", "d||ud||", {2, 1, 2, 1}},
        {"auto-repeated downs keep it held", "d|d|d|", {2, 1, 1}},
        {"an up without a down stays up", "u||", {0, 0}},
    };
    for (const Sequence& c : cases) {
        VorKeyboard k;
        std::vector<int> seen;
        for (const char* p = c.script; *p; ++p) {
            if (*p == 'd') k.keyDown(65);
            if (*p == 'u') k.keyUp(65);
            if (*p == '|') {
                k.update();
                seen.push_back(k.state(65));
            }
        }
        EXPECT_EQ(seen, c.seen) << c.name;
    }
}

TEST_F(Keyboard, QueriesByNameAndTheHeldField) {
    VorKeyboard k;
    k.keyDown(65);
    EXPECT_TRUE(k.A);
    EXPECT_TRUE(k.isDown("A"));
    k.update();
    EXPECT_TRUE(k.isPressed("A"));
    // Held only from the second frame: a just-pressed key does not count as any key held.
    EXPECT_FALSE(k.isPressedAny());
    k.update();
    EXPECT_FALSE(k.isPressed("A"));
    EXPECT_TRUE(k.isPressedAny());
    k.keyUp(65);
    EXPECT_FALSE(k.A);
    k.update();
    EXPECT_TRUE(k.isReleased("A"));
    EXPECT_FALSE(k.isPressedAny());
}

TEST_F(Keyboard, DigitNamesLeadToTheSameKey) {
    VorKeyboard k;
    k.keyDown(48);
    k.update();
    EXPECT_TRUE(k.isPressed("0"));
    EXPECT_TRUE(k.isPressed("ZERO"));
    EXPECT_TRUE(k.ZERO);
    EXPECT_EQ(k.record(48)->name, "ZERO");
    EXPECT_TRUE(logs.empty());
    // "0" is no field: a program error, reported once and read as false.
    EXPECT_FALSE(k.isDown("0"));
    EXPECT_FALSE(k.isDown("0"));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].second, 2);
}

TEST_F(Keyboard, UnknownNamesFromAStoredControlSetAreLoggedAndReadFalse) {
    VorKeyboard k;
    EXPECT_FALSE(k.isPressed("JUMP_KEY"));
    EXPECT_FALSE(k.isReleased("JUMP_KEY"));
    EXPECT_FALSE(k.isDown("JUMP_KEY"));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].first.find("JUMP_KEY"), std::string::npos);
    EXPECT_FALSE(VorKeyboard::isKeyName("JUMP_KEY"));
    EXPECT_FALSE(VorKeyboard::keyCode("JUMP_KEY").has_value());
}

TEST_F(Keyboard, KeyNameTableRoundTrip) {
    // Every named key with a code leads to its code, and the code's record bears the name.
    VorKeyboard k;
    const std::vector<std::pair<std::string, int>> named = {
        {"A", 65},         {"Z", 90},           {"ZERO", 48},           {"NINE", 57},   {"NUMPAD_0", 96},
        {"NUMPAD_9", 105}, {"NUMPAD_ADD", 107}, {"NUMPAD_DIVIDE", 111}, {"F1", 112},    {"F12", 123},
        {"COLON", 186},    {"LESS_THAN", 188},  {"UNDERSCORE", 189},    {"TILDE", 192}, {"QUOTES", 222},
        {"BACKSPACE", 8},  {"ENTER", 13},       {"SHIFT", 16},          {"ESC", 27},    {"SPACEBAR", 32},
        {"LEFT", 37},      {"DOWN", 40},        {"DELETE", 46},         {"HELP", 47},   {"NUM_LOCK", 144},
    };
    for (const auto& [name, code] : named) {
        EXPECT_EQ(VorKeyboard::keyCode(name), code) << name;
        EXPECT_EQ(VorKeyboard::keyName(code), name) << name;
        EXPECT_EQ(k._keys.at(name), code) << name;
        ASSERT_NE(k.record(code), nullptr) << name;
        EXPECT_EQ(k.record(code)->name, name) << name;
        EXPECT_TRUE(VorKeyboard::isKeyName(name)) << name;
    }
    // Every code with a record round-trips through its name.
    for (int code = 0; code < 256; ++code) {
        if (!k.record(code)) continue;
        EXPECT_EQ(VorKeyboard::keyCode(VorKeyboard::keyName(code)), code) << code;
    }
    // Codes 0..90 the table does not name keep their character's name, which is no field.
    EXPECT_EQ(VorKeyboard::keyName(59), ";");
    EXPECT_FALSE(VorKeyboard::isKeyName(";"));
    // F13..F15 are fields without codes; 124 and 200 have no record.
    EXPECT_TRUE(VorKeyboard::isKeyName("F13"));
    EXPECT_FALSE(VorKeyboard::keyCode("F13").has_value());
    EXPECT_EQ(k.record(124), nullptr);
    EXPECT_EQ(VorKeyboard::keyName(200), "");
}

TEST_F(Keyboard, CallbacksRunOnEveryDownAndFailuresStayInside) {
    VorKeyboard k;
    int spaces = 0;
    k.registerKey("SPACEBAR", [&] { ++spaces; });
    k.keyDown(32);
    k.keyDown(32); // auto-repeat
    k.keyUp(32);
    EXPECT_EQ(spaces, 2);
    k.registerKey("SPACEBAR", [&] { throw std::runtime_error("boom"); });
    k.keyDown(32);
    EXPECT_EQ(k.state(32), 2); // the new state stays
    EXPECT_TRUE(k.SPACEBAR);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].second, 2);
    k.unregister("SPACEBAR");
    k.keyUp(32);
    k.keyDown(32);
    EXPECT_EQ(logs.size(), 1u);
    // A code outside the table is ignored; a record without a field gets no callback.
    k.registerKey(";", [&] { ++spaces; });
    k.keyDown(59);
    k.keyDown(250);
    k.keyDown(-3);
    EXPECT_EQ(spaces, 2);
    EXPECT_EQ(k.state(59), 2);
}

TEST_F(Keyboard, ResetPutsEveryKeyUpWithoutARelease) {
    VorKeyboard k;
    k.keyDown(37);
    k.keyDown(65);
    k.update();
    k.reset();
    EXPECT_FALSE(k.LEFT);
    EXPECT_FALSE(k.A);
    k.update();
    EXPECT_EQ(k.state(37), 0);
    EXPECT_FALSE(k.isReleased("LEFT"));
}
