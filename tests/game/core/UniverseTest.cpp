#include "../WorldDoubles.h"
#include "../WorldFixture.h"

#include "game/controllers/JointController.h"
#include "game/controllers/ObjectController.h"
#include "game/controllers/ThingController.h"
#include "game/core/Camera.h"
#include "game/core/Earthquake.h"
#include "game/core/Music.h"
#include "game/effects/BasicEffect.h"
#include "game/invisible/ActionArea.h"
#include "game/invisible/InvisibleObject.h"
#include "game/objects/BasicObject.h"
#include "runtime/App.h"
#include "runtime/AppOptions.h"
#include "runtime/Stage.h"
#include "vorrel/VorGroup.h"
#include "vorrel/VorObject.h"
#include "vorrel/VorSprite.h"
#include "vorrel/VorText.h"
#include "vorrel/debug/VorConsole.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// An object that writes its name into a shared list when it is updated or drawn.
class Probe : public VorObject {
public:
    // The list is borrowed, not owned, and may be null: the probe then only counts its updates and
    // renders.
    Probe(std::vector<std::string>* log, std::string name) : _log(log), _name(std::move(name)) {}
    int updates = 0, renders = 0;
    void update() override {
        ++updates;
        if (_log) _log->push_back(_name);
    }
    void render() override { ++renders; }

private:
    std::vector<std::string>* _log;
    std::string _name;
};

// The doubles are members of the fixture, so the raw pointers stored in G stay valid for the whole
// test body.
class WorldWithDoubles : public WorldTest {
protected:
    void SetUp() override {
        // The base runs first, so the assignments below have the last word on which objects the
        // globals point to.
        WorldTest::SetUp();
        G::gameGui = &gui;
        G::game = &game;
        G::controls = &controls;
        G::statistic = &tracker;
    }
    RecordingGui gui;
    RecordingGame game;
    RecordingControls controls;
    RecordingTracker tracker;
};

using UniverseTest = WorldWithDoubles;

TEST_F(UniverseTest, IsTheOnlyInstanceAndMakesAPausedWorldWithTheGamesListener) {
    EXPECT_EQ(Universe::getInstance(), world.get());
    try {
        // The constructor has to throw here. If it returns, FAIL() records the failure and leaves
        // the test.
        Universe second;
        FAIL() << "a second world was made";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Universe already exists. Use getInstance() method.");
    }
    EXPECT_EQ(Universe::instance(), world.get()); // the failed one did not take the slot
    // ASSERT rather than EXPECT, because the lines below dereference the pointer and must not run
    // when it is null.
    ASSERT_NE(VorG::physics, nullptr);
    EXPECT_EQ(VorG::physics, world->physics());
    EXPECT_TRUE(VorG::physics->pause);
    EXPECT_DOUBLE_EQ(VorG::physics->gravity().x, 0);
    EXPECT_DOUBLE_EQ(VorG::physics->gravity().y, 20);
    EXPECT_DOUBLE_EQ(VorG::physics->_worldBounds.x, -10000);
    EXPECT_DOUBLE_EQ(VorG::physics->_worldBounds.y, -10000);
    EXPECT_DOUBLE_EQ(VorG::physics->_worldBounds.width, 10000);
    EXPECT_DOUBLE_EQ(VorG::physics->_worldBounds.height, 10000);
    EXPECT_TRUE(world->camera->pause);
    EXPECT_FALSE(world->isStarted());
}

TEST_F(UniverseTest, TwelveLayersInDrawingOrderWithTheirTags) {
    // The comparison is by address and position, so an added, removed or swapped layer fails it.
    const std::vector<VorObject*> expected = {
        &world->background,  &world->bgEffects,    &world->bgTileMap,   &world->bgObjectsGroup,
        &world->playerGroup, &world->objectsGroup, &world->sortedGroup, &world->fgObjectsGroup,
        &world->fogGroup,    &world->effectsGroup, &world->fgTileMap,   &world->frontEffectsGroup};
    EXPECT_EQ(world->defGroup.members, expected);
    // Tags 1 to 7 are the numbers getAvailFrom() takes: objectsGroup is sixth in the drawing order
    // but has tag 2. Five layers share tag 0, so that value does not single out a layer.
    const std::vector<int32_t> tags = {0, 0, 0, 1, 0, 2, 3, 4, 5, 6, 0, 7};
    for (size_t i = 0; i < tags.size(); ++i)
        EXPECT_EQ(expected[i]->tag, tags[i]) << i;
    EXPECT_DOUBLE_EQ(world->background.scrollFactor.x, 0.1);
    EXPECT_DOUBLE_EQ(world->background.scrollFactor.y, 0.1);
    // These two groups belong to the world but are not among the layers, so a walk over defGroup
    // does not reach them.
    EXPECT_FALSE(world->defGroup.contains(&world->textsGroup));
    EXPECT_FALSE(world->defGroup.contains(&world->staticGroup));
}

// Every step of the update replaced by a double that writes its name.
class OrderWorld : public Universe {
public:
    // Has to be set before the first running update, since both overrides write through it without
    // a null check. makeWorld() does so right after construction.
    std::vector<std::string>* log = nullptr;
    void updateEnemiesOnAlert() override { log->push_back("alert count"); }
    void updateControls() override { log->push_back("controls"); }
};

// The override does not call Camera::update(), so the scroll stays untouched and only the camera's
// turn in the update is recorded.
class OrderCamera : public Camera {
public:
    explicit OrderCamera(std::vector<std::string>* log) : _log(log) {}
    void update() override { _log->push_back("camera"); }
    std::vector<std::string>* _log;
};
class OrderQuake : public Earthquake {
public:
    explicit OrderQuake(std::vector<std::string>* log) : _log(log) {}
    void update() override { _log->push_back("earthquake"); }
    std::vector<std::string>* _log;
};
// One template serves the three registries. Base needs a constructor taking the Universe and a
// virtual update() without arguments; the registry's real update is left out.
template <class Base> class OrderRegistry : public Base {
public:
    OrderRegistry(Universe* u, std::vector<std::string>* log, std::string name)
        : Base(u), _log(log), _name(std::move(name)) {}
    void update() override { _log->push_back(_name); }
    std::vector<std::string>* _log;
    std::string _name;
};

class UniverseOrderTest : public WorldWithDoubles {
protected:
    // Supplies the world the fixture works with, so an OrderWorld stands in for the plain
    // Universe. Only the address of the list is passed on; the test can clear the list and the
    // world keeps writing to the same one.
    std::unique_ptr<Universe> makeWorld() override {
        auto w = std::make_unique<OrderWorld>();
        w->log = &order;
        return w;
    }
    void SetUp() override {
        WorldWithDoubles::SetUp();
        world->camera = std::make_unique<OrderCamera>(&order);
        world->earthquake = std::make_unique<OrderQuake>(&order);
        world->joints = std::make_unique<OrderRegistry<JointController>>(world.get(), &order, "joints");
        world->objects = std::make_unique<OrderRegistry<ObjectController>>(world.get(), &order, "objects");
        world->things = std::make_unique<OrderRegistry<ThingController>>(world.get(), &order, "things");
        music = std::make_unique<Music>(&processor);
        // Music itself is not replaced here. Its question about the alert count serves as the
        // marker: the callback logs the moment it is asked and answers that no enemy is alert.
        music->alertCount = [this] {
            order.push_back("music");
            return 0;
        };
        music->nextTrack("missing", false, Music::ACTION);
        G::music = music.get();
        // One probe sits in an early layer and one in the last, so the log shows both that the
        // layers come after the world's own steps and that they are updated in drawing order.
        back = world->addToLayer(std::make_unique<Probe>(&order, "background objects"),
                                 Universe::LAYER_BG_OBJECTS);
        front = world->addToLayer(std::make_unique<Probe>(&order, "front effects"),
                                  Universe::LAYER_FRONT_EFFECTS);
        level.onUpdate = [this] { order.push_back("level"); };
        world->level = &level;
    }
    void TearDown() override {
        // Cleared before the base tear-down, so nothing that runs there can reach this fixture's
        // Music through the global.
        G::music = nullptr;
        WorldWithDoubles::TearDown();
    }
    std::vector<std::string> order;
    std::unique_ptr<Music> music;
    RecordingLevel level;
    Probe* back = nullptr;
    Probe* front = nullptr;
};

TEST_F(UniverseOrderTest, NothingRunsBeforeStartThenEveryStepInItsPlace) {
    // Three frames on a stopped world: not one step may be logged and the clock stays at zero,
    // while rendering goes on.
    frame(3);
    EXPECT_TRUE(order.empty());
    EXPECT_DOUBLE_EQ(world->elapsedTime, 0);
    EXPECT_GT(back->renders, 0); // drawn all the same

    world->start();
    frame();
    const std::vector<std::string> expected = {"camera",        "music",    "joints",
                                               "objects",       "things",   "earthquake",
                                               "alert count",   "controls", "background objects",
                                               "front effects", "level"};
    EXPECT_EQ(order, expected);
    // After start() and a single frame the clock stands at two elapsed steps, although each name
    // is in the log just once.
    EXPECT_DOUBLE_EQ(world->elapsedTime, 2 * VorG::elapsed);

    // The log is emptied first, so that the check below covers only the frame after stop().
    order.clear();
    world->stop();
    frame();
    EXPECT_TRUE(order.empty());
    EXPECT_DOUBLE_EQ(world->elapsedTime, 2 * VorG::elapsed);
}

TEST_F(UniverseOrderTest, APendingLevelCompletionIsHandedOverAtTheNextUpdateAndEndsIt) {
    world->isCutScene = true;
    // The call only stores the request, apart from ending the scene at once. The game hears of it
    // from inside an update, which a stopped world does not run.
    world->levelCompleted("level2", "respawn3");
    EXPECT_FALSE(world->isCutScene);
    frame(); // stopped: it waits
    EXPECT_TRUE(game.calls.empty());
    EXPECT_TRUE(world->isLevelCompleted());

    world->start();
    frame();
    EXPECT_EQ(game.calls, std::vector<std::string>{"nextLevel level2 respawn3"});
    // The update that hands over the completion does nothing else: not even the camera, the first
    // step, is reached, and no time is added.
    EXPECT_TRUE(order.empty());
    EXPECT_DOUBLE_EQ(world->elapsedTime, 0);
    EXPECT_FALSE(world->isLevelCompleted());

    frame(); // handed over once
    EXPECT_EQ(game.calls.size(), 1u);
    EXPECT_EQ(order.front(), "camera");
}

TEST_F(UniverseTest, EscapeOrPOpensThePauseOnlyWhenNothingForbidsIt) {
    VorConsole console;
    // One row of the table: arrange puts a single obstacle in place, and opens says whether the
    // pause should still come up.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool opens;
    };
    // Each row runs with both keys. A control bound to P therefore blocks ESC as well, while
    // bindings to W and E block neither.
    const std::vector<Case> cases = {
        {"nothing in the way", [] {}, true},
        {"console shown", [&] { VorG::console = &console, console.show(); }, false},
        {"scene", [&] { world->isCutScene = true; }, false},
        {"spirit", [&] { world->_isSpirit = true; }, false},
        {"P is a control key", [&] { controls.keys = {"P"}; }, false},
        {"another control key",
         [&] {
             controls.keys = {"W", "E"};
         },
         true},
    };
    for (const char* key : {"ESC", "P"}) {
        for (const Case& c : cases) {
            // Everything a row can change is put back before arrange(), so that an obstacle from
            // one row does not leak into the next.
            world->isCutScene = false;
            world->_isSpirit = false;
            controls.keys.clear();
            console.hide();
            VorG::console = nullptr;
            gui.calls.clear();
            c.arrange();
            world->start();
            keys.keyDown(*VorKeyboard::keyCode(key));
            frame(2); // held: every frame until the world stops
            keys.keyUp(*VorKeyboard::keyCode(key));
            frame();
            // The recording interface does not stop the world, so the two held frames give two
            // clicks and the frame after the release adds none.
            EXPECT_EQ(gui.count("onClickPause"), c.opens ? 2 : 0) << key << ": " << c.name;
            world->stop();
        }
    }
    // The console is a local object, so the global must let go of it before the test ends.
    VorG::console = nullptr;
}

TEST_F(UniverseTest, TheKeyZeroSwitchesTheAutomaticPauseWithItsComboText) {
    // A known starting value is needed, since the key flips the setting rather than setting it.
    G::autoPause = false;
    world->start();
    keys.keyDown(*VorKeyboard::keyCode("ZERO"));
    frame(2); // only the frame it went down in counts
    // Were a held key counted in each frame, the second one would flip the setting back to false
    // and add a second text.
    EXPECT_TRUE(G::autoPause);
    EXPECT_EQ(gui.calls, std::vector<std::string>{"showMotivator moti_auto_pause_on"});
    // The release and the frame after it make the next keyDown a new press.
    keys.keyUp(*VorKeyboard::keyCode("ZERO"));
    frame();
    keys.keyDown(*VorKeyboard::keyCode("ZERO"));
    frame();
    EXPECT_FALSE(G::autoPause);
    EXPECT_EQ(gui.calls.back(), "showMotivator moti_auto_pause_off");
}

TEST_F(UniverseTest, FocusLossDuringPlayPausesAndResetsTheInputs) {
    // The handlers are attached when the world first appears on the display.
    rt::Stage stage(800, 600);
    stage.addChild(world.get());
    // The two screens differ in their id: the one with GameGui::SCREEN_ID stands for play, the
    // other for a menu that must not be interrupted.
    ScreenStub hud(GameGui::SCREEN_ID), menu(1);
    BasicObject hero;
    world->player = &hero;
    world->start();

    // Presses something in each of the three places a pause has to reset: the keyboard, the mouse
    // and the hero's own flags.
    auto press = [&] {
        keys.keyDown(*VorKeyboard::keyCode("D"));
        mouse.buttonDown();
        hero.isRight = hero.isAttack = true;
    };

    struct Case {
        const char* name;
        bool autoPause;
        BasicMenu* screen;
        bool pauses;
    };
    for (const Case& c :
         {Case{"auto pause off", false, &hud, false}, Case{"another screen", true, &menu, false},
          Case{"during play", true, &hud, true}}) {
        G::autoPause = c.autoPause;
        game.currentScreen = c.screen;
        gui.calls.clear();
        press();
        stage.focusOut.emit();
        EXPECT_EQ(gui.count("showAutoPause"), c.pauses ? 1 : 0) << c.name;
        // The inputs must be released when the pause comes up and left alone when it does not,
        // hence the negation in these three checks.
        EXPECT_EQ(keys.D, !c.pauses) << c.name;
        EXPECT_EQ(mouse.isDown(), !c.pauses) << c.name;
        EXPECT_EQ(hero.isRight || hero.isAttack, !c.pauses) << c.name;
        stage.focusIn.emit();
        // Regaining focus hides the automatic pause only if losing it had shown one.
        EXPECT_EQ(gui.count("hideAutoPause"), c.pauses ? 1 : 0) << c.name;
        // Rows without a pause leave the key and the button down, so they are released by hand
        // before the next row.
        keys.reset();
        mouse.reset();
    }
    // The world keeps only a raw pointer to the hero, which is local to this test.
    world->player = nullptr;
    stage.removeChild(world.get());
}

TEST_F(UniverseTest, StartAndStopPauseTheWorldAndCountThePlayTimeOnce) {
    rt::AppOptions options;
    options.headless = true;
    rt::App app(options);
    world->start();
    EXPECT_FALSE(VorG::physics->pause);
    EXPECT_FALSE(world->camera->pause);
    app.advance(1500);
    // Had this second call restarted the count, only the last 500 would be tracked instead of 1500
    // + 500 = 2000.
    world->start(); // started already: the start of play stays
    app.advance(500);
    world->stop();
    // Stopping a stopped world must not track again, which is why exactly one entry is expected
    // below.
    world->stop();
    EXPECT_TRUE(VorG::physics->pause);
    EXPECT_TRUE(world->camera->pause);
    ASSERT_EQ(tracker.tracked.size(), 1u);
    EXPECT_EQ(tracker.tracked[0].first, Tracker::PLAY_TIME);
    EXPECT_EQ(tracker.tracked[0].second, 2000);
}

TEST_F(UniverseTest, StartResetsTheCameraOntoItsTargetOnlyWhenAsked) {
    auto* body = world->addToLayer(std::make_unique<VorBody>(), Universe::LAYER_OBJECTS);
    body->x = 1000;
    body->y = 500;
    body->create();
    world->camera->setTarget(body);
    // A known scroll makes it visible whether start(false) has moved the camera.
    VorG::scroll.setPoint(0, 0);
    world->start(false);
    EXPECT_DOUBLE_EQ(VorG::scroll.x, 0);
    world->stop();
    world->start();
    // Scroll is an offset: added to the target's centre it gives the point (400, 300). A centre at
    // x = 1000 would need a scroll of -600.
    EXPECT_NEAR(VorG::scroll.x, 400 - body->worldCenter().x, 1e-9);
    EXPECT_NEAR(VorG::scroll.y, 300 - body->worldCenter().y, 1e-9);
}

TEST_F(UniverseTest, TakingAndGivingControl) {
    world->takeControl(); // without a player nothing happens
    BasicObject car;
    car.isControlled = true;
    // All five flags are set, so that one left on by takeControl() would show; the object would
    // otherwise keep acting on it without a driver.
    car.isUp = car.isRight = car.isDown = car.isLeft = car.isAttack = true;
    world->player = &car;
    world->takeControl();
    EXPECT_FALSE(car.isControlled);
    EXPECT_FALSE(car.isUp || car.isRight || car.isDown || car.isLeft || car.isAttack);
    world->giveControl();
    EXPECT_TRUE(car.isControlled);
    world->player = nullptr;
}

TEST_F(UniverseTest, GetAvailFromSearchesTheGroupOfTheLayerNumber) {
    auto* inObjects = world->addToLayer(std::make_unique<VorObject>(), Universe::LAYER_OBJECTS);
    auto* inSorted = world->addToLayer(std::make_unique<VorObject>(), Universe::LAYER_SORTED);
    // Both objects get the same tag, so only the layer number can tell them apart.
    inObjects->tag = inSorted->tag = 42;
    EXPECT_EQ(world->getAvailFrom(2, 42), nullptr); // exists
    // Only objects that no longer exist are on offer, so both are killed before the search is
    // repeated.
    inObjects->kill();
    inSorted->kill();
    for (int32_t layer = 1; layer <= 7; ++layer)
        EXPECT_EQ(world->getAvailFrom(layer, 42), layer == 2   ? inObjects
                                                  : layer == 3 ? inSorted
                                                               : nullptr)
            << layer;
    EXPECT_EQ(world->getAvailFrom(2, 41), nullptr);
    // Numbers outside the known layers give null, the same answer as a tag that is not found.
    EXPECT_EQ(world->getAvailFrom(8, 42), nullptr);
    EXPECT_EQ(world->getAvailFrom(-1, 42), nullptr);
}

TEST_F(UniverseTest, AddToLayerKeepsTheBackgroundSortedAndNeverAddsTwice) {
    std::vector<VorObject*> made;
    for (int32_t index : {5, -2, 9, 0}) {
        auto* o = world->addToLayer(std::make_unique<VorObject>(), Universe::LAYER_BG_OBJECTS);
        // The index is set after the object has been added, so the sort done by that call has not
        // seen it yet. The last object, with index 0, still needs the extra call below to find its
        // place.
        o->sortIndex = index;
        made.push_back(o);
    }
    world->addToLayer(made[0], Universe::LAYER_BG_OBJECTS); // sorts again, still one entry
    std::vector<int32_t> order;
    for (VorObject* m : world->bgObjectsGroup.members)
        if (m) order.push_back(m->sortIndex);
    EXPECT_EQ(order, (std::vector<int32_t>{-2, 0, 5, 9}));

    VorObject loose;
    world->addToLayer(&loose, Universe::LAYER_EFFECTS);
    world->addToLayer(&loose, Universe::LAYER_EFFECTS);
    EXPECT_EQ(world->effectsGroup.size(), 1);
    world->addToLayer(&loose, 8);
    world->addToLayer(&loose, 100);
    int32_t total = 0;
    for (VorObject* layer : world->defGroup.members)
        total += static_cast<VorGroup*>(layer)->size();
    // Four background objects and one entry for loose make 5. Had the calls with 8 or 100 put it
    // into some other layer, the sum would be higher.
    EXPECT_EQ(total, 5);
    world->addToLayer(&loose, Universe::LAYER_BG_EFFECTS);
    EXPECT_TRUE(world->bgEffects.contains(&loose));
    // loose lives on the stack, so it leaves both layers before it is destroyed.
    world->removeFromLayer(&loose, Universe::LAYER_EFFECTS);
    world->removeFromLayer(&loose, Universe::LAYER_BG_EFFECTS);
    EXPECT_FALSE(world->effectsGroup.contains(&loose));
    EXPECT_FALSE(world->bgEffects.contains(&loose));
}

TEST_F(UniverseTest, ClearStopsTheLevelLayersUntilResetButNotTheEffectsOrTheHero) {
    std::vector<std::string> log;
    // One probe per layer number; survives says whether it should still be updated and drawn after
    // clear().
    struct Placed {
        uint32_t layer;
        const char* name;
        bool survives;
    };
    const std::vector<Placed> placed = {{0, "bg effects", false}, {1, "bg objects", false},
                                        {2, "objects", false},    {3, "sorted", false},
                                        {4, "fg objects", false}, {5, "fog", false},
                                        {6, "effects", true},     {7, "front effects", false}};
    std::vector<Probe*> probes;
    for (const Placed& p : placed)
        probes.push_back(world->addToLayer(std::make_unique<Probe>(&log, p.name), p.layer));
    // No layer number leads to the player's group, so the hero is added to it directly.
    Probe* heroSprite = world->playerGroup.add(std::make_unique<Probe>(&log, "hero"));
    world->achiShots = 12;
    world->isCutScene = true;
    world->start();

    world->clear();
    EXPECT_EQ(world->achiShots, 0);
    EXPECT_FALSE(world->isCutScene);
    EXPECT_TRUE(world->objects->members.empty());
    EXPECT_EQ(gui.count("setHelpPointer none"), 1);
    EXPECT_EQ(gui.count("clearMoti"), 1);
    EXPECT_EQ(gui.count("hidePopupRespawn"), 1);

    // The counters restart from zero, so the numbers below come from exactly one frame after
    // clear().
    for (Probe* p : probes)
        p->updates = p->renders = 0;
    heroSprite->updates = heroSprite->renders = 0;
    frame();
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(probes[i]->updates, placed[i].survives ? 1 : 0) << placed[i].name;
        EXPECT_EQ(probes[i]->renders, placed[i].survives ? 1 : 0) << placed[i].name;
        EXPECT_EQ(probes[i]->exists, placed[i].survives) << placed[i].name;
    }
    EXPECT_EQ(heroSprite->updates, 1);
    EXPECT_EQ(heroSprite->renders, 1);

    // The level brings its layers back and places its new objects in them.
    world->reset(0, 0);
    // The probes are reset one by one after the world, because clear() has also ended the
    // existence of those in the emptied layers.
    for (size_t i = 0; i < placed.size(); ++i)
        probes[i]->reset(0, 0);
    frame();
    // Counters run on from the earlier frame: the surviving effect goes from 1 to 2, the others
    // from 0 to 1.
    for (size_t i = 0; i < placed.size(); ++i)
        EXPECT_EQ(probes[i]->updates, placed[i].survives ? 2 : 1) << placed[i].name;
}

TEST_F(UniverseTest, RectQueryExcludesTheBorderAndActionAreasAndTakesInvisibleObjectsLast) {
    auto at = [&](uint32_t layer, double x, double y) {
        auto* o = world->addToLayer(std::make_unique<VorObject>(), layer);
        o->x = x;
        o->y = y;
        return o;
    };
    // Added before bg yet expected after it: results follow the order of the layers, not the order
    // of adding.
    VorObject* inside = at(Universe::LAYER_OBJECTS, 50, 50);
    at(Universe::LAYER_OBJECTS, 0, 50);  // on the left border
    at(Universe::LAYER_SORTED, 50, 100); // on the bottom border
    VorObject* bg = at(Universe::LAYER_BG_OBJECTS, 10, 90);
    VorObject* dead = at(Universe::LAYER_FOG, 20, 20);
    dead->kill();
    // These three are not placed in any layer; create() alone is enough for the query to find
    // them.
    InvisibleObject trigger(60, 60, 10, 10);
    trigger.create();
    ActionArea area(70, 70, 10, 10);
    area.create();
    InvisibleObject outside(100, 60, 10, 10);
    outside.create();

    // Results are appended to a list that is passed in. outside was in it beforehand and stays
    // first, though the query itself would not pick it, as its x of 100 lies on the border.
    std::vector<VorRect*> before = {&outside};
    const std::vector<VorRect*> got = world->rectQuery(0, 0, 100, 100, &before);
    EXPECT_EQ(got, (std::vector<VorRect*>{&outside, bg, inside, &trigger}));
    EXPECT_EQ(before, got);
    EXPECT_EQ(world->rectQuery(0, 0, 100, 100), (std::vector<VorRect*>{bg, inside, &trigger}));
    // The three are local objects, so they are killed before they go out of scope.
    trigger.kill();
    area.kill();
    outside.kill();
}

// Both doubles remember the value passed to them. got starts as false, so passing true proves that
// the call arrived.
class SmoothObject : public BasicObject {
public:
    bool got = false;
    void applySmoothing(bool on) override { got = on; }
};
class SmoothEffect : public BasicEffect {
public:
    bool got = false;
    void applySmoothing(bool on) override { got = on; }
};

TEST_F(UniverseTest, ApplySmoothingReachesWorldObjectsAndEffectsOnly) {
    auto* object = world->addToLayer(std::make_unique<SmoothObject>(), Universe::LAYER_OBJECTS);
    auto* effect = world->addToLayer(std::make_unique<SmoothEffect>(), Universe::LAYER_BG_EFFECTS);
    auto* sprite = world->addToLayer(std::make_unique<VorSprite>(), Universe::LAYER_SORTED);
    // The same type as object, but placed in the background, so its layer alone explains why it is
    // passed over.
    auto* far = world->background.add(std::make_unique<SmoothObject>());
    world->applySmoothing(true);
    EXPECT_TRUE(object->got);
    EXPECT_TRUE(effect->got);
    EXPECT_FALSE(sprite->smoothing);
    EXPECT_FALSE(far->got);
}

TEST_F(UniverseTest, AddTextReusesALabelThatNoLongerExists) {
    VorText* a = world->addText("door1", 10, 20, 0xFF0000);
    EXPECT_EQ(a->getText(), "door1");
    EXPECT_DOUBLE_EQ(a->x, 10);
    EXPECT_DOUBLE_EQ(a->y, 20);
    EXPECT_EQ(world->textsGroup.size(), 1);
    VorText* b = world->addText("door2", 0, 0);
    EXPECT_NE(a, b);
    // Killing the label frees it for reuse: the next text gets the same object, and the group
    // stays at two entries instead of growing to three.
    a->kill();
    VorText* c = world->addText("lift", 5, 6);
    EXPECT_EQ(c, a);
    EXPECT_TRUE(c->exists);
    EXPECT_EQ(world->textsGroup.size(), 2);
}

TEST_F(UniverseTest, RestartReloadsTheLevelWithoutTileMaps) {
    BasicObject hero;
    world->player = &hero;
    world->isCutScene = true;
    // Checked from inside the load, because a look at the player after restart() could not show
    // that it was cleared before loading began.
    game.onLoadLevel = [&] { EXPECT_EQ(world->player, nullptr); };
    world->restart();
    EXPECT_EQ(gui.calls, std::vector<std::string>{"reset"});
    EXPECT_EQ(game.calls, std::vector<std::string>{"loadLevel"});
    EXPECT_EQ(world->ID, 1);
    EXPECT_FALSE(world->isCutScene);
}

} // namespace
