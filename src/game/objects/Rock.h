#pragma once
// A polygonal stone of the level art, fixed where it was placed until it is cracked: once
// its health falls below 0.4 (or a level trigger releases it) it becomes a loose body that
// falls and fades away 3 to 5 s later. Enough damage shatters it into one or two fragments.
// Its variety (1 to 22) is its shape and its frame; 1 to 4 stand behind the hero, the
// others in front of everything.
#include "game/objects/BasicObject.h"

#include <string>
#include <vector>

class Rock : public BasicObject {
public:
    static constexpr double RELEASE_HEALTH = 0.4;

    Rock();

    // A free rock of the variety's layer (or a new one) at (x, y) turned by angle degrees.
    static Rock* make(uint32_t variety, double x, double y, double angle = 0);
    // The variety's outline in pixels, in the body's frame; none outside 1 to 22.
    static std::vector<VorPoint> getVertices(uint32_t variety);
    static std::string getStat();

    // While set, bullets, blows and blasts do nothing (lock triggers set it).
    bool godMode = false;

    void create() override;
    void update() override;
    void addContact(const VorContact& c) override;
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;
    bool blow(const VorPoint& impulse, const VorPoint& point, double power, bool byPlayer = false) override;
    bool explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer = false) override;
    // Shatters the rock at once, without a push.
    void makeDeadBody() override;

    double lifeTime() const { return _lifeTime; }

protected:
    // One or two fragments pushed by the recorded hit, the burst and the sound; killed.
    void shatter(bool push);

    double _lifeTime = 0;

private:
};
