#pragma once
// The base of every screen and overlay.
// So far only the screen's id, which the world state reads of the current screen; the
// screens come with the menus.
#include <cstdint>

class BasicMenu {
public:
    virtual ~BasicMenu() = default;

    int32_t screenId = -1; // the screen's id of the screen flow
};
