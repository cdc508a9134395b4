// autoplay_soak: plays the game headless with random input for a while and prints what it saw.
// Exits 0 when the run held, 1 when it failed (the reason on the last line); a crash or a
// sanitizer report ends it on its own.
//   autoplay_soak [--seconds S] [--frames N] [--seed N] [--store DIR] [--assets DIR]
//                 [--max-frame-ms MS] [--growth-mb MB] [--visit-seconds S] [--trace]
//                 [--screenshot PNG]
// --frames N ends after N frames instead of S seconds: with the seed of a failed run and its
// frame count it plays that run again.
#include "autoplay/SoakPlayer.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    std::string store = "/tmp/autoplay_soak_store", assets = HALDRUN2_SOURCE_ASSETS;
    SoakOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--seconds" && more) o.seconds = std::atof(argv[++i]);
        else if (a == "--frames" && more) o.frames = std::atoll(argv[++i]);
        else if (a == "--seed" && more) o.seed = uint32_t(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--store" && more) store = argv[++i];
        else if (a == "--assets" && more) assets = argv[++i];
        else if (a == "--max-frame-ms" && more) o.maxFrameMs = std::atof(argv[++i]);
        else if (a == "--growth-mb" && more) o.growthMb = std::atof(argv[++i]);
        else if (a == "--visit-seconds" && more) o.visitFrames = int(std::atof(argv[++i]) * 35);
        else if (a == "--trace") o.verbose = true;
        else if (a == "--screenshot" && more) o.screenshot = argv[++i];
        else {
            std::fprintf(stderr, "usage: autoplay_soak [--seconds S] [--frames N] [--seed N] [--store DIR] "
                                 "[--assets DIR] [--max-frame-ms MS] [--growth-mb MB] [--visit-seconds S] [--trace] [--screenshot PNG]\n");
            return 2;
        }
    }
    try {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::filesystem::remove_all(store);
        std::filesystem::create_directories(store);
        std::printf("soak: seed %u, %s\n", o.seed,
                    o.frames > 0 ? (std::to_string(o.frames) + " frames").c_str()
                                 : (std::to_string(int(o.seconds)) + " s").c_str());
        std::fflush(stdout);
        SoakReport r;
        {
            SoakPlayer player(assets, store, o);
            r = player.run();
        }
        std::printf("%s\n", r.text().c_str());
        return r.failure.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soak: %s\n", e.what());
        return 1;
    }
}
