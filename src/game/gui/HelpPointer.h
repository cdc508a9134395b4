#pragma once
// The pointer that leads the hero to a fallen companion within a time limit: a pulsing
// mark, a time indicator and an arrow, following the target's screen position 40 pixels
// above it, kept inside the screen's inner box. It counts 40 seconds of play (the time
// stands still while the physics is paused), then calls onTimeOut once and stops.
//
// Made once with the display and reused: idle (no clips attached, opacity 1) until a
// target is set, running while it has one, back to idle after its stop.
#include "runtime/DisplayObject.h"

#include <cstdint>
#include <functional>
#include <memory>

class VorObject;
class VorTaskManager;

class HelpPointer : public rt::DisplayObject {
public:
    static constexpr double TOTAL_TIME = 40; // seconds
    static constexpr double RAISE = 40;      // pixels above the target
    static constexpr double MIN_X = 100, MAX_X = 700, MIN_Y = 100, MAX_Y = 500;

    HelpPointer();
    ~HelpPointer() override;

    // Called once when the time runs out; cleared when the pointer has stopped.
    std::function<void()> onTimeOut;

    VorObject* target() const { return _target; }
    // A target starts the pointer, or, while it runs, only replaces the one followed (the
    // time runs on); none stops it.
    void setTarget(VorObject* target);

    bool started() const { return _started; }
    double timeLeft() const { return _time; }
    rt::DisplayObject* pulsar() const { return _pulsar.get(); }
    rt::DisplayObject* indicator() const { return _indicator.get(); }
    rt::DisplayObject* arrow() const { return _arrow.get(); }
    // Whether the clips are on the pointer.
    bool attached() const;

private:
    void start();
    void stop();
    // One frame of the count and the following; true when this run is over.
    bool update(uint32_t run);

    std::unique_ptr<rt::DisplayObject> _pulsar, _indicator, _arrow;
    std::unique_ptr<VorTaskManager> _tm;
    VorObject* _target = nullptr;
    double _time = 0;
    bool _started = false;
    uint32_t _run = 0; // which start the queued steps belong to
};
