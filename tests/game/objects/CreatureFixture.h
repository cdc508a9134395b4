#pragma once
// The world of WorldObjectsTest with what the creatures need: the physics models of their
// bodies and ragdolls read from the game's assets, stand-ins of their clips (with the frame
// counts of the art), the pick-up clips, the creature sounds, and a ground to stand on.
#include "WorldObjectsFixture.h"

#include "game/controllers/JointController.h"
#include "game/objects/Ground.h"
#include "game/support/ThingLooks.h"
#include "vorrel/physics/VorJoint.h"

#include <string>
#include <vector>

class CreatureTest : public WorldObjectsTest {
protected:
    void SetUp() override {
        WorldObjectsTest::SetUp();
        for (const char* key :
             {ModelCollection::ENEMY_ZOMBIE_BODY, ModelCollection::ENEMY_ZOMBIE_RAGDOLL,
              ModelCollection::ENEMY_ZOMBIE_BOMB_BODY, ModelCollection::ENEMY_ZOMBIE_BOMB_RAGDOLL,
              ModelCollection::ENEMY_HULK_BODY, ModelCollection::ENEMY_HULK_RAGDOLL,
              ModelCollection::ENEMY_SKELETON_BODY, ModelCollection::ENEMY_SKELETON_RAGDOLL,
              ModelCollection::ENEMY_MUTANT_RAGDOLL, ModelCollection::ENEMY_SPIDER_RAGDOLL,
              ModelCollection::ENEMY_BARNACLE_RAGDOLL})
            models.add(key, key);
        for (const auto& [key, frames] : creatureClips())
            cache._cachedAnimations.setValue(key, standIn(frames, key));
        doubles::installThingLooks();
        for (const char* id : {"bomb_alarm", "explosion_bomb", "attack_zombie", "attack_hulk", "attack_skeleton",
                               "kill_zombie", "kill_hulk", "kill_skeleton", "headshot_zombie", "headshot_skeleton"})
            sound->addSound(id, rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1,
                                          rt::Mixer::RATE));
        world->start();
    }

public:
    // The creatures' clips with the frame counts of the art.
    static std::vector<std::pair<std::string, uint32_t>> creatureClips() {
        std::vector<std::pair<std::string, uint32_t>> m = {
            {Art::ZOMBIE_PARTS, 21},     {Art::ZOMBIE_BOMB_PARTS, 15}, {Art::ZOMBIE_BOMB, 8},
            {Art::HULK_PARTS, 8},        {Art::SKELETON_PARTS, 9},     {Art::MUTANT_PARTS, 14},
            {Art::SPIDER_PARTS, 10},     {Art::BARNACLE_PARTS, 7},     {Art::HULK_GREEN_STAND, 24},
            {Art::HULK_GREEN_WALK, 28},  {Art::HULK_GREEN_ATTACK_FRONT, 22}};
        for (const char* k :
             {Art::ZOMBIE_BLUE_STAND, Art::ZOMBIE_GREEN_STAND, Art::ZOMBIE_ORANGE_STAND, Art::ZOMBIE_ARMOR_BLUE_STAND,
              Art::ZOMBIE_ARMOR_GREEN_STAND, Art::ZOMBIE_ARMOR_ORANGE_STAND, Art::ZOMBIE_BLUE_WALK,
              Art::ZOMBIE_GREEN_WALK, Art::ZOMBIE_ORANGE_WALK, Art::ZOMBIE_ARMOR_BLUE_WALK,
              Art::ZOMBIE_ARMOR_GREEN_WALK, Art::ZOMBIE_ARMOR_ORANGE_WALK, Art::ZOMBIE_BOMB_BLUE_STAND,
              Art::ZOMBIE_BOMB_GREEN_STAND, Art::ZOMBIE_BOMB_ORANGE_STAND, Art::ZOMBIE_BOMB_BLUE_WALK,
              Art::ZOMBIE_BOMB_GREEN_WALK, Art::ZOMBIE_BOMB_ORANGE_WALK, Art::SKELETON_BASIC_STAND,
              Art::SKELETON_SHEILD_STAND, Art::SKELETON_HELMET_STAND, Art::SKELETON_ARMOR_STAND})
            m.emplace_back(k, 24);
        for (const char* k : {Art::ZOMBIE_BLUE_ATTACK, Art::ZOMBIE_GREEN_ATTACK, Art::ZOMBIE_ORANGE_ATTACK,
                              Art::ZOMBIE_ARMOR_BLUE_ATTACK, Art::ZOMBIE_ARMOR_GREEN_ATTACK,
                              Art::ZOMBIE_ARMOR_ORANGE_ATTACK, Art::SKELETON_BASIC_ATTACK, Art::SKELETON_SHEILD_ATTACK,
                              Art::SKELETON_HELMET_ATTACK, Art::SKELETON_ARMOR_ATTACK})
            m.emplace_back(k, 22);
        for (const char* k : {Art::SKELETON_BASIC_WALK, Art::SKELETON_SHEILD_WALK, Art::SKELETON_HELMET_WALK,
                              Art::SKELETON_ARMOR_WALK})
            m.emplace_back(k, 20);
        return m;
    }

    // What a level load does: every object killed, the registries emptied; the world's
    // layers alive again.
    void fresh() {
        world->clear();
        world->reset(0, 0);
    }
    // A flat static floor whose top is at y.
    void floorAt(double y, double left = -2000, double right = 2000) {
        Ground::make(Ground::RECT, (left + right) / 2, y + 10, right - left, 20);
    }

    // The strengths of the registered joints whose both sides are members of class T (or
    // the world's ground for one side), in registration order.
    template <class T> std::vector<double> strengthsOf() const {
        std::vector<double> out;
        for (const JointRecord& r : world->joints->members)
            if (r.joint && r.joint->hasJoint() &&
                (dynamic_cast<T*>(r.joint->body1) || dynamic_cast<T*>(r.joint->body2)))
                out.push_back(r.maxStrength);
        return out;
    }
    // The existing members of class T in the objects group, in slot order.
    template <class T> std::vector<T*> inWorld() const {
        std::vector<T*> out;
        for (VorObject* o : world->objectsGroup.members)
            if (auto* t = dynamic_cast<T*>(o); t && t->exists) out.push_back(t);
        return out;
    }
};
