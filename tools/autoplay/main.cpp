// autoplay_run: plays a route headless and prints how far it got. Exits 0 when every step of
// the route was played (and, with --complete, the level completed). With --least POINT a run
// that stops after reaching that way point exits 77 (a test skipped: the route is blocked
// further on), one that stops before it exits 1 (a regression).
//   autoplay_run ROUTE [--store DIR] [--assets DIR] [--complete] [--least POINT] [--trace]
//   [--screenshot PNG]  the picture where the run stopped
#include "autoplay/AutoPlayer.h"
#include "autoplay/Route.h"
#include "runtime/App.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: autoplay_run ROUTE [--store DIR] [--assets DIR] [--complete] [--least POINT] [--trace]\n");
        return 2;
    }
    std::string routePath = argv[1], store = "/tmp/autoplay_store", assets = HALDRUN2_SOURCE_ASSETS;
    std::string least, shot;
    bool complete = false, trace = false;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--store" && i + 1 < argc) store = argv[++i];
        else if (a == "--assets" && i + 1 < argc) assets = argv[++i];
        else if (a == "--complete") complete = true;
        else if (a == "--trace") trace = true;
        else if (a == "--screenshot" && i + 1 < argc) shot = argv[++i];
        else if (a == "--least" && i + 1 < argc) least = argv[++i];
    }
    try {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::filesystem::remove_all(store);
        std::filesystem::create_directories(store);
        const Route route = Route::load(routePath);
        AutoPlayer player(assets, store);
        player.verbose = trace;
        if (!player.start(route)) {
            std::fprintf(stderr, "autoplay: the level %s never came to play\n", route.level.c_str());
            return 1;
        }
        const AutoReport r = player.play(route);
        std::printf("autoplay: %s\n", r.text().c_str());
        if (!shot.empty()) player.app().screenshot(shot);
        if (r.stoppedAt.empty() && (!complete || (r.levelCompleted && r.nextLevelStored))) return 0;
        if (!least.empty()) {
            // The way points in route order: the last one reached must not come before the
            // one the run has to reach.
            int reached = -1, needed = -1, n = 0;
            for (const RouteStep& s : route.steps) {
                if (s.verb != "point") continue;
                if (s.name == r.lastPoint) reached = n;
                if (s.name == least) needed = n;
                ++n;
            }
            if (needed < 0 || reached < needed) {
                std::fprintf(stderr, "autoplay: did not reach the way point %s: a regression\n", least.c_str());
                return 1;
            }
            std::printf("autoplay: blocked after %s (%s); the rest of the route is not played yet\n",
                        r.lastPoint.c_str(), r.stoppedAt.empty() ? "the level did not complete" : r.stoppedAt.c_str());
            return 77;
        }
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "autoplay: %s\n", e.what());
        return 1;
    }
}
