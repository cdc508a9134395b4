/*
 * Drives the key-binding screen from its build-up to accept by clicking its buttons and popups.
 * Three copies of the bindings are compared: the letters on the screen, the string in use in
 * G::controls and what the stored preferences give when read again. A pick changes only the first
 * until accept, a confirmed reset changes the first two at once, and accept brings all three
 * together. The later tests follow accept back to the screen the menu was opened from, with a
 * return into play as the longest case. Key buttons respond only once the build-up has ended, so
 * most tests call buildUp first.
 */
#include "MenuFlowFixture.h"

#include "game/core/PlayerController.h"
#include "game/gui/AnimatedLabel.h"
#include "game/gui/ControlsMenu.h"
#include "game/gui/KeyItem.h"
#include "game/gui/PopupConfirm.h"
#include "game/gui/PopupKeyboard.h"
#include "runtime/MovieClip.h"
#include "vorrel/physics/VorBody.h"

#include <cmath>

#include <set>
#include <string>
#include <vector>

namespace {

using menus::MenuFlowTest;

class ControlsMenuTest : public MenuFlowTest {
protected:
    void SetUp() override {
        MenuFlowTest::SetUp();
        // This set differs from the defaults W,S,A,D,E,R,Q,H in all eight slots, so a reset shows
        // on each of them.
        G::controls->setKeyboard("I,K,J,L,U,O,P,Y");
    }
    ControlsMenu* openControls() {
        auto* screen = open<ControlsMenu>(Game::SCREEN_CONTROLS_MENU);
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // Waits for the screen's own sign that it takes changes. The 800 is only an upper bound, and
    // 20 more frames follow before the test goes on.
    void buildUp(ControlsMenu* screen) {
        framesUntil([&] { return screen->canChange(); }, 800);
        frame(20);
    }
    // The eight letters on the key buttons, joined by commas.
    static std::string shown(ControlsMenu* screen) {
        std::string s;
        // Slots count from 1. The result has the same comma-joined form that setKeyboard takes and
        // keyboard() returns, so the three copies compare as plain strings.
        for (int slot = 1; slot <= 8; ++slot) {
            if (slot > 1) s += ',';
            s += screen->keyLetter(slot);
        }
        return s;
    }
    // What the store's preferences say once read again.
    std::string storedKeys() {
        SaveData again;
        // readPreferences fills whatever G::controls points at, so a local controller takes its
        // place for the read and the live bindings stay as they were. The old pointer must be put
        // back before returning, or G::controls would point at a dead local.
        PlayerController keys;
        PlayerController* before = G::controls;
        G::controls = &keys;
        again.readPreferences();
        G::controls = before;
        return keys.keyboard();
    }
    static AnimatedButton* answer(PopupConfirm* p, const std::string& art) {
        // Gives null until the popup has built the button with this art, which is why callers wait
        // on the result before clicking it.
        for (BasicElement* m : p->members())
            if (auto* b = dynamic_cast<AnimatedButton*>(m); b && b->art() == art) return b;
        return nullptr;
    }
    void confirmReset(ControlsMenu* screen, bool yes) {
        click(screen->button("BtnClearSaves_mc"));
        PopupConfirm* p = screen->confirm();
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_NE(p, nullptr);
        const char* art = yes ? "BtnYes_mc" : "BtnNo_mc";
        framesUntil([&] { return answer(p, art) != nullptr; });
        click(answer(p, art));
        frame(20);
    }
    // Opens the keyboard from the slot's key button and picks the letter.
    void pick(ControlsMenu* screen, int slot, const std::string& letter) {
        click(screen->keyButton(slot));
        PopupKeyboard* k = screen->keyboard();
        ASSERT_NE(k, nullptr);
        // letterKey takes an index in the order of the keyboard and not a letter: 0 is Q, 19 is Z
        // and 25 is M.
        const int index = PlayerController::getKeyIndex(letter);
        framesUntil([&] { return k->letterKey(index) != nullptr; });
        click(k->letterKey(index));
        // The screen lets go of the popup once the pick is done, so the new letter can be read
        // after this wait.
        framesUntil([&] { return screen->keyboard() == nullptr; });
    }
};

TEST_F(ControlsMenuTest, KeyButtonsAreDeafUntilTheBuildUpEnds) {
    ControlsMenu* screen = openControls();
    framesUntil([&] { return screen->keyButton(1) != nullptr; });
    frame(2); // its letter typed in
    EXPECT_EQ(screen->keyLetter(1), "I");
    // The first button already exists and shows its letter, but the build-up is still running, so
    // the click opens nothing. The same click after buildUp does.
    click(screen->keyButton(1));
    EXPECT_EQ(screen->keyboard(), nullptr);
    EXPECT_FALSE(screen->canChange());
    buildUp(screen);
    click(screen->keyButton(1));
    PopupKeyboard* k = screen->keyboard();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->keyId, 1);
    EXPECT_EQ(k->parent(), screen);
}

TEST_F(ControlsMenuTest, ResetAndAcceptStoreTheDefaults) {
    ControlsMenu* screen = openControls();
    buildUp(screen);
    EXPECT_EQ(shown(screen), "I,K,J,L,U,O,P,Y");
    confirmReset(screen, false);
    EXPECT_EQ(shown(screen), "I,K,J,L,U,O,P,Y");
    EXPECT_EQ(G::controls->keyboard(), "I,K,J,L,U,O,P,Y");
    confirmReset(screen, true);
    EXPECT_EQ(shown(screen), "W,S,A,D,E,R,Q,H");
    EXPECT_EQ(G::controls->keyboard(), "W,S,A,D,E,R,Q,H"); // in use at once
    EXPECT_EQ(storedKeys(), "W,S,A,D,E,R,Q,H");            // the defaults a missing record gives
    // A missing record also reads as the defaults, so the check above cannot tell whether the
    // reset stored anything. With the custom set written first, a reset that stored too early
    // would show.
    G::controls->setKeyboard("I,K,J,L,U,O,P,Y");
    save->writePreferences();
    ASSERT_EQ(storedKeys(), "I,K,J,L,U,O,P,Y");
    confirmReset(screen, true);
    EXPECT_EQ(storedKeys(), "I,K,J,L,U,O,P,Y"); // nothing stored before accept
    click(screen->button("BtnYes_mc"));
    EXPECT_EQ(storedKeys(), "W,S,A,D,E,R,Q,H");
    EXPECT_EQ(G::controls->keyboard(), "W,S,A,D,E,R,Q,H");
}

TEST_F(ControlsMenuTest, APickedLetterShowsOnItsSlotAndIsStoredOnlyOnAccept) {
    ControlsMenu* screen = openControls();
    buildUp(screen);
    confirmReset(screen, true);
    // Slot 3 turns from A to Z on the screen, while the set in use keeps its A.
    pick(screen, 3, "Z");
    EXPECT_EQ(shown(screen), "W,S,Z,D,E,R,Q,H");
    EXPECT_EQ(G::controls->keyboard(), "W,S,A,D,E,R,Q,H");
    // The same letter for two slots is taken as it is.
    pick(screen, 5, "W");
    // W now stands on slots 1 and 5.
    EXPECT_EQ(shown(screen), "W,S,Z,D,W,R,Q,H");
    click(screen->button("BtnYes_mc"));
    EXPECT_EQ(G::controls->keyboard(), "W,S,Z,D,W,R,Q,H");
    EXPECT_EQ(storedKeys(), "W,S,Z,D,W,R,Q,H");
}

TEST_F(ControlsMenuTest, TheKeyboardHasTheTwentySixLettersAndItsCloseButtonOnlyCloses) {
    ControlsMenu* screen = openControls();
    buildUp(screen);
    click(screen->keyButton(2));
    PopupKeyboard* k = screen->keyboard();
    ASSERT_NE(k, nullptr);
    std::vector<std::pair<int32_t, int32_t>> sent;
    k->eventKey.addListener([&](const VorEvent::Args& a) { sent.emplace_back(int32_t(a[0].number()), int32_t(a[1].number())); });
    // The counts below need the whole layout, so the wait is for the close button and not for the
    // first letter.
    framesUntil([&] { return k->closeButton() != nullptr; }, 600);
    std::set<int> letters;
    int decorative = 0;
    // Tags go into a set, so a repeated letter would lower the count. Twenty-six different tags
    // between 0 and 25 leave no gap.
    for (BasicElement* m : k->members()) {
        if (auto* b = dynamic_cast<AnimatedButton*>(m); b && b->art() == "BtnKey_mc") {
            letters.insert(b->tag);
            EXPECT_EQ(b->getLabel()->text(), PlayerController::KEYS[size_t(b->tag)]);
        }
        if (dynamic_cast<KeyItem*>(m)) ++decorative;
    }
    EXPECT_EQ(letters.size(), 26u);
    EXPECT_EQ(*letters.begin(), 0);
    EXPECT_EQ(*letters.rbegin(), 25);
    EXPECT_EQ(decorative, 28);
    // "Q" opens the second row, 16 pixels below its decorative keys; "M" closes the fourth.
    EXPECT_EQ(k->letterKey(0)->x, 400 - 189);
    EXPECT_EQ(k->letterKey(0)->y, 300 - 51);
    EXPECT_EQ(k->letterKey(25)->x, 400 + 63);
    EXPECT_EQ(k->letterKey(25)->y, 300 + 21);
    EXPECT_TRUE(k->dimmer()->mouseEnabled);

    click(k->closeButton());
    // The popup is still read after it is freed, so it has to remain a live object for the next
    // lines.
    int frames = framesUntil([&] { return k->freed(); });
    EXPECT_LE(frames, 12); // a quarter of a second
    EXPECT_EQ(k->parent(), nullptr);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(screen->keyLetter(2), "K");

    // A letter sends the slot and the letter's index, then the popup goes.
    click(screen->keyButton(2));
    // The first popup and its listener are gone, so the new popup is fetched and listened to
    // again.
    k = screen->keyboard();
    k->eventKey.addListener([&](const VorEvent::Args& a) { sent.emplace_back(int32_t(a[0].number()), int32_t(a[1].number())); });
    framesUntil([&] { return k->letterKey(19) != nullptr; });
    click(k->letterKey(19));
    EXPECT_EQ(sent, (std::vector<std::pair<int32_t, int32_t>>{{2, 19}}));
    EXPECT_EQ(screen->keyLetter(2), "Z");
}

TEST_F(ControlsMenuTest, AcceptReturnsToTheScreenItWasOpenedFrom) {
    for (uint32_t from : {Game::SCREEN_MAIN_MENU, Game::SCREEN_LEVEL_MENU}) {
        SCOPED_TRACE(from);
        // Opened first, so that prevScreenId names this screen when the controls screen replaces
        // it.
        open<BasicMenu>(from);
        ControlsMenu* screen = openControls();
        EXPECT_EQ(game->prevScreenId, int32_t(from));
        buildUp(screen);
        click(screen->button("BtnYes_mc"));
        EXPECT_EQ(screen->nextScreen(), from);
        // There may be no current screen during the change, so the pointer is tested before its id
        // is read.
        framesUntil([&] { return game->currentScreen && game->currentScreen->screenId == int32_t(from); });
        ASSERT_NE(game->currentScreen, nullptr);
        EXPECT_EQ(game->currentScreen->screenId, int32_t(from));
    }
}

TEST_F(ControlsMenuTest, AcceptFromPlayHidesTheBackdropShowsTheDisplayOpensTheCurtainAndStartsTheWorld) {
    // The camera stays where it was unless the level was restarted meanwhile.
    auto* target = world->addToLayer(std::make_unique<VorBody>(), Universe::LAYER_OBJECTS);
    target->x = 1000;
    target->y = 500;
    target->create();
    world->camera->setTarget(target);
    world->camera->setArea(3000, 1200);
    // Both passes share one world and one display. Only the world's ID, raised in the second,
    // tells the return that the level was restarted while the menu was open.
    for (bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        // The heads-up display's help button: the curtain closed, the world stopped, the backdrop up.
        if (game->currentScreen != &hud) game->makeScreen(Game::SCREEN_GAMEPLAY);
        framesUntil([&] { return game->currentScreen == &hud; });
        game->show();
        hud.curtain->show(nullptr, Shutter::BASIC, true);
        world->stop();
        ControlsMenu* screen = openControls();
        EXPECT_EQ(game->prevScreenId, int32_t(Game::SCREEN_GAMEPLAY));
        buildUp(screen);
        if (restarted) ++world->ID;
        // Cleared here, so that only showings caused by accept are counted.
        hud.shows = 0;
        // A scroll unrelated to the target's place, so a kept camera and a reset one give clearly
        // different numbers.
        VorG::scroll.setPoint(-123, -45);
        click(screen->button("BtnYes_mc"));
        EXPECT_EQ(screen->nextScreen(), uint32_t(Game::SCREEN_GAMEPLAY));
        bool startedWithBackdrop = false;
        VorPoint atStart, firstStarted;
        bool started = false;
        // The condition is tested as the frames pass, so it also samples the run: atStart keeps
        // the last scroll seen with the world stopped, and firstStarted the first one seen after
        // it runs.
        framesUntil([&] {
            if (world->isStarted() && game->background->parent()) startedWithBackdrop = true;
            if (!world->isStarted()) atStart = VorG::scroll;
            if (world->isStarted() && !started) {
                started = true;
                firstStarted = VorG::scroll; // one follow step after the start
            }
            return world->isStarted() && game->currentScreen == &hud;
        });
        EXPECT_TRUE(world->isStarted());
        EXPECT_FALSE(startedWithBackdrop);
        EXPECT_EQ(game->currentScreen, &hud);
        EXPECT_FALSE(game->isVisible());
        EXPECT_GE(hud.shows, 1);
        EXPECT_FALSE(hud.curtain->isVisible());
        EXPECT_EQ(hud.curtain->kind, Shutter::BASIC);
        EXPECT_EQ(atStart.x, -123);
        // A reset puts the target in the middle of the view at once.
        const double fromMiddle = std::abs(firstStarted.x - (400 - target->worldCenter().x));
        // With the target's centre near 1000 the centred scroll is about 400 - 1000 = -600. The
        // kept scroll of -123 lies some 477 from it, still over 300 after one follow step, while a
        // reset lands within 2.
        if (restarted) {
            EXPECT_LT(fromMiddle, 2);
        } else {
            EXPECT_GT(fromMiddle, 300);
        }
    }
}

} // namespace
