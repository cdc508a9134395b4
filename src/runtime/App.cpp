/*
 * Drives a stage through input, timers and frames, either in a window on real time or headless on
 * a clock that moves when advance is called. In a window, windowTurn polls events, fires due
 * timers and runs, composes and shows a frame when one is due. Headless, runFrames advances the
 * clock and runs a frame, and drawing waits until frame() is asked for. Both ways share the
 * pending events, the timers and the input script, and stop once quitting is set.
 */
#include "runtime/App.h"

#include "runtime/KeyCodes.h"
#include "runtime/Log.h"
#include "runtime/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rt {

namespace {
// Set as the constructor's last step, so a constructor that throws leaves it null and another App
// can be tried.
App* s_current = nullptr;
} // namespace

App::App(const AppOptions& options) : _options(options) {
    if (s_current) throw std::runtime_error("App - only one App may run at a time.");
    if (_options.width <= 0 || _options.height <= 0)
        throw std::runtime_error("App - the stage needs a positive size.");
    _stage = std::make_unique<Stage>(_options.width, _options.height);
    _stage->setFrameRate(_options.frameRate);
    _frame = Bitmap(_options.width, _options.height, _stage->color);
    if (!_options.headless) {
        _window = std::make_unique<Window>(_options.width, _options.height, _options.title);
        // clock() subtracts this, so a windowed App's time starts near 0 whatever the tick source
        // reads.
        _startTicks = ticks();
    }
    s_current = this;
}

App::~App() {
    // The timers' callbacks and the stage's handlers may reach the App.
    _timers.clearAll();
    _stage.reset();
    _window.reset();
    s_current = nullptr;
}

App* App::current() {
    return s_current;
}

uint64_t App::ticks() const {
    return _options.ticks ? _options.ticks() : SDL_GetTicks64();
}

uint64_t App::clock() const {
    return _window ? ticks() - _startTicks : _now;
}

// Keeps the low 32 bits, so the value wraps to 0 after 2^32 ms, about 49.7 days.
uint32_t App::getTimer() const {
    return uint32_t(clock());
}

int App::setTimeout(std::function<void()> callback, int delayMs) {
    return _timers.setTimeout(std::move(callback), delayMs, clock());
}

int App::setInterval(std::function<void()> callback, int delayMs) {
    return _timers.setInterval(std::move(callback), delayMs, clock());
}

bool App::clearTimer(int id) {
    return _timers.clear(id);
}

void App::postEvent(const InputEvent& event) {
    _pending.push_back(event);
}

void App::handleInput() {
    // Events posted by handlers wait for the next turn.
    std::vector<InputEvent> events;
    events.swap(_pending);
    for (const InputEvent& e : events)
        guard([&] { dispatch(e); });
}

void App::dispatch(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
    case K::KeyDown:
    case K::KeyUp: {
        // In a window, Alt+Enter switches fullscreen and never reaches the stage as a key-down.
        // Held down, its repeats are swallowed without switching back and forth. The key-up still
        // goes to the stage, and so does the whole combination when headless.
        if (_window && e.kind == K::KeyDown && (e.mods & KMOD_ALT) &&
            (e.key == SDLK_RETURN || e.key == SDLK_KP_ENTER)) {
            if (!e.repeat) setFullscreen(!fullscreen());
            return;
        }
        KeyEvent k;
        k.type = e.kind == K::KeyDown ? KeyEvent::Type::KeyDown : KeyEvent::Type::KeyUp;
        k.keyCode = KeyCodes::keyCode(e.key, e.scancode, e.mods);
        k.charCode = KeyCodes::charCode(e.key, e.mods);
        // A key with neither a key code nor a character code has nothing to tell the stage.
        if (k.keyCode == 0 && k.charCode == 0) return;
        k.shiftKey = (e.mods & KMOD_SHIFT) != 0;
        k.ctrlKey = (e.mods & KMOD_CTRL) != 0;
        k.altKey = (e.mods & KMOD_ALT) != 0;
        k.repeat = e.repeat;
        _stage->dispatchKey(k);
        return;
    }
    case K::MouseMove:
        _stage->pointerMove(e.x, e.y);
        return;
    case K::MouseDown:
        if (e.button == 1) _stage->pointerDown(e.x, e.y);
        return;
    case K::MouseUp:
        if (e.button == 1) _stage->pointerUp(e.x, e.y);
        return;
    case K::MouseWheel:
        _stage->pointerWheel(e.wheel);
        return;
    case K::MouseLeave:
        _stage->pointerLeave();
        return;
    case K::MouseEnter:
        return; // the next move tells where the pointer is
    case K::FocusLost:
        _stage->focusOut.emit();
        return;
    case K::FocusGained:
        _stage->focusIn.emit();
        return;
    case K::Quit:
        quit();
        return;
    }
}

void App::setInputScript(InputScript script, uint64_t firstFrame) {
    _script = std::move(script);
    // firstFrame counts from 1 for the next frame to run. With 10 frames done, firstFrame 1 gives
    // a base of 10, and frame 11 plays script frame 1; firstFrame 5 gives 14, and script frame 1
    // waits for frame 15.
    _scriptBase = _frames + firstFrame - 1;
}

// Scripted input goes in before the stage's frame, so that frame already sees it. The pointer is
// refreshed afterwards, and the picture is marked out of date rather than drawn.
void App::runFrame() {
    ++_frames;
    if (!_script.empty() && _frames > _scriptBase)
        for (const InputEvent& e : _script.at(int64_t(_frames - _scriptBase)))
            guard([&] { dispatch(e); });
    _stage->dispatchFrame();
    guard([&] { _stage->refreshPointer(); });
    _stale = true;
}

void App::compose() {
    _stage->compose(_frame);
    _stale = false;
}

const Bitmap& App::frame() {
    if (_stale) compose();
    return _frame;
}

bool App::screenshot(const std::string& path) {
    return frame().savePng(path);
}

// Moves the clock from one due timer to the next, so a callback reads its due time and not the end
// of the step. From 100 with ms 50 and timers due at 120 and 140, they fire at 120 and 140 and the
// clock ends at 150. A timer set by a callback also fires if it falls due by then.
void App::advance(uint32_t ms) {
    if (_window) throw std::logic_error("App::advance() - only a headless App has a driven clock.");
    handleInput();
    uint64_t target = _now + ms;
    while (!_timers.empty() && _timers.nextDue() <= target) {
        // The maximum keeps the clock from running backwards for a timer that is already overdue.
        _now = std::max(_now, _timers.nextDue());
        _timers.fireNext(_now);
    }
    _now = target;
}

void App::runFrames(int n, uint32_t msPerFrame) {
    for (int i = 0; i < n && !_quitting; ++i) {
        advance(msPerFrame);
        runFrame();
    }
}

void App::runFrames(int n) {
    for (int i = 0; i < n && !_quitting; ++i) {
        // Carries the fraction of a millisecond over, so whole steps keep to the frame rate: at 80
        // frames a second, 12.5 ms becomes 12, 13, 12, 13.
        _msCarry += 1000.0 / _stage->frameRate();
        uint32_t ms = uint32_t(std::floor(_msCarry));
        _msCarry -= ms;
        advance(ms);
        runFrame();
    }
}

void App::windowTurn() {
    _window->poll(_pending);
    handleInput();
    // Timers may fire for up to half a frame, so that a chain of short
    // timeouts moves on quickly without holding the frames back.
    double interval = 1000.0 / _stage->frameRate();
    // At 50 frames a second the interval is 20 ms, so timers get 10. The limit is tested after a
    // timer has fired, so one that is due gets its turn even when time is short.
    uint64_t until = clock() + uint64_t(std::max(1.0, interval / 2));
    while (_timers.fireNext(clock()))
        if (clock() >= until) break;
    double now = double(clock());
    if (now >= _nextFrameAt) {
        runFrame();
        compose();
        _window->setHandCursor(_stage->handCursor());
        _window->present(_frame);
        // Adding to the due time, not to now, keeps a late frame from shifting the rest. With an
        // interval of 20 and a frame due at 100, running at 105 sets the next to 120; running at
        // 150 sets it to 170.
        _nextFrameAt += interval;
        // After a stall, start the cadence afresh instead of rushing to catch up.
        if (_nextFrameAt < now) _nextFrameAt = now + interval;
        return;
    }
    double wait = _nextFrameAt - now;
    // An overdue timer makes the wait negative, and the turn then ends without sleeping.
    if (!_timers.empty()) wait = std::min(wait, double(_timers.nextDue()) - now);
    // Whole milliseconds, rounded up: the loop waits rather than spinning
    // through the last fraction of a millisecond before a frame.
    if (wait > 0) {
        // A turn asks for 100 ms of sleep at most, so input is still polled at a very low frame
        // rate.
        uint32_t ms = uint32_t(std::ceil(std::min(wait, 100.0)));
        if (_options.sleep)
            _options.sleep(ms);
        else
            SDL_Delay(ms);
    }
}

// The limit counts frames from this call, not from the App's start; without one, the loop runs
// until quitting. The result is 1 when a requested screenshot could not be saved, else 0.
int App::run(const RunOptions& options) {
    if (!options.inputFile.empty()) setInputScript(InputScript::load(options.inputFile));
    int64_t limit = options.frames ? *options.frames : -1;
    uint64_t start = _frames;
    if (!_window) {
        while (!_quitting && (limit < 0 || int64_t(_frames - start) < limit)) {
            if (options.frameMs)
                runFrames(1, uint32_t(*options.frameMs));
            else
                runFrames(1);
        }
    } else {
        // Makes the first frame due at once and drops any cadence left from an earlier run.
        _nextFrameAt = double(clock());
        while (!_quitting && (limit < 0 || int64_t(_frames - start) < limit))
            windowTurn();
    }
    if (!options.screenshot.empty() && !screenshot(options.screenshot)) return 1;
    return 0;
}

bool App::fullscreen() const {
    return _window && _window->fullscreen();
}

void App::setFullscreen(bool on) {
    if (_window) _window->setFullscreen(on);
}

} // namespace rt
