/*
 * Watches the registered joints and breaks those under too much load. Each update measures the
 * reaction forces and hands overloaded records to breakAt, which kill uses too, so a break on
 * request and one by force run the same steps. The records hold plain pointers that update calls
 * into, so a joint object about to go away has to be passed to forget first.
 */
#include "game/controllers/JointController.h"

#include "game/effects/EffectExplosion.h"
#include "game/objects/BasicObject.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/physics/VorBody.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorPhysicsManager.h"

namespace {
// Whether the joint still holds an engine joint (the engine drops it with either body).
bool holdsEngineJoint(const VorJoint* joint) {
    return joint && joint->hasJoint();
}
} // namespace

JointController::JointController(Universe* universe) : BasicController(universe) {}

void JointController::add(VorJoint* joint, double strength, const std::string& effect,
                          const std::string& sound) {
    members.push_back(JointRecord{joint, strength, effect, sound});
}

bool JointController::contains(const VorJoint* joint) const {
    for (const JointRecord& r : members)
        if (r.joint == joint) return true;
    return false;
}

void JointController::forget(const VorJoint* joint) {
    if (!joint) return;
    // Runs from the back, so an erase only shifts records that were already looked at.
    for (size_t i = members.size(); i-- > 0;)
        if (i < members.size() && members[i].joint == joint) members.erase(members.begin() + long(i));
}

void JointController::kill(VorJoint* joint) {
    if (!joint) return;
    for (size_t i = 0; i < members.size(); ++i)
        if (members[i].joint == joint) {
            breakAt(i);
            return;
        }
}

void JointController::update() {
    for (size_t i = members.size(); i-- > 0;) {
        if (i >= members.size()) continue; // a hook cut records meanwhile
        const JointRecord& r = members[i];
        if (!holdsEngineJoint(r.joint)) continue;
        // Equality breaks: with a strength of 50, a force of 49.9 holds and one of 50 does not.
        if (reactionLength(r.joint) < r.maxStrength) continue;
        // The reference r is invalid after this call, because breakAt erases the record from the
        // list.
        breakAt(i);
    }
}

void JointController::breakAt(size_t i) {
    // Copied, since the erase destroys the record while its effect and sound names are still
    // needed.
    const JointRecord r = members[i];
    members.erase(members.begin() + long(i));
    VorJoint* j = r.joint;
    // A joint the engine dropped with one of its bodies has nothing left to break.
    if (!holdsEngineJoint(j)) return;

    // The bodies hear of the break while the engine joint still exists.
    if (auto* o = dynamic_cast<BasicObject*>(j->body1)) o->jointDies(j);
    if (auto* o = dynamic_cast<BasicObject*>(j->body2)) o->jointDies(j);
    if (r.effect != "none") makeEffect(r.effect, j->x, j->y, VorMath::randomRangeInt(0, 1));
    if (r.sound != "none") playSound(r.sound, j);
    // Asked again because a jointDies hook may have removed the engine joint already.
    if (j->hasJoint() && VorG::physics) VorG::physics->removeJoint(j);
    j->kill();
}

double JointController::reactionLength(VorJoint* joint) {
    joint->getReactionForce(&_force);
    return _force.length();
}

void JointController::makeEffect(const std::string& kind, double x, double y, int32_t mirror) {
    EffectExplosion::make(kind, x, y, 0, mirror);
}

void JointController::playSound(const std::string& id, VorJoint* joint) {
    if (VorG::sound) VorG::sound->play(id, joint);
}
