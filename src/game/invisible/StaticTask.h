#pragma once
// A task timer: while running it calls up to four aliases in turn, each after its own
// delay, once or in a loop. Each step's delay is the wait before that step, so the first
// step's delay is the wait between passes (or before the first step when a stopped timer
// starts again); the very first step of the first pass runs at the first update. Alias
// calls toggle running and paused and keep the current step and countdown. It counts in
// the world's updates only, so it stands still while the world is stopped.
#include "game/invisible/InvisibleObject.h"

#include <string>
#include <vector>

class StaticTask : public InvisibleObject {
public:
    struct Step {
        std::string targetAlias;
        double delay = 0; // seconds before the step
    };

    StaticTask(double x = 0, double y = 0, double width = 0, double height = 0);

    bool cycle = false;

    // Appends a step ("null" steps still cost their delay).
    void addTask(const std::string& targetAlias, double delay);
    const std::vector<Step>& steps() const { return _steps; }
    bool enable() const { return _isActivated; }
    void setEnable(bool value) { _isActivated = value; }
    size_t currentStep() const { return _current; }

    void update() override;
    // Toggles running and paused, then the callback.
    void action(Callback callback = {}) override;
    void changeState() override { _isActivated = !_isActivated; }

private:
    std::vector<Step> _steps;
    size_t _current = 0;
    double _countdown = 0;
};
