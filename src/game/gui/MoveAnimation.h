#pragma once
// Eases its target toward a position and an opacity: each frame x and y cover 70 % of the
// rest of the way when showing and 30 % when hiding, the opacity alphaCoef of it. It ends
// when the opacity is within 0.05 and x and y within 2 pixels of their targets. Owners set
// new targets before hiding; hide does not make the target display-hidden.
#include "game/gui/BasicAnimation.h"

class MoveAnimation : public BasicAnimation {
public:
    explicit MoveAnimation(double targetX = 0, double targetY = 0, double targetAlpha = 1);

    double targetX, targetY; // pixels in the target's parent
    double targetAlpha;
    double alphaCoef = 0.5;

    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;

private:
    bool step(double coef);
};
