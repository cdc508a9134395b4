#pragma once
// TEMPORARY: the start-up demo state until the game's world state exists. It
// keeps a pool of squares in its group: killed squares are handed out again by
// tag, and new ones are made only when the pool has none free.
#include "vorrel/VorState.h"

#include <cstdint>

class DemoState : public VorState {
public:
    static constexpr int32_t COUNT = 24;
    static constexpr uint32_t BACKGROUND = 0xFF101820;

    void create() override;
    void update() override;
    // Paints the background first: nothing else clears the buffer.
    void preProcess() override;

    // Squares constructed so far (the pool's size).
    int32_t made() const { return _made; }

private:
    void spawn();

    int32_t _made = 0;
};
