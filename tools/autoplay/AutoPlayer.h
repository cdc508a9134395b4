#pragma once
// The automated player: runs the whole game headless in this process, starts a route's level
// through the screen flow, and then drives the hero only through the input events a person's
// keys and pointer make (App::postEvent), step by step of the route, reading the hero's state
// every frame: his position, his ground contact, his health, the weapon's clip. It aims and
// fires at the nearest creature it sees and reloads an empty clip. It reports how far it got.
//
// Ownership: the player owns the App and the game; the game owns the world.
#include "autoplay/Route.h"
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace rt {
class App;
class DisplayObject;
}
class Haldrun2;
class BasicObject;
class BasicThing;
class ItemContainer;
class IActiveObject;
class Truck;

struct AutoReport {
    std::string lastPoint = "(none)"; // the last way point reached
    int stepsDone = 0;                // route steps finished
    std::string stoppedAt;            // the step that did not finish, "" when the route ended
    int frames = 0;                   // frames of play (from the level's start)
    int64_t kills = 0, coins = 0, deaths = 0, shots = 0, headshots = 0;
    bool levelCompleted = false;  // the world asked for the next level
    bool nextLevelStored = false; // and the next level's record is in the save data
    bool gameCompleted = false;   // the end of the game: the congratulations screen is up
    std::string text() const;
};

class AutoPlayer {
public:
    // Frames one step may take before the run stops there (35 frames a second).
    static constexpr int MAX_STEP_FRAMES = 35 * 40;
    static constexpr int MAX_SCENE_FRAMES = 35 * 300;
    // A boss fight may take longer, and as many lives as a person might spend on it.
    static constexpr int MAX_BOSS_FRAMES = 35 * 120;
    static constexpr int MAX_BOSS_TRIES = 8;
    // Frames he reads a scene's line before pressing a key for the next.
    static constexpr int READ_FRAMES = 35 * 2;
    static constexpr int KEY_HOLD_FRAMES = 4;
    static constexpr int MAX_BOOT_FRAMES = 3000;

    // storeDir: where the save data goes (a scratch folder). windowed: the frames are also
    // shown in a window (on a display such as Xvfb), still at the player's own clock.
    AutoPlayer(const std::string& assetsDir, const std::string& storeDir, bool windowed = false);
    ~AutoPlayer();

    // Boots the game and starts the route's level; false when it never came to play.
    bool start(const Route& route);
    // Plays the route's steps; the report of how far it got.
    AutoReport play(const Route& route);

    // The campaign's way in, instead of start: boots the game and presses Play on the main
    // menu with the pointer, as a new player does; false when the first level never came to
    // play.
    bool startNewGame();
    // Waits until the screen flow has brought the route's level into play (by the game's own
    // exits, nothing loaded by hand) and makes it the level the next play() reports on; false
    // when another level came or none within the boot's budget.
    bool continueWith(const Route& route);
    // Restarts the level in play from the pause menu, as a player does after a run gone wrong:
    // the level starts again from its beginning with the kit it was entered with; false when
    // the menu or the level never came.
    bool restartLevel();

    // Called after every frame of play (bench_frame watches the busiest frame with it).
    std::function<void(int frame)> onFrame;
    // The runtime's random generator starts from this seed as the game boots (start,
    // startNewGame), and the game's own generator from it: the same seed and route play the
    // same game, frame for frame, however busy the machine is.
    uint32_t seed = 1;
    // A hash of the world as it stands: the place and motion of every object in the world's
    // groups, the view's scroll and the state of the game's random generator. Two runs that
    // agree on it frame after frame play the same game.
    static uint64_t stateHash();
    // The controlled object's place: the hero, or the truck he drives.
    static VorPoint place();
    // Prints each way point as it is reached.
    bool verbose = false;
    // When above 0, play stops after this many frames of play (bench_frame replays a run up to
    // its busiest frame).
    int stopAtFrame = 0;
    int frames() const { return _frames; }

    rt::App& app() { return *_app; }

private:
    // Seeds the generators and makes the game.
    void boot();
    void frame();
    bool frameUntil(const std::function<bool()>& done, int limit = MAX_STEP_FRAMES);
    void key(const std::string& letter, bool down);
    void tap(const std::string& letter);
    // Moves the pointer onto the button's middle and clicks it there, a frame for each event.
    void clickOn(rt::DisplayObject* button);
    void hold(int dir); // -1 left, 0 none, 1 right
    // Aims at the nearest creature in sight and fires when it is near enough; reloads an empty
    // clip, takes a gun with rounds. True while he fires.
    bool fight();
    // The nearest live creature within sight: near enough and not behind a wall or floor.
    BasicObject* nearestEnemy() const;
    static VorPoint aimPoint(BasicObject* e);
    // The level's boss (the robot, wolf or spider boss) while it lives, or nullptr.
    static BasicObject* liveBoss();
    static bool inSight(BasicObject* e);
    bool grounded() const;
    // Whether the first thing on his line of fire to aim is a barrel close to him.
    bool barrelInTheWay(const VorPoint& aim) const;
    // Whether he holds no gun with rounds left: only the wrench (or an empty gun) to fight with.
    bool meleeOnly() const;
    // Where he should stand against the creature: backing off from it while a gun has rounds,
    // walking up to it with the wrench; -1, 0 or 1.
    int keepDistance(BasicObject* e) const;
    // Holds the walking key for dir (-1, 0, 1) as he keeps his distance in a fight, and hops
    // when that makes no progress.
    void move(int dir);
    // Walks to the ammunition and aid kits lying in sight on his floor nearby (left by the
    // creatures he felled, or a chest's drop), one at a time; false when he died on the way.
    bool gather();
    // A pick-up he can take: one he can use, lying in sight on his floor within reach.
    BasicThing* nearestPickUp() const;
    // The object the action key works from where he stands: the first in the registry whose
    // reach covers him.
    IActiveObject* firstInReach() const;
    template <class A, class B> bool firstInReach() const {
        IActiveObject* m = firstInReach();
        return dynamic_cast<A*>(m) || dynamic_cast<B*>(m);
    }
    // A closed chest or locker that the action key would open from where he stands (the
    // first object in reach is the one the key works), or nullptr.
    ItemContainer* containerInReach() const;
    // Opens it, waits for its goods to drop and fetches them; false when he died.
    bool open(ItemContainer* c);
    bool stepDone(const RouteStep& s);
    // The vehicle steps: board walks to the nearest truck's door and gets in, drive takes the
    // truck he drives to x, leave stops it and gets out.
    bool board();
    bool drive(double x);
    bool leave();
    // The truck he drives, or nullptr while he is on foot.
    static Truck* driven();
    // Holds the throttle keys for dir (1 forward, -1 back, 0 none) and the tilt keys for tilt.
    void pedal(int dir, int tilt);
    void noteCompletion();
    // Lets go of the walking keys and waits until he stands still on the ground (2 s at most).
    void settle();
    // After a death: the space bar until the hero is back at his checkpoint.
    bool respawn();

    std::unique_ptr<rt::App> _app;
    std::unique_ptr<Haldrun2> _game;
    AutoReport _report;
    int _held = 0;
    int _pedal = 0, _tilt = 0; // the throttle and tilt keys held in a vehicle
    bool _firing = false;
    int _frames = 0;
    int _switchFrame = -1000; // the frame of his last weapon switch
    std::string _level; // the level the route plays
    bool _windowed = false;
    uint64_t _clock = 0; // the windowed App's milliseconds, moved by the player
    int _readingKey = 0; // frames he still holds the key he reads a scene's line on
    bool _playing = false; // in the route's steps
    bool _abortOnDeath = false; // a death ends the step at once
    int _moveStill = 0;         // frames a move of his made no progress
    double _moveX = 0;
    bool _hopping = false;      // the jump key is down for a hop of move()
    bool _bossSeen = false; // the boss step has seen its boss alive (in any of its tries)
    std::set<BasicThing*> _givenUp; // pick-ups he could not reach in this step
    std::set<ItemContainer*> _tried; // containers he pressed the action key at
};
