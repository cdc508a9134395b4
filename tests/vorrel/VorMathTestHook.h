#pragma once
#include "vorrel/VorMath.h"

#include <cstdint>

// Drives the framework's generator from a known state (tests only).
struct VorMathTestHook {
    static void seed(uint32_t state) {
        VorMath::_state = state;
        VorMath::_seeded = true;
    }
    static uint32_t state() { return VorMath::_state; }
    // Forgets the state: the next draw seeds the generator from the runtime's random real,
    // as the game's first draw does.
    static void unseed() {
        VorMath::_state = 0;
        VorMath::_seeded = false;
    }

    // The state whose next step gives the wanted state: the three xorshift
    // steps undone in reverse order.
    static uint32_t previous(uint32_t s) {
        s = undoLeft(s, 4);
        s = undoRight(s, 3);
        s = undoLeft(s, 21);
        return s;
    }

private:
    static uint32_t undoLeft(uint32_t y, int k) {
        uint32_t x = y;
        for (int i = 0; i < 32; ++i)
            x = y ^ (x << k);
        return x;
    }
    static uint32_t undoRight(uint32_t y, int k) {
        uint32_t x = y;
        for (int i = 0; i < 32; ++i)
            x = y ^ (x >> k);
        return x;
    }
};
