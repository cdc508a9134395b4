#pragma once
// A per-object task queue: each frame it calls only its first task, again in
// later frames until that reports done, then goes on to the next one. It is
// registered with its processor only while it has work.
//
// A task is a callable with its arguments captured; one returning bool is done
// when it returns true, one returning nothing never reports done by itself
// (as an instant task it is done after one call).
#include "vorrel/interfaces/IUpdateObject.h"
#include "vorrel/utils/VorList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

class VorProcessor;

class VorTaskManager : public IUpdateObject {
public:
    using Func = std::function<bool()>;

    struct Task {
        Func func;
        bool ignoreCycle = false; // in a cyclic queue, dropped instead of moved to the end when done
        bool instant = false;     // done after one call, whatever it returns
    };

    // Without a processor the queue uses VorG::processor.
    explicit VorTaskManager(bool cycle = false, VorProcessor* processor = nullptr);
    ~VorTaskManager() override;
    VorTaskManager(const VorTaskManager&) = delete;
    VorTaskManager& operator=(const VorTaskManager&) = delete;

    // Called with no arguments when the queue is found empty.
    std::function<void()> onComplete;

    template <class F> void addTask(F&& func, bool ignoreCycle = false) {
        push(wrap(std::forward<F>(func)), ignoreCycle, false, false);
    }
    template <class F> void addInstantTask(F&& func, bool ignoreCycle = false) {
        push(wrap(std::forward<F>(func)), ignoreCycle, true, false);
    }
    // Puts the task in front of the queue.
    template <class F> void addUrgentTask(F&& func, bool ignoreCycle = false) {
        push(wrap(std::forward<F>(func)), ignoreCycle, false, true);
    }
    template <class F> void addUrgentInstantTask(F&& func, bool ignoreCycle = false) {
        push(wrap(std::forward<F>(func)), ignoreCycle, true, true);
    }
    // A wait of the given real seconds, counted in twice VorG::elapsed.
    void addPause(double seconds, bool ignoreCycle = false);

    // Stops the queue at once without onComplete and empties it; the wait counter
    // goes back to 0, the pause flag and onComplete stay.
    void clear();
    // Drops the first task, or in a cyclic queue (unless ignoreCycle) moves it to the end.
    void nextTask(bool ignoreCycle = false);
    void update() override;
    std::string toString() const;

    bool pause() const { return _pause; }
    // Pausing unregisters a started queue; resuming registers it again.
    void setPause(bool value);
    bool isStarted() const { return _started; }
    int32_t size() const;

protected:
    void start();
    void stop();

private:
    template <class F> static Func wrap(F&& func) {
        if constexpr (std::is_void_v<std::invoke_result_t<std::decay_t<F>&>>)
            return [f = std::forward<F>(func)]() mutable {
                f();
                return false;
            };
        else
            return Func(std::forward<F>(func));
    }
    void push(Func func, bool ignoreCycle, bool instant, bool urgent);
    VorProcessor* processor();

    bool _started = false;
    bool _pause = false;
    bool _cycle = false;
    double _pauseInterval = 0;
    // Shared so that a task stays alive while it runs, even if it clears its own queue.
    VorList _tasks;
    VorProcessor* _processor = nullptr;
    std::weak_ptr<void> _processorLife;
};
