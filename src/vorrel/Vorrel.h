#pragma once
// The engine: the one display object that turns the runtime's frame events into
// the framework's frame. It measures and scales the frame time, runs the task
// queues, input and sounds, lets the current state update and draw into the
// screen buffer, steps the physics world and refreshes the debug overlay.
#include "runtime/DisplayObject.h"
#include "runtime/DisplayRef.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace rt {
class Bitmap;
class BitmapView;
class Stage;
} // namespace rt

class VorAnimCache;
class VorDebugger;
class VorKeyboard;
class VorMouse;
class VorProcessor;
class VorSoundManager;
class VorState;
class VorTypeManager;

class Vorrel : public rt::DisplayObject {
public:
    // The class of a state: makes a new instance without arguments.
    using StateClass = std::function<std::unique_ptr<VorState>()>;
    template <class S> static StateClass stateClass() {
        return [] { return std::make_unique<S>(); };
    }

    // Screen size in pixels; zoom scales the buffer's picture on the display.
    // Throws "Vorrel engine already exists!" when an engine exists.
    Vorrel(uint32_t width, uint32_t height, StateClass initialState, uint32_t zoom = 1);
    ~Vorrel() override;
    Vorrel(const Vorrel&) = delete;
    Vorrel& operator=(const Vorrel&) = delete;

    // Throws "Vorrel engine is not initialized." when there is none.
    static Vorrel* getInstance();

    // Frees the current state, then makes the new one current and calls its create.
    void switchState(std::unique_ptr<VorState> state);
    // Attaches the frame handler once the engine is set up on the display.
    void start();
    void stop();

    uint32_t framerate() const { return _framerate; }
    // Stored, and applied to the runtime once the engine is on the display.
    void setFramerate(uint32_t fps);
    VorState* state() const { return _state.get(); }
    bool created() const { return _created; }
    bool started() const { return _started; }

    // One frame; the runtime's frame event calls it while started.
    void onUpdateVorrel();

    static Vorrel* _instance;

protected:
    StateClass _initialState;
    bool _created = false;
    bool _started = false;
    std::unique_ptr<VorState> _state;
    // Child of the engine: the picture of the buffer and, above it, the current state.
    std::unique_ptr<rt::DisplayObject> _screen;
    int32_t _offsetX = 0, _offsetY = 0;
    uint32_t _zoom = 1;
    double _elapsed = 0; // real seconds of the current frame, before capping and scaling
    uint32_t _total = 0; // the millisecond clock at the start of the previous frame
    uint32_t _framerate = 60;
    VorDebugger* _debugger = nullptr;

private:
    friend class VorG;
    void setUp();
    void applyFramerate();

    int _addedId = 0;           // the added-to-stage handler, until the set-up has run
    int _frameId = 0;           // the frame handler while started
    rt::DisplayRef _frameStage; // where the frame handler is attached
    // The key and pointer handlers attached at set-up, taken off again with the engine.
    rt::DisplayRef _inputStage;
    std::vector<int> _keyDownIds, _keyUpIds, _mouseIds[5];
    void detachInput();
    // Expires with the engine, so that a pending timeout of its managers does nothing.
    std::shared_ptr<char> _life = std::make_shared<char>(0);

    std::unique_ptr<rt::Bitmap> _buffer;
    std::unique_ptr<rt::BitmapView> _bufferView;
    // Replaced states are kept until the next frame, since a state may switch from its own update
    // (and the state it switches to may switch on from its create).
    std::vector<std::unique_ptr<VorState>> _oldStates;
    // The managers VorG::setData makes; VorG points at them.
    std::unique_ptr<VorAnimCache> _animationCache;
    std::unique_ptr<VorTypeManager> _typeManager;
    std::unique_ptr<VorProcessor> _processor;
    std::unique_ptr<VorKeyboard> _keys;
    std::unique_ptr<VorMouse> _mouse;
    std::unique_ptr<VorSoundManager> _sound;
    std::unique_ptr<VorDebugger> _overlay;
};
