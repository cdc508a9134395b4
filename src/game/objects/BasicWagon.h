#pragma once
// What the cart and the trailer share: an unpowered wagon in the objects layer on two
// transport wheels, pushed and rolled about by the hero and the physics, battered by
// creatures as a breakable thing. Bullets, blows (two and a half times their power) and
// blasts wear down its small health; at 0 it is marked dead with the hit recorded, and its
// own next update bursts it into jointed debris that takes the deciding hit's push.
// The two differ in their tag, models, pictures, wheel look, debris and push factor.
#include "game/objects/BasicObject.h"

#include <string>
#include <vector>

class BasicPart;
class TransportWheel;
class VorJoint;

class BasicWagon : public BasicObject {
public:
    static constexpr double HEALTH = 1.8;
    static constexpr double BULLET_PUSH = 0.03; // a surviving wagon: bullet velocity times this
    static constexpr double BULLET_KILL = 0.01; // a deciding bullet: its velocity times this
    static constexpr double BLOW_FACTOR = 2.5;  // health a blow takes per unit of power

    // Shapes, body, both wheels joined to it, full health.
    void create() override;
    // The burst when dead, else the base update.
    void update() override;
    // Both wheels, then the base kill.
    void kill() override;
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;
    bool blow(const VorPoint& impulse, const VorPoint& point, double power, bool byPlayer = false) override;
    bool explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer = false) override;
    // Effect, kill, debris, the push on the first piece and its sound.
    void makeDeadBody() override;

    TransportWheel* wheelBack() const { return _wheelBack; }
    TransportWheel* wheelFront() const { return _wheelFront; }
    VorJoint* jointBack() const { return _jointBack; }
    VorJoint* jointFront() const { return _jointFront; }
    int32_t facing() const { return scale.x < 0 ? -1 : 1; }

protected:
    BasicWagon(const std::string& bodyModel, const std::string& wheelLook, double debrisPush);

    // The debris at (x, y) turned by angle and mirrored by scaleX: back part, front part,
    // back wheel, front wheel.
    virtual std::vector<BasicPart*> makeDebris(double x, double y, double angle, int32_t scaleX) = 0;

    // Places a wagon its class's make found or built, and creates it.
    static void place(BasicWagon* wagon, double x, double y, double angle, int32_t scaleX);

private:
    std::string _bodyModel;
    std::string _wheelLook;
    double _debrisPush;
    TransportWheel* _wheelBack = nullptr;
    TransportWheel* _wheelFront = nullptr;
    VorJoint* _jointBack = nullptr;
    VorJoint* _jointFront = nullptr;
};
