#pragma once
// The base of the animations that GUI elements bind: a target display object, one pending
// callback and a task queue of its own on which the animation runs its per-frame step.
// An animation without a target ignores show and hide, and so never calls back.
#include "runtime/DisplayRef.h"

#include <functional>
#include <memory>

namespace rt {
class DisplayObject;
}
class VorTaskManager;

class BasicAnimation {
public:
    using Callback = std::function<void()>;

    BasicAnimation();
    virtual ~BasicAnimation();
    BasicAnimation(const BasicAnimation&) = delete;
    BasicAnimation& operator=(const BasicAnimation&) = delete;

    // Forgets target and callback and drops the queue; a freed animation is not used again.
    virtual void free();
    // With a target, binds it; with none, the animation is not initialised.
    virtual void init(rt::DisplayObject* target);
    // Store the callback; subclasses start their step when initialised.
    virtual void show(Callback callback = nullptr);
    virtual void hide(Callback callback = nullptr);
    // Calls the pending callback once and forgets it.
    void doCallback();

    bool initialized() const { return _initialized && _target.get() && _tm; }
    rt::DisplayObject* target() const { return _target.get(); }
    // Whether a step is under way.
    bool running() const;

protected:
    // Replaces whatever the queue holds by one per-frame step.
    void runStep(std::function<bool()> step);
    // Ends the running step from inside it, then calls back. A step returns what this
    // returns: the callback may already have queued the next step, which must stay.
    bool finishStep();

    bool _initialized = false;
    rt::DisplayRef _target;
    Callback _callback;
    std::unique_ptr<VorTaskManager> _tm;
};
