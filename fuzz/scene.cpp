// Scene task lists: any file either plays (its queue runs a while and the player is freed) or
// is reported, and the control always comes back to whoever started the scene.
#include "FuzzSupport.h"

#include "game/gui/CutScene.h"
#include "vorrel/VorProcessor.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dir = [] {
        const std::string d = fuzz::scratch();
        std::filesystem::create_directories(d + "/assets/art");
        std::filesystem::create_directories(d + "/assets/scenes");
        // Plain stand-ins for the dialogue frame's art.
        for (const char* clip : {"DialogFrame_mc", "NextMarker_mc", "Upics_mc", "BtnSkip_mc"})
            std::ofstream(d + "/assets/art/" + clip + ".svg")
                << "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"8\" height=\"8\"/></svg>\n";
        return d;
    }();
    fuzz::writeFile(dir + "/assets/scenes/fuzz.xml", data, size);
    VorProcessor processor;
    VorG::processor = &processor;
    VorG::elapsed = 0.5 / 35;
    int closed = 0;
    CutScene::make()->create("fuzz", [&] { ++closed; });
    // Long enough for short lists to end; longer ones are freed as a level change would.
    for (int frame = 0; frame < 400 && closed == 0; ++frame)
        processor.update();
    if (closed > 1) std::abort();
    CutScene::freeAll();
    VorG::processor = nullptr;
    return 0;
}
