// GUI clips as display objects: any clip that reads becomes a display tree that plays through
// its frames, is drawn on a small stage and answers the pointer.
#include "FuzzSupport.h"

#include "runtime/Bitmap.h"
#include "runtime/ClipData.h"
#include "runtime/ClipError.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::scratch();
    std::shared_ptr<rt::ClipData> clip;
    try {
        clip = rt::ClipData::parse(fuzz::text(data, size), "fuzz.svg", "Fuzz_mc");
    } catch (const rt::ClipError&) {
        return 0;
    }
    rt::Stage stage(64, 48);
    rt::Bitmap screen(64, 48);
    {
        rt::MovieClip shown(clip);
        stage.addChild(&shown);
        shown.play();
        for (int f = 0; f < std::min(int(clip->totalFrames()), 4); ++f) {
            stage.dispatchFrame();
            stage.compose(screen);
            stage.pointerMove(8 * f, 6 * f);
            (void)shown.localBounds();
        }
        shown.gotoAndStop(int(clip->totalFrames()));
        stage.compose(screen);
        stage.pointerDown(10, 10);
        stage.pointerUp(10, 10);
        stage.removeChild(&shown);
    }
    return 0;
}
