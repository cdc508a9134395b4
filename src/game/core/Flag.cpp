/*
 * Holds the collision categories as strings, together with the list of categories that each one
 * collides with. getCollidesWith looks a name up in a map built on first use, and registerTypes
 * passes the same set of names to the physics type manager. The two parts are joined only by
 * spelling, so a new category needs both an entry in the array and a list in the map.
 */
#include "game/core/Flag.h"

#include "vorrel/physics/VorTypeManager.h"

#include <map>

// The size must equal the number of names: a spare slot would be a null pointer, which
// registerTypes would hand to getType.
const std::array<const char*, 18> Flag::CATEGORIES = {
    GROUND,  ROCK,     PLAYER, CAR,    WHEEL, OBJECT, ENEMY,        RAGDOLL, BULLET,
    EBULLET, FRAGMENT, THING,  BRIDGE, GEAR,  BIOBOT, DRILLING_RIG, TROLLEY, SOFT_WHEEL,
};

namespace {

using Names = std::vector<std::string>;

// The lists are not mirrored: "bullet" names "player", but "player" names only "ebullet", so the
// answer depends on which side is asked. A category meets its own kind only if it lists itself, as
// "object" and "enemy" do.
const std::map<std::string, Names>& table() {
    static const std::map<std::string, Names> lists = {
        {"player",
         {"ground", "rock", "object", "car", "enemy", "bridge", "ebullet", "gear", "biobot", "drillrig",
          "trolley"}},
        {"car",
         {"ground", "rock", "object", "player", "enemy", "bridge", "ragdoll", "ebullet", "gear", "biobot",
          "soft"}},
        {"trolley",
         {"ground", "rock", "object", "player", "enemy", "bridge", "ebullet", "gear", "biobot", "soft"}},
        {"object",
         {"ground", "rock", "player", "object", "car", "enemy", "ragdoll", "fragment", "bullet", "ebullet",
          "bridge", "thing", "wheel", "gear", "biobot", "drillrig", "trolley", "soft"}},
        {"bullet",
         {"ground", "rock", "player", "object", "car", "enemy", "ragdoll", "fragment", "bridge", "wheel",
          "gear", "biobot", "trolley", "soft"}},
        {"ebullet",
         {"ground", "rock", "player", "object", "car", "enemy", "ragdoll", "fragment", "bridge", "wheel",
          "gear", "biobot", "trolley", "soft"}},
        {"enemy",
         {"ground", "rock", "player", "car", "object", "enemy", "bullet", "ebullet", "bridge", "wheel",
          "gear", "biobot", "drillrig", "trolley", "soft"}},
        {"ragdoll", {"ground", "rock", "object", "car", "bullet", "ebullet", "bridge", "soft"}},
        {"thing", {"ground", "rock", "bridge", "object"}},
        {"fragment", {"ground", "rock", "bullet", "ebullet", "bridge", "object"}},
        {"bridge",
         {"ground", "rock", "player", "object", "enemy", "ragdoll", "bullet", "ebullet", "fragment", "thing",
          "wheel", "car", "gear", "biobot", "trolley", "soft"}},
        {"ground",
         {"rock", "fragment", "player", "car", "wheel", "object", "enemy", "ragdoll", "bullet", "ebullet",
          "bridge", "thing", "gear", "biobot", "trolley", "soft"}},
        {"rock",
         {"ground", "rock", "fragment", "player", "car", "wheel", "object", "enemy", "ragdoll", "bullet",
          "ebullet", "thing", "bridge", "gear", "biobot", "trolley", "soft"}},
        {"wheel", {"ground", "rock", "object", "bridge", "enemy", "bullet", "ebullet", "biobot"}},
        {"gear",
         {"ground", "rock", "object", "bridge", "enemy", "player", "bullet", "ebullet", "car", "biobot",
          "soft"}},
        {"biobot",
         {"ground", "rock", "object", "car", "enemy", "bridge", "ebullet", "bullet", "player", "wheel",
          "gear", "trolley", "drillrig", "soft"}},
        {"drillrig",
         {"ground", "rock", "object", "car", "enemy", "bridge", "ebullet", "bullet", "player", "wheel",
          "gear", "biobot", "soft"}},
        {"soft", {"ground", "rock", "object", "enemy", "bridge", "ragdoll", "ebullet", "gear", "biobot"}},
    };
    return lists;
}

} // namespace

// Returns a copy that the caller may change freely. The match is exact, and an unknown name gives
// an empty list, the same as a category that collides with nothing, so a misspelling raises no
// error.
std::vector<std::string> Flag::getCollidesWith(const std::string& category) {
    auto it = table().find(category);
    return it == table().end() ? Names{} : it->second;
}

// Requests go out in the order of CATEGORIES and the results are dropped, so reordering that array
// changes the order in which the manager sees the names.
void Flag::registerTypes(VorTypeManager& types) {
    for (const char* name : CATEGORIES)
        types.getType(name);
}
