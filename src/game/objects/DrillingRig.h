#pragma once
// The lever-driven drilling rig: runs towards smaller x at 8 pi radians a second whatever its
// facing, spins its drill (a gear that strikes what it touches while the rig runs) and, with
// its band enabled, switches itself off once its x leaves the band. It vanishes without
// debris, and is drawn also off screen.
#include "game/objects/LeverVehicle.h"

#include <memory>
#include <string>

class Gear;

class DrillingRig : public LeverVehicle {
public:
    static constexpr double MAX_SPEED = -8;
    static constexpr double MAX_TORQUE = 11;
    static constexpr double DRILL_TORQUE = 120;
    static constexpr double DRILL_SPEED = -6;
    static constexpr double MARKER_RISE = 10;

    DrillingRig();
    ~DrillingRig() override;

    // A killed rig of the foreground objects (or a new one), mirrored by scaleX, turned,
    // created at (x, y) and off. Throws "DrillingRig::create() - Model part "drill" not
    // found." when the model lacks its drill.
    static DrillingRig* make(double x, double y, double scaleX = 1, double angle = 0);
    static std::string getStat();

    // The band of x positions it may run in, kept across creations.
    bool enableLimit = false;
    double lowerLimit = 0;
    double upperLimit = 0;

    Gear* drill() const { return _drill; }
    VorJoint* drillJoint() const { return _drillJoint.get(); }

protected:
    double runningSpeed() const override { return maxSpeed * 3.141592653589793; }
    double markerRise() const override { return MARKER_RISE; }
    void beforeBody() override;
    void afterBody() override;
    void switched(bool on) override;
    void beforeUpdate() override;
    void killParts() override;

private:
    Gear* _drill = nullptr;
    std::unique_ptr<VorJoint> _drillJoint;
};
