#pragma once
// What the pieces of a burst cart and trailer share: a debris piece of one of the four
// bodies of the wagon's ragdoll model (its variety, also the frame shown), the pieces joined
// by three registered joints that tear at 25.
#include "game/objects/BasicPart.h"

#include <functional>
#include <string>
#include <vector>

class BasicWagonPart : public BasicPart {
public:
    static constexpr uint32_t BACK_PART = 1;
    static constexpr uint32_t FRONT_PART = 2;
    static constexpr uint32_t WHEEL = 3;
    static constexpr double STRENGTH_OF_JOINT = 25;

protected:
    BasicWagonPart(int32_t partTag, const std::string& ragdoll, const std::string& art);

    VorBody* makeFromPart(const std::string& alias, double x, double y, double angle = 0, int32_t scaleX = 1,
                          int32_t tag = 0) override;

    // Takes a piece out of the objects group for its class's getPart.
    static void takeOut(BasicWagonPart* piece);
    // The four pieces from getPart at (x, y) turned by angle and mirrored by scaleX, joined
    // and registered: back part, front part, back wheel, front wheel.
    static std::vector<BasicWagonPart*> makePieces(const std::function<BasicWagonPart*(uint32_t)>& getPart,
                                                   double x, double y, double angle, int32_t scaleX);

private:
    std::string _ragdoll;
    std::string _art;
};
