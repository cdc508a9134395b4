// haldrun2: opens the 800x600 window and starts the game: the splash, the caching bar while
// the art is rendered, then the screen flow. The scripted-run options (--frames,
// --frame-ms, --screenshot, --store, --assets, --headless, --input) run it for a number of
// frames, also without a window, with input read from a file, and write the composed
// picture to a PNG.
#include "game/Haldrun2.h"
#include "runtime/App.h"
#include "runtime/Paths.h"
#include "runtime/RunOptions.h"
#include "runtime/Stage.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

int main(int argc, char** argv) {
    const auto begun = std::chrono::steady_clock::now();
    rt::RunOptions options;
    try {
        options = rt::RunOptions::parse(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "%s\n%s", e.what(), rt::RunOptions::usage().c_str());
        return 2;
    }
    try {
        options.apply();
        // Without its assets the game would open a black window and wait: it says what is
        // missing and where it looked, and stops.
        if (const auto missing = Haldrun2::missingAssets(rt::assetsDir()); !missing.empty()) {
            std::string list;
            for (const auto& m : missing)
                list += (list.empty() ? "" : ", ") + m;
            std::fprintf(stderr,
                         "haldrun2: the game's assets are missing from %s (%s); give the folder with --assets DIR "
                         "or HALDRUN2_ASSETS\n",
                         rt::assetsDir().c_str(), list.c_str());
            return 1;
        }
        // A scripted headless run is silent: it must not reach for the machine's sound card.
        if (options.headless) setenv("SDL_AUDIODRIVER", "dummy", 0);
        rt::AppOptions appOptions;
        appOptions.headless = options.headless;
        rt::App app(appOptions);
        // The program's own frame rate, which the splash plays at before the engine is up.
        app.stage().setFrameRate(35);
        auto game = std::make_unique<Haldrun2>();
        // How long the player waits: from the program's start to the screen flow taking over.
        Haldrun2* entry = game.get();
        game->onStarted = [begun, entry](uint32_t clockMs) {
            auto wall = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begun);
            std::fprintf(stderr,
                         "haldrun2: start-up done after %lld ms (%u ms of the game's clock, %u of them caching the art)\n",
                         static_cast<long long>(wall.count()), clockMs, entry->cachingMs());
        };
        app.stage().addChild(game.get());
        int rc = app.run(options);
        app.stage().removeChild(game.get());
        return rc;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "haldrun2: %s\n", e.what());
        return 1;
    }
}
