#pragma once
// The companion who follows the hero along way-point routes and works at work markers.
// So far only what the work marker uses (working mode, the goal of her route, the route
// planning); the companion comes with her subsystem.
#include "game/interfaces/IBot.h"
#include "game/objects/BasicEnemy.h"

#include <string>

class EnemyFina : public BasicEnemy, public IBot {
public:
    // The animation her work schedule plays while she works.
    static constexpr const char* ANIMATION_WORK = "work";

    EnemyFina() = default;
    ~EnemyFina() override = default;

    std::string targetAlias = "null"; // the goal of her current route

    // While set her brain works (the work animation plays) until it is cleared.
    virtual bool workingMode() const { return _workingMode; }
    virtual void setWorkingMode(bool value) { _workingMode = value; }
    // Plans a route to the way point bearing the alias.
    void setWayPoint(const std::string& alias) override { targetAlias = alias; }

protected:
    bool _workingMode = false;
};
