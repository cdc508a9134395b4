#include "game/DemoCrate.h"

#include "vorrel/VorG.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/physics/VorShape.h"

#include <memory>

DemoCrate::DemoCrate() {
    tag = TAG;
    // A crate at rest is turned by a fraction of a degree: unsmoothed, its columns would step.
    smoothing = true;
}

void DemoCrate::spawn(double nx, double ny, double nangle, const std::string& key, double side, int32_t life) {
    if (_animations.find(key) == _animations.end()) addAnimFromCache(key, key);
    switchAnimation(key);
    gotoAndStop(1);
    _side = side;
    _life = life;
    _fallSpeed = 0;
    auto box = std::make_shared<VorShape>();
    box->setWidth(side);
    box->setHeight(side);
    box->setDensity(1);
    box->setFriction(0.6);
    box->setRestitution(0.1);
    setShapes({box});
    angle = nangle;
    visible = true;
    if (!manager) {
        x = nx;
        y = ny;
        create();
    } else {
        reset(nx, ny);
    }
}

void DemoCrate::update() {
    VorBody::update();
    --_life;
    // The body's speed before this frame's step against after it: a sudden stop is a landing.
    if (_fallSpeed > HARD_LANDING && velocity.y < _fallSpeed * 0.4) {
        ++_thuds;
        if (VorG::sound) VorG::sound->play("demo_thud", this);
    }
    _fallSpeed = velocity.y;
}
