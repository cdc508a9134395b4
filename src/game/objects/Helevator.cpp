#include "game/objects/Helevator.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/effects/EffectSpark.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/TransportWheel.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorSprite.h"
#include "vorrel/physics/VorJoint.h"

#include <cmath>

Helevator::Helevator() : _marker(std::make_unique<VorSprite>()) {
    InstanceCount::constructed("Helevator");
    tag = int32_t(Kind::HELEVATOR);
    collisionFlag = Flag::OBJECT;
    layer = Universe::LAYER_FG_OBJECTS;
    addAnimFromCache(Art::HELEVATOR_BODY, "def", true);
    _marker->addAnimFromCache(Art::MARKER_USE, "def", true);
}

Helevator::~Helevator() {
    if (Universe* u = G::universe)
        if (u->objects) u->objects->remove(this);
}

std::string Helevator::getStat() {
    return InstanceCount::getStat("Helevator");
}

Helevator* Helevator::make(double px, double py, const std::string& state, double lower, double upper) {
    Universe* u = G::universe;
    Helevator* h = takeOrMake<Helevator>(u ? &u->fgObjectsGroup : nullptr, int32_t(Kind::HELEVATOR));
    h->currentState = state == "left" ? STATE_LEFT : STATE_RIGHT;
    h->lowerLimit = lower;
    h->upperLimit = upper;
    h->setPosition(px, py);
    h->create();
    return h;
}

VorSprite* Helevator::takeSprite(int32_t index, const char* role) {
    Universe* u = G::universe;
    VorSprite* s = u ? dynamic_cast<VorSprite*>(u->getAvailFrom(Universe::LAYER_BG_OBJECTS,
                                                                 int32_t(Kind::HELEVATOR_PART)))
                     : nullptr;
    if (!s) {
        auto made = std::make_unique<VorSprite>();
        made->tag = int32_t(Kind::HELEVATOR_PART);
        made->addAnimFromCache(Art::HELEVATOR_BACKGROUND, "background");
        made->addAnimFromCache(Art::HELEVATOR_CONTROL, "control");
        s = u ? u->addToLayer(std::move(made), Universe::LAYER_BG_OBJECTS) : own(nullptr, std::move(made));
    }
    s->sortIndex = index;
    s->reset(x, y);
    s->switchAnimation(role, true);
    s->gotoAndStop(1);
    s->smoothing = true;
    return s;
}

VorPoint Helevator::turned(double dx, double dy) const {
    const double a = angle * M_PI / 180;
    return VorPoint(x + dx * std::cos(a) - dy * std::sin(a), y + dx * std::sin(a) + dy * std::cos(a));
}

void Helevator::create() {
    setCanSleep(false);
    setModel(ModelCollection::HELEVATOR_BODY);
    setShapes(makeShapesFrom({"bodyTop", "bodyBottom", "bodyLeft", "bodyRight"}));
    _background = takeSprite(1, "background");
    _control = takeSprite(2, "control");
    if (Universe* u = G::universe) u->bgObjectsGroup.sort("sortIndex");
    _marker->reset(x - 15, y - 5);
    _marker->animSpeed = G::getAnimSpeed(0.5);
    _marker->play();
    _wheel = TransportWheel::makeFromModel(TransportWheel::HELEVATOR, "wheel", model(), x, y, angle,
                                           int32_t(scale.x < 0 ? -1 : 1));
    BasicObject::create();
    _joint = makeJointFromPart("wheelJoint", this, _wheel, x, y, angle, int32_t(scale.x < 0 ? -1 : 1));
    _control->gotoAndStop(currentState);
    if (Universe* u = G::universe) u->objects->add(this);
    _isMove = false;
}

void Helevator::makeSparks() {
    if (_sparksDelay >= 0) return;
    for (int i = 0; i < 2; ++i) {
        VorPoint v(VorMath::randomRangeNumber(-3, 3), VorMath::randomRangeNumber(-2, -1));
        EffectSpark::make(VorMath::randomRangeInt(0, 1) ? EffectSpark::ORANGE : EffectSpark::YELLOW, x, y - 78, 0, 1,
                          &v);
    }
    _sparksDelay = SPARKS_INTERVAL;
}

void Helevator::action(Callback callback) {
    (void)callback;
    if (!exists) return;
    wakeUp();
    currentState = currentState == STATE_LEFT ? STATE_RIGHT : STATE_LEFT;
    if (Universe* u = G::universe) u->objects->callChangeState(targetAlias, _alias);
    changeState();
    if (VorG::sound) {
        VorG::sound->play(Media::ACTION_BUTTON, this);
        if (!_isMove) VorG::sound->play(Media::ACTION_ELEVATOR, this, false, 99);
    }
    _isMove = true;
}

void Helevator::changeState() {
    if (!exists) return;
    if (_joint) _joint->setMotorSpeed(currentState == STATE_LEFT ? -MOTOR_SPEED : MOTOR_SPEED);
    makeSparks();
    if (_control) _control->gotoAndStop(currentState);
}

void Helevator::update() {
    if (exists && _isMove &&
        ((currentState == STATE_LEFT && x < lowerLimit) || (currentState == STATE_RIGHT && x > upperLimit))) {
        if (_joint) _joint->setMotorSpeed(0);
        makeSparks();
        _isMove = false;
        if (VorG::sound) VorG::sound->stopFor(Media::ACTION_ELEVATOR, this);
    }
    _sparksDelay -= 2 * VorG::elapsed;
    if (exists && _background && _control) {
        _background->setPosition(x, y);
        _background->angle = angle;
        const VorPoint c = turned(-14, 28);
        _control->setPosition(c.x, c.y);
        _control->angle = angle;
        const VorPoint m = turned(-15, -5);
        _marker->setPosition(m.x, m.y);
        _marker->angle = angle;
    }
    _marker->update();
    BasicObject::update();
}

void Helevator::render() {
    BasicObject::render();
    if (exists) _marker->render();
}

void Helevator::kill() {
    if (Universe* u = G::universe) u->objects->remove(this);
    _marker->stop();
    if (VorG::sound) VorG::sound->resetFor(this);
    BasicObject::kill();
}
