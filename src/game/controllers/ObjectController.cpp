/*
 * Finds registered objects by alias or by distance and passes calls on to them, choosing the
 * receivers by their dynamic type. Walks that call into objects bound the index by both the slot
 * count at the start and the present one, since a call may add or remove entries. Removal normally
 * just empties a slot, which keeps the later indices valid during such a walk. Way points given to
 * characters are also kept apart from the objects, in two lists that share an index.
 */
#include "game/controllers/ObjectController.h"

#include "game/core/Camera.h"
#include "game/core/Universe.h"
#include "game/interfaces/IBot.h"
#include "game/interfaces/ISpecialAbility.h"
#include "game/invisible/InvisibleObject.h"
#include "game/invisible/PlayerRespawn.h"
#include "game/invisible/SensorTrigger.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/BasicObject.h"
#include "game/objects/Player.h"
#include "game/objects/WireConnection.h"
#include "vorrel/VorG.h"

#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {
std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// The class name of the object's dynamic type, without its namespaces.
std::string className(const IActiveObject& object) {
    // The name from typeid is mangled under this ABI. The demangler returns a buffer from malloc,
    // hence the free in the unique_ptr; when it fails, the mangled name is used.
    const char* mangled = typeid(object).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    std::string full = status == 0 && name ? std::string(name.get()) : std::string(mangled);
    // Keeps what follows the last "::": "game::Door" becomes "Door", and a name without a
    // namespace stays whole.
    const size_t cut = full.rfind("::");
    return cut == std::string::npos ? full : full.substr(cut + 2);
}
} // namespace

ObjectController::ObjectController(Universe* universe) : BasicController(universe) {}

void ObjectController::add(IActiveObject* object) {
    // A null entry is what marks a slot as empty, so null is not registered.
    if (object) put(object);
}

void ObjectController::remove(IActiveObject* object, bool cut) {
    // Without the test, a null would match the first empty slot, and with cut that slot would be
    // erased and the later ones shifted.
    if (object) take(object, cut);
}

bool ObjectController::contains(const IActiveObject* object) const {
    // An empty slot would otherwise count as a match for null.
    if (!object) return false;
    for (const IActiveObject* m : members)
        if (m == object) return true;
    return false;
}

IActiveObject* ObjectController::getObject(const std::string& alias) const {
    for (IActiveObject* m : members)
        if (m && m->alias() == alias) return m;
    return nullptr;
}

bool ObjectController::nameAlreadyExists(const std::string& alias) const {
    return getObject(alias) != nullptr;
}

// With "door1" and "door3" registered, the base "door" gives "door2". The name is not reserved:
// until an object bearing it is registered, a second call returns the same one.
std::string ObjectController::getUniqueName(const std::string& base) const {
    int32_t n = 1;
    for (;;) {
        const std::string name = base + std::to_string(n);
        bool taken = false;
        for (const IActiveObject* m : members)
            if (m && m->alias() == name) {
                taken = true;
                break;
            }
        if (!taken) return name;
        ++n; // and the walk starts again from the first slot
    }
}

void ObjectController::clear() {
    const size_t n = members.size();
    // A kill may take the object out of this list, or others with it, so the present size is
    // tested at each step.
    for (size_t i = 0; i < n && i < members.size(); ++i) {
        IActiveObject* m = members[i];
        if (!m) continue;
        if (auto* o = dynamic_cast<BasicObject*>(m))
            o->kill();
        else if (auto* inv = dynamic_cast<InvisibleObject*>(m))
            inv->kill();
        // Tested again because the kill above may have shortened the list below i. Emptying the
        // slot also covers objects that did not unregister themselves.
        if (i < members.size()) members[i] = nullptr;
    }
    members.clear();
    // Aliases can recur in the next level; a remembered pair would send the new character to a way
    // point of the old one.
    _npcAliases.clear();
    _npcPoints.clear();
}

void ObjectController::setCameraFocus(const std::string& alias, bool jump) {
    if (alias == "null" || !_universe || !_universe->camera) return;
    Camera& camera = *_universe->camera;
    if (alias == "default") camera.setTarget(_universe->player, false);
    const size_t n = members.size();
    for (size_t i = 0; i < n && i < members.size(); ++i) {
        IActiveObject* m = members[i];
        if (!m || m->alias() != alias) continue;
        if (auto* o = dynamic_cast<BasicObject*>(m)) camera.setTarget(o, jump);
        // The first holder decides: when it is not a world object the camera stays as it is, and
        // later holders are not tried.
        return;
    }
}

bool ObjectController::callAction(const std::string& alias, IActiveObject::Callback callback,
                                  const std::string& callerName) {
    // Leaves before the walk, so that an unset target costs no log line.
    if (alias == "null") return false;
    bool found = false;
    const size_t n = members.size();
    for (size_t i = 0; i < n && i < members.size(); ++i) {
        IActiveObject* m = members[i];
        if (!m || m->alias() != alias) continue;
        // Set before the call, so the result tells that a holder exists, not that its action had
        // an effect.
        found = true;
        if (dynamic_cast<SensorTrigger*>(m))
            m->changeState();
        else
            m->action(callback);
    }
    if (!found) VorG::log("Object " + quoted(callerName) + " can't find object " + quoted(alias) + ".");
    return found;
}

bool ObjectController::callChangeState(const std::string& alias, const std::string& callerName) {
    if (alias == "null") return false;
    bool found = false;
    const size_t n = members.size();
    for (size_t i = 0; i < n && i < members.size(); ++i) {
        IActiveObject* m = members[i];
        if (!m || m->alias() != alias) continue;
        found = true;
        m->changeState();
    }
    if (!found)
        VorG::log("Object " + quoted(callerName) + " can't send changeState message for object " +
                  quoted(alias) + ".");
    return found;
}

void ObjectController::callDistanceAction(double x, double y, IActiveObject::Callback callback,
                                          bool firstOnly) {
    const size_t n = members.size();
    for (size_t i = 0; i < n && i < members.size(); ++i) {
        IActiveObject* m = members[i];
        if (!m) continue;
        const VorPoint p = m->getActionPoint();
        const int32_t reach = m->getActionDistance();
        // A reach of -1 takes the object out of distance calls altogether.
        if (reach == -1) continue;
        // The edge belongs to the reach: with a reach of 50, an object 30 across and 40 down from
        // the point is exactly 50 away and acts.
        if (std::hypot(p.x - x, p.y - y) <= double(reach)) {
            m->action(callback);
            // The first in slot order wins, even when a later object lies nearer to the point.
            if (firstOnly) return;
        }
    }
}

PlayerRespawn* ObjectController::getRespawn(const std::string& alias) const {
    // The cast gives nullptr for an empty slot as well as for another type. Unlike getObject, this
    // passes over other objects that bear the same alias.
    for (IActiveObject* m : members)
        if (auto* r = dynamic_cast<PlayerRespawn*>(m))
            if (r->alias() == alias) return r;
    return nullptr;
}

void ObjectController::callRespawn(const std::string& alias) {
    if (PlayerRespawn* r = getRespawn(alias)) r->respawn();
}

void ObjectController::callSpecialAbility(const std::string& alias, const std::string& callerName) {
    if (alias == "null") return;
    bool found = false;
    const size_t n = members.size();
    for (size_t i = 0; i < n && i < members.size(); ++i) {
        IActiveObject* m = members[i];
        if (!m || m->alias() != alias) continue;
        // A holder without a special ability still counts as found, so the log line appears only
        // when nobody bears the alias.
        found = true;
        if (auto* s = dynamic_cast<ISpecialAbility*>(m)) s->activateSpecialAbility();
    }
    if (!found) VorG::log("Object " + quoted(callerName) + " can't find object " + quoted(alias) + ".");
}

void ObjectController::setWayPointForNPC(const std::string& npcAlias, const std::string& wayPointAlias,
                                         const std::string& callerName) {
    // Scene tasks may pass "null" on as the way point. It then reaches the bot and replaces the
    // remembered one, after which getWayPointForNPC answers as if none had been given.
    if (callerName != "cutScene" && (npcAlias == "null" || wayPointAlias == "null")) return;
    bool found = false;
    const size_t n = members.size();
    for (size_t i = 0; i < n && i < members.size(); ++i) {
        IActiveObject* m = members[i];
        if (!m || m->alias() != npcAlias) continue;
        if (auto* bot = dynamic_cast<IBot*>(m)) {
            // Only a bot counts here; another object with the alias leaves the miss to be logged.
            found = true;
            bot->setWayPoint(wayPointAlias);
        }
    }
    // The pair is stored whether or not a bot was found, which lets a character created later ask
    // for it. An alias has one entry: giving "A" and then "B" leaves "B".
    bool remembered = false;
    for (size_t i = 0; i < _npcAliases.size(); ++i)
        if (_npcAliases[i] == npcAlias) {
            _npcPoints[i] = wayPointAlias;
            remembered = true;
            break;
        }
    if (!remembered) {
        // Both lists must grow together, as an index found in one is used in the other.
        _npcAliases.push_back(npcAlias);
        _npcPoints.push_back(wayPointAlias);
    }
    if (!found)
        VorG::log("Object " + quoted(callerName) + " can't find NPC with alias " + quoted(npcAlias) + ".");
}

std::string ObjectController::getWayPointForNPC(const std::string& npcAlias) const {
    for (size_t i = 0; i < _npcAliases.size(); ++i)
        if (_npcAliases[i] == npcAlias) return _npcPoints[i];
    return "null";
}

void ObjectController::killObject(const std::string& alias, const std::string& callerName) {
    if (alias == "default") {
        // While the world's player is not a Player the cast fails and nothing happens; no miss is
        // logged for "default".
        if (auto* hero = _universe ? dynamic_cast<Player*>(_universe->player) : nullptr) {
            hero->resetForces();
            hero->dead = true;
        }
        return;
    }
    bool found = false;
    const size_t n = members.size();
    for (size_t i = 0; i < n && i < members.size(); ++i) {
        IActiveObject* m = members[i];
        if (!m || m->alias() != alias) continue;
        if (auto* e = dynamic_cast<BasicEnemy*>(m)) {
            found = true;
            // Only the flag is set; the enemy stays registered, so the walk goes on to further
            // holders of the alias.
            e->dead = true;
        }
    }
    if (!found)
        VorG::log("Object " + quoted(callerName) + " can't kill the object with alias " + quoted(alias) +
                  ".");
}

void ObjectController::setHealth(const std::string& alias, double value, const std::string& callerName) {
    bool found = false;
    const size_t n = members.size();
    for (size_t i = 0; i < n && i < members.size(); ++i) {
        IActiveObject* m = members[i];
        if (!m || m->alias() != alias) continue;
        if (auto* e = dynamic_cast<BasicEnemy*>(m)) {
            found = true;
            // The value is stored as given, without a range check and without touching the dead
            // flag.
            e->health = value;
        }
    }
    if (!found)
        VorG::log("Object " + quoted(callerName) + " can't setHealth for object with alias " + quoted(alias) +
                  ".");
}

void ObjectController::wireDies() {
    const size_t n = members.size();
    for (size_t i = 0; i < n && i < members.size(); ++i)
        if (auto* w = dynamic_cast<WireConnection*>(members[i])) w->testWire();
}

void ObjectController::update() {
    // An object appended during the walk waits for the next update, but one put into an empty slot
    // beyond i is still reached in this one.
    const size_t n = members.size();
    for (size_t i = 0; i < n && i < members.size(); ++i) {
        IActiveObject* m = members[i];
        if (m && m->isNeedToUpdate()) m->update();
    }
}

// A list passed in is extended in place and also returned as a copy, including what it held
// before. A line reads like "door1 [object Door]".
std::vector<std::string> ObjectController::getObjectList(std::vector<std::string>* out) const {
    std::vector<std::string> made;
    std::vector<std::string>& list = out ? *out : made;
    for (const IActiveObject* m : members)
        if (m) list.push_back(m->alias() + " [object " + className(*m) + "]");
    return list;
}
