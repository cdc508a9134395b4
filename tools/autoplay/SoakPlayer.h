#pragma once
// The soak player: runs the whole game headless in this process for a given time and plays it
// as a restless person would, with random but plausible input drawn from one seed: walks and
// jumps, aim and fire at what is near, weapon switches, the action key, reloads, the pause
// screen and back, restarts, deaths, the main menu and its stage map, and level after level of
// every level that has a layout. The game's own random generator starts from the same seed, so
// a run of so many frames is replayed by the same seed and frame count.
//
// It watches for what must not happen in a long sitting: an exception that reaches the frame
// loop, a frame of play over the limit (frames that load a level do not count), and resident
// memory that grows from one load of a level to a later load of the same level. A crash or a
// sanitizer report ends the process itself.
//
// Ownership: the player owns the App and the game; the game owns the world.
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace rt {
class App;
class DisplayObject;
} // namespace rt
class Haldrun2;

struct SoakOptions {
    uint32_t seed = 1;
    double seconds = 120;    // wall-clock time of play, the boot not counted
    int64_t frames = 0;      // when above 0, the run ends after this many frames instead
    double maxFrameMs = 100; // a frame of play slower than this fails the run
    double growthMb = 48;    // memory a later load of a level may hold above its baseline
    int visitFrames = 35 * 45; // frames of one visit to a level, about (drawn 0.5x to 1.5x)
    bool verbose = false;
    std::string screenshot; // the last frame's picture is written here when given
};

struct SoakLoad {
    std::string level;
    int64_t frame = 0;
    int visit = 0;      // 1 for the level's first load, 2 for its second...
    double rssMb = 0;   // resident memory once the level plays
    double heapMb = 0;  // what the allocator holds for the game then
};

struct SoakReport {
    int64_t frames = 0;
    int levelLoads = 0;           // loads through the screen flow (restarts not counted)
    std::vector<std::string> levels; // the levels that have a layout, the ones visited
    int restarts = 0, pauses = 0, mainMenus = 0, deaths = 0, respawns = 0, kills = 0, shots = 0;
    double mainMenuRssMb = 0;     // resident memory at the first main menu
    double catalogueMb = 0;       // the frame bitmaps of the start-up catalogue, then
    int catalogueFrames = 0, catalogueBitmaps = 0; // its frames, and the bitmaps they share
    double peakRssMb = 0;         // the process's high-water mark
    double slowestFrameMs = 0;    // the slowest frame of play
    int64_t slowestFrameAt = 0;
    std::string slowestFrameWhat; // what was on when it came
    double slowestLoadMs = 0;     // the slowest frame that loaded a level (not held to the limit)
    std::vector<SoakLoad> loads;
    std::string failure;          // "" when the run held
    std::string text() const;
};

// Resident memory and its high-water mark of this process, in megabytes (0 where unknown).
double residentMb();
// The frame bitmaps of the animation cache (its start-up catalogue, and the level's own art while
// a level has it cached): megabytes, frames, and the bitmaps they share.
void frameBitmaps(double& mb, int& frames, int& bitmaps);
double peakResidentMb();

// What the allocator holds for the game, in megabytes.
double heapMb();
// Whether resident memory grows under the sanitizers' allocator, whose quarantine of freed
// blocks makes it swing by tens of megabytes from load to load: there the loads are compared by
// what the allocator holds instead.
bool sanitized();

// Whether the loads of each level hold their memory. The loads up to the one that completes the
// first visit of all levelCount levels warm up the frame runs and the pools; from then on each
// level's first load is its baseline and every later load of it must stay within growthMb of
// it, by resident memory, or byHeap by what the allocator holds. The failure line names the
// level and the loads, "" when it holds.
std::string memoryGrowth(const std::vector<SoakLoad>& loads, size_t levelCount, double growthMb,
                         bool byHeap = false);

class SoakPlayer {
public:
    SoakPlayer(const std::string& assetsDir, const std::string& storeDir, const SoakOptions& options);
    ~SoakPlayer();

    // Boots the game, then plays until the time or the frames are up or something fails.
    SoakReport run();

private:
    enum class Where { Boot, Menu, Loading, Play, Dead, Pause, Scene, Shop, Other };
    Where where() const;
    static const char* name(Where w);

    // One frame, timed; false once the run has failed.
    bool frame();
    bool frames(int n);
    bool timeUp() const;
    void key(int32_t code, bool down);
    void tap(int32_t code);
    void letter(const std::string& control, bool down);
    void hold(int dir);
    void release();
    // Clicks a shown button of that art with the pointer (moves, presses, lets go), waiting up
    // to `wait` frames for it to appear; false when it never did.
    bool click(const std::string& art, int wait = 35 * 5);
    bool clickObject(rt::DisplayObject* o);
    rt::DisplayObject* findButton(const std::string& art) const;
    // Waits (pressing what a person would press on the way: the space bar through scenes and
    // after a death) until the hero plays, up to `limit` frames.
    bool untilPlaying(int limit);

    // The visits: a level through the screen flow, then random play in it.
    bool visit(const std::string& level);
    bool playFor(int frames);
    bool act();
    bool walk();
    bool fireBurst();
    bool reckless();
    bool pauseAndResume();
    bool restart();
    bool viaMainMenu();
    bool handleOther();

    void noteLoad(const std::string& level);
    void fail(const std::string& why);
    int rand(int lo, int hi); // lo..hi inclusive
    bool chance(double p);

    SoakOptions _o;
    std::unique_ptr<rt::App> _app;
    std::unique_ptr<Haldrun2> _game;
    SoakReport _report;
    std::mt19937 _rng;
    int _held = 0;
    bool _firing = false;
    double _startMs = 0;
    const void* _lastLevel = nullptr; // the level object of the last frame
    std::vector<std::pair<std::string, int>> _visits;
};
