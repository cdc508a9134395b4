#pragma once
// The collision categories of the world's objects and which categories collide.
//
// Every physics-backed object names its category in its `collisionFlag`. Its body's
// `collisionType` is the set of that one name and its `collidesWithTypes` the set of
// the names getCollidesWith lists for it; the physics bridge then lets two shapes touch
// only when each one's list holds the other's category. The table is not symmetric,
// and a one-sided entry makes no contact by itself: "bullet" lists "player" but
// "player" does not list "bullet", so the hero's bullets pass through him.
#include <array>
#include <string>
#include <vector>

class VorTypeManager;

class Flag {
public:
    Flag() = delete;

    static constexpr const char* GROUND = "ground";
    static constexpr const char* ROCK = "rock";
    static constexpr const char* PLAYER = "player";
    static constexpr const char* CAR = "car";
    static constexpr const char* WHEEL = "wheel";
    static constexpr const char* OBJECT = "object";
    static constexpr const char* ENEMY = "enemy";
    static constexpr const char* RAGDOLL = "ragdoll";
    static constexpr const char* BULLET = "bullet";
    static constexpr const char* EBULLET = "ebullet";
    static constexpr const char* FRAGMENT = "fragment";
    static constexpr const char* THING = "thing";
    static constexpr const char* BRIDGE = "bridge";
    static constexpr const char* GEAR = "gear";
    static constexpr const char* BIOBOT = "biobot";
    static constexpr const char* DRILLING_RIG = "drillrig";
    static constexpr const char* TROLLEY = "trolley";
    static constexpr const char* SOFT_WHEEL = "soft";

    // The 18 categories in the order of the table above.
    static const std::array<const char*, 18> CATEGORIES;

    // A new list of the categories the category collides with, in table order; empty
    // for a name that is no category (the empty text included).
    static std::vector<std::string> getCollidesWith(const std::string& category);

    // Gives the 18 categories their type bits, in table order, so that the bits do not
    // depend on which object happens to be made first.
    static void registerTypes(VorTypeManager& types);
};
