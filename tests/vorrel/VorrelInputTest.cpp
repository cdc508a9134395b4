// The engine's input wiring: the console's key handler before the keyboard's, the
// task queues before the keys step, the pointer through the state, log lines into
// the console.
#include "runtime/App.h"
#include "runtime/KeyEvent.h"
#include "runtime/Stage.h"
#include "vorrel/VorG.h"
#include "vorrel/VorState.h"
#include "vorrel/VorTaskManager.h"
#include "vorrel/Vorrel.h"
#include "vorrel/debug/VorConsole.h"
#include "vorrel/debug/VorDebugger.h"
#include "vorrel/debug/VorPerfomance.h"
#include "vorrel/utils/VorKeyboard.h"
#include "vorrel/utils/VorMouse.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::vector<int>* g_updates = nullptr;

class KeyState : public VorState {
public:
    void update() override {
        if (g_updates) g_updates->push_back(VorG::keys->state(65));
    }
};

rt::KeyEvent key(rt::KeyEvent::Type type, int keyCode, int charCode) {
    rt::KeyEvent e;
    e.type = type;
    e.keyCode = keyCode;
    e.charCode = charCode;
    return e;
}

class VorrelInput : public ::testing::Test {
protected:
    void SetUp() override {
        VorG::reset();
        g_updates = &updates;
        rt::AppOptions o;
        o.headless = true;
        app = std::make_unique<rt::App>(o);
        engine = std::make_unique<Vorrel>(800, 600, Vorrel::stateClass<KeyState>());
        app->stage().addChild(engine.get());
    }
    void TearDown() override {
        engine.reset();
        app.reset();
        g_updates = nullptr;
    }
    void down(int code, int charCode = 0) {
        app->stage().dispatchKey(key(rt::KeyEvent::Type::KeyDown, code, charCode));
    }
    void up(int code) { app->stage().dispatchKey(key(rt::KeyEvent::Type::KeyUp, code, 0)); }

    std::vector<int> updates;
    std::unique_ptr<rt::App> app;
    std::unique_ptr<Vorrel> engine;
};

} // namespace

TEST_F(VorrelInput, TasksRunBeforeTheKeysStep) {
    std::vector<int> tasks;
    VorTaskManager queue;
    queue.addTask([&] {
        tasks.push_back(VorG::keys->state(65));
        return false;
    });
    app->runFrames(1, 28);
    updates.clear();
    tasks.clear();
    down(65);
    app->runFrames(3, 28);
    EXPECT_EQ(tasks, (std::vector<int>{2, 2, 1}));
    EXPECT_EQ(updates, (std::vector<int>{2, 1, 1}));
    up(65);
    app->runFrames(2, 28);
    EXPECT_EQ(updates, (std::vector<int>{2, 1, 1, -1, 0}));
}

TEST_F(VorrelInput, TheConsoleSeesKeysFirstAndTheKeyboardStillGetsThem) {
    ASSERT_NE(VorG::debugger, nullptr);
    int spaces = 0;
    VorG::keys->registerKey("SPACEBAR", [&] {
        // The console has already opened the overlay for this key.
        EXPECT_TRUE(VorG::debugger->isVisible());
        ++spaces;
    });
    // The back-quote key (character 96) opens the overlay on the stage.
    down(192, 96);
    EXPECT_TRUE(VorG::debugger->isVisible());
    EXPECT_EQ(VorG::debugger->parent(), &app->stage());
    // Typing reaches the console's input line; the keyboard records the key as well.
    down(32, 32);
    EXPECT_EQ(spaces, 1);
    EXPECT_EQ(VorG::console->input(), " ");
    down(192, 96);
    EXPECT_FALSE(VorG::debugger->isVisible());
    EXPECT_EQ(VorG::debugger->parent(), nullptr);
    // Closed for good: the game switches the overlay off once caching ends.
    VorG::debugger->enable = false;
    down(192, 96);
    EXPECT_FALSE(VorG::debugger->isVisible());
}

TEST_F(VorrelInput, LogLinesGoToTheConsole) {
    testing::internal::CaptureStderr();
    VorG::log("coins - 50", 4);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(VorG::console->lines().back().text, ": coins - 50");
    EXPECT_EQ(VorG::console->lines().back().color, 0xF1E590u);
    // Headless: the same line on standard error, for tests and tools.
    EXPECT_NE(err.find("coins - 50"), std::string::npos);
}

TEST_F(VorrelInput, ThePointerAndTheButtonReachTheMouse) {
    VorG::scroll = VorPoint(-100.5, 0);
    app->stage().pointerMove(120, 80);
    app->stage().pointerDown(120, 80);
    app->runFrames(1, 28);
    EXPECT_TRUE(VorG::mouse->isPressed());
    EXPECT_EQ(VorG::mouse->screenX, 120);
    EXPECT_EQ(VorG::mouse->x, 221);
    EXPECT_EQ(VorG::mouse->y, 80);
    app->stage().pointerUp(120, 80);
    app->runFrames(1, 28);
    EXPECT_TRUE(VorG::mouse->isReleased());
    // The frame fills the performance window's rings.
    EXPECT_GT(VorG::debugger->perfomance->ratingTotal.average(), 0);
}
