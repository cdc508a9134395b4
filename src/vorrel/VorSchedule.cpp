/*
 * Runs a list of steps one at a time, at most one per update. _current is the step to run and
 * _last the step that _task was fetched for, so the list is read only when the two differ. After
 * completion the schedule stays idle until isComplete reports it and starts it over.
 */
#include "vorrel/VorSchedule.h"

VorSchedule::VorSchedule(std::string name) : _name(std::move(name)) {}

void VorSchedule::addTask(Step func) {
    _tasks.push_back(std::make_shared<Step>(std::move(func)));
}

void VorSchedule::addFewTasks(const std::vector<Step>& funcs) {
    for (const Step& f : funcs)
        addTask(f);
}

void VorSchedule::addInterrupt(uint32_t code) {
    _interrupts.add(code);
}

void VorSchedule::addFewInterrupts(const std::vector<uint32_t>& codes) {
    for (uint32_t c : codes)
        addInterrupt(c);
}

void VorSchedule::update() {
    if (_isCompleted) return;
    if (_current != _last) {
        // An empty schedule gets a null task here and so completes at its first update.
        _task = _current >= 0 && size_t(_current) < _tasks.size() ? _tasks[size_t(_current)] : nullptr;
        _last = _current;
    }
    if (!_task) {
        complete();
        return;
    }
    const std::shared_ptr<Step> step = _task;
    if ((*step)()) {
        ++_current;
        if (size_t(_current) >= _tasks.size()) complete();
    }
}

bool VorSchedule::isComplete(const VorCondition& conditions) {
    if (_isCompleted) {
        reset();
        return true;
    }
    for (int32_t i = 0; i < conditions.size(); ++i) {
        const uint32_t code = conditions.get(i);
        for (int32_t j = 0; j < _interrupts.size(); ++j) {
            if (code == _interrupts.get(j)) {
                // An interrupt starts over without going through complete(), so onComplete is not
                // called.
                reset();
                return true;
            }
        }
    }
    return false;
}

void VorSchedule::reset() {
    _task = nullptr;
    _current = 0;
    _last = -1;
    _isCompleted = false;
}

std::string VorSchedule::toString() const {
    return "{VorSchedule: " + _name + ", numTasks: " + std::to_string(_tasks.size()) +
           ", numInterrupts: " + std::to_string(_interrupts.size()) + "}";
}

void VorSchedule::complete() {
    _task = nullptr;
    _current = 0;
    _last = -1;
    // Set before the callback, so that a reset() made by onComplete is not overwritten.
    _isCompleted = true;
    if (onComplete) onComplete();
}
