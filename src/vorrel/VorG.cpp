/*
 * Holds the engine-wide pointers, settings and handlers that the rest of the code reaches
 * statically. setData creates the subsystems inside the engine object, which owns them, and
 * publishes raw pointers to them here; reset drops those pointers without deleting anything.
 * Before setData and after reset the accessors return null or 0, the update calls skip what is
 * absent, and log lines go straight to the runtime log. Callbacks handed to the runtime carry a
 * weak reference to the engine, since they can outlive it.
 */
#include "vorrel/VorG.h"

#include "runtime/App.h"
#include "runtime/Log.h"
#include "runtime/OpenUrl.h"
#include "runtime/Stage.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorProcessor.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorState.h"
#include "vorrel/VorTileMap.h"
#include "vorrel/Vorrel.h"
#include "vorrel/debug/VorConsole.h"
#include "vorrel/debug/VorDebugger.h"
#include "vorrel/debug/VorMemoryTracker.h"
#include "vorrel/physics/VorTypeManager.h"
#include "vorrel/utils/VorKeyboard.h"
#include "vorrel/utils/VorMouse.h"

#include <memory>

rt::Bitmap* VorG::buffer = nullptr;
uint32_t VorG::width = 0;
uint32_t VorG::height = 0;
uint32_t VorG::widthHalf = 0;
uint32_t VorG::heightHalf = 0;

VorAnimCache* VorG::animationCache = nullptr;
VorPhysicsManager* VorG::physics = nullptr;
VorTypeManager* VorG::typeManager = nullptr;
VorProcessor* VorG::processor = nullptr;
VorKeyboard* VorG::keys = nullptr;
VorMouse* VorG::mouse = nullptr;
VorSoundManager* VorG::sound = nullptr;
VorDebugger* VorG::debugger = nullptr;
VorDrawer* VorG::debugDraw = nullptr;
VorConsole* VorG::console = nullptr;

std::function<void(const std::string&, int)> VorG::logHandler;
std::function<void(const void*, const std::string&)> VorG::trackHandler;

double VorG::timeScale = 0.5;
double VorG::elapsed = 0.02;
double VorG::maxElapsed = 0.0333333;
VorPoint VorG::scroll;
bool VorG::debug = false;

Vorrel* VorG::_vorrel = nullptr;

// The handler replaces the runtime log rather than adding to it, so one line is not reported twice
// from here.
void VorG::log(const std::string& value, int kind) {
    if (logHandler)
        logHandler(value, kind);
    else
        rt::log(value, kind);
}

// Without a handler the object is simply not tracked.
void VorG::track(const void* object, const std::string& label) {
    if (trackHandler) trackHandler(object, label);
}

void VorG::setData(Vorrel* engine, uint32_t w, uint32_t h) {
    // Must come first: setFramerate below reaches the engine through this pointer and does nothing
    // while it is null.
    _vorrel = engine;
    width = w;
    height = h;
    // The half is cut to a whole number: a width of 641 gives 320.
    widthHalf = uint32_t(w * 0.5);
    heightHalf = uint32_t(h * 0.5);
    // A cache already published is kept along with its timeout, whereas the subsystems below are
    // made anew on each call.
    if (!animationCache) {
        engine->_animationCache = std::make_unique<VorAnimCache>();
        animationCache = engine->_animationCache.get();
        // Steps chain on the runtime's timeouts; one that fires after the engine is gone does nothing.
        // Without a runtime app (tools, tests) the cache runs its steps in order inside start().
        std::weak_ptr<char> life = engine->_life;
        if (rt::App::current())
            animationCache->setTimeout = [life](uint32_t ms, std::function<void()> fn) {
                // Looked up again at each step, because the app present during setup may be gone
                // by then. In that case the step is dropped.
                rt::App* app = rt::App::current();
                if (!app) return;
                app->setTimeout(
                    [life, fn = std::move(fn)] {
                        if (!life.expired()) fn();
                    },
                    int(ms));
            };
    }
    setFramerate(60);
    engine->_typeManager = std::make_unique<VorTypeManager>();
    typeManager = engine->_typeManager.get();
    engine->_processor = std::make_unique<VorProcessor>();
    processor = engine->_processor.get();
    engine->_keys = std::make_unique<VorKeyboard>();
    keys = engine->_keys.get();
    engine->_mouse = std::make_unique<VorMouse>();
    mouse = engine->_mouse.get();
    engine->_sound = std::make_unique<VorSoundManager>();
    sound = engine->_sound.get();
    engine->_overlay = std::make_unique<VorDebugger>();
    debugger = engine->_overlay.get();
    // The console is taken from the debugger, so the debugger has to be created first and this
    // pointer must not be used after it is gone.
    console = debugger->console;
    // Headless runs also write every line to standard error, where tests and tools read it.
    rt::App* app = rt::App::current();
    console->mirrorToStderr = app && app->headless();
    // Installed once the console exists. The pointer is read on each call rather than captured, so
    // a line arriving while it is null is dropped instead of reaching a dead object.
    logHandler = [](const std::string& text, int kind) {
        if (console) console->log(text, kind);
    };
    trackHandler = [](const void* object, const std::string& label) {
        VorMemoryTracker::track(object, label);
    };
    // Tile maps step on the runtime's intervals; a tick after the engine is gone does nothing.
    std::weak_ptr<char> engineLife = engine->_life;
    VorTileMap::defaultStartInterval = [engineLife](uint32_t ms, std::function<void()> tick) {
        rt::App* a = rt::App::current();
        // Without an app no interval is started, and 0 is returned in place of an id.
        if (!a) return 0;
        return a->setInterval(
            [engineLife, tick = std::move(tick)] {
                if (!engineLife.expired()) tick();
            },
            int(ms));
    };
    VorTileMap::defaultStopInterval = [](int id) {
        if (rt::App* a = rt::App::current()) a->clearTimer(id);
    };
}

// The processor goes first, then the keys, then the mouse, each only if present.
void VorG::updateInput() {
    if (processor) processor->update();
    if (keys) keys->update();
    if (mouse) {
        // The mouse takes its position from the current state, cut to whole numbers. With no state
        // it is still updated, at 0, 0, so that its own per-update work goes on.
        VorState* s = state();
        mouse->update(s ? int32_t(s->mouseX()) : 0, s ? int32_t(s->mouseY()) : 0, scroll.x, scroll.y);
    }
}

void VorG::updateSounds() {
    if (sound) sound->update();
}

rt::Stage* VorG::stage() {
    return _vorrel ? _vorrel->stage() : nullptr;
}

VorState* VorG::state() {
    return _vorrel ? _vorrel->state() : nullptr;
}

uint32_t VorG::framerate() {
    return _vorrel ? _vorrel->framerate() : 0;
}

void VorG::setFramerate(uint32_t fps) {
    if (_vorrel) _vorrel->setFramerate(fps);
}

void VorG::openUrl(const std::string& address, const std::string& window) {
    (void)window;
    rt::openUrl(address);
}

std::string VorG::formatCommas(const std::string& value) {
    // A comma before every group of three characters counted from the right. A leading minus
    // sign (the console can make the coins negative) stays in front of the digits.
    const size_t sign = value.size() > 1 && value[0] == '-' ? 1 : 0;
    std::string result = value.substr(0, sign);
    result.reserve(value.size() + value.size() / 3);
    for (size_t i = sign; i < value.size(); ++i) {
        // "-1234567" becomes "-1,234,567": commas go in where 6 and 3 characters remain. The test
        // i > sign keeps "-123" from turning into "-,123". Every character after the sign counts,
        // so the text should be a whole number.
        if (i > sign && (value.size() - i) % 3 == 0) result += ',';
        result += value[i];
    }
    return result;
}

// Puts the statics back to their starting values, so that a later setData builds a new animation
// cache instead of keeping a pointer into the former engine. The tile map's interval functions
// stay installed; they check for the engine themselves.
void VorG::reset() {
    buffer = nullptr;
    width = height = widthHalf = heightHalf = 0;
    animationCache = nullptr;
    physics = nullptr;
    typeManager = nullptr;
    processor = nullptr;
    keys = nullptr;
    mouse = nullptr;
    sound = nullptr;
    debugger = nullptr;
    debugDraw = nullptr;
    console = nullptr;
    // From here on, log falls back to the runtime log and track does nothing.
    logHandler = nullptr;
    trackHandler = nullptr;
    timeScale = 0.5;
    elapsed = 0.02;
    maxElapsed = 0.0333333;
    scroll = VorPoint();
    debug = false;
    _vorrel = nullptr;
}
