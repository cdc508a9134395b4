#pragma once
// The entry class: the program's root display object. It brings the game up in a fixed
// order: the engine (idle until it is put on the display), the menu backdrop and the
// sponsor's splash, the sound catalogue and the achievement service; at the splash's last
// frame the caching bar, behind which the animation cache renders the art; then the engine
// on the display, a cover fading in over the splash, the game registry and the screen flow.
//
// The sponsor's achievement module is the local service of this machine (nothing is
// loaded from anywhere); it is ready at once, and the registry takes it when the screen
// flow starts.
//
// Display order once start-up is over, bottom to top: the backdrop, the engine (the
// screen buffer with the world state above it), the screen flow.
#include "runtime/DisplayObject.h"
#include "vorrel/Vorrel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class MovieClip;
}
class CachingBar;
class ITulvexService;

class Haldrun2 : public rt::DisplayObject {
public:
    static constexpr const char* GAME_NAME = "Haldrun 2";
    static constexpr const char* GAME_VER = "0.2";

    // The sponsor's achievement service once it is there; read by startGameHandler and by
    // G::sendToTulvex.
    static inline ITulvexService* tulvexAchievements = nullptr;

    // What the start-up calls of the rest of the game, in its order; tests put their own.
    struct Steps {
        Vorrel::StateClass initialState;                          // the world state
        std::function<void()> engineMade;                         // once the engine exists
        std::function<void()> initSounds;                         // the sound catalogue
        std::function<void()> initAnimationCache;                 // the art catalogue's clips
        std::function<void()> initialize;                         // the game registry
        std::function<void()> createGame;                         // the screen flow's create
        std::function<rt::DisplayObject*()> gameRoot;             // the screen flow's display
        std::function<std::unique_ptr<ITulvexService>()> service; // the achievement service
        std::function<void()> gotoSponsor;                        // a click on the splash
        static Steps game();
    };

    // What of the game's assets the folder lacks: each of the folders art/, layouts/, models/,
    // music/, scenes/, sounds/ and texts/ that is missing or holds no file, and sponsor.json
    // when it is missing. Empty when the folder holds them all.
    static std::vector<std::string> missingAssets(const std::string& folder);

    // Runs init at once when already on the display, else when first added to it.
    explicit Haldrun2(Steps steps = Steps::game());
    ~Haldrun2() override;

    // The steps of the start-up, each run by the event that starts it.
    void init();
    void loadComplete();
    void splashHandler();
    void onClickSponsorLogo();
    void onStartCaching();
    void onCachingUpdate(double percent);
    void onComplete();
    void onHideSplash();
    void startGameHandler();

    Vorrel* engine() const { return _engine.get(); }
    rt::MovieClip* backdrop() const { return _backdrop.get(); }
    rt::MovieClip* splash() const { return _splash.get(); }
    rt::MovieClip* cover() const { return _cover.get(); }
    CachingBar* cachingBar() const { return _cachingBar.get(); }
    bool started() const { return _started; }
    // Called once when start-up is over, with startupMs.
    std::function<void(uint32_t)> onStarted;
    // Milliseconds of the runtime's clock from init to the end of start-up.
    uint32_t startupMs() const { return _startupMs; }
    // Milliseconds of the runtime's clock the animation cache took.
    uint32_t cachingMs() const { return _cachingMs; }

private:
    void detachFrames();

    Steps _steps;
    std::unique_ptr<Vorrel> _engine;
    std::unique_ptr<rt::MovieClip> _backdrop, _splash, _cover;
    std::unique_ptr<CachingBar> _cachingBar;
    std::unique_ptr<ITulvexService> _service;
    int _addedId = 0, _splashFrameId = 0, _coverFrameId = 0;
    bool _inited = false, _cachingDone = false, _started = false;
    uint32_t _initAt = 0, _startupMs = 0, _cacheAt = 0, _cachingMs = 0;
};
