#include "vorrel/physics/VorContactFilter.h"

#include "vorrel/physics/VorBody.h"
#include "vorrel/physics/VorBridge.h"
#include "vorrel/physics/VorPhysicsManager.h"

#include <box2d/box2d.h>

void VorContactFilter::filterBits(const VorEngineShape* shape, uint64_t& category, uint64_t& mask, int& group) {
    const b2Filter& f = engine(shape)->GetFilterData();
    group = f.groupIndex;
    if (const VorBody* owner = VorPhysicsManager::bodyOf(shape)) {
        const VorType* c = owner->collisionType();
        const VorType* m = owner->collidesWithTypes();
        // Without a mask a body meets every category, also those above the sixteenth bit that
        // the engine's own 16-bit default would leave out.
        category = c ? uint64_t(c->bits()) : 0x0001;
        mask = m ? uint64_t(m->bits()) : ~uint64_t(0);
    } else {
        category = f.categoryBits;
        mask = f.maskBits;
    }
}

bool VorContactFilter::shouldCollide(VorEngineShape* shape1, VorEngineShape* shape2) {
    uint64_t c1, m1, c2, m2;
    int g1, g2;
    filterBits(shape1, c1, m1, g1);
    filterBits(shape2, c2, m2, g2);
    if (g1 == g2 && g1 != 0) return g1 > 0;
    return (m1 & c2) != 0 && (c1 & m2) != 0;
}
