#pragma once
// The breakable joints: each record holds a joint, the strength its reaction force must
// reach to break it, and the effect and sound of the break ("none" for none). Once a world
// update, before the objects are updated, every joint whose reaction force has reached its
// strength is broken: both bodies hear it (jointDies) while the engine joint still exists,
// the effect and the sound follow, the engine joint is removed and the record is cut out.
//
// A joint the engine destroyed together with one of its bodies is never read again: its
// record is skipped until the next clear (the engine joint is checked before every reading).
#include "game/controllers/BasicController.h"
#include "vorrel/VorVector.h"

#include <string>

class VorJoint;

struct JointRecord {
    VorJoint* joint = nullptr;
    double maxStrength = 0; // the joint breaks when its reaction force is at least this long
    std::string effect = "none";
    std::string sound = "none";

    bool operator==(const JointRecord& other) const {
        return joint == other.joint && maxStrength == other.maxStrength && effect == other.effect &&
               sound == other.sound;
    }
};

class JointController : public BasicController<JointRecord> {
public:
    explicit JointController(Universe* universe);

    // Appends a record; no check for a joint already registered.
    void add(VorJoint* joint, double strength, const std::string& effect = "none",
             const std::string& sound = "none");
    // Breaks the first record of the joint at once, as a break by force would; nothing when
    // absent. A record whose engine joint is gone is only cut out.
    void kill(VorJoint* joint);
    // Breaks every joint whose reaction force has reached its strength, last record first.
    void update() override;
    // Whether a record holds the joint.
    bool contains(const VorJoint* joint) const;
    // Cuts out every record of the joint without breaking it (the engine dropped the joint
    // together with one of its bodies, or the joint object is going away).
    void forget(const VorJoint* joint);

protected:
    // The length of the joint's reaction force now (read into the one reused vector).
    virtual double reactionLength(VorJoint* joint);
    // The effect of a break at the joint's position; mirror 0 mirrors it horizontally.
    virtual void makeEffect(const std::string& kind, double x, double y, int32_t mirror);
    // The sound of a break, with the joint as its source.
    virtual void playSound(const std::string& id, VorJoint* joint);

private:
    // The break of the record at index i: the record is cut out first, so that a hook that
    // asks for the same joint's break again finds nothing.
    void breakAt(size_t i);

    VorVector _force; // reused for every reading of a reaction force
};
