#pragma once
// A piece of a destroyed vertical lift: its body, its control panel or one of its two
// gears, joined by joints that tear at 50. Bullets strike it as metal; damage adding up to
// 1 makes it vanish. A torn joint throws two sparks 0.08 seconds apart.
#include "game/objects/BasicPart.h"

#include <memory>
#include <string>
#include <vector>

class VorTaskManager;

class VelevatorPart : public BasicPart {
public:
    static constexpr uint32_t BODY = 1;
    static constexpr uint32_t CONTROL = 2;
    static constexpr uint32_t GEAR1 = 3;
    static constexpr uint32_t GEAR2 = 4;
    static constexpr double STRENGTH_OF_JOINT = 50;

    VelevatorPart();
    ~VelevatorPart() override;

    // Four new pieces at (x, y) joined as the lift was: body, control, gear1, gear2.
    static std::vector<VelevatorPart*> make(double x, double y);
    static std::string getStat();

    void jointDies(VorJoint* joint) override;
    // Vanishes without effects.
    void makeDeadBody() override {}
    void kill() override;
    VorTaskManager* tasks() const { return _tm.get(); }

private:
    std::unique_ptr<VorTaskManager> _tm;
};
