#pragma once
// The world-objects fixture with what the placed level objects need around them: stand-ins
// for the clips of doors, markers, hints, containers and the shop, their sounds, a target
// that records the calls it gets by alias, a screen flow that records level changes and a
// curtain that closes and opens at once.
#include "WorldObjectsFixture.h"

#include "../WorldDoubles.h"
#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/PlayerController.h"
#include "game/gui/Shutter.h"
#include "game/interfaces/IActiveObject.h"
#include "game/interfaces/ISpecialAbility.h"
#include "vorrel/VorMathTestHook.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// A registered object that records its calls (actions with or without a callback,
// changes of state, special abilities) and the world clock of each action.
class CallTarget : public IActiveObject, public ISpecialAbility {
public:
    explicit CallTarget(std::string alias) : _alias(std::move(alias)) {}
    int actions = 0, changes = 0, abilities = 0;
    std::vector<double> actionTimes;
    std::function<double()> clock;

    void update() override {}
    void action(Callback callback) override {
        ++actions;
        if (clock) actionTimes.push_back(clock());
        if (callback) callback();
    }
    void changeState() override { ++changes; }
    VorPoint getActionPoint() override { return {}; }
    int32_t getActionDistance() override { return -1; }
    void debugDraw(VorDrawer*) override {}
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& v) override { _alias = v; }
    bool isNeedToUpdate() const override { return false; }
    void activateSpecialAbility() override { ++abilities; }

private:
    std::string _alias;
};

// A curtain that reports closed or open at once and counts its calls.
class InstantShutter : public Shutter {
public:
    int shows = 0, hides = 0;
    bool holdShow = false;   // keep the closing callback for the test to run
    Callback held;
    void show(Callback callback, uint32_t, bool) override {
        ++shows;
        if (holdShow)
            held = std::move(callback);
        else if (callback)
            callback();
    }
    void hide(Callback callback, uint32_t) override {
        ++hides;
        if (callback) callback();
    }
};

class LevelObjectsTest : public WorldObjectsTest {
protected:
    void SetUp() override {
        WorldObjectsTest::SetUp();
        // Every random draw of these objects (throws, places, life times) from a known state.
        VorMathTestHook::seed(20261227);
        const std::pair<const char*, uint32_t> clips[] = {
            {Art::DOOR_DOUBLE, 1},        {Art::DOOR_PART, 2},           {Art::FLASHER_LAMP1, 4},
            {Art::BACK_DOOR1, 49},        {Art::BACK_DOOR2, 44},         {Art::MARKER_ENTER, 4},
            {Art::MARKER_ATTACK, 4},      {Art::MARKER_USE, 4},          {Art::WORK_INDICATOR, 18},
            {Art::WORK_PROGRESS, 10},     {Art::TUTORIAL_KEY, 26},       {Art::BRONZE_CHEST, 10},
            {Art::SILVER_CHEST, 10},      {Art::GOLD_CHEST, 10},         {Art::LOCKER, 8},
            {Art::BAG, 1},                {Art::SHOP_TERMINAL, 6},       {Art::SHOP_STORAGE, 1},
            {Art::SHOP_STORAGE_DOOR, 1},  {Art::TUTORIAL_ACTION_ELEVATOR, 2}, {Art::TUTORIAL_ACTION_KEY, 2},
            {Art::TUTORIAL_ACTION_SHOP, 2}, {Art::TUTORIAL_ACTION_WEAPON, 2}, {Art::TUTORIAL_EXPLORE_WORLD, 2},
            {Art::TUTORIAL_HERO_CONTROLS, 2}, {Art::TUTORIAL_MOUSE_CONTROLS, 2}, {Art::TUTORIAL_CAR_CONTROLS, 2},
            {Art::TUTORIAL_RELOAD_WEAPON, 2}, {Art::TUTORIAL_SWITCH_WEAPON, 2}, {Art::TUTORIAL_USE_AIDKIT, 2},
            {Art::TUTORIAL_HELP_FRIEND, 2}};
        for (const auto& [key, frames] : clips)
            cache._cachedAnimations.setValue(key, standIn(frames, key));
        for (const char* id : {"action_door_double", "action_backdoor1_open", "action_backdoor2_open",
                               "action_open_chest", "actionOpenLocker", "collision_chest", "collision_bag",
                               "action_button", "action_drop_items"})
            sound->addSound(id, rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1,
                                          rt::Mixer::RATE));
        controls.resetByDefaults();
        G::controls = &controls;
        G::game = &game;
        G::gameGui = &gui;
        gui.shutter = &shutter;
    }
    void TearDown() override {
        for (auto& t : targets)
            if (world && world->objects) world->objects->remove(t.get());
        WorldObjectsTest::TearDown();
    }

    // A recording object registered under the alias.
    CallTarget* target(const std::string& alias) {
        targets.push_back(std::make_unique<CallTarget>(alias));
        CallTarget* t = targets.back().get();
        t->clock = [this] { return world->elapsedTime; };
        world->objects->add(t);
        return t;
    }
    // Frames until the condition holds (at most n); the number of frames run.
    int framesUntil(const std::function<bool()>& done, int n = 500) {
        int i = 0;
        while (i < n && !done()) {
            frame();
            ++i;
        }
        return i;
    }

    PlayerController controls;
    RecordingGame game;
    RecordingGui gui;
    InstantShutter shutter;
    std::vector<std::unique_ptr<CallTarget>> targets;
};
