#pragma once
// The big wooden crate: 38 by 38 pixels, health 1, breaks into five jointed boards.
#include "game/objects/BasicBox.h"

#include <string>

class BoxBig : public BasicBox {
public:
    static constexpr double HEALTH = 1;

    BoxBig();

    static BoxBig* make(double x, double y, double angle = 0);
    static std::string getStat();

protected:
    std::vector<BasicPart*> makeDebris() override;
    size_t pushedPiece() const override { return 4; } // the centre

private:
    static int32_t _count;
};
