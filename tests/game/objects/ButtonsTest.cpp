// Buttons and key locks worked with the use key: presses reaching their targets, the flip on
// the first answer, the re-arm time, single presses, and locks that take a key of their
// colour from the inventory bar.
#include "MechanismsFixture.h"

#include "game/gui/InventoryItem.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/Button.h"
#include "game/objects/ButtonKey.h"
#include "vorrel/VorSprite.h"

namespace {

class WorldButtonTest : public MechanismsTest {
protected:
    void SetUp() override {
        MechanismsTest::SetUp();
        world->start();
    }
    // A button at 300, 300 that names its target by alias and holds no pointer to it, so several
    // targets may bear the name and all be worked, or none may.
    Button* button(const std::string& look, const std::string& state, const std::string& to, bool once = false) {
        Button* b = Button::make(look, state, 300, 300);
        b->setAlias("button");
        b->targetAlias = to;
        b->once = once;
        return b;
    }
    // Game seconds of frames.
    void wait(double seconds) { frame(int(seconds * 35 + 0.5)); }
};

TEST_F(WorldButtonTest, TheStateNameGivesTheFrameAndTheMarkerStandsAtTheLooksOffset) {
    // The words "up", "left" and "on" give frame 1, "down" and "off" give frame 2, while the
    // marker's offset hangs on the look alone, as the two BASIC_BUTTON rows with their equal
    // offsets show.
    struct Case {
        const char* look;
        const char* state;
        uint32_t frame;
        double mx, my;
    } cases[] = {{Button::BASIC_BUTTON, "up", 1, -2, -38},      {Button::WALL_BUTTON, "left", 1, -1, -16},
                 {Button::VELEVATOR_CONTROL, "on", 1, 0, -24}, {Button::HELEVATOR_CONTROL, "down", 2, 0, -14},
                 {Button::BASIC_BUTTON, "off", 2, -2, -38}};
    for (const Case& c : cases) {
        Button* b = Button::make(c.look, c.state, 300, 300);
        EXPECT_EQ(b->currentAnimationName(), c.look);
        EXPECT_EQ(b->currentState(), c.frame) << c.look << " " << c.state;
        EXPECT_EQ(b->currentFrame, c.frame);
        EXPECT_DOUBLE_EQ(b->marker()->x, 300 + c.mx) << c.look;
        EXPECT_DOUBLE_EQ(b->marker()->y, 300 + c.my) << c.look;
        EXPECT_TRUE(b->marker()->playing());
        EXPECT_TRUE(world->objects->contains(b));
        b->kill();
        EXPECT_FALSE(world->objects->contains(b));
    }
}

TEST_F(WorldButtonTest, APressFlipsOnTheFirstAnswerOnlyAndCallsItsCallbackOnce) {
    SwitchTarget* doors[] = {target("doors"), target("doors"), target("doors")};
    Button* b = button(Button::BASIC_BUTTON, "up", "doors");
    int calls = 0;
    world->objects->callDistanceAction(300, 310, [&] { ++calls; });
    for (SwitchTarget* d : doors)
        EXPECT_EQ(d->actions, 1);
    // Three flips would end on frame 2 just as one does, so the single callback and the single
    // sound below are what show that the second and third answers are ignored.
    EXPECT_EQ(b->currentState(), 2u);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(plays("action_button"), 1);
}

TEST_F(WorldButtonTest, ASecondPressWithinTheSecondDoesNothingAndOneAfterItFlipsBack) {
    SwitchTarget* door = target("door");
    Button* b = button(Button::WALL_BUTTON, "up", "door");
    b->action();
    // 0.5 s is int(17.5 + 0.5) = 18 frames, still inside the second, so the press that follows is
    // dropped.
    wait(0.5);
    b->action();
    EXPECT_EQ(door->actions, 1);
    EXPECT_EQ(b->currentState(), 2u);
    // 21 more frames make 39 since the first press, past the 35 of one second. The dropped press
    // must not have restarted the count, or this one would come after 0.6 s and be dropped too.
    wait(0.6);
    b->action();
    EXPECT_EQ(door->actions, 2);
    EXPECT_EQ(b->currentState(), 1u);
}

TEST_F(WorldButtonTest, ATargetThatNeverAnswersLeavesTheFrameAndIsSilent) {
    // With false the target keeps the callback in held instead of calling it, so the test can give
    // the answer by hand. Frame and sound both wait for the answer, not for the press.
    SwitchTarget* lift = target("lift", false);
    Button* b = button(Button::BASIC_BUTTON, "up", "lift");
    b->action();
    EXPECT_EQ(lift->actions, 1);
    EXPECT_EQ(b->currentState(), 1u);
    EXPECT_EQ(plays("action_button"), 0);
    // A late answer still flips it, once.
    lift->held();
    // The same answer given twice: a second flip would bring the frame back to 1.
    lift->held();
    EXPECT_EQ(b->currentState(), 2u);
}

TEST_F(WorldButtonTest, AnAnswerOfAnEarlierPressCountsForNothing) {
    SwitchTarget* slow = target("slow", false);
    Button* b = button(Button::BASIC_BUTTON, "up", "slow");
    b->action();
    // Copied before the second press, which puts a new callback into held. The wait of 39 frames
    // is past the re-arm time; without it the second press would be dropped and the first answer
    // would still be the current one.
    IActiveObject::Callback first = slow->held;
    wait(1.1);
    b->action();
    first();
    EXPECT_EQ(b->currentState(), 1u) << "the first press's answer after the second press";
    slow->held();
    EXPECT_EQ(b->currentState(), 2u);
}

TEST_F(WorldButtonTest, ALiftPanelDoesNotFlipItselfWhenAnswered) {
    target("lift");
    Button* b = button(Button::VELEVATOR_CONTROL, "up", "lift");
    int calls = 0;
    b->action([&] { ++calls; });
    EXPECT_EQ(b->currentState(), 1u);
    EXPECT_EQ(calls, 1);
    // The panel leaves its frame to whoever calls changeState(); the target's answer only runs the
    // callback.
    b->changeState();
    EXPECT_EQ(b->currentState(), 2u);
    EXPECT_EQ(b->currentFrame, 2);
}

TEST_F(WorldButtonTest, ASinglePressButtonKeepsTakingTheUseKeyButDoesNothing) {
    SwitchTarget* door = target("door");
    Button* b = button(Button::BASIC_BUTTON, "up", "door", true);
    SwitchTarget* behind = target("behind");
    (void)behind;
    b->action();
    EXPECT_TRUE(b->isActivated());
    EXPECT_FALSE(b->marker()->visible);
    // Waits past the one-second re-arm, so that only the used-up press can hold back the next one.
    wait(1.5);
    world->objects->callDistanceAction(300, 300);
    EXPECT_EQ(door->actions, 1);
    EXPECT_EQ(b->currentState(), 2u);
}

TEST_F(WorldButtonTest, ATargetNobodyBearsIsLoggedAndThePressStillReArms) {
    Button* b = button(Button::BASIC_BUTTON, "up", "nobody");
    b->action();
    // A press counts as made even when no target is found: the delay runs, but without an answer
    // the frame stays at 1.
    EXPECT_GT(b->delay(), 0);
    EXPECT_EQ(b->currentState(), 1u);
    EXPECT_FALSE(lines().empty());
}

TEST_F(WorldButtonTest, APooledButtonMadeAgainForgetsItsUsedUpPress) {
    target("door");
    Button* b = button(Button::BASIC_BUTTON, "up", "door", true);
    b->action();
    b->kill();
    // The pool hands back the same object, so the activated flag, the hidden marker and the
    // running delay of the last press must all be cleared by now, or a new button would be dead
    // from the start.
    Button* again = Button::make(Button::WALL_BUTTON, "up", 100, 100);
    EXPECT_EQ(again, b);
    EXPECT_FALSE(again->isActivated());
    EXPECT_TRUE(again->marker()->visible);
    EXPECT_LE(again->delay(), 0);
}

class KeyLockTest : public WorldButtonTest {
protected:
    ButtonKey* lock(const std::string& colour) {
        ButtonKey* k = ButtonKey::make(colour, 500, 300);
        k->setAlias("lock");
        k->successAlias = "open";
        k->failureAlias = "refuse";
        return k;
    }
};

TEST_F(KeyLockTest, EachColourTakesItsOwnKeyAndGoesDarkOnItsFrame) {
    struct Case {
        const char* colour;
        uint32_t variety, key;
    } cases[] = {{ButtonKey::YELLOW, 1, InventoryItem::YELLOW_KEY},
                 {ButtonKey::BLUE, 2, InventoryItem::BLUE_KEY},
                 {ButtonKey::GREEN, 3, InventoryItem::GREEN_KEY}};
    SwitchTarget* open = target("open");
    SwitchTarget* refuse = target("refuse");
    for (const Case& c : cases) {
        ButtonKey* k = lock(c.colour);
        EXPECT_EQ(k->variety, c.variety);
        EXPECT_EQ(k->currentAnimationName(), c.colour);
        EXPECT_TRUE(k->playing());
        // Every other key leaves it shut.
        gui.inventory.clear();
        for (uint32_t other : {InventoryItem::YELLOW_KEY, InventoryItem::GREEN_KEY, InventoryItem::BLUE_KEY})
            if (other != c.key) gui.inventory.addItem(other);
        // Both targets serve all three rows, so their counts keep growing and each row compares
        // with the count just before its press.
        const int refusals = refuse->actions;
        k->action();
        EXPECT_FALSE(k->isActivated()) << c.colour;
        EXPECT_EQ(refuse->actions, refusals + 1);
        gui.inventory.addItem(c.key);
        const int opens = open->actions;
        int calls = 0;
        // Follows the refusal with no wait, so a refused try must not start a re-arm time.
        k->action([&] { ++calls; });
        EXPECT_TRUE(k->isActivated()) << c.colour;
        EXPECT_EQ(open->actions, opens + 1);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(gui.inventory.containsItem(c.key));
        EXPECT_EQ(gui.inventory.itemsNum(), 2);
        EXPECT_EQ(k->currentAnimationName(), ButtonKey::OFF);
        // All colours share the OFF animation, and the variety picks the frame: 1 for yellow, 2
        // for blue, 3 for green.
        EXPECT_EQ(k->currentFrame, c.variety);
        EXPECT_FALSE(k->playing());
        k->kill();
    }
}

TEST_F(KeyLockTest, TwoKeysLeaveOneAndAnOpenedLockIgnoresTheUseKey) {
    SwitchTarget* open = target("open");
    gui.inventory.addItem(InventoryItem::YELLOW_KEY);
    gui.inventory.addItem(InventoryItem::YELLOW_KEY);
    ButtonKey* k = lock(ButtonKey::YELLOW);
    world->objects->callDistanceAction(510, 300);
    ASSERT_EQ(gui.inventory.itemsNum(), 1);
    EXPECT_EQ(gui.inventory.getItem(0)->quantity(), 1);
    EXPECT_EQ(plays("action_button_key"), 1);
    // Still within reach, but opened: nothing more.
    world->objects->callDistanceAction(510, 300);
    EXPECT_EQ(open->actions, 1);
    EXPECT_EQ(gui.inventory.getItem(0)->quantity(), 1);
    EXPECT_EQ(k->getActionDistance(), 30);
}

TEST_F(KeyLockTest, WithoutTheKeyEveryTryRefusesAndTheCallbackIsNeverCalled) {
    SwitchTarget* refuse = target("refuse");
    ButtonKey* k = lock(ButtonKey::GREEN);
    int calls = 0;
    for (int i = 0; i < 3; ++i)
        k->action([&] { ++calls; });
    EXPECT_EQ(refuse->actions, 3);
    EXPECT_EQ(plays("action_need_key"), 3);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(k->marker()->visible);
    EXPECT_FALSE(k->isActivated());
}

TEST_F(KeyLockTest, NullAliasesCallNobodyAndLogNothing) {
    // Made without lock(), so the test sets neither alias. Unlike an alias that nobody bears, a
    // null one is skipped without a log line, and the lock still opens.
    ButtonKey* k = ButtonKey::make(ButtonKey::BLUE, 500, 300);
    k->action();
    gui.inventory.addItem(InventoryItem::BLUE_KEY);
    k->action();
    EXPECT_TRUE(k->isActivated());
    EXPECT_TRUE(lines().empty());
}

TEST_F(WorldButtonTest, ConstructionsAreCountedForTheConsolesStatsList) {
    // The counts may already stand above 0 from earlier tests, so the test compares with the
    // values at its start. Nothing is killed between the makes, so no slot is freed for reuse and
    // each make() has to construct.
    const int64_t buttons = InstanceCount::count("Button"), locks = InstanceCount::count("ButtonKey");
    Button::make(Button::BASIC_BUTTON, "up", 0, 0);
    Button::make(Button::BASIC_BUTTON, "up", 0, 0);
    ButtonKey::make(ButtonKey::BLUE, 0, 0);
    EXPECT_EQ(InstanceCount::count("Button"), buttons + 2);
    EXPECT_EQ(Button::getStat(), std::to_string(buttons + 2) + " - Button");
    EXPECT_EQ(ButtonKey::getStat(), std::to_string(locks + 1) + " - ButtonKey");
}

} // namespace
