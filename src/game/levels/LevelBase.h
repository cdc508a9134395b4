#pragma once
// The running level and the builder of it. A level definition (Level01 ... Level16) only
// configures it in its constructor: layout clips and their section offsets, background art
// clips, the grid, the difficulty, an on-load camera target and script.
//
// Loading empties the world, walks each layout clip (docs/layout-format.md), builds the
// level logic at once, files named bodies and the other placed things into 128-pixel
// storage cells, keeps joint markers and destroy actions pending, turns the remaining
// ground shapes into static bodies, cuts the art into the three tile maps step by step
// (eventProgress), places the hero and sends eventLoaded. During play update() builds the
// cells that the camera reaches; creator areas build locked cells and attach the pending
// joints and actions whose bodies then exist (makeFromArea).
//
// Ownership: the level owns its cells, records, joint rectangles, pending lists and the
// joints it makes; what it builds belongs to the world's groups and registries. A layout
// clip is shared and never changed: what the builder consumes is remembered here.
#include "vorrel/VorPoint.h"
#include "vorrel/VorPolygon.h"
#include "vorrel/helpers/VorData.h"
#include "vorrel/utils/VorEvent.h"
#include "vorrel/utils/VorValue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace rt {
class ClipData;
struct ClipChild;
} // namespace rt

class BasicObject;
class InvisibleObject;
class Universe;
class VorJoint;
class VorTileMap;

class LevelBase {
public:
    static constexpr int32_t TILE_SIZE = 128;

    static constexpr const char* CLIP_WOOD = "wood";
    static constexpr const char* CLIP_WOOD_WEAK = "wood_weak";
    static constexpr const char* CLIP_BRIDGE = "bridge";
    static constexpr const char* CLIP_ROCK = "rock";
    static constexpr const char* CLIP_CIRCLE = "circle";
    static constexpr const char* CLIP_CONNECT_PLACE = "connect_place";
    static constexpr const char* CLIP_CONNECT_PLACE_CIRCLE = "circle_connect_place";
    static constexpr const char* CLIP_CORPSE = "corpse";
    static constexpr const char* CLIP_SPACE_SHIP_DOOR = "shipdoor";
    static constexpr const char* CLIP_JOINT_BASIC = "joint_basic";
    static constexpr const char* CLIP_JOINT_STATIC = "joint_static";
    static constexpr const char* CLIP_JOINT_STRONG = "joint_strong";
    static constexpr const char* CLIP_JOINT_WEAK = "joint_weak";
    static constexpr const char* CLIP_JOINT_SUPER_WEAK = "joint_super_weak";
    static constexpr const char* TILE_MARKER = "e_tile";

    // Joint kinds.
    static constexpr uint32_t JOINT_BASIC = 1;      // breaks at 350
    static constexpr uint32_t JOINT_STATIC = 2;     // welded (angle limits 0, 0), breaks at 350
    static constexpr uint32_t JOINT_STRONG = 3;     // never registered, never breaks
    static constexpr uint32_t JOINT_WEAK = 4;       // breaks at 50
    static constexpr uint32_t JOINT_SUPER_WEAK = 5; // breaks at 25
    // The breaking strength of a joint kind (0: never breaks; also for an unknown kind).
    static double jointStrength(uint32_t kind);
    // The kind of a joint marker name, 0 for any other name.
    static uint32_t jointKindOfMarker(const std::string& name);

    // Pending action kinds (the action trigger's).
    static constexpr uint32_t ACTION_NONE = 0;
    static constexpr uint32_t ACTION_DESTROY_BODY = 1;
    static constexpr uint32_t ACTION_DESTROY_JOINT = 2;
    static constexpr uint32_t ACTION_DESTROY_OBJECT = 3;
    static constexpr uint32_t ACTION_BREAK_ROCK = 4;

    // A layout or art clip of the level with its section offset (x, 0).
    struct LayoutEntry {
        std::string className;
        std::shared_ptr<const rt::ClipData> clip; // none when the class has no file
        VorPoint offset;
    };
    // One 128-pixel cell of the storage grid.
    struct StorageCell {
        std::vector<VorData> list; // filing order
        bool created = false;      // its records have been built
        bool locked = false;       // a creator area holds it
    };
    // The rectangle of a stored body that joints and actions look for.
    struct JointRect {
        VorPolygon polygon;
        BasicObject* body = nullptr; // the body built from the record, none until then
        uint64_t bodyLife = 0;       // the body's life when it was built (see bodyOf)
    };
    struct PendingJoint {
        uint32_t variety = JOINT_BASIC;
        VorPoint point; // level pixels
        VorJoint* joint = nullptr;
        bool created = false;
        std::string effect = "fallingDust";
        std::string sound = "jointDead";
    };
    struct PendingAction {
        uint32_t kind = ACTION_NONE;
        std::string alias;
        double delay = 0; // seconds
        std::string effect = "none";
        std::string sound = "none";
        double x = 0, y = 0; // level pixels
        bool created = false;
    };

    // Makes the trigger of an attached action: an 8 by 8 action trigger centred on the
    // action's point with its alias, delay, kind, effect and sound, aimed at the joint or
    // the body, created. Set by the action trigger's class; none makes nothing.
    static std::function<void(const PendingAction&, VorJoint*, BasicObject*)> actionTriggerMaker;

    LevelBase();
    virtual ~LevelBase();
    LevelBase(const LevelBase&) = delete;
    LevelBase& operator=(const LevelBase&) = delete;

    int32_t levelIndex = -1;           // the level's number, set by the screen flow
    std::string respawnAlias = "null"; // the respawn start the hero returns to
    double difficultCoef = 1;
    VorEvent eventProgress; // one argument: the percentage of tiles cut so far (below 100)
    VorEvent eventLoaded;   // no arguments: the level is built and the hero placed

    // Builds the level; a restart (full false) keeps the tile maps of the last full load.
    virtual void load(bool full = true);
    // The scan of a load: empties the world and the storage, then reads every layout clip
    // (the level logic made, things filed, joints and actions pending, ground made). Nothing
    // stored is built and no tile is cut (the layout checker reads a level so).
    void scan();
    // Builds the stored cells the camera has come to show (only when its top-left cell changed).
    virtual void update();
    // Locks or unlocks the cells x1..x2, y1..y2 (inclusive); a rectangle reaching outside
    // the grid is logged and changes nothing.
    void lockCellsFromArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool locked);
    // Builds the cells x1..x2, y1..y2 (inclusive) not yet built, then attaches every pending
    // joint and action whose bodies exist.
    void makeFromArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Calls the on-load script's alias once; true when there was one.
    virtual bool callOnLoadScript();

    // --- For the component kinds (ComponentKinds) and the level logic ---
    // Files a record of the child (its position plus the offset, its size, rotation, the
    // kind and userData) in cell (col, row), with a joint rectangle when asked. A cell outside
    // the grid is refused with "LevelBase::addToStorage() - Out of bounds."; false then.
    bool addToStorage(int32_t col, int32_t row, uint32_t kind, const rt::ClipChild& child,
                      const VorPoint& offset, VorValue userData = {}, bool withRect = false);
    // The cell of a level position (truncated toward zero, so -10 is column 0); a position
    // that is not a number or lies beyond any grid gives -1, outside every grid.
    static int32_t cellOf(double levelPixels) {
        const double c = levelPixels / TILE_SIZE;
        return c > -1e9 && c < 1e9 ? int32_t(c) : -1;
    }
    // Keeps an invisible object made at the scan (a trigger, an area, a respawn start) until
    // the level is cleared or goes; returns it.
    InvisibleObject* keepInvisible(std::unique_ptr<InvisibleObject> object);
    template <class T> T* keep(std::unique_ptr<T> object) {
        return static_cast<T*>(keepInvisible(std::move(object)));
    }
    void addPendingJoint(const PendingJoint& joint) { _joints.push_back(joint); }
    void addPendingAction(const PendingAction& action) { _actions.push_back(action); }

    // --- Read access (tests, tools/layoutcheck) ---
    const VorPoint& gridSize() const { return _gridSize; }
    bool inGrid(int32_t col, int32_t row) const {
        return col >= 0 && row >= 0 && col < int32_t(_gridSize.x) && row < int32_t(_gridSize.y);
    }
    // The cell, or none outside the grid.
    const StorageCell* cell(int32_t col, int32_t row) const;
    const std::vector<StorageCell>& cells() const { return _objects; }
    const std::vector<JointRect>& jointRects() const { return _polygons; }
    const std::vector<PendingJoint>& pendingJoints() const { return _joints; }
    const std::vector<PendingAction>& pendingActions() const { return _actions; }
    const std::vector<LayoutEntry>& foregrounds() const { return _foregrounds; }
    const std::vector<LayoutEntry>& backgrounds() const { return _backgrounds; }
    const std::string& onLoadCameraTargetAlias() const { return _onLoadCameraTargetAlias; }
    const std::string& onLoadScript() const { return _onLoadScript; }
    // Whether the builder consumed (hid) the child.
    bool isHidden(const rt::ClipChild& child) const { return _hidden.count(&child) != 0; }
    // The stored children refused because their cell lies outside the grid, in layout order.
    const std::vector<const rt::ClipChild*>& refused() const { return _refused; }
    // The body stored in a joint rectangle while it is still the one built there: none once
    // it has been killed or its pooled object was handed out again.
    BasicObject* bodyOf(const JointRect& rect) const;

protected:
    void addForeground(const std::string& clipClass, int32_t xOffset = 0);
    void addBackground(const std::string& clipClass, int32_t xOffset = 0);
    // The same with a clip at hand (fixtures, tools).
    void addForeground(std::shared_ptr<const rt::ClipData> clip, int32_t xOffset = 0);
    void addBackground(std::shared_ptr<const rt::ClipData> clip, int32_t xOffset = 0);

    void clear();
    void clearStorage();
    // Classifies the clip's visible children: joint markers, named bodies, components.
    void makeLevelDynamics(const rt::ClipData* clip, const VorPoint& offset = {});
    bool makeJointFromClip(const rt::ClipChild& child, const VorPoint& offset);
    bool makeObjectFromClip(const rt::ClipChild& child, const VorPoint& offset);
    bool makeObjectFromComponent(const rt::ClipChild& child, const VorPoint& offset);
    // Every visible child left that is not a tile window becomes static ground.
    void makeLevelBody(const rt::ClipData* clip, const VorPoint& offset = {});
    // The far-background clip's class (the world's background map is built once a run).
    virtual std::string farBackgroundClass() const { return "Background_mc"; }

    Universe* _universe = nullptr;
    std::vector<LayoutEntry> _foregrounds;
    std::vector<LayoutEntry> _backgrounds;
    VorPoint _gridSize{5, 5};
    std::string _onLoadCameraTargetAlias = "none";
    std::string _onLoadScript = "none";

private:
    void makeFromStorage(int32_t col, int32_t row);
    void makeObject(const VorData& record);
    VorJoint* makeJoint(uint32_t kind, const VorPoint& point, BasicObject* a, BasicObject* b,
                        const std::string& effect, const std::string& sound);
    void makeAction(const PendingAction& action, VorJoint* joint, BasicObject* body);
    void attachPending();
    void onProcess();
    void onComplete();
    void animCacheHandler();
    void startTileMap(VorTileMap& map, int32_t cols, int32_t rows, const std::vector<LayoutEntry>& entries);
    bool areaInGrid(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
    void hide(const rt::ClipChild& child) { _hidden.insert(&child); }

    std::vector<StorageCell> _objects;
    std::vector<JointRect> _polygons;
    std::vector<PendingJoint> _joints;
    std::vector<PendingAction> _actions;
    std::vector<std::unique_ptr<VorJoint>> _madeJoints;
    std::vector<std::unique_ptr<InvisibleObject>> _invisibles;
    void dropInvisibles();
    std::set<const rt::ClipChild*> _hidden;
    std::vector<const rt::ClipChild*> _refused;
    std::set<std::string> _notBuilt; // kinds already logged as not built yet
    std::vector<VorTileMap*> _tasks;
    int32_t _taskId = 0, _totalItems = 0, _currentItem = 0;
    VorPoint _lowerTile, _upperTile, _oldTile{-1, -1};
    bool _cacheListening = false;
    std::shared_ptr<char> _life = std::make_shared<char>(); // for callbacks that may outlive the level
};
