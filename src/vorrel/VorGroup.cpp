/*
 * Keeps a list of object slots moving, turning, updating and drawing as one body, and searches
 * those slots for pooled objects. A frame's update integrates the group's own motion, passes the
 * change since _lastPosition and _lastAngle on to the members, then stores the new values as the
 * next baseline. Calling reset carries the members at once and renews the baseline too, so the
 * next update does not apply the same shift twice. Loops that call into members recheck the list
 * size, since such a call may shorten it.
 */
#include "vorrel/VorGroup.h"

#include "vorrel/VorMath.h"
#include "vorrel/utils/VorSlots.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The numeric fields sort can compare; nullptr for any other name.
double (*sortKey(const std::string& field))(const VorObject*) {
    // The lambdas capture nothing, so they convert to plain function pointers. Integer fields are
    // widened to double to give all keys one signature.
    if (field == "x") return [](const VorObject* o) { return o->x; };
    if (field == "y") return [](const VorObject* o) { return o->y; };
    if (field == "width") return [](const VorObject* o) { return o->width; };
    if (field == "height") return [](const VorObject* o) { return o->height; };
    if (field == "sortIndex") return [](const VorObject* o) { return double(o->sortIndex); };
    if (field == "tag") return [](const VorObject* o) { return double(o->tag); };
    if (field == "angle") return [](const VorObject* o) { return o->angle; };
    if (field == "health") return [](const VorObject* o) { return o->health; };
    return nullptr;
}

} // namespace

VorGroup::VorGroup() {
    // shiftMember and turnMembers test this flag to pick the group path, which carries nested
    // members along.
    _group = true;
}

// Members are not touched here: an object owned by another group may already be gone.
VorGroup::~VorGroup() = default;

void VorGroup::free() {
    const size_t n = members.size();
    for (size_t i = 0; i < n && i < members.size(); ++i) {
        if (VorObject* m = members[i]) {
            m->free();
            // The call above may have shortened the list, so the index is tested again before the
            // slot is written.
            if (i < members.size()) members[i] = nullptr;
        }
    }
    // The list must be empty before the base call: VorObject::free calls the virtual kill, which
    // lands in VorGroup::kill and would otherwise walk the members again. Owned objects stay alive
    // in _owned.
    members.clear();
    VorObject::free();
}

void VorGroup::sort(const std::string& field, int32_t order) {
    // The name is checked before anything is stored, so a throw leaves the previous sort settings
    // intact, and sortHandler can call its key without a null test.
    if (!sortKey(field)) throw std::runtime_error("VorGroup::sort() - Unknown sort field \"" + field + "\".");
    _sortIndex = field;
    _sortOrder = order;
    // Stability keeps members with equal keys in their previous slot order, so objects at the same
    // y do not swap drawing order from one sort to the next.
    std::stable_sort(members.begin(), members.end(), [this](const VorObject* a, const VorObject* b) {
        if (!a || !b) return a != nullptr; // empty slots last
        return sortHandler(a, b);
    });
}

bool VorGroup::sortHandler(const VorObject* a, const VorObject* b) const {
    auto key = sortKey(_sortIndex);
    const double ka = key(a), kb = key(b);
    // Both comparisons are strict, as the sort requires: equal keys must give false both ways. An
    // order other than ASCENDING sorts larger keys first.
    return _sortOrder == ASCENDING ? ka < kb : ka > kb;
}

VorObject* VorGroup::add(VorObject* object, bool reuse) {
    // The scan keeps an object from taking two slots, which would update and draw it twice per
    // frame. Null is handed straight back.
    if (!object || contains(object)) return object;
    if (reuse)
        VorSlots::put(members, object);
    else
        members.push_back(object);
    return object;
}

bool VorGroup::contains(const VorObject* object) const {
    return object && std::find(members.begin(), members.end(), object) != members.end();
}

bool VorGroup::replace(VorObject* oldObject, VorObject* newObject) {
    if (!oldObject) return false;
    auto slot = std::find(members.begin(), members.end(), oldObject);
    if (slot == members.end()) return false;
    *slot = newObject;
    return true;
}

bool VorGroup::swap(VorObject* a, VorObject* b) {
    if (!a || !b) return false;
    auto sa = std::find(members.begin(), members.end(), a);
    auto sb = std::find(members.begin(), members.end(), b);
    // Both lookups finish before anything is exchanged, so a failed one leaves the list as it was.
    if (sa == members.end() || sb == members.end()) return false;
    std::iter_swap(sa, sb);
    return true;
}

std::unique_ptr<VorObject> VorGroup::disown(const VorObject* object) {
    for (auto it = _owned.begin(); it != _owned.end(); ++it)
        if (it->get() == object) {
            // The pointer is moved out before the erase, which would otherwise destroy the object.
            // A slot may still point at it, so remove it from the members before destroying it.
            std::unique_ptr<VorObject> out = std::move(*it);
            _owned.erase(it);
            return out;
        }
    return nullptr;
}

VorObject* VorGroup::remove(VorObject* object, bool splice) {
    // Only the slot is affected: an object the group owns stays in _owned, and the argument is
    // returned whether or not it was a member.
    if (object) VorSlots::take(members, object, splice);
    return object;
}

VorObject* VorGroup::getAvailable() {
    for (VorObject* m : members)
        if (m && !m->exists) return m;
    return nullptr;
}

VorObject* VorGroup::getAvail(int32_t t) {
    for (VorObject* m : members)
        if (m && !m->exists && m->tag == t) return m;
    return nullptr;
}

VorObject* VorGroup::getExtant(int32_t t) {
    for (VorObject* m : members)
        if (m && m->tag == t) return m;
    return nullptr;
}

VorObject* VorGroup::getAlive(int32_t t) {
    for (VorObject* m : members)
        if (m && m->tag == t && m->exists && !m->dead) return m;
    return nullptr;
}

VorObject* VorGroup::getDead() {
    for (VorObject* m : members)
        if (m && m->dead) return m;
    return nullptr;
}

// This and numDead need not add up to size(): empty slots count in neither, nor does a member with
// both exists and dead false.
int32_t VorGroup::numLiving() {
    int32_t n = 0;
    for (VorObject* m : members)
        if (m && m->exists && !m->dead) ++n;
    return n;
}

int32_t VorGroup::numDead() {
    int32_t n = 0;
    for (VorObject* m : members)
        if (m && m->dead) ++n;
    return n;
}

VorObject* VorGroup::getByTag(int32_t t) {
    return getExtant(t);
}

std::vector<VorObject*> VorGroup::getObjectsByTag(int32_t t, std::vector<VorObject*>* out) {
    std::vector<VorObject*> local;
    std::vector<VorObject*>& list = out ? *out : local;
    for (VorObject* m : members)
        if (m && m->tag == t) list.push_back(m);
    // Returning through the reference copies the list, so with out given the result also holds
    // whatever out contained before the call.
    return list;
}

std::vector<VorObject*> VorGroup::rectQuery(double left, double top, double right, double bottom,
                                            std::vector<VorObject*>* out) {
    std::vector<VorObject*> local;
    std::vector<VorObject*>& list = out ? *out : local;
    // Only the point (x, y) is tested, not width and height: with left 0 and right 100, an object
    // at x = -5 and 20 wide is left out although it reaches inside.
    for (VorObject* m : members)
        if (m && m->exists && left < m->x && m->x < right && top < m->y && m->y < bottom) list.push_back(m);
    return list;
}

int32_t VorGroup::numOnScreen() {
    int32_t n = 0;
    for (VorObject* m : members)
        if (m && m->exists && m->onScreen()) ++n;
    return n;
}

void VorGroup::update() {
    // The order matters: motion first, so members follow this frame's displacement; the baseline
    // last, since both member passes measure against it. Saving also records the angle when
    // allowRotation is off, so switching it on later does not apply the turns made meanwhile.
    updateMotion();
    updateMembers();
    if (allowRotation) rotateMembers();
    saveOldPos();
}

// The slot count is read once: an object appended during the pass waits for the
// next one, while one put into an empty slot further on is visited now. The
// bound is re-checked since a member may splice the list.
void VorGroup::updateMembers() {
    const bool moved = x != _lastPosition.x || y != _lastPosition.y;
    const double dx = x - _lastPosition.x, dy = y - _lastPosition.y;
    const size_t n = members.size();
    for (size_t i = 0; i < n && i < members.size(); ++i) {
        VorObject* m = members[i];
        if (!m || !m->exists) continue;
        // The shift comes before the member's own update, which therefore starts from the carried
        // position. Inactive members are shifted too, as long as they exist.
        if (moved) shiftMember(m, dx, dy);
        if (m->active) m->update();
    }
}

void VorGroup::rotateMembers() {
    if (angle == _lastAngle) return;
    turnMembers(angle - _lastAngle, angle);
}

void VorGroup::render() {
    const size_t n = members.size();
    for (size_t i = 0; i < n && i < members.size(); ++i) {
        VorObject* m = members[i];
        if (m && m->exists && m->visible) m->render();
    }
}

void VorGroup::kill() {
    const size_t n = members.size();
    for (size_t i = 0; i < n && i < members.size(); ++i) {
        VorObject* m = members[i];
        if (m && m->exists) m->kill();
    }
    // The base version sets the group's own flags; members that already ceased to exist were
    // skipped above.
    VorObject::kill();
}

void VorGroup::reset(double nx, double ny) {
    VorObject::reset(nx, ny);
    if (nx == _lastPosition.x && ny == _lastPosition.y) return;
    // The distance is measured from the last saved position, not from x and y before the call, so
    // a move not yet passed on is included. With (10, 10) saved, reset(50, 20) shifts members by
    // (40, 10).
    const double dx = nx - _lastPosition.x, dy = ny - _lastPosition.y;
    const size_t n = members.size();
    for (size_t i = 0; i < n && i < members.size(); ++i) {
        VorObject* m = members[i];
        if (m && m->exists) shiftMember(m, dx, dy);
    }
    saveOldPos();
}

void VorGroup::resetRotation(double a) {
    if (a == _lastAngle) return;
    turnMembers(a - _lastAngle, a);
    saveOldPos();
}

void VorGroup::saveOldPos() {
    _lastPosition.x = x;
    _lastPosition.y = y;
    _lastAngle = angle;
}

void VorGroup::shiftMember(VorObject* m, double dx, double dy) {
    // A member group goes through reset so that its own members move immediately and its baseline
    // is renewed with them.
    if (m->_group)
        m->reset(m->x + dx, m->y + dy);
    else {
        m->x += dx;
        m->y += dy;
    }
}

void VorGroup::turnMembers(double d, double groupAngle) {
    const size_t n = members.size();
    for (size_t i = 0; i < n && i < members.size(); ++i) {
        VorObject* m = members[i];
        if (!m || !m->exists) continue;
        if (m->_group) {
            // A member group receives the absolute angle and derives the turn from its own
            // _lastAngle, so its members turn about its position, not this group's.
            m->resetRotation(groupAngle);
        } else {
            VorPoint turned;
            // The member orbits the group and also spins by the same amount. With the group at
            // (100, 100) and d = 90, a member at (110, 100) goes to (100, 110) and its angle grows
            // by 90.
            VorMath::rotatePointDeg(m->x, m->y, x, y, d, turned);
            m->x = turned.x;
            m->y = turned.y;
            m->angle += d;
        }
    }
}
