#pragma once
// Options of scripted runs, read from the command line:
//   --frames N        run N frames, then stop
//   --frame-ms N      a headless frame lasts N ms of the driven clock
//   --screenshot FILE write the last composed frame as a PNG at the end
//   --store DIR       folder of the local store files
//   --assets DIR      folder of the assets
//   --headless        no window
//   --input FILE      key and pointer events at given frames (InputScript)
//   --seed N          the seed of the game's random choices; a headless run without it plays
//                     seed 1, so that it plays the same game every time
// Each option with a value also takes the form --name=value.
#include <optional>
#include <string>

namespace rt {

struct RunOptions {
    std::optional<int> frames;  // >= 0
    std::optional<int> frameMs; // >= 1
    std::optional<int> seed;    // >= 0
    std::string screenshot;
    std::string storeDir;
    std::string assetsDir;
    std::string inputFile;
    bool headless = false;

    // Throws std::invalid_argument with a line for the player on an unknown
    // option, a missing value or a value that is not a whole number in range.
    static RunOptions parse(int argc, const char* const* argv);
    static std::string usage();
    // Hands the folders given to setStoreDir and setAssetsDir, and seeds the runtime's random
    // generator for a run with --seed or --headless.
    void apply() const;
};

} // namespace rt
