// The input script of scripted runs: any text is read or refused with the line named, and the
// events of a script that reads go to a stage with a clip under the pointer.
#include "FuzzSupport.h"

#include "runtime/ClipData.h"
#include "runtime/InputScript.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::scratch();
    static const auto clip = rt::ClipData::parse(
        R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="40" height="30"/><g data-name="b"><rect x="50" width="10" height="10"/></g></svg>)",
        "fuzz.svg", "Fuzz_mc");
    rt::InputScript script;
    try {
        script = rt::InputScript::parse(fuzz::text(data, size));
    } catch (const std::invalid_argument&) {
        return 0;
    }
    rt::Stage stage(80, 60);
    rt::MovieClip target(clip);
    stage.addChild(&target);
    for (int64_t frame = 1; frame <= 64; ++frame)
        for (const rt::InputEvent& e : script.at(frame)) {
            switch (e.kind) {
            case rt::InputEvent::Kind::MouseMove:
                stage.pointerMove(e.x, e.y);
                break;
            case rt::InputEvent::Kind::MouseDown:
                stage.pointerDown(e.x, e.y);
                break;
            case rt::InputEvent::Kind::MouseUp:
                stage.pointerUp(e.x, e.y);
                break;
            case rt::InputEvent::Kind::MouseWheel:
                stage.pointerWheel(e.wheel);
                break;
            default:
                break;
            }
            (void)target.hitTestPoint(e.x, e.y);
        }
    stage.removeChild(&target);
    return 0;
}
