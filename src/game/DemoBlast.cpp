/*
 * Plays a cached explosion animation from its first frame and kills itself when that animation
 * reports completion.
 */
#include "game/DemoBlast.h"

DemoBlast::DemoBlast() {
    tag = TAG;
    repeat = false;
    eventAnimComplete.addListener([this](const VorEvent::Args&) { kill(); });
}

void DemoBlast::start(double nx, double ny) {
    if (_animations.empty()) addAnimFromCache("demo_blast", "blast", true);
    reset(nx, ny);
    visible = true;
    gotoAndPlay(1);
}
