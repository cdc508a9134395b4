/*
 * Runs the engine inside a headless app and follows its life: construction fills the VorG
 * registry, joining the stage builds the buffer and the first state, and later frames drive tasks,
 * state, drawing and physics. The fixture resets the registry before a test and destroys the
 * engine before the app afterwards. States report their hooks through a file-level pointer to the
 * fixture's log, so a test reads the call order from that vector. Frame lengths are passed to
 * runFrames in milliseconds, which lets a test choose the elapsed time it checks.
 */
#include "vorrel/Vorrel.h"
#include "runtime/App.h"
#include "runtime/Bitmap.h"
#include "runtime/Log.h"
#include "runtime/Stage.h"
#include "vorrel/VorG.h"
#include "vorrel/VorProcessor.h"
#include "vorrel/VorSprite.h"
#include "vorrel/VorState.h"
#include "vorrel/VorTaskManager.h"
#include "vorrel/debug/VorDrawer.h"
#include "vorrel/physics/VorBridge.h"
#include "vorrel/physics/VorPhysicsManager.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Points at the running fixture's log and is null between tests, when note() drops its text. The
// engine makes the first state itself, so the log cannot be handed to that state directly.
std::vector<std::string>* g_log = nullptr;
void note(const std::string& s) {
    if (g_log) g_log->push_back(s);
}

// Records its hooks in the shared log under its name.
class ProbeState : public VorState {
public:
    ProbeState() : label("probe") {}
    explicit ProbeState(std::string label) : label(std::move(label)) {}
    std::string label;
    // True if VorG::state() already returned this object when create() ran, so create() can rely
    // on the registry.
    bool currentAtCreate = false;
    bool lockedWhileRendering = false;
    bool throwInRender = false;
    int updates = 0;
    void create() override {
        currentAtCreate = VorG::state() == this;
        note(label + ".create");
    }
    void update() override {
        ++updates;
        note(label + ".update");
        VorState::update();
    }
    void preProcess() override { note(label + ".preProcess"); }
    void render() override {
        // A missing buffer counts as unlocked. The flag is stored before the optional throw, so it
        // is valid even for a failing render.
        lockedWhileRendering = VorG::buffer && VorG::buffer->locked();
        note(label + ".render");
        if (throwInRender) throw std::runtime_error("render failed");
    }
    void postProcess() override { note(label + ".postProcess"); }
    void free() override {
        note(label + ".free");
        VorState::free();
    }
};

class VorrelTest : public ::testing::Test {
protected:
    void SetUp() override {
        VorG::reset();
        g_log = &log;
        rt::AppOptions o;
        o.headless = true;
        app = std::make_unique<rt::App>(o);
    }
    void TearDown() override {
        // The engine goes first, while the stage still exists, so that it can take its handlers
        // off it. The log pointer is cleared after that because a state freed on the way may still
        // write a note.
        engine.reset();
        app.reset();
        g_log = nullptr;
        // A test may have installed a handler that captures its own locals; dropping it keeps
        // later log lines away from dead references.
        rt::setLogHandler(nullptr);
    }
    void makeEngine() { engine = std::make_unique<Vorrel>(800, 600, Vorrel::stateClass<ProbeState>()); }
    void show() { app->stage().addChild(engine.get()); }
    // The cast is unchecked, so call this only while the current state is a ProbeState. A null
    // state stays null.
    ProbeState* probe() { return static_cast<ProbeState*>(VorG::state()); }

    std::vector<std::string> log;
    std::unique_ptr<rt::App> app;
    std::unique_ptr<Vorrel> engine;
};

TEST_F(VorrelTest, ConstructionFillsTheRegistry) {
    // Odd sizes show that the halves are rounded down: 801 gives 400 and 601 gives 300.
    engine = std::make_unique<Vorrel>(801, 601, Vorrel::stateClass<ProbeState>());
    EXPECT_EQ(VorG::_vorrel, engine.get());
    EXPECT_EQ(Vorrel::getInstance(), engine.get());
    EXPECT_EQ(VorG::width, 801u);
    EXPECT_EQ(VorG::widthHalf, 400u);
    EXPECT_EQ(VorG::heightHalf, 300u);
    EXPECT_NE(VorG::processor, nullptr);
    EXPECT_NE(VorG::animationCache, nullptr);
    EXPECT_NE(VorG::typeManager, nullptr);
    EXPECT_NE(VorG::sound, nullptr);
    EXPECT_EQ(VorG::framerate(), 60u);
    // Idle until it is on the display: no buffer, no state.
    EXPECT_EQ(VorG::buffer, nullptr);
    EXPECT_EQ(VorG::state(), nullptr);
    EXPECT_EQ(VorG::stage(), nullptr);
    EXPECT_FALSE(engine->created());
}

TEST_F(VorrelTest, ASecondEngineThrowsAndLeavesTheFirstAlone) {
    makeEngine();
    VorProcessor* processor = VorG::processor;
    try {
        // The size differs from the first engine's on purpose: if the constructor wrote to the
        // registry before throwing, the width would read 320 below.
        Vorrel second(320, 240, Vorrel::stateClass<ProbeState>());
        FAIL() << "a second engine was made";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Vorrel engine already exists!");
    }
    EXPECT_EQ(Vorrel::getInstance(), engine.get());
    EXPECT_EQ(VorG::width, 800u);
    EXPECT_EQ(VorG::processor, processor);
}

TEST_F(VorrelTest, GetInstanceWithoutAnEngineThrows) {
    try {
        Vorrel::getInstance();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Vorrel engine is not initialized.");
    }
    makeEngine();
    engine.reset(); // the destructor empties the registry
    EXPECT_THROW(Vorrel::getInstance(), std::runtime_error);
    EXPECT_EQ(VorG::_vorrel, nullptr);
    EXPECT_EQ(VorG::processor, nullptr);
    makeEngine(); // and another engine may follow
    EXPECT_EQ(Vorrel::getInstance(), engine.get());
}

TEST_F(VorrelTest, SetUpOnTheDisplayMakesBufferAndStateAndStarts) {
    makeEngine();
    show();
    EXPECT_TRUE(engine->created());
    EXPECT_TRUE(engine->started());
    ASSERT_NE(VorG::buffer, nullptr);
    EXPECT_EQ(VorG::buffer->width(), 800);
    EXPECT_EQ(VorG::buffer->getPixel(10, 10), 0xFF000000u);
    ASSERT_NE(probe(), nullptr);
    EXPECT_TRUE(probe()->currentAtCreate);
    EXPECT_EQ(VorG::stage(), &app->stage());
    // Only create() has run: joining the display starts the engine but does not itself run a
    // frame.
    EXPECT_EQ(log, (std::vector<std::string>{"probe.create"}));
}

TEST_F(VorrelTest, ALaterEngineOnTheSameStageFindsNoHandlersOfAnEarlierOne) {
    // The counts are taken before the engine exists, so handlers the app may own are not mistaken
    // for ones left behind.
    const size_t keyDown = app->stage().keyDown.size(), wheel = app->stage().mouseWheel.size();
    makeEngine();
    show();
    EXPECT_EQ(app->stage().keyDown.size(), keyDown + 2); // the console's, then the keyboard's
    engine.reset();
    EXPECT_EQ(app->stage().keyDown.size(), keyDown);
    EXPECT_EQ(app->stage().mouseWheel.size(), wheel);
    EXPECT_TRUE(app->stage().enterFrame.empty());
}

TEST_F(VorrelTest, FramerateIsStoredUntilTheEngineIsOnTheDisplay) {
    makeEngine();
    app->stage().setFrameRate(12);
    // With no stage yet, the rate is kept by the engine and the stage stays at 12. Joining the
    // display then copies 35 over, and later changes go straight through.
    VorG::setFramerate(35);
    EXPECT_EQ(VorG::framerate(), 35u);
    EXPECT_EQ(app->stage().frameRate(), 12);
    show();
    EXPECT_EQ(app->stage().frameRate(), 35);
    VorG::setFramerate(40);
    EXPECT_EQ(app->stage().frameRate(), 40);
}

TEST_F(VorrelTest, SetUpRunsOnce) {
    makeEngine();
    show();
    rt::Bitmap* buffer = VorG::buffer;
    VorState* state = VorG::state();
    // Leaving and rejoining the display must reuse the buffer and state; a second setup would add
    // another "probe.create" to the log.
    app->stage().removeChild(engine.get());
    show();
    EXPECT_EQ(VorG::buffer, buffer);
    EXPECT_EQ(VorG::state(), state);
    EXPECT_EQ(log, (std::vector<std::string>{"probe.create"}));
}

TEST_F(VorrelTest, StartBeforeSetUpDoesNothingAndStartTwiceAttachesOnce) {
    makeEngine();
    engine->start();
    EXPECT_FALSE(engine->started());
    app->runFrames(2, 20);
    show();
    engine->start();
    engine->start();
    app->runFrames(3, 20);
    // The engine started itself when shown, and two more start() calls followed. If each attached
    // a frame handler, three frames would give more than three updates.
    EXPECT_EQ(probe()->updates, 3);
    engine->stop();
    EXPECT_FALSE(engine->started());
    app->runFrames(2, 20);
    EXPECT_EQ(probe()->updates, 3);
    engine->start();
    app->runFrames(1, 20);
    EXPECT_EQ(probe()->updates, 4);
    // Off the display the frames go on, and stop and start still work.
    app->stage().removeChild(engine.get());
    app->runFrames(1, 20);
    engine->stop();
    engine->start();
    app->runFrames(1, 20);
    EXPECT_EQ(probe()->updates, 6);
}

TEST_F(VorrelTest, FrameTimeIsCappedAndScaled) {
    app->advance(1000); // the runtime ran a second before the engine
    makeEngine();
    show();
    app->runFrames(1, 10);
    // The clock stands at 1010 ms, far above the cap of 0.0333333 s, so the capped value is halved
    // to 0.01666665.
    EXPECT_DOUBLE_EQ(VorG::elapsed, 0.0333333 * 0.5); // the first frame measures from the clock's zero
    struct Case {
        uint32_t ms;
        double elapsed;
    };
    // The cap is applied before the halving: 33 ms stays below it and gives 0.033 * 0.5 = 0.0165,
    // while 34 ms and 5000 ms both give 0.01666665. A frame of zero length gives zero.
    const Case cases[] = {{10, 0.005},      {50, 0.01666665},   {20, 0.01}, {33, 0.0165},
                          {34, 0.01666665}, {5000, 0.01666665}, {0, 0}};
    for (const Case& c : cases) {
        app->runFrames(1, c.ms);
        EXPECT_DOUBLE_EQ(VorG::elapsed, c.elapsed) << c.ms << " ms";
    }
}

TEST_F(VorrelTest, AShortFirstFrameIsNotCapped) {
    makeEngine();
    show();
    app->runFrames(1, 10);
    EXPECT_DOUBLE_EQ(VorG::elapsed, 0.005);
}

TEST_F(VorrelTest, FrameStepsRunInOrder) {
    makeEngine();
    show();
    VorTaskManager queue;
    // The queue is never handed to the engine explicitly; being created while the engine exists is
    // enough for its tasks to run in the frame.
    queue.addInstantTask([] { note("task"); });
    log.clear();
    app->runFrames(1, 28);
    EXPECT_EQ(log, (std::vector<std::string>{"task", "probe.update", "probe.preProcess", "probe.render",
                                             "probe.postProcess"}));
    EXPECT_TRUE(probe()->lockedWhileRendering);
    EXPECT_FALSE(VorG::buffer->locked());
}

TEST_F(VorrelTest, AnInstalledDrawerIsClearedEachFrameBeforeSpritesDrawIntoIt) {
    struct Drawing : VorState {
        VorSprite sprite{100, 100};
        void create() override {
            sprite.makeGraphic(10, 10);
            add(&sprite);
        }
    };
    engine = std::make_unique<Vorrel>(800, 600, Vorrel::stateClass<Drawing>());
    show();
    VorDrawer drawer;
    drawer.show();
    // The registry holds a plain pointer to this local drawer. It has to be set back to null
    // before the test returns, because the engine outlives the drawer.
    VorG::setDebugDraw(&drawer);
    auto* state = static_cast<Drawing*>(VorG::state());
    app->runFrames(1, 28);
    EXPECT_NE(drawer.canvas().getPixel(105, 105), 0u); // the sprite's border, filled
    state->sprite.visible = false;
    app->runFrames(1, 28);
    // Nothing draws here in the second frame, so the pixel is empty only if the canvas was
    // cleared.
    EXPECT_EQ(drawer.canvas().getPixel(105, 105), 0u);
    drawer.hide();
    VorG::setDebugDraw(nullptr);
}

TEST_F(VorrelTest, AThrowingRenderLeavesTheBufferUnlockedAndFramesGoOn) {
    std::vector<std::string> errors;
    rt::setLogHandler([&](const std::string& text, int kind) {
        if (kind == 2) errors.push_back(text);
    });
    makeEngine();
    show();
    probe()->throwInRender = true;
    app->runFrames(2, 28);
    // One error per frame shows that the exception is caught inside the frame and that the frame
    // handler stays attached for the next one.
    EXPECT_EQ(errors, (std::vector<std::string>{"render failed", "render failed"}));
    EXPECT_FALSE(VorG::buffer->locked());
    EXPECT_EQ(probe()->updates, 2);
}

TEST_F(VorrelTest, SwitchStateFreesTheOldBeforeTheNewCreate) {
    makeEngine();
    show();
    auto next = std::make_unique<ProbeState>("next");
    // The engine takes ownership in switchState, so this plain pointer is kept to inspect the
    // state afterwards.
    ProbeState* n = next.get();
    VorState* old = VorG::state();
    log.clear();
    engine->switchState(std::move(next));
    EXPECT_EQ(log, (std::vector<std::string>{"probe.free", "next.create"}));
    EXPECT_TRUE(n->currentAtCreate);
    EXPECT_EQ(VorG::state(), n);
    // The new state takes the old one's place above the buffer's picture.
    rt::DisplayObject* screen = engine->getChildAt(0);
    ASSERT_EQ(screen->numChildren(), 2);
    EXPECT_EQ(screen->getChildAt(1), n);
    EXPECT_FALSE(screen->contains(old));
    app->runFrames(1, 28);
    EXPECT_EQ(n->updates, 1);
}

TEST_F(VorrelTest, AStateMaySwitchFromItsOwnUpdate) {
    struct Switcher : ProbeState {
        void update() override {
            ProbeState::update();
            // The switch happens while this object's update() is still on the stack. The engine
            // must delay its destruction until the call returns, or the write to label below would
            // touch freed memory.
            if (updates == 1) Vorrel::getInstance()->switchState(std::make_unique<ProbeState>("next"));
            label = "switcher"; // the old state is still alive here
        }
    };
    engine = std::make_unique<Vorrel>(800, 600, Vorrel::stateClass<Switcher>());
    show();
    app->runFrames(2, 28);
    EXPECT_EQ(static_cast<ProbeState*>(VorG::state())->label, "next");
    // The first of the two frames belongs to the switcher, so the new state has been updated once.
    EXPECT_EQ(static_cast<ProbeState*>(VorG::state())->updates, 1);
}

TEST_F(VorrelTest, AStateMaySwitchTwiceInOneFrame) {
    // The switcher's update switches to a state whose create switches on at once: the
    // switcher, still running, must outlive both switches.
    struct Onward : ProbeState {
        Onward() : ProbeState("onward") {}
        void create() override {
            ProbeState::create();
            // This call is nested in the outer switchState. The outer one must not put "onward"
            // back as the current state when it resumes.
            Vorrel::getInstance()->switchState(std::make_unique<ProbeState>("last"));
        }
    };
    struct Switcher : ProbeState {
        void update() override {
            ProbeState::update();
            if (updates == 1) Vorrel::getInstance()->switchState(std::make_unique<Onward>());
            label = "switcher";
        }
    };
    engine = std::make_unique<Vorrel>(800, 600, Vorrel::stateClass<Switcher>());
    show();
    app->runFrames(2, 28);
    EXPECT_EQ(static_cast<ProbeState*>(VorG::state())->label, "last");
    EXPECT_EQ(static_cast<ProbeState*>(VorG::state())->updates, 1);
}

TEST_F(VorrelTest, PhysicsStepsOnceAFrameWhateverTheFrameTime) {
    makeEngine();
    show();
    VorPhysicsManager physics;
    // The frame steps whatever manager the registry points to. This one is a local, so the pointer
    // is cleared at the end, before the manager is destroyed and while the engine still lives.
    VorG::physics = &physics;
    physics.setBounds(-10000, -10000, 10000, 10000);
    physics.setGravity(VorPoint(0, 20));
    physics.create();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    b2Body* body = VorBridge::addBody(physics, def);
    ASSERT_NE(body, nullptr);
    b2CircleShape shape;
    shape.m_radius = 0.5f;
    body->CreateFixture(&shape, 1);
    app->runFrames(3, 100);
    EXPECT_EQ(body->GetLinearVelocity().y, 0); // paused
    physics.pause = false;
    app->runFrames(2, 100);
    // Two steps of 0.025 s under a gravity of 20 give a speed of 1. Had the step followed the 100
    // ms frames, the speed would be higher.
    EXPECT_NEAR(body->GetLinearVelocity().y, 2 * 20 * 0.025, 1e-5);
    VorG::physics = nullptr;
}

} // namespace
