#pragma once
// The trophy presentation overlay: one instance for the run, shown above the heads-up
// display. It stops the world, shows the trophy with its title and description, waits for a
// key or a mouse button, hides, restarts the world and, once hidden, calls onFinish once.
// So far only what the flying trophy calls; the overlay itself comes with the menus, which
// set the instance when they make it.
#include <cstdint>
#include <functional>

class PresentMenu {
public:
    virtual ~PresentMenu() = default;

    // The one overlay, or none until the menus have made it.
    static PresentMenu* getInstance() { return instance(); }
    static PresentMenu*& instance() {
        static PresentMenu* overlay = nullptr;
        return overlay;
    }

    // Shows the trophy frame of the kind (401 to 410) and its texts.
    virtual void init(uint32_t kind) = 0;
    // Opens the overlay when it is not showing already.
    virtual void show() = 0;
    // From show until the overlay has finished hiding.
    virtual bool isVisible() const = 0;

    // Called once when the overlay has finished hiding, then cleared.
    std::function<void()> onFinish;
};
