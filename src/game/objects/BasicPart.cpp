/*
 * Carries a ragdoll piece from its creation out of a model part to its fade or burst. A hit only
 * lowers health and marks the piece dead; the next update sees the mark, makes the burst and kills
 * the piece. Fading ends in the same kill without a burst, and every kill here takes the piece out
 * of the body registry first.
 */
#include "game/objects/BasicPart.h"

#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectSpark.h"
#include "game/objects/BasicBullet.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorShape.h"

#include <stdexcept>

BasicPart::BasicPart() {
    collisionFlag = Flag::RAGDOLL;
    _allowDeathFromWheel = true;
}

void BasicPart::create() {
    health = 1;
    BasicObject::create();
}

void BasicPart::update() {
    if (autoKill) {
        // Life drains by elapsed time, so 480 units are used up when elapsed has summed to 3. The
        // fade below goes by update instead: from full alpha it takes about twenty calls. A piece
        // whose life was left at 0 starts fading on its first update.
        _lifeTime -= 160 * VorG::elapsed;
        if (_lifeTime <= 0) {
            setAlpha(alpha() - 0.05);
            if (alpha() <= 0) {
                kill();
                return;
            }
        }
    }
    // The burst needs the piece's position and tag, so it comes before the kill; the return keeps
    // a killed piece out of the base update.
    if (dead && exists) {
        makeDeadBody();
        kill();
        return;
    }
    BasicObject::update();
}

void BasicPart::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    // A piece already marked dead stays in the world until its next update, and further bullets in
    // that gap are ignored.
    if (!exists || dead || !bullet) return;
    health -= bullet->damage;
    // Zero counts as broken: damage 1 against health 1 is enough, while damage 0.5 takes two hits.
    if (health <= 0) markDead(point, bullet->speed);
}

void BasicPart::kill() {
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->bodies) u->bodies->remove(this);
    BasicObject::kill();
}

void BasicPart::makeDeadBody() {
    const uint32_t t = uint32_t(tag);
    auto facing = [] { return VorMath::randomRangeInt(0, 1); };
    // Takes a function rather than a fixed kind, so that each of the three sparks can draw its own
    // colour, as the robot's do.
    auto sparks = [this](auto kindOf) {
        for (int i = 0; i < 3; ++i) {
            VorPoint v(VorMath::randomRangeInt(-10, 10), VorMath::randomRangeInt(-5, -2));
            EffectSpark::make(kindOf(), x + VorMath::randomRangeInt(-6, 6), y, 0, 1, &v);
        }
    };
    switch (t) {
    case Kind::ENEMY_ZOMBIE_PART:
    case Kind::ENEMY_HULK_PART:
    case Kind::ENEMY_ZOMBIE_BOMB_PART:
    case Kind::PLAYER_PART:
    case Kind::ENEMY_WOLF_BOSS_PART:
    case Kind::ENEMY_MUTANT_PART:
    case Kind::ENEMY_BIOBOT_PART:
    case Kind::ENEMY_BARNACLE_PART: {
        // Read once, so that flash, splash and sparks of one burst agree on the colour.
        bool green = G::greenBlood;
        EffectFlash::make(green ? EffectFlash::GREEN : EffectFlash::RED, x, y);
        EffectExplosion::make(green ? EffectExplosion::TOXIC_SMALL : EffectExplosion::BLOOD_SMALL, x, y, 0, facing());
        sparks([green] { return green ? EffectSpark::TOXIC_BLOOD : EffectSpark::BLOOD; });
        break;
    }
    case Kind::ENEMY_SPIDER_PART:
        EffectFlash::make(EffectFlash::GREEN, x, y);
        EffectExplosion::make(EffectExplosion::TOXIC_SMALL, x, y, 0, facing());
        sparks([] { return EffectSpark::TOXIC_BLOOD; });
        break;
    case Kind::ENEMY_ROBOT_PART:
        EffectFlash::make(EffectFlash::YELLOW, x, y);
        EffectExplosion::make(EffectExplosion::MINI, x, y, 0, facing());
        sparks([] { return VorMath::randomRangeInt(0, 1) == 0 ? EffectSpark::YELLOW : EffectSpark::ORANGE; });
        break;
    case Kind::ENEMY_SKELETON_PART:
        EffectExplosion::make(EffectExplosion::ROCK, x, y, 0, facing());
        break;
    default:
        break; // debris of props and vehicles, the other bosses' pieces
    }
}

VorBody* BasicPart::makeFromPart(const std::string& alias, double px, double py, double angle, int32_t scaleX,
                                 int32_t poolTag) {
    (void)poolTag;
    // Both checks come before anything is changed, so a throw leaves the piece as it was.
    if (!_model)
        throw std::runtime_error("Part with alias \"" + alias + "\" not found. Model is not initialized.");
    VorModelPart* part = _model->getBody(alias);
    if (!part)
        throw std::runtime_error("Part with alias \"" + alias + "\" not found.");
    part->scaleX = scaleX;
    scale.x = scaleX;
    std::shared_ptr<VorShape> shape;
    // The shape is made on the first call and refilled on later ones; the sleep, rotation and
    // collision settings are applied only with that first shape.
    if (shapes().empty()) {
        shape = std::make_shared<VorShape>();
        shape->setKind(VorShape::ORIENTED_BOX);
        setCanSleep(_isCanSleep);
        setCanRotate(_isCanRotate);
        applyCollisionFlag(*this);
    } else {
        shape = shapes().front();
    }
    _model->applyToShape(alias, shape, angle);
    shape->setOffset(VorPoint(0, 0));
    if (shapes().empty()) setShapes({shape});
    setPosition(px + part->x(), py + part->y());
    // Mirroring turns the summed angle round: part angle 10 plus argument 5 with scaleX -1 gives
    // -15.
    this->angle = (part->angle + angle) * scaleX;
    // Comes last, so that creation finds shape, position and angle in place.
    create();
    return this;
}
