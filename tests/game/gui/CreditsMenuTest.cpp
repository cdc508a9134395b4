/*
 * Opens the credits screen through a real Game and measures when its twelve steps, its board and
 * its return to the main menu come. A recording screen is registered under the main menu's id, so
 * the return appears as a number in a list. Time is counted in calls of both(), with 35 of them to
 * a second.
 */
#include "GuiFixture.h"

#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/gui/AnimatedLogo.h"
#include "game/gui/CreditsMenu.h"
#include "game/gui/LedBoard.h"
#include "game/gui/TextLabel.h"
#include "runtime/Paths.h"
#include "runtime/TextField.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Notes its id at each showing. The list belongs to the fixture and must outlive the screen.
class OpenedScreen : public BasicMenu {
public:
    OpenedScreen(int32_t id, std::vector<int32_t>* opened) : _opened(opened) { screenId = id; }
    void show(Callback callback = nullptr) override {
        _opened->push_back(screenId);
        BasicMenu::show(std::move(callback));
    }

private:
    std::vector<int32_t>* _opened;
};

class CreditsMenuTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        rt::setAssetsDir(HALDRUN2_ASSETS_DIR);
        // The table of screen classes is shared beyond this fixture, so it is copied here and put
        // back in TearDown. Otherwise later tests would open the recording screen.
        saved = Game::screenClasses();
        Game::screenClasses()[Game::SCREEN_MAIN_MENU] = [this] { return std::make_unique<OpenedScreen>(1, &opened); };
        game = std::make_unique<Game>();
        G::game = game.get();
        stage.addChild(game.get());
        game->makeScreen(Game::SCREEN_CREDITS);
        menu = dynamic_cast<CreditsMenu*>(game->currentScreen);
    }
    void TearDown() override {
        game.reset();
        G::game = nullptr;
        Game::screenClasses() = saved;
        GuiFixture::TearDown();
    }
    // One engine frame and one runtime frame, as the game runs them.
    void both(int n = 1) {
        for (int i = 0; i < n; ++i) {
            frame();
            stage.dispatchFrame();
        }
    }
    std::map<uint32_t, Game::ScreenClass> saved;
    std::vector<int32_t> opened;
    std::unique_ptr<Game> game;
    CreditsMenu* menu = nullptr;
};

TEST_F(CreditsMenuTest, TheTwelveStepsComeWithTheirPausesAndTheBoardPlays) {
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->board()->leds().empty());
    EXPECT_EQ(menu->board()->x, 400 - menu->board()->boardWidth() / 2);
    const double waits[] = {1, 0.3, 0.2, 1, 0.3, 0.2, 1, 0.6, 0.4, 0.6, 0.2, 1};
    std::vector<int> madeAt;
    int boardDone = -1;
    // Holds how many steps had been made when the board was complete, not a frame number. It stays
    // -1 if the event never comes.
    menu->board()->eventComplete.addListener([&](const VorEvent::Args&) { boardDone = int(madeAt.size()); });
    int f = 0;
    // Two members exist before the first step, so step i is member 2 + i. The pauses add up to 6.8
    // seconds, or 238 frames, so 400 is a generous bound.
    while (menu->members.size() < 2 + 12 && f < 400) {
        size_t before = menu->members.size();
        both();
        ++f;
        for (size_t i = before; i < menu->members.size(); ++i)
            madeAt.push_back(f);
    }
    ASSERT_EQ(madeAt.size(), 12u);
    int previous = 0;
    for (size_t i = 0; i < 12; ++i) {
        // A pause of 0.2 seconds gives 7 frames, so that step must come 8 or 9 frames after the
        // one before.
        int w = int(std::lround(waits[i] * 35));
        EXPECT_GE(madeAt[i] - previous, w + 1) << i;
        EXPECT_LE(madeAt[i] - previous, w + 2) << i;
        previous = madeAt[i];
    }
    auto* version = dynamic_cast<TextLabel*>(menu->members[2 + 7]);
    ASSERT_NE(version, nullptr);
    both(30);
    EXPECT_EQ(version->textField->text(), "version 0.2");
    EXPECT_NE(dynamic_cast<AnimatedLogo*>(menu->members[2 + 10]), nullptr);
    EXPECT_NE(dynamic_cast<AnimatedButton*>(menu->members[2 + 11]), nullptr);
    EXPECT_GE(boardDone, 0); // the board was whole long before the button
    EXPECT_LE(boardDone, 4);
}

TEST_F(CreditsMenuTest, TheMainMenuButtonDissolvesTheBoardAndReturns) {
    ASSERT_NE(menu, nullptr);
    int f = 0;
    while (menu->members.size() < 14 && f++ < 400)
        both();
    auto* button = dynamic_cast<AnimatedButton*>(menu->members.back());
    ASSERT_NE(button, nullptr);
    // The handler is called directly, so no pointer or place on the stage is involved.
    button->onClick(button);
    EXPECT_EQ(menu->nextScreen(), 1u);
    EXPECT_EQ(menu->board()->anim(), LedBoard::ANIM_HIDE);
    int n = 0;
    while (opened.empty() && n++ < 200)
        both();
    // Fourteen members one a frame, then 1 s, then the callback.
    EXPECT_GE(n, 14 + 35);
    EXPECT_LE(n, 14 + 35 + 4);
    EXPECT_EQ(opened, std::vector<int32_t>{1});
}

} // namespace
