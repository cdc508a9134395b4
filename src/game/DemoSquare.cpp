/*
 * Moves a spinning square about the screen, turning it back at the edges until its life runs out.
 */
#include "game/DemoSquare.h"

#include "vorrel/VorG.h"

DemoSquare::DemoSquare() {
    tag = TAG;
    moves = true;
}

void DemoSquare::create(double nx, double ny, double vx, double vy, double spin, double life, uint32_t argb) {
    reset(nx, ny);
    velocity.setPoint(vx, vy);
    angle = 0;
    angularVelocity = spin;
    health = 1;
    visible = true;
    _life = life;
    makeGraphic(SIZE, SIZE, argb);
}

void DemoSquare::update() {
    VorSprite::update();
    const double right = double(VorG::width) - width, bottom = double(VorG::height) - height;
    // A speed is flipped only while it points outward, so a square still past the edge keeps
    // coming back.
    if ((x < 0 && velocity.x < 0) || (x > right && velocity.x > 0)) velocity.x = -velocity.x;
    if ((y < 0 && velocity.y < 0) || (y > bottom && velocity.y > 0)) velocity.y = -velocity.y;
    _life -= 2 * VorG::elapsed;
    if (_life <= 0) kill();
}
