/*
 * Senses the ground and walls for the hero and passes on to him what strikes his foot. Each
 * contact is sorted by its angle: those underneath count as ground, may kill on a hard landing and
 * raise dust, while other contacts with Ground count as walls. The hero's brain reads the counters
 * to choose between standing, walking, jumping and falling. The link to the hero is set before the
 * body is built and cut when the wheel is killed, so code that uses it tests it first.
 */
#include "game/objects/PlayerWheel.h"

#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/effects/EffectAnimParticle.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/Ground.h"
#include "game/objects/Player.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSprite.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorShape.h"

#include <cmath>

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
    w->parent = hero;
    // The position must be set before create(), which adds the wheel's offset in the model to it.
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
    // The model's offset goes into the position instead of the shape, so the circle turns about
    // its own centre. front() needs makeShapesFrom() to have returned at least one shape.
    shapes.front()->setOffset(VorPoint(0, 0));
    setShapes(shapes);
    setPosition(x + offset.x, y + offset.y);
    angle = 0;
    // A reused wheel may still hold counts from its last life, which would report ground or a wall
    // that is not there.
    numContacts = wallContacts = 0;
    wallPosition = NONE;
    BasicObject::create();
}

void PlayerWheel::kill() {
    // Cuts the link first, so contacts, blows and bullets that still arrive no longer reach the
    // hero.
    _player = nullptr;
    parent = nullptr;
    BasicObject::kill();
}

void PlayerWheel::addContact(const VorContact& c) {
    VorBody* other = c.collider == this ? c.collidee : c.collider;
    // Measured from the contact to the centre, so a touch straight below gives 270, the middle of
    // the range 190 to 350.
    const double a = VorMath::getAngleDeg(c.position.x, c.position.y, x, y);
    if (a >= 190 && a <= 350) {
        ++numContacts;
        // Read before the blow below, whose impulse could change it; the dust uses the same value.
        const VorPoint v = getVelocity();
        // A deadly landing blows the hero at every ground contact until he is dead.
        if (_player && !_player->dead && (std::hypot(v.x, v.y) > DEADLY_SPEED || _player->fatalLanding)) {
            // Goes through the ordinary blow, so armour and aid kits count here too. The whole
            // speed is tested, not just the fall: (500, 500) is about 707 and exceeds 700.
            _player->blow(VorPoint(0, 80), c.position, 10);
            if (_player->dead && G::universe) G::universe->motiCrazySelfKill();
        }
        // Any body underneath counts as a ground contact, but only Ground raises dust.
        if (dynamic_cast<Ground*>(other)) makeDust(v);
        return;
    }
    if (auto* ground = dynamic_cast<Ground*>(other)) {
        // The side is judged by the centre of the Ground object, not by the contact point.
        // Player::getConditions() refuses to walk towards this side.
        wallPosition = ground->x < x ? LEFT : RIGHT;
        ++wallContacts;
    }
}

void PlayerWheel::makeDust(const VorPoint& v) {
    const double d = _player && _player->spriteLegs ? _player->spriteLegs->scale.x : 1;
    const double now = G::universe ? G::universe->elapsedTime : 0;
    // A landing cloud needs a fall faster than 50 and more than one second since the last. It also
    // restarts the footstep timer, so no small puff follows at once.
    if (v.y > 50 && now - _dustDelay > 1) {
        EffectAnimParticle::make(EffectAnimParticle::DUST1, x - 10, y + 12, 1);
        EffectAnimParticle::make(EffectAnimParticle::DUST2, x + 10, y + 12, -1);
        _dustInterval = VorMath::randomRangeNumber(0.1, 0.4);
        _dustDelay = _dustSmallDelay = now;
    } else if (now - _dustSmallDelay > _dustInterval && std::abs(v.x) > 2) {
        static const char* const PUFFS[] = {EffectAnimParticle::DUST_SMALL1, EffectAnimParticle::DUST_SMALL2,
                                            EffectAnimParticle::DUST_SMALL3};
        // The puff drifts along at 30 % of the wheel's sideways speed: 100 gives 30.
        const VorPoint drift(0.3 * v.x, 0);
        EffectAnimParticle::make(PUFFS[VorMath::randomRangeInt(1, 3) - 1], x - 4 * d, y + 10, d, &drift);
        _dustInterval = VorMath::randomRangeNumber(0.1, 0.4);
        _dustSmallDelay = now;
    }
}

bool PlayerWheel::blow(const VorPoint& impulse, const VorPoint& point, double power, bool byPlayer) {
    // Without its hero the wheel takes the blow itself: the striker shows no sparks on it.
    return _player ? _player->blow(impulse, point, power, byPlayer) : true;
}

void PlayerWheel::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    if (_player) _player->bulletCollision(bullet, point);
}
