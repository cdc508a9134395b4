/*
 * Runs coins from spill to pickup. spill breaks a sum into denominations and calls make for each,
 * which sets the value, resets the coin through create and pushes it. update then treats the coin
 * either as a physical body or, once it is magnetic, as a sprite flying by its own steps, while a
 * timer that ends in blinking runs in both states. _cost drives the animation, the radius and the
 * value handed on, so it is set before create; create and kill add the coin to the universe's
 * things and remove it.
 */
#include "game/objects/ThingCoin.h"

#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Universe.h"
#include "game/controllers/ThingController.h"
#include "game/effects/EffectThing.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/Ground.h"
#include "game/objects/Player.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorShape.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// The truck is a vehicle of its own subsystem: it is known here by its tag.
bool isTruck(const BasicObject* o) {
    return o && uint32_t(o->tag) == Kind::TRUCK;
}
bool isDenomination(int32_t v) {
    for (int32_t d : ThingCoin::getNominal())
        if (d == v) return true;
    return false;
}
} // namespace

ThingCoin::ThingCoin() {
    InstanceCount::constructed("ThingCoin");
    tag = int32_t(Kind::COIN);
    collisionFlag = Flag::THING;
    layer = Universe::LAYER_FG_OBJECTS;
    canTransported = true;
    // Each animation is named by its value in digits, which lets setCost find it with
    // std::to_string.
    addAnimFromCache(Art::COIN_BIG_GOLD, BIG_GOLD);
    addAnimFromCache(Art::COIN_BIG_SILVER, BIG_SILVER);
    addAnimFromCache(Art::COIN_BIG_BRONZE, BIG_BRONZE);
    addAnimFromCache(Art::COIN_SMALL_GOLD, SMALL_GOLD);
    addAnimFromCache(Art::COIN_SMALL_SILVER, SMALL_SILVER);
    addAnimFromCache(Art::COIN_SMALL_BRONZE, SMALL_BRONZE, true);
}

std::string ThingCoin::getStat() {
    return InstanceCount::getStat("ThingCoin");
}

ThingCoin* ThingCoin::make(int32_t value, double x, double y, VorPoint& velocity) {
    Universe* u = G::universe;
    ThingCoin* coin = takeOrMake<ThingCoin>(u ? &u->fgObjectsGroup : nullptr, int32_t(Kind::COIN));
    coin->setCost(value);
    coin->setPosition(x, y);
    coin->create();
    if (value < 8) {
        velocity.x *= 0.5;
        velocity.y *= 0.5;
    }
    coin->applyImpulse(velocity);
    return coin;
}

// Value 30 pays 24, passes over 16 and 8, pays 5, passes over 2 and pays 1: eight steps, coins 24,
// 5 and 1. Zero or a negative value makes no coins and counts as complete.
ThingCoin::Spill ThingCoin::spill(int32_t value, double x, double y, VorPoint& velocity,
                                  const std::function<void(VorPoint&)>& nextVelocity) {
    Spill out;
    const auto d = getNominal();
    size_t i = 0;
    int32_t steps = 0;
    while (value > 0) {
        if (value - d[i] >= 0) {
            value -= d[i];
            // Refreshes the point before each coin, because make halves it in place for small
            // ones. Without the function the halvings add up: value 6 pays 5 at half and 1 at a
            // quarter of the velocity.
            if (nextVelocity) nextVelocity(velocity);
            make(d[i], x, y, velocity);
            out.coins.push_back(d[i]);
        } else {
            i = (i + 1) % d.size();
        }
        // A coin paid on the eleventh step still marks the spill incomplete: 264 pays eleven 24s,
        // leaves nothing, and complete is false.
        if (++steps >= MAX_SPILL_STEPS) {
            out.complete = false;
            break;
        }
    }
    return out;
}

void ThingCoin::setCost(int32_t value) {
    _cost = isDenomination(value) ? value : 1;
    switchAnimation(std::to_string(_cost));
}

void ThingCoin::create() {
    const double radius = _cost > 5 ? 4.5 : 2.5;
    // A pooled coin keeps its shape from an earlier life, so just the radius changes, as the value
    // may be another.
    if (shapes().empty()) {
        auto s = std::make_shared<VorShape>();
        s->setRadius(radius);
        s->setDensity(0.5);
        s->setFriction(3);
        s->setRestitution(0.5);
        setShapes({s});
    } else {
        shapes().front()->setRadius(radius);
    }
    setCanRotate(false);
    _isSound = false;
    _isMagnet = false;
    _speed.setPoint(0, 0);
    _deadTime = 10 + VorMath::randomRangeInt(1, 5);
    _totalInterval = 0.5;
    _currentInterval = 0;
    BasicObject::create();
    setAlpha(1);
    animSpeed = G::getAnimSpeed(0.5);
    playRandomFrame();
    if (G::universe && G::universe->things) G::universe->things->add(this);
}

void ThingCoin::update() {
    _player = G::universe ? G::universe->player : nullptr;
    _deadTime -= 2 * VorG::elapsed;
    if (_deadTime <= 0) blinkOut();
    if (exists) {
        if (_player && _player->exists && !_player->dead) {
            if (_isMagnet) {
                const double dx = _player->x - x, dy = _player->y - y;
                if (std::hypot(dx, dy) < COLLECT_DISTANCE) {
                    collect();
                } else {
                    const double a = std::atan2(dy, dx);
                    // A step of 10 cannot overshoot, since this branch runs at a distance of 20 or
                    // more.
                    _speed.setPoint(FLIGHT_STEP * std::cos(a), FLIGHT_STEP * std::sin(a));
                    x += _speed.x;
                    y += _speed.y;
                }
            } else {
                const double d = std::hypot(_player->x - x, _player->y - y);
                const bool hero = dynamic_cast<Player*>(_player) != nullptr;
                if ((hero && d < MAGNET_DISTANCE) || (isTruck(_player) && d < TRUCK_MAGNET_DISTANCE)) {
                    // Physics must let go before the flight sets x and y itself. The flag stays
                    // until create clears it, so a drawn coin follows the player even beyond the
                    // magnet distance.
                    if (hasBody() && VorG::physics) VorG::physics->removeBody(this);
                    _isMagnet = true;
                }
            }
        } else if (_player && _isMagnet) {
            // With the player dead or gone a drawn coin has no target and fades by 0.1 an update,
            // about ten updates from full alpha.
            setAlpha(std::max(0.0, alpha() - 0.1));
            if (alpha() <= 0) kill();
        }
    }
    if (!exists) return;
    if (_isMagnet)
        VorSprite::update(); // no body: the flight alone places it
    else
        BasicObject::update();
}

void ThingCoin::blinkOut() {
    _currentInterval -= 2 * VorG::elapsed;
    if (_currentInterval > 0) return;
    // The interval shrinks at each toggle, so the blinking quickens until the coin is killed; the
    // first toggle comes at once, as create leaves _currentInterval at 0.
    _totalInterval -= VorMath::lerp(_totalInterval, 0, 0.95);
    _currentInterval = _totalInterval;
    if (_totalInterval <= 0.02) {
        kill();
        return;
    }
    setAlpha(alpha() != 0.2 ? 0.2 : 1);
}

void ThingCoin::kill() {
    if (G::universe && G::universe->things) G::universe->things->remove(this);
    BasicObject::kill();
}

void ThingCoin::collect() {
    if (!exists) return;
    if (EffectThing* fly = EffectThing::make(std::to_string(_cost), x, y)) {
        fly->setCost(_cost);
        fly->play();
        if (VorG::sound) VorG::sound->play(Media::COIN_COLLECT, fly);
    }
    kill();
}

void ThingCoin::addContact(const VorContact& c) {
    if (_isSound) return;
    if (dynamic_cast<Ground*>(c.collider) || dynamic_cast<Ground*>(c.collidee)) {
        if (VorG::sound) VorG::sound->play(Media::COIN_COLLISION, this);
        _isSound = true;
    }
}
