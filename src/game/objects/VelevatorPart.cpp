/*
 * Builds the debris of a lift as four pieces cut from one ragdoll model and tied together by three
 * joints. make creates the pieces, gives them their bodies, then joins them and hands the joints
 * to the joint controller. When a piece is told through jointDies that a joint has torn, it queues
 * its sparks on its own task manager, which kill empties.
 */
#include "game/objects/VelevatorPart.h"

#include "game/controllers/JointController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/effects/EffectSpark.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorTaskManager.h"

VelevatorPart::VelevatorPart() : _tm(std::make_unique<VorTaskManager>()) {
    InstanceCount::constructed("VelevatorPart");
    // Shares the tag of the car parts, so code that goes by tag alone treats both alike.
    tag = int32_t(Kind::CAR_PART);
    layer = Universe::LAYER_OBJECTS;
    addAnimFromCache(Art::VELEVATOR_PARTS, "basic", true);
}

VelevatorPart::~VelevatorPart() = default;

std::string VelevatorPart::getStat() {
    return InstanceCount::getStat("VelevatorPart");
}

std::vector<VelevatorPart*> VelevatorPart::make(double x, double y) {
    Universe* u = G::universe;
    VorGroup* g = u ? &u->objectsGroup : nullptr;
    // Into the objects group in the order control, gear1, gear2, body.
    VelevatorPart* control = own(g, std::make_unique<VelevatorPart>());
    VelevatorPart* gear1 = own(g, std::make_unique<VelevatorPart>());
    VelevatorPart* gear2 = own(g, std::make_unique<VelevatorPart>());
    VelevatorPart* body = own(g, std::make_unique<VelevatorPart>());
    // This order differs from the order of creation because the index gives the variety: gear1 at
    // index 2 becomes 3, which is GEAR1 and also its frame. The names below must keep the same
    // order.
    const std::vector<VelevatorPart*> parts = {body, control, gear1, gear2};
    const char* names[] = {"body", "control", "gear1", "gear2"};
    for (size_t i = 0; i < parts.size(); ++i) {
        VelevatorPart* p = parts[i];
        p->variety = uint32_t(i + 1);
        p->setModel(ModelCollection::VELEVATOR_RAGDOLL);
        p->smoothing = G::smoothing;
        p->gotoAndStop(p->variety);
        p->setAlpha(1);
        p->_lifeTime = LIFE_TIME;
        p->makeFromPart(names[i], x, y, 0, 1);
    }
    const std::pair<const char*, VelevatorPart*> joints[] = {
        {"jointControl", control}, {"jointGear1", gear1}, {"jointGear2", gear2}};
    // Runs after the loop above because the joints connect pieces that are already made. The body
    // is one end of each joint, so tearing one off leaves the other two pieces attached.
    for (const auto& [name, other] : joints) {
        VorJoint* j = body->makeJointFromPart(name, body, other, x, y, 0, 1);
        if (u && u->joints && j) u->joints->add(j, STRENGTH_OF_JOINT, "none", "none");
    }
    return parts;
}

void VelevatorPart::jointDies(VorJoint* joint) {
    (void)joint;
    for (int i = 0; i < 2; ++i) {
        // x and y are read when the task runs, so the second spark appears where the piece has
        // moved to by then.
        _tm->addInstantTask([this] {
            const char* kind = VorMath::randomRangeInt(0, 1) ? EffectSpark::ORANGE : EffectSpark::YELLOW;
            VorPoint v(VorMath::randomRangeNumber(-5, 5), VorMath::randomRangeNumber(-5, -1));
            EffectSpark::make(kind, x, y, 0, 1, &v);
        });
        // The pause also follows the second spark, so sparks of another torn joint queue up behind
        // it at the same spacing.
        _tm->addPause(0.08);
    }
}

void VelevatorPart::kill() {
    // The queued sparks capture this and must not run for a killed piece.
    _tm->clear();
    BasicPart::kill();
}
