#pragma once
// The two-panel curtain of the heads-up display. It closes over every change between play
// and another screen, opens when play goes on, and stands as letterbox bars while a scene
// runs. The top panel's art covers the screen above its position, the bottom panel's below.
//
// The callback of show or hide runs once, after the panels have arrived. A show that is not
// forced is ignored while the curtain is closed or letterboxed by a show (so a caller that
// repeats its call every frame gets one closing and one callback). A new show or hide
// replaces a movement in progress and its callback.
#include "runtime/DisplayObject.h"

#include <cstdint>
#include <functional>
#include <memory>

class VorTaskManager;

class Shutter : public rt::DisplayObject {
public:
    using Callback = std::function<void()>;

    static constexpr uint32_t BASIC = 1;     // the full curtain
    static constexpr uint32_t CUT_SCENE = 2; // the letterbox bars
    static constexpr double BAR = 60;        // the bars' height

    // Closed, both panels at half the screen's height.
    Shutter();
    ~Shutter() override;

    uint32_t kind = 0; // 0 until the first show or hide, then the kind last asked for

    virtual void show(Callback callback = nullptr, uint32_t kind = BASIC, bool force = false);
    virtual void hide(Callback callback = nullptr, uint32_t kind = BASIC);

    // Set by show, cleared by hide, of either kind, when called.
    bool isVisible() const { return _visible; }

    rt::DisplayObject* top() const { return _top.get(); }
    rt::DisplayObject* bottom() const { return _bottom.get(); }
    bool attached() const;

private:
    void attach();
    void move(double topTarget, double bottomTarget);
    bool step();
    void doCallback();

    std::unique_ptr<rt::DisplayObject> _top, _bottom;
    std::unique_ptr<VorTaskManager> _tm;
    Callback _callback;
    double _topTarget = 0, _bottomTarget = 0;
    bool _visible = true;
};
