#pragma once
// Grows its target from nothing to the scale and opacity it had when show was called, or
// shrinks it to nothing (then hides it and puts scale and opacity back). Speed per unit of
// VorG::elapsed, as the fade's.
#include "game/gui/BasicAnimation.h"

class ScaleAnimation : public BasicAnimation {
public:
    explicit ScaleAnimation(double speed = 8);

    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;

private:
    bool scaleIn();
    bool scaleOut();

    double _maxAlpha = 1;
    double _maxScale = 1;
    double _scaleSpeed = 8;
};
