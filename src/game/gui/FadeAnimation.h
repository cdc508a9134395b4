#pragma once
// Fades its target in to the opacity it had when show was called, or out to 0 (then hides
// it and puts the opacity back). Speed is per unit of VorG::elapsed: at the default 8 a
// change of 1 takes 0.25 real seconds. In blink mode it fades in and out for as long as
// `blink` stays set, and calls back only once it is cleared.
#include "game/gui/BasicAnimation.h"

class FadeAnimation : public BasicAnimation {
public:
    explicit FadeAnimation(double speed = 8);

    bool blink = false;

    double fadeSpeed() const { return _fadeSpeed; }
    void setFadeSpeed(double v) { _fadeSpeed = v; }
    double maxAlpha() const { return _maxAlpha; }

    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;

private:
    bool fadeIn();
    bool fadeOut();

    double _maxAlpha = 1;
    double _fadeSpeed = 8;
};
