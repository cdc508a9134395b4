#include "vorrel/VorG.h"

#include "runtime/Log.h"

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

void VorG::log(const std::string& value, int kind) {
    if (logHandler)
        logHandler(value, kind);
    else
        rt::log(value, kind);
}

void VorG::track(const void* object, const std::string& label) {
    if (trackHandler) trackHandler(object, label);
}

std::string VorG::formatCommas(const std::string& value) {
    // A comma before every group of three characters counted from the right:
    // meant for non-negative whole numbers.
    std::string result;
    result.reserve(value.size() + value.size() / 3);
    for (size_t i = 0; i < value.size(); ++i) {
        if (i > 0 && (value.size() - i) % 3 == 0) result += ',';
        result += value[i];
    }
    return result;
}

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
    logHandler = nullptr;
    trackHandler = nullptr;
    timeScale = 0.5;
    elapsed = 0.02;
    maxElapsed = 0.0333333;
    scroll = VorPoint();
    debug = false;
    _vorrel = nullptr;
}
