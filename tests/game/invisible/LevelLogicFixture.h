#pragma once
// The level-objects fixture with what the level's invisible objects act on: the hero
// standing on ground at (400, 470), stand-ins for a character and a bot that only stand
// where they are put, a level whose respawn alias the triggers move, a heads-up display
// that records the game over and its hiding, and the invisible objects the test makes,
// owned here and freed only after the world has let go of them.
#include "../objects/LevelObjectsFixture.h"

#include "game/core/ModelCollection.h"
#include "game/interfaces/IBot.h"
#include "game/invisible/InvisibleObject.h"
#include "game/levels/LevelBase.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/Ground.h"
#include "game/objects/Player.h"
#include "game/support/HeroLooks.h"
#include "game/support/ThingLooks.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A character that stands where it is put.
class StandingCharacter : public BasicEnemy {
public:
    void update() override {}
};

// A bot that stands where it is put and records its way points.
class StandingBot : public BasicObject, public IActiveObject, public IBot {
public:
    std::vector<std::string> wayPoints;
    void update() override {}
    void setWayPoint(const std::string& alias) override { wayPoints.push_back(alias); }
    void action(Callback) override {}
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(x, y); }
    int32_t getActionDistance() override { return -1; }
    void debugDraw(VorDrawer*) override {}
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }

private:
    std::string _alias = "null";
};

class LogicGui : public RecordingGui {
public:
    void gameOver() override { note("gameOver"); }
    void hide(Callback callback = nullptr) override {
        note("hide");
        if (callback) callback();
    }
};

class LevelLogicTest : public LevelObjectsTest {
protected:
    void SetUp() override {
        LevelObjectsTest::SetUp();
        G::gameGui = &logicGui;
        logicGui.shutter = &shutter;
        looks.install();
        looks.installModel();
        doubles::installThingLooks();
        for (const char* id : {"hero_dead", "coin_ground"})
            sound->addSound(id, rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1,
                                          rt::Mixer::RATE));
        Ground::make(Ground::RECT, 400, 520, 1600, 40);
        world->level = &level;
        world->start();
        hero = Player::make(400, 470);
        world->player = hero;
        hero->isControlled = true;
        frame(10);
    }
    void TearDown() override {
        for (auto& o : owned)
            if (o->exists) o->kill();
        owned.clear();
        world->level = nullptr;
        LevelObjectsTest::TearDown();
    }

    // An invisible object owned by the test, freed at the end of the test.
    template <class T, class... A> T* make(A&&... args) {
        owned.push_back(std::make_unique<T>(std::forward<A>(args)...));
        return static_cast<T*>(owned.back().get());
    }
    // A stand-in of class T in the objects layer at (x, y).
    template <class T> T* place(double x, double y) {
        T* o = world->addToLayer(std::make_unique<T>(), Universe::LAYER_OBJECTS);
        o->x = x;
        o->y = y;
        o->exists = true;
        return o;
    }
    // Moves the hero at once and lets him settle for a frame.
    void heroTo(double x, double y) {
        hero->teleport(x, y);
        frame();
    }
    bool registered(const IActiveObject* o) const { return world->objects->contains(o); }

    doubles::HeroLooks looks;
    LogicGui logicGui;
    LevelBase level;
    Player* hero = nullptr;
    std::vector<std::unique_ptr<InvisibleObject>> owned;
};
