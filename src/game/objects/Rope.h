#pragma once
// One short segment of a rope or a wire. The layout joins segments to each other and to
// other bodies; each segment remembers its two jointed neighbours. A bullet or a blow kills
// it at once, and the wires are then tested, so that a cut wire fires what it feeds.
#include "game/objects/BasicObject.h"

#include <string>

class Rope : public BasicObject {
public:
    static constexpr const char* ROPE = "rope";
    static constexpr const char* WIRE = "wire";

    Rope();

    // A segment of the objects layer that no longer exists (or a new one) at (x, y) turned
    // by rotation degrees, showing the rope (frame 1) or the wire (frame 2). The weight is
    // not used.
    static Rope* make(const std::string& variety, double x, double y, double rotation, double weight = 0);
    static std::string getStat();

    VorBody* body1 = nullptr;
    VorBody* body2 = nullptr;

    // Remembers a body jointed to the segment: the first, then the second; a third is ignored.
    void addLink(VorBody* body);

    void create() override;
    // Dies, and unless the world is being cleared the wires are tested.
    void kill() override;
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;
    bool blow(const VorPoint& impulse, const VorPoint& point, double power, bool byPlayer = false) override;

private:
};
