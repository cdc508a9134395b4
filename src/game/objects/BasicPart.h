#pragma once
// A ragdoll or debris piece: a body built from one body part of a physics model, joined to
// its neighbours by joints that tear, lying about six seconds and then fading out. Shot
// apart or run over, it bursts into a small effect that fits what it was made of (by its
// tag) on its next update. A piece registered in the body registry leaves it when killed.
#include "game/objects/BasicObject.h"

#include <string>

class BasicPart : public BasicObject {
public:
    static constexpr double LIFE_TIME = 480; // life units given at creation

    // Counts the life down and fades out; pieces that must stay are made with it off.
    bool autoKill = true;

    BasicPart();

    // Health 1, then the base creation.
    void create() override;
    // The burst of a piece shot apart or run over.
    void makeDeadBody() override;
    // Life and fading, the burst when dead, then the base update.
    void update() override;
    // Any bullet of damage 1 or more breaks a piece.
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;
    // Leaves the body registry, then the base kill.
    void kill() override;
    double lifeTime() const { return _lifeTime; }

protected:
    // Turns the piece itself into the body of one model part and creates it; the tag
    // argument is not read (the piece keeps its class's tag). Throws when the model or the
    // part is missing.
    VorBody* makeFromPart(const std::string& alias, double x, double y, double angle = 0, int32_t scaleX = 1,
                          int32_t tag = 0) override;

    double _lifeTime = 0;
};
