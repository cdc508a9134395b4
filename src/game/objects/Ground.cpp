#include "game/objects/Ground.h"

#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "vorrel/physics/VorShape.h"

#include <algorithm>

int32_t Ground::_count = 0;

Ground::Ground() {
    ++_count;
    tag = int32_t(Kind::GROUND);
    visible = false;
}

std::string Ground::getStat() {
    return std::to_string(_count) + " - Ground";
}

std::shared_ptr<VorShape> Ground::getDefaultShape() const {
    auto s = std::make_shared<VorShape>();
    s->setKind(variety == CIRCLE ? VorShape::CIRCLE : VorShape::ORIENTED_BOX);
    s->setDensity(0.5);
    s->setFriction(1);
    s->setRestitution(0);
    return s;
}

Ground* Ground::make(uint32_t variety, double x, double y, double width, double height, double rotation) {
    Universe* u = G::universe;
    VorGroup* g = u ? &u->staticGroup : nullptr;
    Ground* o = nullptr;
    if (g) o = dynamic_cast<Ground*>(g->getAvail(int32_t(Kind::GROUND)));
    if (!o) {
        o = own(g, std::make_unique<Ground>());
        o->variety = variety;
        o->setShapes({o->getDefaultShape()});
        o->setCanMove(false);
        o->collisionFlag = Flag::GROUND;
    } else if (o->variety != variety || o->shapes().empty()) {
        o->variety = variety;
        o->setShapes({o->getDefaultShape()});
    }
    VorShape& s = *o->shapes().front();
    s.setAngle(rotation);
    s.setWidth(width);
    s.setHeight(height);
    s.setRadius(std::max(width, height) / 2);
    o->angle = 0;
    o->setPosition(x, y);
    o->create();
    return o;
}
