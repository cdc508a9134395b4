#pragma once
// The melee attack ("attack"): the wheel braked, the body turned to its target, the attack
// animation played. From meleeAttackStartFrame, each new frame with a listed melee point
// strikes the square of side blowPointRadius around that point (relative to a body facing
// left, mirrored for one facing right): every hostile or breakable object there that this
// swing has not hit yet takes blow(force, point, damage); the strike sound plays once a
// swing, and an object that refuses the blow shows two sparks. After the first frame that
// struck anything the swing strikes no more, unless damageForSeveral. Done on the
// animation's last frame. No interrupts.
#include "game/ai/BasicSchedule.h"

#include <cstdint>
#include <vector>

class BasicObject;
class VorBody;

class BasicAttack : public BasicSchedule {
public:
    // The push of a blow is blowForce with its x scaled by this, away from the body.
    static constexpr double PUSH_FACTOR = 0.9;

    explicit BasicAttack(BasicEnemy* unit);

    // The objects hit in the current swing.
    const std::vector<BasicObject*>& hitList() const { return _hitList; }

protected:
    bool init();
    bool newAction();
    bool afterAction();
    // One strike at melee point i.
    void strike(size_t i);

    std::vector<VorBody*> _found;
    std::vector<BasicObject*> _hitList;
    int32_t _lastFrame = -1;
    bool _hit = false;
};
