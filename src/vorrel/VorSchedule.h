#pragma once
// An ordered list of behaviour steps that a brain runs once per frame. It ends
// when its last step is done, or when the brain's conditions hold one of its
// interrupt codes (asked through isComplete). A step is a callable returning
// true when done; its arguments are captured.
#include "vorrel/VorCondition.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class VorSchedule {
public:
    using Step = std::function<bool()>;

    explicit VorSchedule(std::string name = "noname");
    virtual ~VorSchedule() = default;

    // Called with no arguments when the last step is done.
    std::function<void()> onComplete;

    virtual void addTask(Step func);
    virtual void addFewTasks(const std::vector<Step>& funcs);
    virtual void addInterrupt(uint32_t code);
    virtual void addFewInterrupts(const std::vector<uint32_t>& codes);
    // Runs the current step; a step that is done is followed by the next one at
    // the next update. Does nothing once completed.
    virtual void update();
    // True (and the schedule starts over) when it has completed or when one of
    // the conditions is an interrupt code; otherwise false and it keeps running.
    virtual bool isComplete(const VorCondition& conditions);
    // Back to the first step.
    virtual void reset();
    virtual std::string toString() const;

    const std::string& name() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    int32_t size() const { return int32_t(_tasks.size()); }

protected:
    virtual void complete();

    std::string _name;
    int32_t _current = 0;
    int32_t _last = -1;
    // Shared so that a step stays alive while it runs, whatever it does to the schedule.
    std::shared_ptr<Step> _task;
    bool _isCompleted = false;
    std::vector<std::shared_ptr<Step>> _tasks;
    VorCondition _interrupts;
};
