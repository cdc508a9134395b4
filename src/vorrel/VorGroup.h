#pragma once
// A VorObject that holds other objects in slots that may be empty (nullptr),
// updates and draws them in slot order, moves them with itself and serves as a
// pool: a killed member keeps its slot and is handed out again by tag
// (getAvail) or by class (recycle).
//
// Ownership: an object added as a unique_ptr (and every object recycle
// constructs) belongs to the group and lives as long as the group, whatever
// its slot; an object added as a plain pointer belongs to someone else (an
// object may be a member of several groups). Slots never own.
#include "vorrel/VorObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class VorGroup : public VorObject {
public:
    static constexpr int32_t ASCENDING = -1; // smaller keys first
    static constexpr int32_t DESCENDING = 1; // larger keys first

    VorGroup();
    ~VorGroup() override;

    // The members in slot order; an empty slot is nullptr. Owners read and sort it directly.
    std::vector<VorObject*> members;
    // Whether a change of the group's angle turns the members about its position.
    bool allowRotation = false;

    std::string _sortIndex = "y";
    int32_t _sortOrder = ASCENDING;
    double _lastAngle = 0;
    VorPoint _lastPosition;

    // Frees every member, forgets them, then frees the group itself.
    void free() override;
    // Sorts members by a numeric field: "x", "y", "width", "height", "sortIndex",
    // "tag", "angle" or "health"; empty slots go last. Throws on another name.
    virtual void sort(const std::string& field = "y", int32_t order = ASCENDING);
    // A member already is returned unchanged; otherwise it takes the first empty
    // slot when reuse is true, or is appended. The caller keeps ownership.
    virtual VorObject* add(VorObject* object, bool reuse = true);
    // The same, and the group takes ownership (kept even if the object is already a member).
    template <class T> T* add(std::unique_ptr<T> object, bool reuse = true) {
        static_assert(std::is_base_of_v<VorObject, T>, "a group holds VorObjects");
        T* raw = object.get();
        _owned.push_back(std::move(object));
        add(static_cast<VorObject*>(raw), reuse);
        return raw;
    }
    virtual bool contains(const VorObject* object) const;
    // Hands back an object the group owns (its slot, if any, is left as it is); null when the
    // group does not own it. The group never frees it then.
    std::unique_ptr<VorObject> disown(const VorObject* object);
    // How many objects the group owns, in a slot or not.
    size_t ownedCount() const { return _owned.size(); }
    // Puts newObject into oldObject's slot; false when oldObject is not a member.
    virtual bool replace(VorObject* oldObject, VorObject* newObject);
    // Exchanges the slots of two members; false, changing nothing, unless both are members.
    virtual bool swap(VorObject* a, VorObject* b);
    // Empties the object's slot; with splice the slot is cut out of the list.
    virtual VorObject* remove(VorObject* object, bool splice = false);

    // Any available member (one whose exists is false), unchanged.
    VorObject* recycle() { return getAvailable(); }
    // The first available member of class T (or derived), unchanged and not
    // revived; otherwise a new T made without arguments, owned and added.
    template <class T> T* recycle() {
        static_assert(std::is_base_of_v<VorObject, T>, "recycle makes VorObjects");
        if (T* found = getAvailable<T>()) return found;
        return add(std::make_unique<T>());
    }
    VorObject* getAvailable();
    template <class T> T* getAvailable() {
        const size_t n = members.size();
        for (size_t i = 0; i < n && i < members.size(); ++i) {
            VorObject* m = members[i];
            if (m && !m->exists)
                if (T* t = dynamic_cast<T*>(m)) return t;
        }
        return nullptr;
    }
    // The first available member of the tag (the lowest such slot), dead or not.
    virtual VorObject* getAvail(int32_t tag = 0);
    // The first member of the tag, existing or not.
    virtual VorObject* getExtant(int32_t tag = 0);
    // The first member of the tag that exists and is not dead.
    virtual VorObject* getAlive(int32_t tag = 0);
    // The first member whose dead is set, of any tag.
    virtual VorObject* getDead();
    virtual int32_t numLiving();
    virtual int32_t numDead();
    virtual VorObject* getByTag(int32_t tag);
    // Appends every member of the tag to out (a new list when none is given).
    virtual std::vector<VorObject*> getObjectsByTag(int32_t tag, std::vector<VorObject*>* out = nullptr);
    // Appends every existing member whose position lies strictly inside.
    virtual std::vector<VorObject*> rectQuery(double left, double top, double right, double bottom,
                                              std::vector<VorObject*>* out = nullptr);
    virtual int32_t numOnScreen();

    void update() override;
    // Renders every member that exists and is visible; the group's own flags are its owner's concern.
    void render() override;
    void kill() override;
    // Moves and revives the group, carrying the existing members along; members keep their flags.
    void reset(double x, double y) override;
    void resetRotation(double angle = 0) override;

    // The number of slots, empty ones included.
    int32_t size() const { return int32_t(members.size()); }

protected:
    virtual bool sortHandler(const VorObject* a, const VorObject* b) const;
    virtual void saveOldPos();
    virtual void updateMembers();
    virtual void rotateMembers();

private:
    // Turns every existing plain member about the group's position by d degrees;
    // member groups get resetRotation(groupAngle).
    void turnMembers(double d, double groupAngle);
    // Moves every existing member by (dx, dy): member groups through reset.
    void shiftMember(VorObject* member, double dx, double dy);

    std::vector<std::unique_ptr<VorObject>> _owned;
};
