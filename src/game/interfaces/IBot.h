#pragma once
// A character that walks way-point routes.
#include <string>

class WayPointBot;

class IBot {
public:
    virtual ~IBot() = default;

    // Takes the way point bearing the alias as the destination and plans a route to it;
    // "null" plans nothing.
    virtual void setWayPoint(const std::string& alias) = 0;
    // The route the character follows, for its schedules; none for a bot that keeps no
    // WayPointBot.
    virtual WayPointBot* route() { return nullptr; }
};
