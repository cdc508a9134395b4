/*
 * Runs the world of a level: it builds the physics and display layers, steps them each frame, and
 * tears them down in an order that leaves no pointer to a freed object. create must come before
 * play; start and stop then switch the update, physics and camera together through _isBegin.
 * Requests that would replace the level during an update are only recorded and are carried out at
 * the top of a later one. Objects reach the layers through layerGroup, and those that leave for
 * good wait in _retired until clear has emptied the registries. Focus handlers hang on the stage
 * and are taken off again in the destructor.
 */
#include "game/core/Universe.h"

#include "game/controllers/RespawnController.h"
#include "game/controllers/WayController.h"
#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/core/Music.h"
#include "game/core/PlayerController.h"
#include "game/core/Tracker.h"
#include "game/effects/BasicEffect.h"
#include "game/gui/BasicMenu.h"
#include "game/gui/CutScene.h"
#include "game/gui/GameGui.h"
#include "game/invisible/ActionArea.h"
#include "game/invisible/InvisibleObject.h"
#include "game/levels/LevelBase.h"
#include "game/objects/BasicObject.h"
#include "runtime/App.h"
#include "runtime/Stage.h"
#include "vorrel/VorG.h"
#include "vorrel/VorText.h"
#include "vorrel/debug/VorConsole.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/utils/VorKeyboard.h"
#include "vorrel/utils/VorMouse.h"

#include <algorithm>
#include <stdexcept>

Universe* Universe::_instance = nullptr;

Universe::Universe() {
    // Thrown before _instance is touched, so a failed second construction leaves the first world
    // registered.
    if (_instance) throw std::runtime_error("Universe already exists. Use getInstance() method.");
    _instance = this;
    _keys = VorG::keys;
    _mouse = VorG::mouse;
    _debugger = VorG::debugger;

    camera = std::make_unique<Camera>();
    joints = std::make_unique<JointController>(this);
    bodies = std::make_unique<BodyController>(this);
    objects = std::make_unique<ObjectController>(this);
    things = std::make_unique<ThingController>(this);
    wayController = std::make_unique<WayController>(this);
    respawnController = std::make_unique<RespawnController>(this);
    earthquake = std::make_unique<Earthquake>();
    _tm = std::make_unique<VorTaskManager>();

    if (_keys) _keys->registerKey("SPACEBAR", [this] { makeRespawnSpirit(); });
    registerCommands();

    // The focus handlers go on when the world first appears on the display.
    _addedId = addedToStage.add([this] { attachFocus(); });
}

Universe::~Universe() {
    detachFocus();
    if (_addedId) addedToStage.remove(_addedId);
    // The callback captures this world, so it has to go, but the stored pointer is used only while
    // it is still the global keyboard.
    if (_keys && VorG::keys == _keys) _keys->unregister("SPACEBAR");
    // The registries forget everything before the objects they point at go.
    joints->clear();
    bodies->clear();
    objects->members.clear();
    things->clear();
    // The physics manager is destroyed after the joint registry, so its callback must be cut first
    // or it could reach a registry that is gone. _physics is null when create never ran.
    if (_physics) _physics->jointRemoved = nullptr;
    // The layers' bodies go before the physics world (declared first, destroyed last).
    for (VorGroup* g :
         {static_cast<VorGroup*>(&background), &bgEffects, static_cast<VorGroup*>(&bgTileMap),
          &bgObjectsGroup, &playerGroup, &objectsGroup, &sortedGroup, &fgObjectsGroup, &fogGroup,
          &effectsGroup, static_cast<VorGroup*>(&fgTileMap), &frontEffectsGroup, &textsGroup, &staticGroup})
        g->free();
    // defGroup belongs to the base class and outlives the layers, which are members of this class,
    // so its pointers to them are dropped here.
    defGroup.members.clear();
    if (VorG::physics == _physics.get()) VorG::physics = nullptr;
    if (G::universe == this) G::universe = nullptr;
    if (_instance == this) _instance = nullptr;
}

Universe* Universe::getInstance() {
    if (!_instance) {
        // Owned by whoever made it in the game (the engine); one made here lives for the run.
        static std::unique_ptr<Universe> made;
        // The constructor sets _instance itself, which is why the return below needs no assignment
        // from made.
        made = std::make_unique<Universe>();
    }
    return _instance;
}

uint32_t Universe::now() {
    rt::App* app = rt::App::current();
    return app ? app->getTimer() : 0;
}

// Works once: the stored stage marks the handlers as attached. Without a stage it returns early
// and keeps the addedToStage handler, so the next appearance tries again; on success that handler
// removes itself.
void Universe::attachFocus() {
    if (_focusStage.get()) return;
    rt::Stage* s = DisplayObject::stage();
    if (!s) return;
    _focusStage = rt::DisplayRef(s);
    _focusOutId = s->focusOut.add([this] { onFocusLost(); });
    _focusInId = s->focusIn.add([this] { onFocusGained(); });
    addedToStage.remove(_addedId);
    _addedId = 0;
}

void Universe::detachFocus() {
    // The stage may be gone already, in which case there is nothing to remove the handlers from
    // and only the ids are reset.
    if (auto* s = static_cast<rt::Stage*>(_focusStage.get())) {
        s->focusOut.remove(_focusOutId);
        s->focusIn.remove(_focusInId);
    }
    _focusStage = rt::DisplayRef();
    _focusOutId = _focusInId = 0;
}

void Universe::create() {
    _physics = std::make_unique<VorPhysicsManager>();
    _physics->setBounds(-WORLD_BOUND, -WORLD_BOUND, WORLD_BOUND, WORLD_BOUND);
    _physics->setGravity(VorPoint(0, GRAVITY_Y));
    // Physics stays paused until start, so bodies made while a level loads do not move yet.
    _physics->pause = true;
    _physics->create(&_contacts);
    // A joint the engine dropped with one of its bodies leaves the joint registry at once.
    _physics->jointRemoved = [this](VorJoint* joint) { joints->forget(joint); };
    VorG::physics = _physics.get();

    background.tag = 0;
    bgEffects.tag = 0;
    bgTileMap.tag = 0;
    bgObjectsGroup.tag = int32_t(LAYER_BG_OBJECTS);
    playerGroup.tag = 0;
    objectsGroup.tag = int32_t(LAYER_OBJECTS);
    sortedGroup.tag = int32_t(LAYER_SORTED);
    fgObjectsGroup.tag = int32_t(LAYER_FG_OBJECTS);
    fogGroup.tag = int32_t(LAYER_FOG);
    effectsGroup.tag = int32_t(LAYER_EFFECTS);
    fgTileMap.tag = 0;
    frontEffectsGroup.tag = int32_t(LAYER_FRONT_EFFECTS);

    // The map's own factor is what the tiles it cuts take; setScrollFactor sets it on tiles it has.
    background.scrollFactor.setPoint(0.1, 0.1);
    background.setScrollFactor(VorPoint(0.1, 0.1));

    for (VorObject* layer :
         {static_cast<VorObject*>(&background), static_cast<VorObject*>(&bgEffects),
          static_cast<VorObject*>(&bgTileMap), static_cast<VorObject*>(&bgObjectsGroup),
          static_cast<VorObject*>(&playerGroup), static_cast<VorObject*>(&objectsGroup),
          static_cast<VorObject*>(&sortedGroup), static_cast<VorObject*>(&fgObjectsGroup),
          static_cast<VorObject*>(&fogGroup), static_cast<VorObject*>(&effectsGroup),
          static_cast<VorObject*>(&fgTileMap), static_cast<VorObject*>(&frontEffectsGroup)})
        add(layer);
}

bool Universe::pauseKeysAllowed() const {
    if (VorG::console && VorG::console->isVisible()) return false;
    if (isCutScene || _isSpirit) return false;
    if (G::controls && G::controls->isUsesKey("P")) return false;
    return true;
}

void Universe::update() {
    if (!_isBegin) return;

    if (_keys) {
        if ((_keys->isDown("ESC") || _keys->isDown("P")) && pauseKeysAllowed() && G::gameGui)
            G::gameGui->onClickPause();
        if (_keys->isPressed("ZERO")) setAutoPause();
    }

    if (_isLevelCompleted) {
        // Copies are taken and the request is cleared before the call, because nextLevel may lead
        // to another levelCompleted, whose request must not be wiped afterwards.
        const std::string levelAlias = _nextLevel, respawnAlias = _nextRespawn;
        _isLevelCompleted = false;
        _nextLevel.clear();
        _nextRespawn.clear();
        if (G::game) G::game->nextLevel(levelAlias, respawnAlias);
        // The rest of this frame is skipped, since the screen flow may have replaced the level and
        // its objects.
        return;
    }

    camera->update();
    if (G::music) G::music->update();
    joints->update();
    objects->update();
    things->update();
    earthquake->update();
    updateEnemiesOnAlert();
    updateControls();
    // The layers update after the camera, registries and controls, so their members see this
    // frame's input; the level itself follows last.
    defGroup.update();
    if (level) level->update();
    // This clock advances only in frames that reach the end of the update, so it stands still
    // while stopped and in the frame that hands over a level.
    elapsedTime += 2 * VorG::elapsed;
}

void Universe::render() {
    defGroup.render();
}

void Universe::start(bool resetCamera) {
    // A second start is ignored, which keeps the first start time and so the play time already
    // running.
    if (_isBegin) return;
    if (resetCamera) camera->reset();
    _playTime = now();
    if (VorG::physics) VorG::physics->pause = false;
    camera->pause = false;
    _isBegin = true;
}

void Universe::stop() {
    if (VorG::physics) VorG::physics->pause = true;
    camera->pause = true;
    // Unsigned subtraction stays right when the timer wraps: a start at 4294967000 and a stop at
    // 704 give 1000 ms. The _isBegin test keeps a repeated stop from counting the same stretch
    // twice.
    if (_isBegin && G::statistic) G::statistic->track(Tracker::PLAY_TIME, int32_t(now() - _playTime));
    _isBegin = false;
}

void Universe::takeControl() {
    if (!player) return;
    player->isControlled = false;
    player->clearInputs();
}

void Universe::giveControl() {
    if (player) player->isControlled = true;
}

void Universe::clear() {
    _isClearing = true;
    // Scenes left open by the level end with it (no callbacks: their starters go too).
    CutScene::freeAll();
    // The three tile maps are not in this list either, so clearing leaves the map tiles alone.
    for (VorGroup* g : {&bgEffects, &bgObjectsGroup, &objectsGroup, &sortedGroup, &fgObjectsGroup, &fogGroup,
                        &staticGroup, &frontEffectsGroup, &textsGroup})
        g->kill();

    // The registries hold plain pointers, so they are emptied before the retired objects are freed
    // further down.
    joints->clear();
    bodies->clear();
    objects->clear();
    things->clear();
    wayController->clear();
    respawnController->clear();

    achiShots = 0;
    isCutScene = false;
    _isSpirit = false;

    if (G::gameGui) {
        G::gameGui->setHelpPointer(nullptr);
        G::gameGui->clearMoti();
    }
    // Drops tasks still waiting, so that none queued by the old level runs in the next one.
    _tm->clear();
    if (G::gameGui) G::gameGui->hidePopupRespawn();
    // What left its layer for good goes now: the scenes are gone and the registries empty.
    for (const std::unique_ptr<VorObject>& r : _retired)
        if (auto* s = dynamic_cast<const VorSprite*>(r.get()); s && camera) camera->forget(s);
    // Runs after the camera has forgotten each retired sprite; freeing them earlier would leave
    // the camera with a pointer to a dead one.
    _retired.clear();
    _isClearing = false;
}

void Universe::reset(double x, double y) {
    for (VorGroup* g : {&bgEffects, &bgObjectsGroup, &staticGroup, &objectsGroup, &sortedGroup,
                        &fgObjectsGroup, &fogGroup, &frontEffectsGroup, &textsGroup})
        g->reset(x, y);
}

// Only records the request, so an object may call it in the middle of an update without the world
// changing under it. A second call before the hand-over replaces the first.
void Universe::levelCompleted(const std::string& levelAlias, const std::string& respawnAlias) {
    _nextLevel = levelAlias;
    _nextRespawn = respawnAlias;
    _isLevelCompleted = true;
    isCutScene = false;
}

void Universe::restart() {
    player = nullptr;
    if (G::gameGui) G::gameGui->reset();
    if (G::game) G::game->loadLevel(false);
    // The record is applied after the level has loaded, so that it acts on the new objects. ID
    // rises only afterwards, so code running during the load still reads the old number.
    loadSave();
    ID += 1;
    isCutScene = false;
}

VorGroup* Universe::layerGroup(uint32_t layer) {
    switch (layer) {
    case LAYER_BG_EFFECTS:
        return &bgEffects;
    case LAYER_BG_OBJECTS:
        return &bgObjectsGroup;
    case LAYER_OBJECTS:
        return &objectsGroup;
    case LAYER_SORTED:
        return &sortedGroup;
    case LAYER_FG_OBJECTS:
        return &fgObjectsGroup;
    case LAYER_FOG:
        return &fogGroup;
    case LAYER_EFFECTS:
        return &effectsGroup;
    case LAYER_FRONT_EFFECTS:
        return &frontEffectsGroup;
    default:
        return nullptr;
    }
}

VorObject* Universe::getAvailFrom(int32_t layer, int32_t tag) {
    const size_t n = defGroup.members.size();
    for (size_t i = 0; i < n; ++i) {
        VorObject* m = defGroup.members[i];
        // The first layer with the tag decides the result. Five layers carry tag 0, so a lookup
        // for 0 stops at background and does not reach bgEffects.
        if (!m || m->tag != layer) continue;
        if (auto* g = dynamic_cast<VorGroup*>(m)) return g->getAvail(tag);
        return nullptr;
    }
    return nullptr;
}

void Universe::sortBackground() {
    // Ascending sortIndex; the empty slots go last.
    std::stable_sort(bgObjectsGroup.members.begin(), bgObjectsGroup.members.end(),
                     [](const VorObject* a, const VorObject* b) {
                         // Two empty slots compare as equal, which the sort needs for a consistent
                         // order. Indexes 3, empty, 1 become 1, 3, empty, and the stable sort
                         // keeps objects with equal indexes in slot order.
                         if (!a || !b) return a != nullptr && b == nullptr;
                         return a->sortIndex < b->sortIndex;
                     });
}

void Universe::addToLayer(VorObject* object, uint32_t layer) {
    VorGroup* g = layerGroup(layer);
    if (!g || !object) return;
    g->add(object);
    // Only this layer is drawn by sortIndex, so every addition sorts it again; in the other layers
    // the slot order stands.
    if (layer == LAYER_BG_OBJECTS) sortBackground();
}

void Universe::removeFromLayer(VorObject* object, uint32_t layer) {
    if (VorGroup* g = layerGroup(layer)) g->remove(object);
}

void Universe::retire(VorObject* object, uint32_t layer) {
    VorGroup* g = layerGroup(layer);
    if (!g || !object) return;
    g->remove(object);
    // disown yields the object only if the group owned it. Otherwise the pointer is empty and
    // nothing is queued, so an object owned elsewhere is not freed here.
    if (std::unique_ptr<VorObject> own = g->disown(object)) _retired.push_back(std::move(own));
}

VorText* Universe::addText(const std::string& text, double x, double y, uint32_t color) {
    VorText* label = nullptr;
    // Reuses the first label that no longer exists and has tag 0; a new one is made only when none
    // is free, so the pool grows with the number of labels alive at once.
    for (VorObject* m : textsGroup.members)
        if (m && !m->exists && m->tag == 0)
            if ((label = dynamic_cast<VorText*>(m))) break;
    if (!label) label = textsGroup.add(std::make_unique<VorText>("system", 8));
    label->setColor(color);
    label->setText(text);
    label->reset(x, y);
    textsGroup.add(label);
    return label;
}

std::vector<VorRect*> Universe::rectQuery(double x1, double y1, double x2, double y2,
                                          std::vector<VorRect*>* out) {
    std::vector<VorRect*> made;
    // Results go straight into the caller's list, which is not emptied first, so the returned copy
    // also contains whatever it held before.
    std::vector<VorRect*>& list = out ? *out : made;
    // The groups fill a list of VorObject pointers, so a separate one is needed before its entries
    // are converted into the VorRect list.
    std::vector<VorObject*> found;
    const size_t n = defGroup.members.size();
    for (size_t i = 0; i < n; ++i) {
        VorObject* layer = defGroup.members[i];
        if (!layer || !layer->exists) continue;
        if (auto* g = dynamic_cast<VorGroup*>(layer)) g->rectQuery(x1, y1, x2, y2, &found);
    }
    list.insert(list.end(), found.begin(), found.end());
    const size_t k = objects->members.size();
    for (size_t i = 0; i < k; ++i) {
        auto* o = dynamic_cast<InvisibleObject*>(objects->members[i]);
        if (!o || dynamic_cast<ActionArea*>(o)) continue;
        // Invisible objects are tested by their position alone, not their size, and the edges do
        // not count: in a rectangle from 0 to 100, an object at x = 100 is left out.
        if (x1 < o->x && o->x < x2 && y1 < o->y && o->y < y2) list.push_back(o);
    }
    return list;
}

void Universe::applySmoothing(bool on) {
    const size_t n = defGroup.members.size();
    for (size_t i = 0; i < n; ++i) {
        auto* g = dynamic_cast<VorGroup*>(defGroup.members[i]);
        // The other tile maps pass this test, but only members that are a BasicObject or
        // BasicEffect are changed below.
        if (!g || g == &background) continue;
        for (VorObject* m : g->members) {
            if (auto* o = dynamic_cast<BasicObject*>(m))
                o->applySmoothing(on);
            else if (auto* e = dynamic_cast<BasicEffect*>(m))
                e->applySmoothing(on);
        }
    }
}

void Universe::setAutoPause() {
    // Flipped first, so the text chosen on the next line names the new state.
    G::autoPause = !G::autoPause;
    if (G::gameGui) G::gameGui->showMotivator(G::autoPause ? "moti_auto_pause_on" : "moti_auto_pause_off");
}

namespace {
// The pointer checks come first because focus can change before there is a game or a screen; both
// focus handlers then do nothing.
bool gameplayShown() {
    return G::game && G::game->currentScreen &&
           G::game->currentScreen->screenId == int32_t(Game::SCREEN_GAMEPLAY);
}
} // namespace

void Universe::onFocusLost() {
    if (!G::autoPause || !gameplayShown()) return;
    // A key or button released while the window is out of focus may never be reported, so held
    // input is dropped here, and the player's own copy with it; otherwise the hero could keep
    // running on return.
    if (_mouse) _mouse->reset();
    if (_keys) _keys->reset();
    if (player) player->clearInputs();
    if (G::gameGui) G::gameGui->showAutoPause();
}

void Universe::onFocusGained() {
    // The same condition as on losing focus, so returning to the window on another screen leaves
    // the pause display untouched.
    if (!G::autoPause || !gameplayShown()) return;
    if (G::gameGui) G::gameGui->hideAutoPause();
}
