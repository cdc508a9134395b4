// haldrun2: opens the 800x600 window and runs the frame loop at 35 frames per
// second. The scripted-run options (--frames, --frame-ms, --screenshot,
// --store, --assets, --headless) run it for a number of frames, also without a
// window, and write the composed picture to a PNG.
#include "game/DemoState.h"
#include "runtime/App.h"
#include "runtime/FrameCache.h"
#include "runtime/RunOptions.h"
#include "runtime/Stage.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorG.h"
#include "vorrel/Vorrel.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>

int main(int argc, char** argv) {
    rt::RunOptions options;
    try {
        options = rt::RunOptions::parse(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "%s\n%s", e.what(), rt::RunOptions::usage().c_str());
        return 2;
    }
    try {
        options.apply();
        // A scripted headless run is silent: it must not reach for the machine's sound card.
        if (options.headless) setenv("SDL_AUDIODRIVER", "dummy", 0);
        rt::AppOptions appOptions;
        appOptions.headless = options.headless;
        rt::App app(appOptions);
        Vorrel engine(800, 600, Vorrel::stateClass<DemoState>());
        // Frames rendered on an earlier start are read back from the user's cache folder.
        VorG::animationCache->frameCacheFolder = rt::FrameCache::userFolder();
        VorG::setFramerate(35);
        app.stage().addChild(&engine);
        return app.run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "haldrun2: %s\n", e.what());
        return 1;
    }
}
