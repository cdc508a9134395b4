#pragma once
// A bead of a barnacle's hook: a small dynamic circle drawn with the tongue's first frame.
// The bead on the prey holds the joint to the prey; the bead at the barnacle holds the
// limited joint to the barnacle and the motorised sliding joint that reels the prey's bead
// in. Its joints are made straight in the physics world, in no joint registry (no force
// tears them), and end with the bead.
//
// Pooled in the objects layer by class (make).
#include "game/objects/BasicObject.h"

#include <memory>
#include <string>
#include <vector>

class VorJoint;

class BarnacleTongue : public BasicObject {
public:
    static constexpr double RADIUS = 5;

    BarnacleTongue();
    ~BarnacleTongue() override;

    // A bead of the pool (or a new one) at (x, y), created.
    static BarnacleTongue* make(double x, double y);
    static std::string getStat();

    void create() override;
    // Its joints leave the physics world first; then the base's kill.
    void kill() override;

    // A revolute joint between a and b at the anchor, held by this bead.
    VorJoint* addRevolute(VorBody* a, VorBody* b, const VorPoint& anchor, bool limit = false, double lower = 0,
                          double upper = 0);
    // A prismatic joint between a and b at the anchor along the unit axis, its motor on.
    VorJoint* addPrismatic(VorBody* a, VorBody* b, const VorPoint& anchor, const VorPoint& axis, double speed,
                           double force);
    const std::vector<std::unique_ptr<VorJoint>>& joints() const { return _hold; }

private:
    VorJoint* nextJoint();
    std::vector<std::unique_ptr<VorJoint>> _hold;
    size_t _used = 0;
};
