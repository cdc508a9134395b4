#pragma once
// A locker in the background art, opened once with the use key: it plays its opening,
// calls its target, leaves the registry and releases its goods one unit at a time (coins,
// weapons, ammunition, aid kits, armour, trophies and colour keys), and stays open for the
// rest of the level. No shapes. Pooled in the background-objects layer; its kill ends the drop.
#include "game/objects/ItemContainer.h"

#include <string>

class Locker : public ItemContainer {
public:
    static constexpr int32_t ACTION_DISTANCE = 30;

    Locker();
    ~Locker() override;

    static Locker* make(double x, double y);
    static std::string getStat();

    void update() override;
    void render() override;
    int32_t getActionDistance() override { return ACTION_DISTANCE; }

protected:
    // The marker goes with the opening.
    void opened(Universe* world) override;
};
