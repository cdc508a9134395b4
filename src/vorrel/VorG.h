#pragma once
// The framework's static registry: every class reaches the screen buffer, the
// managers, the frame time and the global scroll through it.
#include "runtime/Log.h"
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <functional>
#include <string>

namespace rt {
class Bitmap;
class Stage;
} // namespace rt

class Vorrel;
class VorState;
class VorAnimCache;
class VorPhysicsManager;
class VorTypeManager;
class VorProcessor;
class VorKeyboard;
class VorMouse;
class VorSoundManager;
class VorDebugger;
class VorDrawer;
class VorConsole;

class VorG {
public:
    VorG() = delete;

    static rt::Bitmap* buffer;
    static uint32_t width, height, widthHalf, heightHalf;

    // Managers; the engine owns them, except physics, which the world state owns.
    static VorAnimCache* animationCache;
    static VorPhysicsManager* physics;
    static VorTypeManager* typeManager;
    static VorProcessor* processor;
    static VorKeyboard* keys;
    static VorMouse* mouse;
    static VorSoundManager* sound;
    static VorDebugger* debugger;
    static VorDrawer* debugDraw;
    static VorConsole* console;

    // Writes a line to the debug console. Kinds: 1 default, 2 error, 3 data, 4 result.
    static void log(const std::string& value, int kind = rt::LogKind::DEFAULT);
    // Remembers an object for the memory report.
    static void track(const void* object, const std::string& label);
    // What log and track call; set by the engine to the console and memory tracker.
    static std::function<void(const std::string&, int)> logHandler;
    static std::function<void(const void*, const std::string&)> trackHandler;

    static constexpr const char* LIB_NAME = "Vorrel";
    static constexpr uint32_t LIB_MAJOR_VERSION = 0;
    static constexpr uint32_t LIB_MINOR_VERSION = 5;

    static double timeScale;  // 0.5
    static double elapsed;    // scaled seconds of the current frame
    static double maxElapsed; // cap of the real frame time in seconds
    static VorPoint scroll;   // screen position = world position + scroll * scroll factor
    static bool debug;

    static Vorrel* _vorrel;

    // Fills the registry when the engine is constructed and makes the managers,
    // which the engine owns.
    static void setData(Vorrel* engine, uint32_t width, uint32_t height);
    static void setDebugDraw(VorDrawer* drawer) { debugDraw = drawer; }
    // The task queues, then the keyboard and the mouse.
    static void updateInput();
    static void updateSounds();
    // The display root the engine is on, or nullptr.
    static rt::Stage* stage();
    // The engine's current state; nullptr without an engine.
    static VorState* state();
    // The engine's frame rate; 0 without an engine, where writing does nothing.
    static uint32_t framerate();
    static void setFramerate(uint32_t fps);
    // Opens the page in the browser; the runtime refuses anything but web
    // addresses, and always opens a new window whatever the window name.
    static void openUrl(const std::string& address, const std::string& window = "_blank");
    static std::string formatCommas(const std::string& value);
    static std::string formatCommas(long long value) { return formatCommas(std::to_string(value)); }

    // Puts every member back to its initial value (the engine's destructor and tests use it).
    static void reset();
};
