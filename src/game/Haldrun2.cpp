/*
 * Carries start-up forward as a chain of callbacks, where each stage ends by arranging the event
 * that runs the next. Frame listeners watch the splash and then the fading cover, and between them
 * the caching bar and the cache's finish event pass control on. Calls into the rest of the game go
 * through the functions in _steps, which are tested before use, so one left unset is skipped. The
 * object owns the engine, the clips and the service, while the display and the globals are handed
 * plain pointers to them. One-time flags and listener ids, where 0 means none, keep a stage from
 * running twice.
 */
#include "game/Haldrun2.h"

#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/core/Media.h"
#include "game/core/TulvexLocalService.h"
#include "game/core/Universe.h"
#include "game/gui/BackgroundMenu.h"
#include "game/gui/CachingBar.h"
#include "game/interfaces/ITulvexService.h"
#include "runtime/App.h"
#include "runtime/FrameCache.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorG.h"
#include "vorrel/debug/VorDebugger.h"

#include <cmath>
#include <filesystem>
#include <utility>

namespace {
// Reads 0 when no app is running, so durations measured without one come out as 0.
uint32_t clockMs() {
    rt::App* app = rt::App::current();
    return app ? app->getTimer() : 0;
}
} // namespace

Haldrun2::Steps Haldrun2::Steps::game() {
    Steps s;
    s.initialState = Vorrel::stateClass<Universe>();
    // Frames rendered on an earlier start are read back from the user's cache folder.
    s.engineMade = [] {
        // Set right after the engine is made, well before onStartCaching starts the cache.
        if (VorG::animationCache) VorG::animationCache->frameCacheFolder = rt::FrameCache::userFolder();
    };
    s.initSounds = [] { Media::initSounds(); };
    s.initAnimationCache = [] { Art::initAnimationCache(); };
    s.initialize = [] { G::initialize(); };
    s.createGame = [] {
        // A background class chosen before start-up is kept; the menu is only the default.
        if (!Game::backgroundClass) Game::backgroundClass = [] { return std::make_unique<BackgroundMenu>(); };
        if (G::game) G::game->create();
    };
    s.gameRoot = []() -> rt::DisplayObject* { return G::game; };
    s.service = [] { return std::make_unique<TulvexLocalService>(); };
    s.gotoSponsor = [] { G::gotoSponsor(); };
    return s;
}

Haldrun2::Haldrun2(Steps steps) : _steps(std::move(steps)) {
    // init needs the stage for its frame listener, so without one it waits for addedToStage. The
    // listener removes itself by its id on the first call.
    if (stage()) {
        init();
    } else {
        _addedId = addedToStage.add([this] {
            addedToStage.remove(_addedId);
            _addedId = 0;
            init();
        });
    }
}

// The shared service pointers are cleared only while they still point at this object's service, so
// one set by another owner stays. This has to happen in the body, because _service itself is
// destroyed after it.
Haldrun2::~Haldrun2() {
    detachFrames();
    if (tulvexAchievements == _service.get()) tulvexAchievements = nullptr;
    if (G::tulvex == _service.get()) G::tulvex = nullptr;
    _cachingBar.reset();
    _cover.reset();
    _splash.reset();
    G::shutdown();
    _engine.reset();
    _backdrop.reset();
}

// The listeners capture this object, so they must come off the stage before it is destroyed.
void Haldrun2::detachFrames() {
    if (rt::Stage* s = stage()) {
        if (_splashFrameId) s->enterFrame.remove(_splashFrameId);
        if (_coverFrameId) s->enterFrame.remove(_coverFrameId);
    }
    _splashFrameId = _coverFrameId = 0;
}

void Haldrun2::init() {
    if (_inited) return;
    _inited = true;
    _initAt = clockMs();
    // The engine only records its size and first state: it is not on the display yet.
    _engine = std::make_unique<Vorrel>(uint32_t(G::SCR_WIDTH), uint32_t(G::SCR_HEIGHT), _steps.initialState);
    if (_steps.engineMade) _steps.engineMade();
    VorG::setFramerate(35);
    _backdrop = rt::MovieClip::create("MenuBg_mc");
    addChild(_backdrop.get());
    _splash = rt::MovieClip::create("TulvexSplash_mc");
    _splash->x = VorG::widthHalf;
    _splash->y = double(VorG::heightHalf) - 30;
    _splash->useHandCursor = true;
    _splash->mouseChildren = false;
    _splash->click.add([this](const rt::MouseEvent&) { onClickSponsorLogo(); });
    addChild(_splash.get());
    // The id is kept so that splashHandler can take the listener off again.
    if (rt::Stage* s = stage()) _splashFrameId = s->enterFrame.add([this] { splashHandler(); });
    if (_steps.initSounds) _steps.initSounds();
    // The sponsor's module is our local service: there is nothing to fetch, it is ready now.
    if (_steps.service) _service = _steps.service();
    loadComplete();
}

// Only a plain pointer is shared; _service keeps the ownership. Without a service the pointer is
// left as it was.
void Haldrun2::loadComplete() {
    if (_service) tulvexAchievements = _service.get();
}

// Called every frame, it returns until the splash reaches its last frame. Then it stops the clip
// there and removes its own listener, so the bar is built once.
void Haldrun2::splashHandler() {
    if (!_splash || _splash->currentFrame() < _splash->totalFrames()) return;
    _splash->stop();
    if (rt::Stage* s = stage(); s && _splashFrameId) s->enterFrame.remove(_splashFrameId);
    _splashFrameId = 0;
    _cachingBar = std::make_unique<CachingBar>("ProgressBar_mc");
    // Centres the bar and rounds up to a whole pixel: with a half width of 320 and a bar 201 wide,
    // 320 - 100.5 = 219.5 gives 220.
    _cachingBar->x = std::ceil(double(VorG::widthHalf) - _cachingBar->barWidth() * 0.5);
    _cachingBar->y = double(VorG::heightHalf) + 96;
    addChild(_cachingBar.get());
    // Caching begins from the bar's callback, not here.
    _cachingBar->show([this] { onStartCaching(); });
}

void Haldrun2::onClickSponsorLogo() {
    if (_steps.gotoSponsor) _steps.gotoSponsor();
}

void Haldrun2::onStartCaching() {
    _cacheAt = clockMs();
    if (_steps.initAnimationCache) _steps.initAnimationCache();
    VorAnimCache* cache = VorG::animationCache;
    if (!cache) return;
    // Both listeners are added before start, so an event sent during that call is not missed.
    cache->eventFinish.addListener([this](const VorEvent::Args&) { onComplete(); });
    cache->eventProcess.addListener(
        [this](const VorEvent::Args& a) { onCachingUpdate(a.empty() ? 0 : a[0].number()); });
    cache->start();
}

// The cast drops the fraction, so 99.9 is shown as 99.
void Haldrun2::onCachingUpdate(double percent) {
    if (_cachingBar) _cachingBar->progress(int(percent));
}

// The flag lets a repeated finish event pass without putting the engine on the display or making a
// cover again.
void Haldrun2::onComplete() {
    if (_cachingDone) return;
    _cachingDone = true;
    _cachingMs = clockMs() - _cacheAt;
    // The engine's one-time set-up: frame rate, screen buffer, the world state, input, the
    // frame loop.
    addChildAt(_engine.get(), 0);
    VorG::log(std::string(GAME_NAME) + " " + GAME_VER);
    if (_cachingBar) _cachingBar->hide();
    _cover = rt::MovieClip::create("MenuBg_mc");
    _cover->alpha = 0;
    addChild(_cover.get());
    if (rt::Stage* s = stage()) _coverFrameId = s->enterFrame.add([this] { onHideSplash(); });
    if (VorAnimCache* cache = VorG::animationCache) {
        // Start-up is finished with the cache here, so later caching does not call back into it.
        cache->eventProcess.clear();
        cache->eventFinish.clear();
    }
    if (VorG::debugger) VorG::debugger->enable = false;
}

// Adds 0.2 a frame: 0.2, 0.4, 0.6, 0.8, 1, so the cover is opaque at the fifth call. The 1e-9
// margin keeps a rounding error in the sum from costing a sixth.
void Haldrun2::onHideSplash() {
    if (!_cover) return;
    _cover->alpha += 0.2;
    if (_cover->alpha < 1 - 1e-9) return;
    _cover->alpha = 1;
    if (rt::Stage* s = stage(); s && _coverFrameId) s->enterFrame.remove(_coverFrameId);
    _coverFrameId = 0;
    _splash->click.clear();
    _splash->useHandCursor = false;
    // Both clips leave the display before they are destroyed, since it was given plain pointers.
    // The backdrop underneath is the same MenuBg_mc clip as the opaque cover, so the splash goes
    // without a visible jump.
    removeChild(_splash.get());
    removeChild(_cover.get());
    _splash.reset();
    _cover.reset();
    startGameHandler();
}

// Removing and adding the engine again moves it to the top of the children, and the game's root,
// added later, lands above it. The registry step comes before createGame, which reads G::game.
void Haldrun2::startGameHandler() {
    // Above the backdrop now; the set-ups of the engine and the world do not run again.
    removeChild(_engine.get());
    addChild(_engine.get());
    if (_steps.initialize) _steps.initialize();
    if (_steps.createGame) _steps.createGame();
    G::tulvex = tulvexAchievements;
    if (_steps.gameRoot)
        if (rt::DisplayObject* root = _steps.gameRoot()) addChild(root);
    _started = true;
    _startupMs = clockMs() - _initAt;
    VorG::log("Haldrun2 - Start-up took " + std::to_string(_startupMs) + " ms.", rt::LogKind::DATA);
    // Called last, when started() and startupMs() already hold their final values.
    if (onStarted) onStarted(_startupMs);
}

// The error_code overloads make a folder that cannot be read count as missing instead of throwing.
// The search goes into subfolders and stops at the first regular file, so an art folder holding
// nothing but empty subfolders is still reported as "art/".
std::vector<std::string> Haldrun2::missingAssets(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> missing;
    std::error_code ec;
    for (const char* sub : {"art", "layouts", "models", "music", "scenes", "sounds", "texts"}) {
        const fs::path dir = fs::path(folder) / sub;
        bool any = false;
        if (fs::is_directory(dir, ec))
            for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
                if (it->is_regular_file(ec)) {
                    any = true;
                    break;
                }
        if (!any) missing.push_back(std::string(sub) + "/");
    }
    if (!fs::is_regular_file(fs::path(folder) / "sponsor.json", ec)) missing.push_back("sponsor.json");
    return missing;
}
