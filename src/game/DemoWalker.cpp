#include "game/DemoWalker.h"

#include "vorrel/VorG.h"

#include <memory>

namespace {
// Pixels per frame as a velocity of VorG::elapsed time.
double perSecond(double pixelsPerFrame) {
    const double fps = VorG::framerate() ? VorG::framerate() : 35;
    return pixelsPerFrame * fps / VorG::timeScale;
}

// The head's anchor on each run frame, as the body's neck moves.
const double RUN_HEAD_X[17] = {0,    -0.2, -0.4, -0.5, -0.6, -0.7, -1.1, -1.6, -1.6,
                               -1.6, -1.6, -1.6, -1.7, -1.5, -1.1, -0.5, 0};
const double RUN_HEAD_Y[17] = {-10.4, -10.2, -9.8, -9.4, -9.2, -8.8, -8.4, -8.1, -8.7,
                               -9.4,  -10.2, -9.8, -9.4, -9.2, -9.1, -9.8, -10.4};
} // namespace

void DemoZombie::start(double nx, double groundTop) {
    if (_animations.empty()) addAnimFromCache("demo_zombie_walk", "walk");
    switchAnimation("walk");
    reset(nx, groundTop - SOLES);
    moves = true;
    // The clip faces left, the way it walks.
    scale.setPoint(1, 1);
    velocity.setPoint(-perSecond(PIXELS_PER_FRAME), 0);
    gotoAndPlay(1);
}

void DemoZombie::update() {
    VorSprite::update();
    if (x < DEMO_WALK_LEFT) x = DEMO_WALK_RIGHT;
}

void DemoHero::start(double nx, double groundTop) {
    if (!_legs) {
        _legs = add(std::make_unique<VorSprite>());
        _body = add(std::make_unique<VorSprite>());
        _head = add(std::make_unique<VorSprite>());
        _legs->addAnimFromCache("demo_hero_legs", "run", true);
        _body->addAnimFromCache("demo_hero_body", "run", true);
        _head->addAnimFromCache("demo_hero_head", "head", true);
    }
    reset(nx, groundTop - SOLES);
    for (VorSprite* part : {_legs, _body, _head})
        part->reset(x, y);
    _legs->gotoAndPlay(1);
    _body->gotoAndPlay(1);
    moves = true;
    velocity.setPoint(perSecond(PIXELS_PER_FRAME), 0);
}

void DemoHero::update() {
    VorGroup::update();
    if (x > DEMO_WALK_RIGHT) reset(DEMO_WALK_LEFT, y);
    // The head rides on the neck of the body's current frame.
    const int frame = int(_body->currentFrame) - 1;
    const int i = frame < 0 ? 0 : frame > 16 ? 16 : frame;
    _head->setPosition(x + RUN_HEAD_X[i], y + RUN_HEAD_Y[i]);
}
