#pragma once
// The small wooden crate: 26 by 26 pixels, health 0.5, breaks into three jointed pieces.
#include "game/objects/BasicBox.h"

#include <string>

class BoxSmall : public BasicBox {
public:
    static constexpr double HEALTH = 0.5;

    BoxSmall();

    static BoxSmall* make(double x, double y, double angle = 0);
    static std::string getStat();

protected:
    std::vector<BasicPart*> makeDebris() override;
    size_t pushedPiece() const override { return 2; } // the centre

private:
    static int32_t _count;
};
