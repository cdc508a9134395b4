#pragma once
// A fragment of a shattered rock: a small box that trails rock dust while it flies, lies
// about six seconds and then shrinks away.
#include "game/objects/BasicPart.h"

#include <string>
#include <vector>

class RockPart : public BasicPart {
public:
    RockPart();

    // count fragments at (x, y), created and in the body registry; the variety is not read.
    static std::vector<RockPart*> make(uint32_t variety, double x, double y, int32_t count = 1);
    // A free fragment of the objects layer, or a new one.
    static RockPart* getPart(uint32_t variety);
    static std::string getStat();

    void create() override;
    void update() override;

private:
    double _dustInterval = 0;
    double _velocityLength = 0;
};
