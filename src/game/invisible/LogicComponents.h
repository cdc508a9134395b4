#pragma once
// What the layout's level-logic components build (the rows of ComponentKinds name these):
// each reads its instance's parameters into a new object that the level keeps until it is
// cleared, and registers it as its class does.
#include "game/levels/ComponentKinds.h"

class LogicComponents {
public:
    LogicComponents() = delete;

    static void respawn(LevelBase& level, const ComponentInstance& c);
    static void respawnPoint(LevelBase& level, const ComponentInstance& c);
    static void enemyRespawn(LevelBase& level, const ComponentInstance& c);
    static void supply(LevelBase& level, const ComponentInstance& c);
    static void creator(LevelBase& level, const ComponentInstance& c);
    static void destructor(LevelBase& level, const ComponentInstance& c);
    static void exit(LevelBase& level, const ComponentInstance& c);
    static void lock(LevelBase& level, const ComponentInstance& c);
    static void trigger(LevelBase& level, const ComponentInstance& c);
    static void music(LevelBase& level, const ComponentInstance& c);
    static void actionChain(LevelBase& level, const ComponentInstance& c);
    static void taskManager(LevelBase& level, const ComponentInstance& c);
    static void jumpArea(LevelBase& level, const ComponentInstance& c);
    static void teleport(LevelBase& level, const ComponentInstance& c);

    // The emitters stored in their cells, made when the cell is built (no joint rectangle).
    static BasicObject* insects(const VorData& record, const VorCollection& p);
    static BasicObject* staticEffect(const VorData& record, const VorCollection& p);
    static BasicObject* fireEffect(const VorData& record, const VorCollection& p);
};
