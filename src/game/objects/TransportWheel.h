#pragma once
// A wheel that carries a transport: a body built from one body of a physics model, in the
// wheel category, never sleeping. So far only the horizontal lift's wheel, from which its
// cabin hangs; the vehicles add their own looks.
#include "game/objects/BasicObject.h"

#include <string>

class VorModel;

class TransportWheel : public BasicObject {
public:
    static constexpr const char* HELEVATOR = "helevator";

    TransportWheel();

    // A wheel of the look built from the model's body of that name, or a killed one of the
    // look's layer, at (x, y) plus the body's offset. Throws naming the missing part.
    static TransportWheel* makeFromModel(const std::string& look, const std::string& bodyName, VorModel* model,
                                         double x, double y, double angle = 0, int32_t mirror = 1);
    static std::string getStat();

private:
};
