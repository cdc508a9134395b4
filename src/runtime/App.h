#pragma once
// One run of the game's display: the stage, the clock, the timers, input and
// presentation, with a window or headless.
//
// A loop turn runs, in order: the pending input events, the timers that are
// due, the frame (advanceFrame of the display tree, then the stage's
// enterFrame) when its time has come, then composition and presentation.
// Every handler runs under guard(): an exception is logged and the loop goes on.
//
// Headless, the millisecond clock is driven: advance(ms) moves it, firing
// timers at their due times as it passes them, and runFrames(10, 28) runs ten
// frames, each 28 ms after the one before. The frame is composed only when it
// is asked for (frame(), screenshot()).
#include "runtime/AppOptions.h"
#include "runtime/Bitmap.h"
#include "runtime/InputEvent.h"
#include "runtime/InputScript.h"
#include "runtime/RunOptions.h"
#include "runtime/Stage.h"
#include "runtime/TimerQueue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class Window;

class App {
public:
    // Throws std::runtime_error when another App exists or no window can be opened.
    explicit App(const AppOptions& options = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The App of this run, or nullptr.
    static App* current();

    const AppOptions& options() const { return _options; }
    bool headless() const { return !_window; }
    Stage& stage() { return *_stage; }

    // Milliseconds since the App started.
    uint32_t getTimer() const;

    // Timers fire between frames, in due order; delays under 1 ms count as 1.
    int setTimeout(std::function<void()> callback, int delayMs);
    int setInterval(std::function<void()> callback, int delayMs);
    // False when no timer has that id.
    bool clearTimer(int id);

    // Queues an input event for the next turn (tests inject input this way).
    void postEvent(const InputEvent& event);

    // Headless only (std::logic_error otherwise): handles the pending input,
    // then moves the clock by ms, firing every timer it passes.
    void advance(uint32_t ms);
    // Headless only: n frames of msPerFrame each; without it, frames of
    // 1000 / frame rate ms (whole ms, the remainder carried over).
    void runFrames(int n, uint32_t msPerFrame);
    void runFrames(int n);

    // Runs until quit(), or for options.frames frames, then writes
    // options.screenshot when given. Headless runs use options.frameMs.
    // Returns 0, or 1 when the screenshot could not be written.
    // With options.inputFile, the events of its script are handled just before their frames
    // (frames of this run counted from 1); a script that cannot be read throws
    // std::invalid_argument.
    int run(const RunOptions& options = {});
    // Events handled just before the frames of a script, as run does with --input.
    void setInputScript(InputScript script, uint64_t firstFrame = 1);
    // Ends run() after the current turn (also the window's close button).
    void quit() { _quitting = true; }
    bool quitting() const { return _quitting; }

    uint64_t frameCount() const { return _frames; }
    // The last composed frame (headless: composed now when stale).
    const Bitmap& frame();
    // Writes the composed frame as a PNG; false with a log line when it cannot.
    bool screenshot(const std::string& path);

    bool fullscreen() const;
    void setFullscreen(bool on);

private:
    uint64_t ticks() const; // windowed: the wall clock (options.ticks or SDL's)
    uint64_t clock() const;
    void handleInput();
    void dispatch(const InputEvent& e);
    void runFrame();
    void compose();
    void windowTurn();

    AppOptions _options;
    std::unique_ptr<Stage> _stage;
    std::unique_ptr<Window> _window;
    TimerQueue _timers;
    std::vector<InputEvent> _pending;
    Bitmap _frame;
    bool _stale = true;
    bool _quitting = false;
    uint64_t _frames = 0;
    InputScript _script;
    uint64_t _scriptBase = 0; // frame count before the script's frame 1
    uint64_t _now = 0;        // headless: the driven clock
    uint64_t _startTicks = 0; // windowed: ticks() at the start
    double _nextFrameAt = 0;  // windowed: clock of the next frame
    double _msCarry = 0;      // headless: fraction of a ms carried to the next frame
};

} // namespace rt
