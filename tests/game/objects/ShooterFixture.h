#pragma once
// The creature world with what the mutant, the spiders and the barnacle need: their body
// models from the game's assets, stand-ins of their clips with the art's frame counts, their
// sounds, a floor, and plain targets of a kind and group (the hero, a zombie, a crate) that
// record the blows they take.
#include "CreatureFixture.h"

#include "game/ai/BasicAI.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/objects/BasicEnemy.h"
#include "vorrel/VorMathTestHook.h"
#include "vorrel/physics/VorShape.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A box of a kind and a group; it records its blows and answers them with `takes` (and dies
// of the first one with `diesOfBlow`).
class Target : public BasicObject {
public:
    Target(uint32_t kind, uint32_t faction, double w, double h) {
        tag = int32_t(kind);
        group = faction;
        layer = Universe::LAYER_OBJECTS;
        auto s = std::make_shared<VorShape>();
        s->setWidth(w);
        s->setHeight(h);
        s->setDensity(1);
        s->setFriction(0.5);
        setShapes({s});
    }
    struct Blow {
        VorPoint force, point;
        double damage;
    };
    std::vector<Blow> blows;
    bool takes = true;
    bool diesOfBlow = false;
    bool blow(const VorPoint& force, const VorPoint& point, double damage, bool) override {
        blows.push_back({force, point, damage});
        if (diesOfBlow) dead = true;
        return takes;
    }
};

class ShooterTest : public CreatureTest {
public:
    // The clips of the mutant, the spiders, the barnacle and the rockets, with the art's
    // frame counts.
    static const std::vector<std::pair<const char*, uint32_t>>& shooterClips() {
        static const std::vector<std::pair<const char*, uint32_t>> clips = {
            {Art::MUTANT_YELLOW_STAND, 24},   {Art::MUTANT_YELLOW_WALK, 20},    {Art::MUTANT_YELLOW_RUN, 16},
            {Art::MUTANT_YELLOW_ATTACK, 19},  {Art::MUTANT_YELLOW_HAND, 4},     {Art::MUTANT_YELLOW_HEAD, 1},
            {Art::MUTANT_GREEN_STAND, 24},    {Art::MUTANT_GREEN_WALK, 20},     {Art::MUTANT_GREEN_RUN, 16},
            {Art::MUTANT_GREEN_ATTACK, 19},   {Art::MUTANT_GREEN_HAND, 4},      {Art::MUTANT_GREEN_HEAD, 1},
            {Art::SPIDER_RED_STAND, 16},      {Art::SPIDER_RED_WALK, 16},       {Art::SPIDER_RED_ATTACK, 22},
            {Art::SPIDER_RED_JUMP, 24},       {Art::SPIDER_ORANGE_STAND, 16},   {Art::SPIDER_ORANGE_WALK, 16},
            {Art::SPIDER_ORANGE_ATTACK, 22},  {Art::SPIDER_ORANGE_JUMP, 24},    {Art::SPIDER_SHOOTER_STAND, 16},
            {Art::SPIDER_SHOOTER_WALK, 16},   {Art::SPIDER_SHOOTER_ATTACK, 20}, {Art::SPIDER_SHOOTER_JUMP, 24},
            {Art::SPIDER_MINI_GREEN_STAND, 12}, {Art::SPIDER_MINI_GREEN_WALK, 12}, {Art::SPIDER_MINI_GREEN_JUMP, 20},
            {Art::SPIDER_MINI_RED_STAND, 12},   {Art::SPIDER_MINI_RED_WALK, 12},   {Art::SPIDER_MINI_RED_JUMP, 20},
            {Art::SPIDER_MINI_YELLOW_STAND, 12}, {Art::SPIDER_MINI_YELLOW_WALK, 12},
            {Art::SPIDER_MINI_YELLOW_JUMP, 20}, {Art::BARNACLE_STAND, 24},     {Art::BARNACLE_ATTACK, 26},
            {Art::BARNACLE_SUCK, 16},         {Art::BARNACLE_TO_STAND, 12},     {Art::BARNACLE_TONGUE, 2},
            {Art::BULLET_TOXIC, 2},          {Art::BULLET_ROCKET, 2},
            {Art::BULLET_FLARE, 2},           {Art::BULLET_GRENADE, 2},         {Art::BULLET_ROCKET_RPG7, 2},
            {Art::BULLET_FIREBALL, 2}};
        return clips;
    }

protected:
    static constexpr double FLOOR = 300;

    void SetUp() override {
        CreatureTest::SetUp();
        VorMathTestHook::seed(20261228);
        for (const char* key : {ModelCollection::ENEMY_MUTANT_BODY, ModelCollection::ENEMY_SPIDER_BODY,
                                ModelCollection::ENEMY_SPIDER_MINI_BODY, ModelCollection::ENEMY_BARNACLE_BODY})
            models.add(key, key);
        for (const auto& [key, frames] : shooterClips())
            cache._cachedAnimations.setValue(key, standIn(frames, key));
        for (const char* id : {"attack_ak47", "radio_talks1", "radio_talks2", "radio_talks3", "radio_talks4",
                               "radio_talks5", "attack_spider", "attack_spider_mini", "kill_spider", "fire_spider",
                               "explosion_toxic", "attack_barnacle", "fire_barnacle", "kill_barnacle"})
            sound->addSound(id, rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1,
                                          rt::Mixer::RATE));
        // A thick floor, as level ground is: its centre lies far below a creature's, so
        // that the sensor never takes it for an obstacle.
        Ground::make(Ground::RECT, 0, FLOOR + 60, 4000, 120);
        G::greenBlood = false;
    }
    void TearDown() override {
        world->player = nullptr;
        CreatureTest::TearDown();
    }

    // A target of the kind and group centred at (x, y), created; static unless told.
    Target* target(uint32_t kind, uint32_t faction, double x, double y, double w = 18, double h = 40,
                   bool moves = false) {
        Target* t = world->addToLayer(std::make_unique<Target>(kind, faction, w, h), Universe::LAYER_OBJECTS);
        t->setCanMove(moves);
        t->setPosition(x, y);
        t->create();
        return t;
    }
    // A hero stand-in standing on the floor at x; the world's player.
    Target* hero(double x, bool moves = false) {
        Target* h = target(Kind::PLAYER, Kind::GROUP_PLAYER, x, FLOOR - 20, 18, 40, moves);
        world->player = h;
        return h;
    }
    // One think's conditions of a creature, as its brain asks them.
    static VorCondition think(BasicEnemy* c) {
        c->brain->conditions.clear();
        c->getConditions();
        return c->brain->conditions;
    }
};
