#include "vorrel/Vorrel.h"

#include "runtime/App.h"
#include "runtime/Bitmap.h"
#include "runtime/BitmapView.h"
#include "runtime/KeyEvent.h"
#include "runtime/MouseEvent.h"
#include "runtime/Stage.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorG.h"
#include "vorrel/VorProcessor.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorState.h"
#include "vorrel/debug/VorConsole.h"
#include "vorrel/debug/VorDebugger.h"
#include "vorrel/debug/VorDrawer.h"
#include "vorrel/debug/VorMemoryTracker.h"
#include "vorrel/debug/VorPerfomance.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorTypeManager.h"
#include "vorrel/utils/VorKeyboard.h"
#include "vorrel/utils/VorMouse.h"

#include <stdexcept>

Vorrel* Vorrel::_instance = nullptr;

namespace {

uint32_t clockMs() {
    rt::App* app = rt::App::current();
    return app ? app->getTimer() : 0;
}

// Keeps the buffer locked while the state draws, also when a drawing step throws.
class BufferLock {
public:
    explicit BufferLock(rt::Bitmap* b) : _b(b) {
        if (_b) _b->lock();
    }
    ~BufferLock() {
        if (_b) _b->unlock();
    }
    BufferLock(const BufferLock&) = delete;
    BufferLock& operator=(const BufferLock&) = delete;

private:
    rt::Bitmap* _b;
};

} // namespace

Vorrel::Vorrel(uint32_t width, uint32_t height, StateClass initialState, uint32_t zoom) {
    if (_instance) throw std::runtime_error("Vorrel engine already exists!");
    VorG::setData(this, width, height);
    _instance = this;
    _initialState = std::move(initialState);
    _zoom = zoom;
    // A new object cannot be on the display yet: the set-up waits for the stage.
    _addedId = addedToStage.add([this] {
        if (!_created) setUp();
    });
}

Vorrel::~Vorrel() {
    stop();
    detachInput();
    // The state goes first: its objects may still reach the managers.
    _state.reset();
    _oldStates.clear();
    _bufferView.reset();
    _screen.reset();
    if (VorG::buffer == _buffer.get()) VorG::buffer = nullptr;
    _buffer.reset();
    if (_overlay && _overlay->parent()) _overlay->parent()->removeChild(_overlay.get());
    if (_instance == this) {
        VorG::logHandler = nullptr;
        VorMemoryTracker::clear();
    }
    _overlay.reset();
    _sound.reset();
    _mouse.reset();
    _keys.reset();
    _processor.reset();
    _typeManager.reset();
    _animationCache.reset();
    if (_instance == this) {
        _instance = nullptr;
        VorG::reset();
    }
}

// A later engine on the same stage must not find this one's handlers there.
void Vorrel::detachInput() {
    if (auto* s = static_cast<rt::Stage*>(_inputStage.get())) {
        for (int id : _keyDownIds)
            s->keyDown.remove(id);
        for (int id : _keyUpIds)
            s->keyUp.remove(id);
        rt::Signal<const rt::MouseEvent&>* mouse[5] = {&s->mouseDown, &s->mouseUp, &s->mouseOut,
                                                       &s->mouseOver, &s->mouseWheel};
        for (int i = 0; i < 5; ++i)
            for (int id : _mouseIds[i])
                mouse[i]->remove(id);
    }
    _inputStage.reset();
    _keyDownIds.clear();
    _keyUpIds.clear();
    for (auto& ids : _mouseIds)
        ids.clear();
}

Vorrel* Vorrel::getInstance() {
    if (!_instance) throw std::runtime_error("Vorrel engine is not initialized.");
    return _instance;
}

void Vorrel::setUp() {
    if (_created) return;
    applyFramerate();
    VorMemoryTracker::setStage(stage());
    _debugger = VorG::debugger;
    if (_debugger) _debugger->perfomance->start();

    _screen = std::make_unique<rt::DisplayObject>();
    addChild(_screen.get());
    // Opaque black with an alpha channel.
    _buffer = std::make_unique<rt::Bitmap>(int(VorG::width), int(VorG::height), rt::Pixel(0xFF000000));
    _bufferView = std::make_unique<rt::BitmapView>(_buffer.get());
    _bufferView->x = _offsetX;
    _bufferView->y = _offsetY;
    _bufferView->scaleX = _zoom;
    _bufferView->scaleY = _zoom;
    _screen->addChild(_bufferView.get());
    VorG::buffer = _buffer.get();

    switchState(_initialState ? _initialState() : nullptr);

    // The console sees every key before the keyboard does. The handlers reach the
    // managers through VorG, which forgets them with the engine.
    if (rt::Stage* s = stage()) {
        _inputStage = rt::DisplayRef(s);
        _keyDownIds.push_back(s->keyDown.add([](const rt::KeyEvent& e) {
            if (VorG::console) VorG::console->onKeyDown(e);
        }));
        _keyDownIds.push_back(s->keyDown.add([](const rt::KeyEvent& e) {
            if (VorG::keys) VorG::keys->onKeyDown(e);
        }));
        _keyUpIds.push_back(s->keyUp.add([](const rt::KeyEvent& e) {
            if (VorG::keys) VorG::keys->onKeyUp(e);
        }));
        _mouseIds[0].push_back(s->mouseDown.add([](const rt::MouseEvent& e) {
            if (VorG::mouse) VorG::mouse->onMouseDown(e);
        }));
        _mouseIds[1].push_back(s->mouseUp.add([](const rt::MouseEvent& e) {
            if (VorG::mouse) VorG::mouse->onMouseUp(e);
        }));
        _mouseIds[2].push_back(s->mouseOut.add([](const rt::MouseEvent& e) {
            if (VorG::mouse) VorG::mouse->onMouseOut(e);
        }));
        _mouseIds[3].push_back(s->mouseOver.add([](const rt::MouseEvent& e) {
            if (VorG::mouse) VorG::mouse->onMouseOver(e);
        }));
        _mouseIds[4].push_back(s->mouseWheel.add([](const rt::MouseEvent& e) {
            if (VorG::mouse) VorG::mouse->onMouseWheel(e);
        }));
    }

    addedToStage.remove(_addedId);
    _addedId = 0;
    _created = true;
    start();
}

void Vorrel::switchState(std::unique_ptr<VorState> state) {
    if (!state) return;
    VorState* next = state.get();
    if (_screen) {
        _screen->x = 0;
        _screen->y = 0;
        _screen->addChild(next);
    }
    if (_state) {
        _state->free();
        if (_screen) {
            _screen->swapChildren(_state.get(), next);
            _screen->removeChild(_state.get());
        }
        // Kept until the next frame: the old state may be the caller.
        _oldStates.push_back(std::move(_state));
    }
    _state = std::move(state);
    _state->create();
}

void Vorrel::start() {
    if (!_created || _started) return;
    // Frames keep coming while the engine is off the display, as the runtime's frame event does.
    rt::Stage* s = stage();
    if (!s && rt::App::current()) s = &rt::App::current()->stage();
    if (!s) return;
    _frameId = s->enterFrame.add([this] { onUpdateVorrel(); });
    _frameStage = rt::DisplayRef(s);
    _started = true;
}

void Vorrel::stop() {
    if (!_started) return;
    if (auto* s = static_cast<rt::Stage*>(_frameStage.get())) s->enterFrame.remove(_frameId);
    _frameStage.reset();
    _frameId = 0;
    _started = false;
}

void Vorrel::setFramerate(uint32_t fps) {
    _framerate = fps;
    applyFramerate();
}

void Vorrel::applyFramerate() {
    if (rt::Stage* s = stage()) s->setFrameRate(double(_framerate));
}

void Vorrel::onUpdateVorrel() {
    _oldStates.clear();

    // The first frame measures from the clock's zero, and is therefore capped.
    const uint32_t now = clockMs();
    const uint32_t ms = now - _total;
    _elapsed = double(ms) / 1000;
    _total = now;
    VorG::elapsed = (_elapsed <= VorG::maxElapsed ? _elapsed : VorG::maxElapsed) * VorG::timeScale;
    VorPerfomance* perf = _debugger ? _debugger->perfomance : nullptr;
    if (perf) perf->ratingTotal.add(ms);

    // Task queues run before the keys and the pointer step.
    VorG::updateInput();
    VorG::updateSounds();
    if (VorG::debugDraw && VorG::debugDraw->isVisible()) {
        VorG::debugDraw->clear();
        VorG::debugDraw->update();
    }

    if (_state) _state->update();
    if (perf) perf->ratingUpdate.add(clockMs() - now);

    const uint32_t renderStart = clockMs();
    if (_state) {
        // Nothing clears the buffer: what a frame does not cover keeps earlier pixels.
        BufferLock lock(VorG::buffer);
        _state->preProcess();
        _state->render();
        _state->postProcess();
    }
    if (perf) perf->ratingRender.add(clockMs() - renderStart);

    // One fixed step whatever the frame time; skipped while paused.
    const uint32_t physicsStart = clockMs();
    if (VorG::physics) VorG::physics->update();
    if (perf) perf->ratingPhysics.add(clockMs() - physicsStart);
    if (_debugger) _debugger->update();
}
