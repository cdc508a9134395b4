#pragma once
// What the big and the small crate share: a plain square box in the objects layer, in the
// breakable faction, worn down by bullets, blows and blasts, showing its damage in its
// frame, and broken into jointed debris on its next update. The two differ in size,
// health, the factors of their pushes and their debris.
#include "game/objects/BasicObject.h"

#include <vector>

class BasicPart;

class BasicBox : public BasicObject {
public:
    BasicBox();

    void create() override;
    void update() override;
    void addContact(const VorContact& c) override;
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;
    bool blow(const VorPoint& impulse, const VorPoint& point, double power, bool byPlayer = false) override;
    bool explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer = false) override;
    void makeDeadBody() override;

    // The frame that fits the health: 1 whole, the last one most damaged.
    void updateHealthFrame();
    double fullHealth() const { return _fullHealth; }

protected:
    // The box's debris at its position and angle, in list order.
    virtual std::vector<BasicPart*> makeDebris() = 0;
    // Which piece takes the push of the deciding hit.
    virtual size_t pushedPiece() const = 0;

    double _size = 38;
    double _fullHealth = 1;
    double _bulletPush = 1.0 / 30; // bullet's velocity times this when the box survives
    double _bulletKill = 0.1;      // bullet's velocity times this as the hit force when it dies
    double _blowKill = 3;          // blow's impulse times this as the hit force when it dies
};
