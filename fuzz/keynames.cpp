// Key names: any text as a key of the framework's name table, as a key of an input script and
// as the saved control keys; a name that leads to a code is the code's name again, and the
// control keys read back as they were set.
#include "FuzzSupport.h"

#include "game/core/PlayerController.h"
#include "runtime/InputScript.h"
#include "vorrel/utils/VorKeyboard.h"

#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::scratch();
    const std::string name = fuzz::text(data, size);
    if (auto code = VorKeyboard::keyCode(name)) {
        const std::string back = VorKeyboard::keyName(*code);
        if (back.empty() || VorKeyboard::keyCode(back) != code) std::abort();
    }
    (void)VorKeyboard::isKeyName(name);
    for (int32_t c : {int32_t(size), size > 0 ? int32_t(data[0]) : -1, size > 1 ? int32_t(int8_t(data[1])) * 1000 : 256})
        (void)VorKeyboard::keyName(c);
    if (name.find('\n') == std::string::npos) {
        try {
            (void)rt::InputScript::parse("1 key down " + name + "\n2 key up " + name + "\n");
        } catch (const std::invalid_argument&) {
        }
    }
    PlayerController controls;
    controls.setKeyboard(name);
    const std::string set = controls.keyboard();
    controls.setKeyboard(set);
    if (controls.keyboard() != set) std::abort();
    (void)PlayerController::getKeyIndex(name);
    (void)controls.isUsesKey(name);
    return 0;
}
