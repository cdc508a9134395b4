#pragma once
// The registry of alias-addressed objects: placed objects of a level are reached by their
// alias through it (buttons open doors, sensors start lifts, scenes walk and kill
// characters), and the use key acts on the first registered object within reach. It also
// remembers, per character alias, the way point last given to it, so that a character made
// later still finds its target.
//
// "null" means nobody: calls addressed to it do nothing and log nothing (unless said
// otherwise); "default" means the hero for a camera focus or a kill. Misses are written to
// the console with the default kind. The caller name only appears in those lines: the
// asking object's alias, "cutScene" for scene tasks, "console" for the console, else
// "noname".
#include "game/controllers/BasicController.h"
#include "game/interfaces/IActiveObject.h"

#include <string>
#include <vector>

class PlayerRespawn;

class ObjectController : public BasicController<IActiveObject*> {
public:
    explicit ObjectController(Universe* universe);

    // Into the first empty slot, else appended; no check for an object already present.
    void add(IActiveObject* object);
    // Empties the first slot holding the object (with cut, the slot is cut out); nothing when absent.
    void remove(IActiveObject* object, bool cut = false);
    bool contains(const IActiveObject* object) const;
    // The first object in slot order bearing the alias, or nullptr.
    IActiveObject* getObject(const std::string& alias) const;
    bool nameAlreadyExists(const std::string& alias) const;
    // base followed by the first number from 1 that no registered object bears.
    std::string getUniqueName(const std::string& base) const;
    // Kills every registered world object and invisible level object, forgets every entry
    // and empties the way-point memory.
    void clear() override;
    // Points the camera at the first holder of the alias when it is a world object;
    // "default" is the hero (never with the jump).
    void setCameraFocus(const std::string& alias, bool jump = false);
    // action(callback) of every holder (changeState of a sensor trigger, without the
    // callback); true when there was one.
    bool callAction(const std::string& alias, IActiveObject::Callback callback = {},
                    const std::string& callerName = "noname");
    // changeState() of every holder; true when there was one.
    bool callChangeState(const std::string& alias, const std::string& callerName = "noname");
    // The use key at a world point: action(callback) of the first object in slot order whose
    // reach covers the point (every such object when firstOnly is false).
    void callDistanceAction(double x, double y, IActiveObject::Callback callback = {}, bool firstOnly = true);
    // respawn() of the first respawn start bearing the alias; nothing when none.
    void callRespawn(const std::string& alias);
    PlayerRespawn* getRespawn(const std::string& alias) const;
    // activateSpecialAbility() of every holder that has one.
    void callSpecialAbility(const std::string& alias, const std::string& callerName = "noname");
    // setWayPoint of every registered bot bearing the character alias, and remembers the pair.
    void setWayPointForNPC(const std::string& npcAlias, const std::string& wayPointAlias,
                           const std::string& callerName = "noname");
    // "default": the hero is marked dead (not while he drives); otherwise every registered
    // character bearing the alias.
    void killObject(const std::string& alias, const std::string& callerName = "noname");
    void setHealth(const std::string& alias, double value, const std::string& callerName = "noname");
    // The way point last given to the character alias, or "null".
    std::string getWayPointForNPC(const std::string& npcAlias) const;
    // testWire() of every registered wire end.
    void wireDies();
    // update() of every registered object that asks for it, in slot order.
    void update() override;
    // One line per registered object: its alias, a blank and its class, appended to out
    // (a new list when none is given).
    std::vector<std::string> getObjectList(std::vector<std::string>* out = nullptr) const;

    std::vector<std::string> _npcAliases;
    std::vector<std::string> _npcPoints;
};
