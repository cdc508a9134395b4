#pragma once
// The world state of the running level and the game's only engine state. It owns the
// world's display layers (groups and tile maps), the camera and the earthquake, the six
// registries and the world clock; it decides the order in which everything is updated and
// drawn, starts and stops play, takes control from the hero and gives it back, empties the
// world for a new level, hands a finished level to the screen flow, pauses by itself when
// the window loses focus and restarts the current level.
//
// The twelve layers are the top-level members of defGroup, in this order (the update order
// and the drawing order): background (far background, scroll factor 0.1), bgEffects,
// bgTileMap, bgObjectsGroup, playerGroup, objectsGroup, sortedGroup, fgObjectsGroup,
// fogGroup, effectsGroup, fgTileMap, frontEffectsGroup. textsGroup and staticGroup are not
// members: they are neither updated nor drawn.
//
// Ownership: the world owns its layers, registries, camera, earthquake, contact listener
// and the physics manager it makes in create (VorG::physics points at it). A group owns the
// members it is handed as unique_ptr; registries hold plain pointers.
//
// Until it is started the world's update does nothing, but it is drawn every frame.
#include "game/controllers/BodyController.h"
#include "game/controllers/JointController.h"
#include "game/controllers/ObjectController.h"
#include "game/controllers/ThingController.h"
#include "game/core/Camera.h"
#include "game/core/ContactManager.h"
#include "game/core/Earthquake.h"
#include "runtime/DisplayRef.h"
#include "vorrel/VorGroup.h"
#include "vorrel/VorState.h"
#include "vorrel/VorTaskManager.h"
#include "vorrel/VorTileMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BasicObject;
class LevelBase;
class RespawnController;
class VorDebugger;
class VorKeyboard;
class VorMouse;
class VorPhysicsManager;
class VorText;
class WayController;

class Universe : public VorState {
    // Declared first, so that they outlive every body in the layers: the physics world, and
    // the listener that serves it.
    ContactManager _contacts;
    std::unique_ptr<VorPhysicsManager> _physics;

public:
    // Layer numbers (the tags of the layer groups). LAYER_NONE is read by the object bases
    // as no layer at all, while effects placed at 0 go to bgEffects.
    static constexpr uint32_t LAYER_NONE = 0;
    static constexpr uint32_t LAYER_BG_EFFECTS = 0;
    static constexpr uint32_t LAYER_BG_OBJECTS = 1;
    static constexpr uint32_t LAYER_OBJECTS = 2;
    static constexpr uint32_t LAYER_SORTED = 3;
    static constexpr uint32_t LAYER_FG_OBJECTS = 4;
    static constexpr uint32_t LAYER_FOG = 5;
    static constexpr uint32_t LAYER_EFFECTS = 6;
    static constexpr uint32_t LAYER_FRONT_EFFECTS = 7;

    // The physics world the world state makes: bounds in pixels, gravity in metres per
    // second squared (downwards).
    static constexpr double WORLD_BOUND = 10000;
    static constexpr double GRAVITY_Y = 20;

    // Throws "Universe already exists. Use getInstance() method." when one exists.
    Universe();
    ~Universe() override;
    Universe(const Universe&) = delete;
    Universe& operator=(const Universe&) = delete;

    // The instance, made on the first call (in the game the engine makes it).
    static Universe* getInstance();
    // The instance or nullptr, without making one.
    static Universe* instance() { return _instance; }
    // The physics world made by create (nullptr before), and its contact listener.
    VorPhysicsManager* physics() const { return _physics.get(); }
    ContactManager& contacts() { return _contacts; }

    // --- Layers (top-level members of defGroup, in drawing order) ---
    VorTileMap background;
    VorGroup bgEffects;
    VorTileMap bgTileMap;
    VorGroup bgObjectsGroup;
    VorGroup playerGroup;
    VorGroup objectsGroup;
    VorGroup sortedGroup;
    VorGroup fgObjectsGroup;
    VorGroup fogGroup;
    VorGroup effectsGroup;
    VorTileMap fgTileMap;
    VorGroup frontEffectsGroup;
    // Not drawn, not updated: the label pool of addText, and the static bodies of a level.
    VorGroup textsGroup;
    VorGroup staticGroup;

    // --- Public state ---
    int32_t ID = 0;                // restart counter; restart adds 1
    double elapsedTime = 0;        // seconds of play: 2 * VorG::elapsed per update of the started world
    LevelBase* level = nullptr;    // the running level, set by the screen flow (not owned)
    BasicObject* player = nullptr; // what the player controls: the hero, or the car he drives
    int32_t enemiesOnAlert = 0;
    bool isCutScene = false;   // a scene runs
    bool isCanLoadSave = true; // one-shot permission for the next loadSave
    double gasIn = 4;          // rise rate of the truck's engine sound
    double gasOut = 1;         // fall rate of it
    int32_t achiShots = 0;     // shots the hero fired since the world was last cleared
    int32_t achiExplosion = 0; // explosion kill streak

    // --- Made at construction, in this order: camera, joints, bodies, objects, things, ways, respawns ---
    std::unique_ptr<Camera> camera;
    std::unique_ptr<JointController> joints;
    std::unique_ptr<BodyController> bodies;
    std::unique_ptr<ObjectController> objects;
    std::unique_ptr<ThingController> things;
    std::unique_ptr<WayController> wayController;
    std::unique_ptr<RespawnController> respawnController;
    std::unique_ptr<Earthquake> earthquake;

    // --- Engine state hooks ---
    // Makes the paused physics world (bounds +-10000 pixels, gravity (0, 20), the game's
    // contact listener), tags the layers and adds the twelve layers in order.
    void create() override;
    // One world update (nothing until started); the order is fixed, see Universe.cpp.
    void update() override;
    // Draws the layers in order, started or not.
    void render() override;

    // --- Life cycle ---
    // Only when stopped: resets the camera when asked, records the start of play, un-pauses
    // the physics world and the camera.
    void start(bool resetCamera = true);
    // Pauses the physics world and the camera; when the world was started, adds the play
    // time to the statistics.
    void stop();
    bool isStarted() const { return _isBegin; }
    // The player object stops obeying (its inputs cleared) / obeys again.
    void takeControl();
    void giveControl();
    // Empties the world for a new level: kills every layer but the effects and the hero's
    // sprites, clears the registries and the world's pending popups.
    void clear();
    // True while clear() runs: objects dying then are being cleared away, not killed in play.
    bool isClearing() const { return _isClearing; }
    // Places and revives the layers that clear killed.
    void reset(double x, double y);
    // Asks for the next level; handed to the screen flow at the next update of the started world.
    void levelCompleted(const std::string& levelAlias, const std::string& respawnAlias);
    bool isLevelCompleted() const { return _isLevelCompleted; }
    // Reloads the current level without its tile maps, applies its record again.
    void restart();

    // --- Layers ---
    // The first available member of the kind in the first top-level member bearing the
    // layer number (1 to 7 name one group each), or nullptr.
    VorObject* getAvailFrom(int32_t layer, int32_t tag);
    // 0 bgEffects, 1 bgObjectsGroup (then sorted by sortIndex), 2 to 7 their groups; any
    // other number does nothing. The caller keeps ownership.
    void addToLayer(VorObject* object, uint32_t layer);
    // The same, and the layer's group takes ownership; returns the object (nullptr and the
    // object destroyed when the layer number is none of those).
    template <class T> T* addToLayer(std::unique_ptr<T> object, uint32_t layer) {
        VorGroup* g = layerGroup(layer);
        if (!g) return nullptr;
        T* raw = g->add(std::move(object));
        if (layer == LAYER_BG_OBJECTS) sortBackground();
        return raw;
    }
    // Empties the object's slot in the layer's group.
    void removeFromLayer(VorObject* object, uint32_t layer);
    // An object that left its layer for good: the layer's group gives it up and it is freed
    // at the end of the next clear, when no scene, registry or camera can name it any more.
    void retire(VorObject* object, uint32_t layer);
    // How many retired objects wait for the next clear.
    size_t retiredCount() const { return _retired.size(); }
    // The group of a layer number (0 to 7), or nullptr.
    VorGroup* layerGroup(uint32_t layer);
    // A label from the texts pool (never drawn): revived and placed at (x, y).
    VorText* addText(const std::string& text, double x, double y, uint32_t color = 0xFFFFFF);
    // Appends every existing member of every layer strictly inside the rectangle (layer
    // order, slot order), then every registered invisible level object strictly inside that
    // is not an action area (registry order); to out when given, else to a new list.
    std::vector<VorRect*> rectQuery(double x1, double y1, double x2, double y2,
                                    std::vector<VorRect*>* out = nullptr);
    // Bitmap smoothing of every world object and effect of every layer but the far background.
    void applySmoothing(bool on);
    // Switches the automatic pause, with its combo text.
    void setAutoPause();
    // The window's focus (the handlers attached when the world first appears on the display).
    void onFocusLost();
    void onFocusGained();

    // ===================== World services (UniverseServices.cpp) =====================
    // Explosions, streaks, the alert count, the hero's controls, the respawn spirit, the
    // making of the hero, the level record and the console commands. Declared here so that
    // the update order can call them.
    void makeExplosion(double radius, double force, double quakePower, BasicObject* source);
    void motiHeadshot(bool byPlayer);
    void motiKill(bool byPlayer);
    void motiExplosion();
    void motiCrazySelfKill();
    void motiRespawn();
    void createPlayer(int32_t x, int32_t y);
    void makeSave();
    void loadSave();

    // Streak state.
    int32_t _headshotNum = 0;
    double _headshotDelay = 0;
    int32_t _killNum = 0;
    double _killDelay = 0;
    int32_t _explosionNum = 0;
    double _explosionDelay = 0;
    double _awesomeDelay = 0;
    double _bombermanDelay = 0;
    bool _isSpirit = false;
    double _enemiesTime = 0;

protected:
    // Steps 11 and 12 of the update, the space-bar callback, the hero's old ragdoll parts,
    // and the world's console commands (registered at construction).
    virtual void updateEnemiesOnAlert();
    virtual void updateControls();
    void makeRespawnSpirit();
    void killPlayerParts();
    void registerCommands();
    // The console's commands outlive the world; they act only while this lives.
    std::shared_ptr<char> _commandsLife = std::make_shared<char>();
    // ================================================================================

    // The pause keys: Escape or P opens the pause screen unless the console is shown, a
    // scene runs, a spirit flies or P is a control key.
    virtual bool pauseKeysAllowed() const;

    VorKeyboard* _keys = nullptr;
    VorMouse* _mouse = nullptr;
    VorDebugger* _debugger = nullptr;
    bool _isBegin = false;
    bool _isClearing = false;
    bool _isLevelCompleted = false;
    std::string _nextLevel, _nextRespawn;
    uint32_t _playTime = 0;
    std::unique_ptr<VorTaskManager> _tm;

private:
    static Universe* _instance;
    void sortBackground();
    void attachFocus();
    void detachFocus();
    static uint32_t now();

    rt::DisplayRef _focusStage;
    int _addedId = 0, _focusOutId = 0, _focusInId = 0;
    std::vector<std::unique_ptr<VorObject>> _retired;
};
