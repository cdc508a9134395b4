/*
 * Turns the command line into a RunOptions value and puts its folders and seed into effect.
 * parse() only fills the fields and throws on bad input, while apply() changes the runtime's
 * shared state, so a refused command line leaves that state untouched. Call apply() before a
 * folder is asked for or a random number drawn, since results handed out earlier do not change.
 */
#include "runtime/RunOptions.h"

#include "runtime/Paths.h"
#include "runtime/Random.h"

#include <charconv>
#include <stdexcept>

namespace rt {

namespace {

// from_chars skips no leading blanks and accepts no plus sign, and the check of end refuses
// trailing text, so "", " 5", "+5" and "12x" all throw. A number too large for int sets ec and
// throws as well.
int wholeNumber(const std::string& option, const std::string& text, int least) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < least)
        throw std::invalid_argument(option + " needs a whole number of at least " + std::to_string(least) +
                                    ", not \"" + text + "\"");
    return v;
}

} // namespace

RunOptions RunOptions::parse(int argc, const char* const* argv) {
    RunOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool inlineValue = false;
        // Only the first equals sign splits, so the value may hold more of them: "--store=a=b"
        // gives the option --store and the value "a=b".
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        // Captures i by reference: taking the next argument also moves the loop past it, so call
        // this once per option. The next argument is taken as it stands, even when it begins with
        // "--". An option given twice keeps its last value.
        auto takeValue = [&]() -> std::string {
            if (inlineValue) return value;
            if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--headless") {
            if (inlineValue) throw std::invalid_argument("--headless takes no value");
            o.headless = true;
        } else if (arg == "--frames") {
            o.frames = wholeNumber(arg, takeValue(), 0);
        } else if (arg == "--frame-ms") {
            o.frameMs = wholeNumber(arg, takeValue(), 1);
        } else if (arg == "--seed") {
            o.seed = wholeNumber(arg, takeValue(), 0);
        } else if (arg == "--screenshot" || arg == "--store" || arg == "--assets" || arg == "--input") {
            std::string v = takeValue();
            // Empty text in these fields means that the option was not given, so an empty value
            // cannot be accepted here.
            if (v.empty()) throw std::invalid_argument(arg + " needs a value");
            (arg == "--screenshot" ? o.screenshot
             : arg == "--store"    ? o.storeDir
             : arg == "--assets"   ? o.assetsDir
                                   : o.inputFile) = v;
        } else {
            // Quotes argv[i] and not arg, which has lost its "=value" part by now.
            throw std::invalid_argument("unknown option \"" + std::string(argv[i]) + "\"");
        }
    }
    return o;
}

std::string RunOptions::usage() {
    return "Options:\n"
           "  --frames N         run N frames, then stop\n"
           "  --frame-ms N       milliseconds of one headless frame\n"
           "  --screenshot FILE  write the last frame as a PNG at the end\n"
           "  --store DIR        folder of the saved progress\n"
           "  --assets DIR       folder of the game's assets\n"
           "  --headless         run without a window\n"
           "  --seed N           the seed of the game's random choices (a headless run: 1)\n"
           "  --input FILE       key and pointer events at given frames, one a line:\n"
           "                     FRAME key down|up NAME, FRAME move|down|up|click X Y, FRAME wheel N\n";
}

void RunOptions::apply() const {
    // An empty field is not passed on, because the setters take empty text as an order to drop the
    // override already set.
    if (!storeDir.empty()) setStoreDir(storeDir);
    if (!assetsDir.empty()) setAssetsDir(assetsDir);
    // A scripted run without a window plays the same game every time it is given the same
    // input; a player's game keeps the system's entropy.
    if (seed)
        seedRandom(uint32_t(*seed));
    else if (headless)
        seedRandom(1);
}

} // namespace rt
