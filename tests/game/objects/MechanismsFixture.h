#pragma once
// The world of WorldObjectsTest with what the switches and mechanisms name: stand-ins for
// their clips (with the frame counts of the game's art), the sounds they play, their
// physics models from the game's assets, and a switchable target double reached by alias.
#include "WorldObjectsFixture.h"

#include "game/controllers/ObjectController.h"
#include "game/interfaces/IActiveObject.h"
#include "game/support/GameDoubles.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A registered object that counts what reaches it by alias; with answer set it calls the
// callback at once, as a sliding door does.
class SwitchTarget : public IActiveObject {
public:
    explicit SwitchTarget(std::string name, bool answers = true) : answer(answers), _alias(std::move(name)) {}
    bool answer;
    int actions = 0, changes = 0;
    Callback held; // the last callback, when it does not answer

    void update() override {}
    void action(Callback cb = {}) override {
        ++actions;
        if (answer && cb)
            cb();
        else
            held = std::move(cb);
    }
    void changeState() override { ++changes; }
    VorPoint getActionPoint() override { return VorPoint(0, 0); }
    int32_t getActionDistance() override { return -1; }
    void debugDraw(VorDrawer*) override {}
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& v) override { _alias = v; }
    bool isNeedToUpdate() const override { return false; }

private:
    std::string _alias;
};

class MechanismsTest : public WorldObjectsTest {
protected:
    void SetUp() override {
        WorldObjectsTest::SetUp();
        const std::pair<const char*, uint32_t> clips[] = {
            {Art::BUTTON, 2}, {Art::BUTTON_WALL, 2}, {Art::VELEVATOR_CONTROL_STATIC, 2},
            {Art::HELEVATOR_CONTROL_STATIC, 2}, {Art::BUTTON_KEY_YELLOW, 12}, {Art::BUTTON_KEY_BLUE, 12},
            {Art::BUTTON_KEY_GREEN, 12}, {Art::BUTTON_KEY_OFF, 3}, {Art::MARKER_USE, 16},
            {Art::VELEVATOR_BODY, 1}, {Art::VELEVATOR_SHADOW, 1}, {Art::TWO_GEARS, 12},
            {Art::VELEVATOR_CONTROL, 2}, {Art::VELEVATOR_PARTS, 4}, {Art::HELEVATOR_BODY, 1},
            {Art::HELEVATOR_BACKGROUND, 1}, {Art::HELEVATOR_CONTROL, 2}, {Art::HELEVATOR_WHEEL, 1},
            {Art::VPULLOUT_PLATFORM, 1}, {Art::SHADOW, 1}, {Art::OPENING_PLATFORM_SMALL, 1},
            {Art::OPENING_PLATFORM_BIG, 1}, {Art::ROPE, 2}, {Art::FLASHER, 12},
            {Art::WALL_LAB1, 2}, {Art::WALL_LAB2, 2}, {Art::WALL_LAB3, 2},
            {Art::LIGHT_LAMP1, 2}, {Art::LIGHT_BARREL, 2}, {Art::LIGHT_BOX, 2}, {Art::LIGHT_FOG1, 1},
            {Art::LIGHT_FOG2, 1}, {Art::FOG_OF_WAR, 1}};
        for (const auto& [key, frames] : clips)
            cache._cachedAnimations.setValue(key, standIn(frames, key));
        for (const char* key : {ModelCollection::VELEVATOR_RAGDOLL, ModelCollection::HELEVATOR_BODY,
                                ModelCollection::VPULLOUT_PLATFORM_BODY, ModelCollection::OPENING_PLATFORM_SMALL_BODY,
                                ModelCollection::OPENING_PLATFORM_BIG_BODY})
            models.add(key, key);
        for (const char* id : {"action_button", "action_button_key", "action_need_key", "action_elevator",
                               "action_drop_items", "headshot_robot", "electro_shock1", "electro_shock2",
                               "electro_shock3", "electro_shock4"})
            sound->addSound(id, rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1,
                                          rt::Mixer::RATE));
        G::gameGui = &gui;
    }
    void TearDown() override {
        if (world)
            for (auto& t : targets)
                world->objects->remove(t.get());
        WorldObjectsTest::TearDown();
        targets.clear();
    }
    // A target double registered under the alias.
    SwitchTarget* target(const std::string& name, bool answers = true) {
        targets.push_back(std::make_unique<SwitchTarget>(name, answers));
        world->objects->add(targets.back().get());
        return targets.back().get();
    }
    // Frames until the condition holds (at most n); the frames taken.
    int frameUntil(const std::function<bool()>& done, int n) {
        int f = 0;
        while (!done() && f < n)
            frame(), ++f;
        return f;
    }

    doubles::RecordingGui gui;
    std::vector<std::unique_ptr<SwitchTarget>> targets;
};
