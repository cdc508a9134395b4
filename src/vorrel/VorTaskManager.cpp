/*
 * Runs queued callables one after another from update. push adds a task and starts the queue,
 * which registers it with the processor; nextTask takes the finished task off or, in a cyclic
 * queue, puts it at the end. An update that finds no task unregisters the queue and calls
 * onComplete, so completion comes one update after the last task. The processor is held as a plain
 * pointer, so _processorLife is checked before later uses.
 */
#include "vorrel/VorTaskManager.h"

#include "vorrel/VorG.h"
#include "vorrel/VorProcessor.h"

#include <stdexcept>

VorTaskManager::VorTaskManager(bool cycle, VorProcessor* processor)
    : _cycle(cycle), _processor(processor ? processor : VorG::processor) {
    if (_processor) _processorLife = _processor->lifetime();
}

VorTaskManager::~VorTaskManager() {
    if (_processor && !_processorLife.expired()) _processor->remove(this);
}

void VorTaskManager::addPause(double seconds, bool ignoreCycle) {
    // Each call adds twice the elapsed time: for 1 second at 0.125 per update, four calls add 0.25
    // each. The queue's pauses share the counter, so it must return to 0 for the next one.
    addTask(
        [this, seconds] {
            _pauseInterval += 2 * VorG::elapsed;
            if (_pauseInterval >= seconds) {
                _pauseInterval = 0;
                return true;
            }
            return false;
        },
        ignoreCycle);
}

void VorTaskManager::push(Func func, bool ignoreCycle, bool instant, bool urgent) {
    auto task = std::make_shared<Task>(Task{std::move(func), ignoreCycle, instant});
    if (urgent)
        _tasks.unshift(std::move(task));
    else
        _tasks.push(std::move(task));
    start();
}

void VorTaskManager::clear() {
    stop();
    _tasks.clear();
    _pauseInterval = 0;
}

void VorTaskManager::nextTask(bool ignoreCycle) {
    // A task may have cleared the queue during its own call.
    if (!_tasks.first) return;
    VorValue first = _tasks.shift();
    if (_cycle && !ignoreCycle) _tasks.push(std::move(first));
}

// Whichever task is first when the running one returns is the one dropped or
// moved: a task that queued an urgent task and reports done drops that one.
void VorTaskManager::update() {
    std::shared_ptr<Task> task = _tasks.first ? _tasks.first->data.shared<Task>() : nullptr;
    if (task && _started) {
        const bool done = task->func();
        if (task->instant || done) nextTask(task->ignoreCycle);
    } else {
        // Stopped before onComplete, so tasks it adds start and register the queue again.
        stop();
        if (onComplete) onComplete();
    }
}

std::string VorTaskManager::toString() const {
    auto text = [](bool b) { return b ? "true" : "false"; };
    return std::string("{VorTaskManager [cycle: ") + text(_cycle) + ", numTasks: " + std::to_string(size()) +
           ", started: " + text(_started) + ", pause: " + text(_pause) + "]}";
}

void VorTaskManager::setPause(bool value) {
    if (value) {
        if (_pause) return;
        if (_started && _processor && !_processorLife.expired()) _processor->remove(this);
        _pause = true;
    } else {
        if (_started) processor()->add(this);
        _pause = false;
    }
}

int32_t VorTaskManager::size() const {
    return _tasks.size();
}

void VorTaskManager::start() {
    if (_started) return;
    // processor() may throw, so it comes before _started is set; the queue then stays unstarted
    // and a later push tries again.
    processor()->add(this);
    _started = true;
    _pause = false;
}

void VorTaskManager::stop() {
    if (!_started) return;
    if (_processor && !_processorLife.expired()) _processor->remove(this);
    _started = false;
}

// The processor given at construction, or VorG::processor; a queue whose
// processor has been destroyed moves to the current engine's.
VorProcessor* VorTaskManager::processor() {
    if (!_processor || _processorLife.expired()) {
        _processor = VorG::processor;
        _processorLife = _processor ? _processor->lifetime() : std::weak_ptr<void>();
    }
    if (!_processor)
        throw std::runtime_error("VorTaskManager::start() - There is no processor to run the queue.");
    return _processor;
}
