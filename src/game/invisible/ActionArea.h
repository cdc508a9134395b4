#pragma once
// An area that acts once on its call and leaves. A creator builds the level's storage
// cells under it that are not built yet (with their pending joints and actions); with
// lockCells it keeps those cells from being built by the camera until then. A destructor
// kills every object whose shapes touch it (at most 100 shapes) and every object and
// invisible object whose position lies strictly inside. The world's rectangle query never
// returns action areas.
#include "game/invisible/InvisibleObject.h"

#include <cstdint>
#include <vector>

class VorBody;
class VorRect;

class ActionArea : public InvisibleObject {
public:
    static constexpr uint32_t NONE = 0;
    static constexpr uint32_t CREATOR = 1;
    static constexpr uint32_t DESTRUCTOR = 2;
    static constexpr size_t MAX_SHAPES = 100; // shapes a destructor's physics query takes

    using InvisibleObject::InvisibleObject;

    uint32_t variety = NONE;

    bool lockCells() const { return _lockCells; }
    // A change locks (true) or unlocks (false) the level's cells under the area at once.
    void setLockCells(bool value);
    // The cell range under the rectangle: each corner divided by the cell size and cut
    // toward zero, both ends included.
    int32_t firstColumn() const;
    int32_t lastColumn() const;
    int32_t firstRow() const;
    int32_t lastRow() const;

    // Creates or destroys by variety, then leaves; nothing once latched. The callback is
    // ignored.
    void action(Callback callback = {}) override;

private:
    void destroyContents();
    bool _lockCells = false;
    std::vector<VorBody*> _bodies;
    std::vector<VorRect*> _found;
};
