// The world state as the engine runs it: made when the engine is put on the display, drawn
// into the screen buffer every frame, hearing the window's focus.
#include "../WorldDoubles.h"

#include "game/core/G.h"
#include "game/core/Universe.h"
#include "runtime/App.h"
#include "runtime/AppOptions.h"
#include "runtime/Bitmap.h"
#include "runtime/InputEvent.h"
#include "runtime/Stage.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSprite.h"
#include "vorrel/Vorrel.h"
#include "vorrel/physics/VorPhysicsManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class UniverseEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The globals are shared by all tests of the program, so they are cleared before anything
        // is made as well as after.
        VorG::reset();
        G::reset();
        rt::AppOptions options;
        options.headless = true;
        app = std::make_unique<rt::App>(options);
        engine = std::make_unique<Vorrel>(800, 600, Vorrel::stateClass<Universe>());
        VorG::setFramerate(35);
        app->stage().addChild(engine.get());
        // Can be read only once the engine is on the stage. The cast holds because the engine was
        // given Universe as its state class. The engine owns the world, so this pointer is stale
        // after the engine's reset.
        world = static_cast<Universe*>(VorG::state());
        G::gameGui = &gui;
        G::game = &game;
    }
    void TearDown() override {
        // The engine goes while the app, whose stage it was added to, is still alive.
        engine.reset();
        app.reset();
        G::reset();
        VorG::reset();
    }
    std::unique_ptr<rt::App> app;
    std::unique_ptr<Vorrel> engine;
    Universe* world = nullptr;
    RecordingGui gui;
    RecordingGame game;
};

TEST_F(UniverseEngineTest, TheEngineMakesTheWorldWhichIsDrawnWhetherStartedOrNot) {
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(Universe::instance(), world);
    EXPECT_EQ(VorG::physics, world->physics());
    auto* dot = world->addToLayer(std::make_unique<VorSprite>(100, 100), Universe::LAYER_OBJECTS);
    dot->makeGraphic(10, 10, 0xFFFF0000);
    app->runFrames(2, 28);
    EXPECT_FALSE(world->isStarted());
    ASSERT_NE(VorG::buffer, nullptr);
    // The square covers 100 to 110 on both axes, so 105 lies inside it. The mask drops the alpha
    // byte and leaves the red.
    EXPECT_EQ(VorG::buffer->getPixel(105, 105) & 0xFFFFFF, 0xFF0000u);
    // Two frames have been drawn, yet the clock stands still until the world is started.
    EXPECT_DOUBLE_EQ(world->elapsedTime, 0);

    world->start();
    app->runFrames(2, 28);
    EXPECT_GT(world->elapsedTime, 0);
}

TEST_F(UniverseEngineTest, TheWindowsFocusReachesTheWorld) {
    ScreenStub hud(GameGui::SCREEN_ID);
    game.currentScreen = &hud;
    G::autoPause = true;
    world->start();
    app->postEvent(rt::InputEvent{rt::InputEvent::Kind::FocusLost});
    // The posted event is checked only after a frame has run, which gives the app its turn to
    // deliver it.
    app->runFrames(1, 28);
    EXPECT_EQ(gui.count("showAutoPause"), 1);
    app->postEvent(rt::InputEvent{rt::InputEvent::Kind::FocusGained});
    app->runFrames(1, 28);
    EXPECT_EQ(gui.count("hideAutoPause"), 1);
}

TEST_F(UniverseEngineTest, TheWorldGoesWithTheEngine) {
    // TearDown resets the engine again, which does nothing on an empty pointer.
    engine.reset();
    EXPECT_EQ(Universe::instance(), nullptr);
    EXPECT_EQ(VorG::physics, nullptr);
}

} // namespace
