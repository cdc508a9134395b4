#pragma once
// One leaf of a sliding door: an immovable body moved by setting its position, never by
// forces. The upper leaf rises 2.1 metres to open, the lower one sinks 2.1 metres; shut,
// they meet along a slanted seam. A creature touched by a travelling leaf dies (its own
// contact rule reads isAction). Pooled in the objects layer by its tag.
#include "game/objects/BasicObject.h"

#include <cstdint>
#include <functional>
#include <string>

class DoorPart : public BasicObject {
public:
    static constexpr uint32_t DOOR_DOUBLE_TOP = 1;
    static constexpr uint32_t DOOR_DOUBLE_BOTTOM = 2;
    // Metres per unit of the engine's frame time (2 metres per real second).
    static constexpr double SPEED = 4;
    static constexpr double TRAVEL = 2.1; // metres
    static constexpr double OFFSET = 32;  // pixels from the door's position to the leaf's centre

    DoorPart();
    ~DoorPart() override;

    bool isOpen = false;

    // A leaf of the kind for the door at (x, y) (world pixels), at rest open or shut.
    static DoorPart* make(uint32_t kind, double x, double y, bool isOpen = false);
    static std::string getStat();

    void create() override;
    void update() override;
    // Starts a travel from wherever the leaf is towards its other rest height (a call during
    // a travel turns it back); the callback, called once when the travel ends, replaces any
    // earlier one.
    void action(std::function<void()> callback = {});
    // True while the leaf travels.
    bool isAction() const { return _isAction; }
    // The rest heights of the body centre in metres: the upper one on screen, the lower one.
    double lowerLimit() const { return _lowerLimit; }
    double upperLimit() const { return _upperLimit; }
    // The body centre's height in metres.
    double position() const { return _pos; }

private:
    bool isTop() const { return variety == DOOR_DOUBLE_TOP; }

    bool _isAction = false;
    double _endPos = 0;
    double _speed = 0;
    double _pos = 0;
    std::function<void()> _callback;
    double _lowerLimit = 0, _upperLimit = 0;
};
