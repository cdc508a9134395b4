#pragma once
// The game's static registry: the game-wide singletons and settings, and a few small
// services (coins, animation speed, texts, the sponsor's achievement service and pages).
// The singletons are made by initialize at the end of start-up; until then each holds
// none (and `player` until the hero is first made in a level).
#include <cstdint>
#include <functional>
#include <string>

class Game;
class Universe;
class GameGui;
class Tracker;
class AchiController;
class PlayerController;
class ModelCollection;
class Music;
class Player;
class Text;
class SaveData;
class ITulvexService;

class G {
public:
    G() = delete;

    static Game* game;         // the screen flow
    static Universe* universe; // the world state (the one the engine made)
    static GameGui* gameGui;   // the heads-up display
    static Tracker* statistic; // the statistics
    static AchiController* achievements;
    static PlayerController* controls; // the control keys
    static ModelCollection* models;    // the physics model catalogue
    static Music* music;
    static Player* player; // the hero, set by the hero's own code
    static Text* text;
    static SaveData* saveData;
    // The sponsor's achievement service, taken up on the first submission after it arrived.
    static ITulvexService* tulvex;

    // The text lookup, `get` of `text` once initialize has run; the game looks every text
    // up through it.
    static std::function<std::string(const std::string&)> getText;

    static constexpr int32_t SCR_WIDTH = 800;
    static constexpr int32_t SCR_HEIGHT = 600;
    static constexpr int32_t SCR_DIV_WIDTH = 400;
    static constexpr int32_t SCR_DIV_HEIGHT = 300;

    static std::string lang; // "en" or "ru"; set from the preferences and by the main menu
    static bool autoPause;   // losing the window's focus during play pauses the game
    static bool smoothing;   // bitmap smoothing of sprites
    static bool greenBlood;  // blood drawn green (true) or red
    static int32_t numCoins; // coins the hero holds
    // Why the game-over screen opens: 1 the companion died, 2 the capsule was destroyed,
    // 3 the hero reached a level exit without the capsule.
    static int32_t gameOverCondition;

    // Makes the singletons, once, at the end of start-up. Each later one may rely on the
    // earlier ones: save data, screen flow, world state, models, music, texts, statistics,
    // achievements, control keys, heads-up display (whose construction reads the
    // preferences, achievements and statistics from the store).
    static void initialize();

    // Submits an achievement key to the sponsor's service; nothing is sent while no
    // service has arrived.
    static void sendToTulvex(const std::string& key);

    // Animation speed in frames per update: halved above 50 frames per second, so that
    // animations keep their pace at any frame rate.
    static double getAnimSpeed(double speed);

    // Gives the hero coins: counts them as money in the statistics, sets the coin
    // achievement to the coins now held and, when asked, shows them on the coins bar
    // with its short highlight.
    static void giveCoins(int32_t count = 1, bool updateBar = true);

    // The sponsor's games page, in a new browser window (both open the same page).
    static void gotoSponsor();
    static void gotoPlayMoreGames();
    // The sponsor's page on a social network, in a new window.
    static void gotoFacebook();
    static void gotoURL(const std::string& address);

    // Destroys the singletons initialize made, the last made first, and forgets them; the
    // entry class calls it at the end of the run, before the engine goes.
    static void shutdown();

    // Puts every member back to its initial value (tests use it); frees nothing.
    static void reset();
};
