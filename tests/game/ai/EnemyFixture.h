#pragma once
// The world of LevelObjectsTest with what creatures need around them: stand-ins for the zombie
// clips that the test creature wears (with the game's frame counts) and for the corpse, the
// zombie's body model from the game's assets, the pick-ups that loot throws out, the strike
// sound, a flat ground whose top is GROUND_TOP, and boxes (props) to place.
#include "../objects/LevelObjectsFixture.h"

#include "game/core/Kind.h"
#include "game/objects/Ground.h"
#include "game/support/TestCreature.h"
#include "game/support/ThingLooks.h"
#include "vorrel/VorMathTestHook.h"
#include "vorrel/physics/VorShape.h"

#include <memory>
#include <vector>

// A box of a kind and a group: it records the blows it takes and answers them with `takes`.
class BoxProp : public BasicObject {
public:
    BoxProp(uint32_t kind, uint32_t faction, double width, double height) {
        tag = int32_t(kind);
        group = faction;
        layer = Universe::LAYER_OBJECTS;
        auto s = std::make_shared<VorShape>();
        s->setWidth(width);
        s->setHeight(height);
        s->setDensity(1);
        setShapes({s});
    }
    struct Blow {
        VorPoint force, point;
        double damage;
    };
    std::vector<Blow> blows;
    bool takes = true;
    bool blow(const VorPoint& force, const VorPoint& point, double damage, bool) override {
        blows.push_back({force, point, damage});
        return takes;
    }
};

class EnemyBaseTest : public LevelObjectsTest {
protected:
    static constexpr double GROUND_TOP = 500;
    // The creature's centre above its wheel's bottom (the zombie model: wheel at +23, radius 9).
    static constexpr double FOOT = 32;

    void SetUp() override {
        LevelObjectsTest::SetUp();
        VorMathTestHook::seed(20261228);
        const std::pair<const char*, uint32_t> clips[] = {{Art::ZOMBIE_BLUE_STAND, 24},
                                                          {Art::ZOMBIE_BLUE_WALK, 24},
                                                          {Art::ZOMBIE_BLUE_ATTACK, 22},
                                                          {Art::CORPSE, 6}};
        for (const auto& [key, frames] : clips)
            cache._cachedAnimations.setValue(key, standIn(frames, key));
        doubles::installThingLooks();
        models.add(ModelCollection::ENEMY_ZOMBIE_BODY, ModelCollection::ENEMY_ZOMBIE_BODY);
        sound->addSound("attack_zombie",
                        rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1, rt::Mixer::RATE));
        world->start();
        ground = Ground::make(Ground::RECT, 0, GROUND_TOP + 20, 6000, 40);
    }

    doubles::TestCreature* creature(double x, int32_t facing = 1) {
        return doubles::TestCreature::make(x, GROUND_TOP - FOOT, facing);
    }
    // A prop of the kind and group centred at (x, y), created; static unless told.
    BoxProp* prop(uint32_t kind, uint32_t faction, double x, double y, double w = 20, double h = 20,
               bool moves = false) {
        BoxProp* p = world->addToLayer(std::make_unique<BoxProp>(kind, faction, w, h), Universe::LAYER_OBJECTS);
        p->setCanMove(moves);
        p->setPosition(x, y);
        p->create();
        return p;
    }
    // The existing members of a layer of class T.
    template <class T> std::vector<T*> living(uint32_t layer) {
        std::vector<T*> out;
        for (VorObject* o : world->layerGroup(layer)->members)
            if (auto* t = dynamic_cast<T*>(o); t && t->exists) out.push_back(t);
        return out;
    }

    Ground* ground = nullptr;
};
