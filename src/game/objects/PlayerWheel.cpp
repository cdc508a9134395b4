#include "game/objects/PlayerWheel.h"

#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/Ground.h"
#include "game/objects/Player.h"
#include "vorrel/VorMath.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorShape.h"

PlayerWheel::PlayerWheel() {
    InstanceCount::constructed("PlayerWheel");
    tag = int32_t(Kind::PLAYER_WHEEL);
    group = Kind::PLAYER;
    collisionFlag = Flag::PLAYER;
    layer = Universe::LAYER_OBJECTS;
    visible = false;
}

PlayerWheel::~PlayerWheel() = default;

std::string PlayerWheel::getStat() {
    return InstanceCount::getStat("PlayerWheel");
}

PlayerWheel* PlayerWheel::make(Player* hero, double px, double py) {
    Universe* u = G::universe;
    PlayerWheel* w = takeOrMake<PlayerWheel>(u ? &u->objectsGroup : nullptr, int32_t(Kind::PLAYER_WHEEL));
    w->_player = hero;
    w->setPosition(px, py);
    w->create();
    return w;
}

void PlayerWheel::create() {
    setModel(ModelCollection::PLAYER_BODY);
    VorPoint mirror(scale.x < 0 ? -1 : 1, 1);
    auto shapes = makeShapesFrom({"wheel"}, &mirror);
    VorPoint offset;
    if (VorModelPart* part = model()->getBody("wheel")) offset.setPoint(part->x(), part->y());
    shapes.front()->setOffset(VorPoint(0, 0));
    setShapes(shapes);
    setPosition(x + offset.x, y + offset.y);
    angle = 0;
    numContacts = wallContacts = 0;
    wallPosition = NONE;
    BasicObject::create();
}

void PlayerWheel::kill() {
    _player = nullptr;
    BasicObject::kill();
}

void PlayerWheel::addContact(const VorContact& c) {
    const double a = VorMath::getAngleDeg(c.position.x, c.position.y, x, y);
    if (a >= 190 && a <= 350) {
        ++numContacts;
        return;
    }
    VorBody* other = c.collider == this ? c.collidee : c.collider;
    if (auto* ground = dynamic_cast<Ground*>(other)) {
        wallPosition = ground->x < x ? LEFT : RIGHT;
        ++wallContacts;
    }
}
