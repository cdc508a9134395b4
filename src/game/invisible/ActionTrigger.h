#pragma once
// A one-shot action on a body or a joint of the level, made when a creator area attaches a
// pending action of the layout: when its alias is called it waits its delay, then destroys
// the body, breaks the joint, asks an object for its destruction or lets a rock fall, with
// an optional explosion effect and sound at the target; it calls back and leaves. An act
// that finds the world restarted does nothing (the trigger stays).
#include "game/invisible/InvisibleObject.h"

#include <cstdint>
#include <memory>
#include <string>

class VorBody;
class VorJoint;
class VorTaskManager;

class ActionTrigger : public InvisibleObject {
public:
    static constexpr uint32_t DESTROY_BODY = 1;
    static constexpr uint32_t DESTROY_JOINT = 2;
    static constexpr uint32_t DESTROY_OBJECT = 3;
    static constexpr uint32_t BREAK_ROCK = 4;
    static constexpr double SIZE = 8; // pixels, around the action's point

    // The action's kind of a layout word ("destroyBody", "destroyJoint", "destroyObject",
    // "dropRock"); 0 for any other.
    static uint32_t kindOf(const std::string& word);

    // Lets the level make the triggers of the pending actions it attaches (idempotent).
    static void installMaker();

    // An 8 by 8 trigger around the action's point.
    explicit ActionTrigger(double x = 0, double y = 0);
    ~ActionTrigger() override;

    uint32_t kind = 0;
    double delay = 0; // real seconds
    VorBody* targetBody = nullptr;   // pooled bodies live for the run
    VorJoint* targetJoint = nullptr; // acted on only through the joint registry
    std::string effect = "none";
    std::string sound = "none";

    // After the delay (at once, inside the call, without one) acts on its target once.
    void action(Callback callback = {}) override;
    void kill() override;

private:
    void act();
    Callback _callback;
    std::unique_ptr<VorTaskManager> _tm;
};
