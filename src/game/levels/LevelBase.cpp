/*
 * Turns a level's layout clips into a running level. load scans the foreground clips: joints wait
 * in a list, movable pieces are filed by grid cell, and the named art left over becomes ground at
 * once. It then works through the tile maps one by one and the animation cache, and
 * animCacheHandler finishes with the respawn, the first update and eventLoaded. After that update
 * builds cells as they come into view, while makeFromArea builds a chosen block and has
 * attachPending tie its bodies to waiting joints and actions. Callbacks test _life before they
 * touch the level.
 */
#include "game/levels/LevelBase.h"

#include "game/controllers/JointController.h"
#include "game/controllers/ObjectController.h"
#include "game/controllers/RespawnController.h"
#include "game/controllers/WayController.h"
#include "game/core/Camera.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/invisible/InvisibleObject.h"
#include "game/levels/ComponentKinds.h"
#include "game/objects/BasicObject.h"
#include "game/objects/Ground.h"
#include "game/objects/Rope.h"
#include "game/objects/WireConnection.h"
#include "runtime/ArtLibrary.h"
#include "runtime/ClipChild.h"
#include "runtime/ClipData.h"
#include "runtime/ClipError.h"
#include "runtime/Log.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorTileMap.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorPhysicsManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

// One hook shared by all levels. While it is empty, makeAction logs once per level object and
// attaches nothing.
std::function<void(const LevelBase::PendingAction&, VorJoint*, BasicObject*)> LevelBase::actionTriggerMaker;

namespace {
// Used both as the step given to the tile maps and as the amount onProcess adds per report, so the
// two stay in agreement.
constexpr int32_t TILES_PER_STEP = 10;
constexpr int32_t FAR_COLS = 13, FAR_ROWS = 8;
constexpr double SCREEN_WIDTH = 800, SCREEN_HEIGHT = 600;

// The digit at an index of a name; anything else (or past the end) reads as 0.
uint32_t digitAt(const std::string& name, size_t i) {
    return i < name.size() && name[i] >= '0' && name[i] <= '9' ? uint32_t(name[i] - '0') : 0;
}

std::string numberText(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string describe(const BasicObject* o) {
    return "[kind " + std::to_string(o->tag) + " at " + numberText(o->x) + ", " + numberText(o->y) + "]";
}

// Null means either that the class does not exist, which is silent here, or that reading it
// failed, which is logged. Callers keep the entry with its null clip and test for it later.
std::shared_ptr<const rt::ClipData> loadClip(const std::string& className) {
    if (!rt::ArtLibrary::exists(className)) return nullptr;
    try {
        return rt::ArtLibrary::load(className);
    } catch (const rt::ClipError& e) {
        VorG::log(e.what(), rt::LogKind::ERROR);
        return nullptr;
    }
}
} // namespace

// Zero marks a joint that makeJoint leaves out of the universe's joint registry. JOINT_STRONG
// lands there through the default case.
double LevelBase::jointStrength(uint32_t kind) {
    switch (kind) {
    case JOINT_BASIC:
    case JOINT_STATIC:
        return 350;
    case JOINT_WEAK:
        return 50;
    case JOINT_SUPER_WEAK:
        return 25;
    default:
        return 0;
    }
}

uint32_t LevelBase::jointKindOfMarker(const std::string& name) {
    if (name == CLIP_JOINT_BASIC) return JOINT_BASIC;
    if (name == CLIP_JOINT_STATIC) return JOINT_STATIC;
    if (name == CLIP_JOINT_STRONG) return JOINT_STRONG;
    if (name == CLIP_JOINT_WEAK) return JOINT_WEAK;
    if (name == CLIP_JOINT_SUPER_WEAK) return JOINT_SUPER_WEAK;
    return 0;
}

LevelBase::LevelBase() : _universe(Universe::instance()) {}

LevelBase::~LevelBase() {
    dropInvisibles();
    // The joints made here go with the level; the registry of a world still alive forgets them.
    if (_universe && _universe == Universe::instance() && _universe->joints)
        for (const auto& j : _madeJoints)
            _universe->joints->forget(j.get());
}

// --- Configuration ---

void LevelBase::addForeground(const std::string& clipClass, int32_t xOffset) {
    // The clip is loaded right here, so a level's constructor already does the reading. The offset
    // shifts a section sideways only; its vertical part is 0.
    _foregrounds.push_back({clipClass, loadClip(clipClass), VorPoint(xOffset, 0)});
}

void LevelBase::addBackground(const std::string& clipClass, int32_t xOffset) {
    _backgrounds.push_back({clipClass, loadClip(clipClass), VorPoint(xOffset, 0)});
}

void LevelBase::addForeground(std::shared_ptr<const rt::ClipData> clip, int32_t xOffset) {
    // The name is read before the clip is moved into the entry; afterwards the pointer would be
    // empty.
    std::string name = clip ? clip->className : "";
    _foregrounds.push_back({std::move(name), std::move(clip), VorPoint(xOffset, 0)});
}

void LevelBase::addBackground(std::shared_ptr<const rt::ClipData> clip, int32_t xOffset) {
    std::string name = clip ? clip->className : "";
    _backgrounds.push_back({std::move(name), std::move(clip), VorPoint(xOffset, 0)});
}

// --- Loading ---

void LevelBase::scan() {
    clear();
    for (const LayoutEntry& e : _foregrounds) {
        // Dynamics must come first: it hides the children it consumes, and makeLevelBody turns the
        // remaining named ones into ground. The other way round, a wooden piece would become a
        // fixed body.
        makeLevelDynamics(e.clip.get(), e.offset);
        makeLevelBody(e.clip.get(), e.offset);
    }
}

// A full load rebuilds the tile maps before the cache stage; a short one keeps the maps and only
// rescans the layout and restarts the level. Physics is paused before the scan begins to replace
// the world's contents.
void LevelBase::load(bool full) {
    if (VorG::physics) VorG::physics->pause = true;
    scan();

    std::weak_ptr<char> life = _life;
    if (full && _universe) {
        // startTileMap appends to _tasks and adds to _totalItems, so both are emptied before the
        // first map is set up.
        _tasks.clear();
        _totalItems = 0;
        // The far background is set up only while its map is empty, so one already there survives
        // later loads.
        if (_universe->background.size() == 0) {
            LayoutEntry far{farBackgroundClass(), loadClip(farBackgroundClass()), VorPoint()};
            startTileMap(_universe->background, FAR_COLS, FAR_ROWS, {far});
        }
        startTileMap(_universe->bgTileMap, int32_t(_gridSize.x), int32_t(_gridSize.y), _backgrounds);
        startTileMap(_universe->fgTileMap, int32_t(_gridSize.x), int32_t(_gridSize.y), _foregrounds);
        _taskId = 0;
        _currentItem = 0;
        // Called here as the starter: with _taskId at 0 it sets the first map going, or moves
        // straight on to the cache when no map was queued.
        onComplete();
    } else {
        _taskId = 0;
        _currentItem = 0;
        _tasks.clear();
        onComplete();
        if (life.expired()) return;
        // The short path does not wait for the cache to finish. The level is made ready at once,
        // after a check that the calls above have not destroyed it.
        animCacheHandler();
    }
    // The life test has to stand first, because reading _universe from a destroyed level would
    // already be an error.
    if (life.expired() || !_universe) return;
    _universe->reset(0, 0);
    if (_universe->wayController) _universe->wayController->init();
    if (_universe->respawnController) _universe->respawnController->init();
}

// Empties a map, gives it its grid, queues the clips and enters it in the run that onComplete
// works through. Tile size and grid are set before anything is queued.
void LevelBase::startTileMap(VorTileMap& map, int32_t cols, int32_t rows,
                             const std::vector<LayoutEntry>& entries) {
    map.kill();
    map.setTileSize(TILE_SIZE, TILE_SIZE);
    map.setGrid(cols, rows);
    std::weak_ptr<char> life = _life;
    // The map belongs to the universe and may outlive this level, so the callback holds a weak
    // reference to _life beside the raw this.
    map.onProcess = [this, life](double) {
        if (!life.expired()) onProcess();
    };
    map.onComplete = [this, life] {
        if (!life.expired()) onComplete();
    };
    int32_t queued = 0;
    for (const LayoutEntry& e : entries) {
        if (!e.clip) continue; // a missing clip is logged by the scan (foregrounds) or not at all
        map.addToQueue(e.clip, e.offset, TILES_PER_STEP);
        ++queued;
    }
    map.reset(0, 0);
    // A map with nothing queued would never report its end: it is left out of the run.
    if (!queued) return;
    _tasks.push_back(&map);
    _totalItems += map.totalProcessingTiles();
}

void LevelBase::onProcess() {
    // Progress is an estimate: each report counts as a full step of 10 tiles. With 240 tiles in
    // total, the sixth report gives 60 / 240, or 25 percent; with a total of zero it stays at 0.
    _currentItem += TILES_PER_STEP;
    eventProgress.send({VorValue(_totalItems > 0 ? double(_currentItem) / _totalItems * 100 : 0.0)});
}

// Serves both as the starter and as each map's completion callback. With three maps, load's call
// starts the first, the next two calls start the others, and the fourth goes on to the animation
// cache.
void LevelBase::onComplete() {
    if (_taskId < int32_t(_tasks.size())) {
        VorTileMap* map = _tasks[size_t(_taskId)];
        // The index moves on before the map starts, so a map that finished inside startProcessing
        // would re-enter with the next task and not repeat this one.
        ++_taskId;
        map->startProcessing();
        return;
    }
    VorAnimCache* cache = VorG::animationCache;
    if (!cache) {
        animCacheHandler();
        return;
    }
    cache->removeWeakAnim();
    std::weak_ptr<char> life = _life;
    // Added before start, so a finish reported from within start is heard too.
    cache->eventFinish.addListener([this, life](const VorEvent::Args&) {
        if (!life.expired()) animCacheHandler();
    });
    cache->start();
}

void LevelBase::animCacheHandler() {
    // Both an empty alias and the text "null" mean that no checkpoint was chosen.
    if (respawnAlias.empty() || respawnAlias == "null") respawnAlias = "respawn1";
    if (_universe) {
        if (_universe->camera) _universe->camera->setArea(_gridSize.x * TILE_SIZE, _gridSize.y * TILE_SIZE);
        if (_universe->objects) {
            _universe->objects->callRespawn(respawnAlias);
            // The intro camera target is used once; "none" afterwards keeps a later restart of
            // this level object from focusing on it again.
            if (_onLoadCameraTargetAlias != "none") {
                _universe->objects->setCameraFocus(_onLoadCameraTargetAlias);
                _onLoadCameraTargetAlias = "none";
            }
        }
    }
    // The cells in view are built before eventLoaded goes out, so listeners meet a level that is
    // already populated around the camera.
    update();
    std::weak_ptr<char> life = _life;
    eventLoaded.send();
    // Drops all finish listeners from the shared cache, including the one onComplete added, so
    // that it does not fire again on a later run.
    if (VorG::animationCache) VorG::animationCache->eventFinish.clear();
    (void)life;
}

// The level takes ownership. The returned pointer stays good until dropInvisibles runs, which is
// at the next clear or when the level is destroyed; null in gives null out.
InvisibleObject* LevelBase::keepInvisible(std::unique_ptr<InvisibleObject> object) {
    if (!object) return nullptr;
    _invisibles.push_back(std::move(object));
    return _invisibles.back().get();
}

void LevelBase::dropInvisibles() {
    // Out of a registry still alive first, then freed.
    if (_universe && _universe == Universe::instance())
        for (const auto& o : _invisibles)
            if (o->exists) o->kill();
    _invisibles.clear();
}

// Takes the level back to its state before a scan. Joint rectangles, pending entries and cells are
// emptied together because records point into _polygons by index, and that index would be stale
// after a partial reset.
void LevelBase::clear() {
    if (VorG::physics) VorG::physics->clearWorld();
    if (_universe) _universe->clear();
    dropInvisibles();
    _joints.clear();
    _actions.clear();
    _polygons.clear();
    _hidden.clear();
    _refused.clear();
    clearStorage();
}

void LevelBase::clearStorage() {
    _lowerTile.setPoint(0, 0);
    // update takes absolute scroll values, so its lower tile is never negative. Setting -1 here
    // therefore forces the next update to build cells.
    _oldTile.setPoint(-1, -1);
    // Negative sizes are raised to 0 before the cast to size_t, which would turn them into huge
    // numbers. Cells lie row by row, so a grid of 24 by 14 gives 336 of them.
    const int32_t cols = std::max(0, int32_t(_gridSize.x)), rows = std::max(0, int32_t(_gridSize.y));
    _objects.assign(size_t(cols) * size_t(rows), StorageCell{});
}

// --- The walk of a layout ---

void LevelBase::makeLevelDynamics(const rt::ClipData* clip, const VorPoint& offset) {
    if (!clip) {
        VorG::log("LevelBase::makeLevelDynamics() - container is null.", rt::LogKind::ERROR);
        return;
    }
    for (const rt::ClipChild& c : clip->childrenOfFrame(1)) {
        if (!c.visible || isHidden(c)) continue;
        // The first of the three that accepts a child consumes it, so a child with a recognised
        // name is taken by that name even if it also carries a component kind.
        if (makeJointFromClip(c, offset) || makeObjectFromClip(c, offset) ||
            makeObjectFromComponent(c, offset))
            hide(c);
    }
}

// Notes where a joint is wanted, in level pixels. No bodies exist for it yet; attachPending makes
// the joint once two of them cover this point.
bool LevelBase::makeJointFromClip(const rt::ClipChild& child, const VorPoint& offset) {
    const uint32_t kind = jointKindOfMarker(child.name);
    if (!kind) return false;
    PendingJoint j;
    j.variety = kind;
    j.point.setPoint(child.x + offset.x, child.y + offset.y);
    _joints.push_back(j);
    return true;
}

// Sorts a child by its name and files it for its cell. Body names match anywhere in the text, but
// the variety digit is read at a fixed index, so the marker has to open the name for the right
// digit to be found.
bool LevelBase::makeObjectFromClip(const rt::ClipChild& child, const VorPoint& offset) {
    const std::string& name = child.name;
    if (name.empty()) return false;
    auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
    auto props = std::make_shared<VorCollection>();
    uint32_t kind = Kind::NONE;
    // The weak test stands before the plain one, which would otherwise claim any weak name that
    // also contains the plain marker.
    if (has(CLIP_WOOD_WEAK)) {
        kind = Kind::WOOD;
        props->setValue("variety", digitAt(name, 9));
        props->setValue("weak", true);
    } else if (has(CLIP_WOOD)) {
        kind = Kind::WOOD;
        props->setValue("variety", digitAt(name, 4));
        props->setValue("weak", false);
    } else if (has(CLIP_ROCK)) {
        // The length of the name decides how many digits count: five characters ending in 7 give
        // variety 7, six ending in 12 give 1 * 10 + 2 = 12.
        kind = Kind::ROCK;
        props->setValue("variety",
                        name.size() == 5 ? digitAt(name, 4) : digitAt(name, 4) * 10 + digitAt(name, 5));
    } else if (has(CLIP_BRIDGE)) {
        kind = Kind::BRIDGE;
        props->setValue("variety", digitAt(name, 6));
    } else if (has(CLIP_CORPSE)) {
        kind = Kind::CORPSE;
        props->setValue("variety", digitAt(name, 6));
    } else if (has(CLIP_SPACE_SHIP_DOOR)) {
        kind = Kind::SPACE_SHIP_DOOR;
        props.reset();
    }
    // These two must match the whole name, and they override whatever the substring tests found.
    if (name == CLIP_CONNECT_PLACE) {
        kind = Kind::GROUND;
        props = std::make_shared<VorCollection>();
        props->setValue("variety", Ground::RECT);
    } else if (name == CLIP_CONNECT_PLACE_CIRCLE) {
        kind = Kind::GROUND;
        props = std::make_shared<VorCollection>();
        props->setValue("variety", Ground::CIRCLE);
    }
    if (kind == Kind::NONE) return false;
    // The result is ignored on purpose of order: the child counts as consumed even when its cell
    // is outside the grid, so makeLevelBody will not turn it into ground.
    addToStorage(cellOf(child.x + offset.x), cellOf(child.y + offset.y), kind, child, offset,
                 props ? VorValue(props) : VorValue(), true);
    return true;
}

// Pixels (and degrees): far beyond the physics world's bounds, still exact in the engine's floats.
constexpr double PLACEMENT_LIMIT = 1e6;

// The scale counts too: a piece with no box of its own (an empty group) keeps a sane size
// whatever its transform's scale, and the kinds read the scale's sign as the facing.
static bool sanePlacement(double x, double y, double width, double height, double rotation, double scaleX) {
    // isfinite rejects NaN and infinity, and the limit itself is already outside the range.
    const auto sane = [](double v) { return std::isfinite(v) && std::fabs(v) < PLACEMENT_LIMIT; };
    return sane(x) && sane(y) && sane(width) && sane(height) && sane(rotation) && sane(scaleX);
}

// Returning false leaves the child unhidden, yet it still cannot become ground, because
// makeLevelBody passes over children that carry a kind.
bool LevelBase::makeObjectFromComponent(const rt::ClipChild& child, const VorPoint& offset) {
    if (child.kind.empty()) return false;
    const ComponentKind* k = ComponentKinds::find(child.kind);
    if (!k) {
        VorG::log("LevelBase::makeObjectFromComponent() - Unknown component kind \"" + child.kind +
                      "\": skipped.",
                  rt::LogKind::ERROR);
        return false;
    }
    const ComponentInstance c(child, offset, k->params);
    // A placement that is not a number or lies far beyond any level (a broken transform) would
    // put an object where no whole-pixel position or cell can name it: reported and left out.
    if (!sanePlacement(c.x, c.y, c.width, c.height, c.rotation, c.scaleX)) {
        VorG::log("LevelBase::makeObjectFromComponent() - " + child.kind + " lies outside any level: skipped.",
                  rt::LogKind::ERROR);
        return false;
    }
    // A stored kind is only filed here and built with its cell. The other two ways share the scan
    // function, which runs at once.
    if (k->way == ComponentKind::STORED) {
        addToStorage(cellOf(c.x), cellOf(c.y), k->kind, child, offset, VorValue(c.properties()),
                     k->jointRect);
        return true;
    }
    if (k->scan) {
        k->scan(*this, c);
    } else if (_notBuilt.insert(k->name).second) {
        VorG::log(std::string("LevelBase::makeObjectFromComponent() - ") + k->name + " is not built yet.",
                  rt::LogKind::ERROR);
    }
    return true;
}

// Files one record in its cell. Outside the grid the child is remembered in _refused and nothing
// is stored. With withRect set, the record's tag becomes the index of its joint rectangle; -1
// means it has none.
bool LevelBase::addToStorage(int32_t col, int32_t row, uint32_t kind, const rt::ClipChild& child,
                             const VorPoint& offset, VorValue userData, bool withRect) {
    if (!inGrid(col, row)) {
        _refused.push_back(&child);
        VorG::log("LevelBase::addToStorage() - Out of bounds.", rt::LogKind::ERROR);
        return false;
    }
    double rotation = 0, scaleX = 1;
    ComponentKinds::placement(child, rotation, scaleX);
    VorData record(child.x + offset.x, child.y + offset.y, child.width, child.height, rotation);
    // Only the facing is kept from the scale; the size travels in width and height.
    record.scaleX = scaleX < 0 ? -1 : 1;
    record.scaleY = 1;
    record.kind = kind;
    record.userData = std::move(userData);
    record.tag = -1;
    if (withRect) {
        double hw = record.width / 2, hh = record.height / 2, cy = record.y;
        // Two kinds use a rectangle that differs from their displayed size. An unrotated truck at
        // y 300 gets its centre at 283 and a strip from 274 to 292; the cargo is 90 wide whatever
        // its clip measures.
        if (kind == Kind::TRUCK) {
            hh = 9;
            cy -= 17;
        } else if (kind == Kind::TIME_MACHINE_CARGO) {
            hw = 45;
        }
        JointRect rect;
        rect.polygon.beginModify();
        rect.polygon.addVertex(-hw, -hh);
        rect.polygon.addVertex(hw, -hh);
        rect.polygon.addVertex(hw, hh);
        rect.polygon.addVertex(-hw, hh);
        rect.polygon.setPosition(record.x, cy);
        rect.polygon.setAngle(record.rotation * M_PI / 180);
        rect.polygon.endModify();
        _polygons.push_back(std::move(rect));
        // Rectangles are only appended between two clears, so this index stays valid for the life
        // of the record.
        record.tag = int32_t(_polygons.size()) - 1;
    }
    _objects[size_t(int32_t(_gridSize.x) * row + col)].list.push_back(std::move(record));
    return true;
}

// Makes ground straight away for the whole clip, not cell by cell, so it exists before any stored
// object is built. Unnamed children are left alone.
void LevelBase::makeLevelBody(const rt::ClipData* clip, const VorPoint& offset) {
    if (!clip) {
        VorG::log("LevelBase::makeLevelBody() - container is null.", rt::LogKind::ERROR);
        return;
    }
    for (const rt::ClipChild& c : clip->childrenOfFrame(1)) {
        // Ground is a named element; a component of an unknown kind is skipped, not ground.
        if (!c.visible || isHidden(c) || c.name.empty() || c.name == TILE_MARKER || !c.kind.empty()) continue;
        // A placement that is not a number or lies far beyond any level (a broken transform)
        // would make a body the physics engine cannot hold: the piece is reported and left out.
        if (!sanePlacement(c.x + offset.x, c.y + offset.y, c.width, c.height, c.rotation, c.scaleX)) {
            VorG::log("LevelBase::makeLevelBody() - ground \"" + c.name + "\" lies outside any level.",
                      rt::LogKind::ERROR);
            hide(c);
            continue;
        }
        // Only the exact circle name gives a round body; any other name that gets this far becomes
        // a rectangle.
        Ground::make(c.name == CLIP_CIRCLE ? Ground::CIRCLE : Ground::RECT, c.x + offset.x, c.y + offset.y,
                     c.width, c.height, c.rotation);
        hide(c);
    }
}

// --- Streaming and areas ---

const LevelBase::StorageCell* LevelBase::cell(int32_t col, int32_t row) const {
    // Null stands for a place outside the grid or a level whose storage has not been set up.
    if (!inGrid(col, row) || _objects.empty()) return nullptr;
    return &_objects[size_t(int32_t(_gridSize.x) * row + col)];
}

// Builds the cells in view that are neither built nor locked. It returns early while the top left
// tile is unchanged, so small scrolling costs little. Joints and actions are not attached here.
void LevelBase::update() {
    const double sx = std::fabs(VorG::scroll.x), sy = std::fabs(VorG::scroll.y);
    _lowerTile.setPoint(std::floor(sx / TILE_SIZE), std::floor(sy / TILE_SIZE));
    if (_lowerTile.x == _oldTile.x && _lowerTile.y == _oldTile.y) return;
    // The upper bound is exclusive, with one extra tile of margin, and is held to the grid. If
    // tiles were 100 pixels and the scroll 250, the lower column would be 2 and the upper
    // ceil(10.5) + 1 = 12, so columns 2 to 11 are visited.
    _upperTile.setPoint(std::min(std::ceil((sx + SCREEN_WIDTH) / TILE_SIZE) + 1, _gridSize.x),
                        std::min(std::ceil((sy + SCREEN_HEIGHT) / TILE_SIZE) + 1, _gridSize.y));
    for (int32_t col = int32_t(_lowerTile.x); col < int32_t(_upperTile.x); ++col)
        for (int32_t row = int32_t(_lowerTile.y); row < int32_t(_upperTile.y); ++row) {
            const StorageCell* c = cell(col, row);
            if (c && !c->created && !c->locked) makeFromStorage(col, row);
        }
    _oldTile.copyPoint(_lowerTile);
}

void LevelBase::makeFromStorage(int32_t col, int32_t row) {
    const size_t index = size_t(int32_t(_gridSize.x) * row + col);
    // Records are built by index: a maker may file nothing here, but the list is not held
    // across calls that could change it.
    for (size_t i = 0; i < _objects[index].list.size(); ++i) {
        const VorData record = _objects[index].list[i];
        makeObject(record);
    }
    // The mark stays until the storage is cleared, so objects that die later are not built a
    // second time.
    _objects[index].created = true;
}

// A record filed by a component is built by that component's row; a named body falls back to the
// maker for its kind tag. Without a maker it is logged once and skipped.
void LevelBase::makeObject(const VorData& record) {
    const VorCollection* props = record.userData.as<VorCollection>();
    if (!props) {
        auto shared = record.userData.shared<VorCollection>();
        props = shared.get();
    }
    const ComponentKind* k = ComponentKinds::ofRecord(props);
    ComponentKind::Make maker = k ? k->make : ComponentKinds::bodyMaker(record.kind);
    if (!maker) {
        const std::string what = k ? std::string(k->name) : "kind " + std::to_string(record.kind);
        if (_notBuilt.insert(what).second)
            VorG::log("LevelBase::makeObject() - " + what + " is not built yet.", rt::LogKind::ERROR);
        return;
    }
    static const VorCollection none;
    BasicObject* body = maker(record, props ? *props : none);
    if (body && record.tag >= 0 && size_t(record.tag) < _polygons.size()) {
        _polygons[size_t(record.tag)].body = body;
        // The life count is stored with the pointer so that bodyOf can tell this body from a later
        // life of the same object.
        _polygons[size_t(record.tag)].bodyLife = body->lives();
    }
}

// Both corners are inclusive: on a grid of 24 by 14 the largest area runs from 0, 0 to 23, 13.
bool LevelBase::areaInGrid(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    return x1 >= 0 && y1 >= 0 && x2 < int32_t(_gridSize.x) && y2 < int32_t(_gridSize.y);
}

// A lock only holds back cells that are not built yet. Unlocking builds nothing by itself: that
// waits for update to see a new top left tile, or for makeFromArea.
void LevelBase::lockCellsFromArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool locked) {
    if (!areaInGrid(x1, y1, x2, y2)) {
        VorG::log("LevelBase::lockCellsFromArea() - Out of bounds.", rt::LogKind::ERROR);
        return;
    }
    for (int32_t col = x1; col <= x2; ++col)
        for (int32_t row = y1; row <= y2; ++row)
            _objects[size_t(int32_t(_gridSize.x) * row + col)].locked = locked;
}

void LevelBase::makeFromArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (!areaInGrid(x1, y1, x2, y2)) {
        VorG::log("LevelBase::makeFromArea() - Out of bounds.", rt::LogKind::ERROR);
        return;
    }
    for (int32_t col = x1; col <= x2; ++col)
        for (int32_t row = y1; row <= y2; ++row) {
            StorageCell& c = _objects[size_t(int32_t(_gridSize.x) * row + col)];
            if (c.created) continue;
            c.locked = false;
            makeFromStorage(col, row);
        }
    // Attached once after the whole block, because the two bodies of a joint may come from
    // different cells.
    attachPending();
}

BasicObject* LevelBase::bodyOf(const JointRect& rect) const {
    BasicObject* b = rect.body;
    if (!b || !b->exists || b->lives() != rect.bodyLife) return nullptr;
    return b;
}

// Ties waiting joints and actions to the bodies built so far. Whatever finds no partner stays
// pending and is tried again on the next call, so calling it repeatedly is expected.
void LevelBase::attachPending() {
    for (size_t i = 0; i < _joints.size(); ++i) {
        if (_joints[i].created) continue;
        BasicObject* a = nullptr;
        BasicObject* b = nullptr;
        for (const JointRect& r : _polygons) {
            BasicObject* body = bodyOf(r);
            // Rectangles are tried in the order they were filed. If three bodies cover the point,
            // the first two are joined and the third is ignored.
            if (!body || !r.polygon.isPointCollision(_joints[i].point)) continue;
            if (!a) {
                a = body;
            } else {
                b = body;
                break;
            }
        }
        if (!a || !b) continue;
        const PendingJoint j = _joints[i];
        VorJoint* joint = makeJoint(j.variety, j.point, a, b, j.effect, j.sound);
        _joints[i].joint = joint;
        _joints[i].created = true;
        // Gives an outgoing wire end the rope it hangs on. The pair may come in either order, so
        // it is called both ways.
        auto link = [](BasicObject* wire, BasicObject* rope) {
            auto* w = dynamic_cast<WireConnection*>(wire);
            if (w && w->tag == int32_t(Kind::WIRE_CONNECTION) && w->variety == WireConnection::OUT &&
                dynamic_cast<Rope*>(rope))
                w->firstBody = rope;
        };
        link(a, b);
        link(b, a);
        if (auto* r = dynamic_cast<Rope*>(a)) r->addLink(b);
        if (auto* r = dynamic_cast<Rope*>(b)) r->addLink(a);
    }

    // Actions follow the joints, so one that targets a joint can find it even if it was made in
    // this same pass.
    for (size_t i = 0; i < _actions.size(); ++i) {
        if (_actions[i].created) continue;
        const PendingAction action = _actions[i];
        bool matched = false;
        switch (action.kind) {
        case ACTION_DESTROY_BODY:
        case ACTION_DESTROY_OBJECT:
        case ACTION_BREAK_ROCK:
            // There is no early exit: all live bodies under the point get the action. Once one has
            // matched, bodies built later are not considered.
            for (size_t r = 0; r < _polygons.size(); ++r) {
                BasicObject* body = bodyOf(_polygons[r]);
                if (!body || !_polygons[r].polygon.isPointCollision(VorPoint(action.x, action.y))) continue;
                makeAction(action, nullptr, body);
                matched = true;
            }
            break;
        case ACTION_DESTROY_JOINT:
            for (size_t j = 0; j < _joints.size(); ++j) {
                VorJoint* joint = _joints[j].joint;
                if (!_joints[j].created || !joint) continue;
                // The distance must be under 5 pixels: a joint 3 across and 3 down is about 4.2
                // away and matches, one at 3 and 4 is exactly 5 and does not.
                if (std::hypot(joint->x - action.x, joint->y - action.y) < 5) {
                    makeAction(action, joint, nullptr);
                    matched = true;
                }
            }
            break;
        default:
            break; // an unknown action is never attached
        }
        if (matched) _actions[i].created = true;
    }
}

// Throws when a partner or its physics body is absent, and attachPending does not catch it. The
// level owns the joint; the returned pointer is for use while the level lives.
VorJoint* LevelBase::makeJoint(uint32_t kind, const VorPoint& point, BasicObject* a, BasicObject* b,
                               const std::string& effect, const std::string& sound) {
    const std::string where =
        "LevelBase::makeJoint() - Can`t make joint in x:" + numberText(point.x) + " y:" + numberText(point.y);
    if (!a || !b) throw std::runtime_error(where);
    if (!a->hasBody() || !b->hasBody())
        throw std::runtime_error(where + " aBody: " + describe(a) + " bBody: " + describe(b));
    const double strength = jointStrength(kind);
    auto joint = std::make_unique<VorJoint>();
    joint->setKind(VorJoint::REVOLUTE);
    joint->x = point.x;
    joint->y = point.y;
    // With both limits at 0, a static joint cannot turn. Other kinds have no limit and swing
    // freely.
    joint->setEnableLimit(kind == JOINT_STATIC);
    joint->setLowerLimit(0);
    joint->setUpperLimit(0);
    joint->create(a, b);
    VorJoint* raw = joint.get();
    _madeJoints.push_back(std::move(joint));
    // A joint of strength 0 is created but not registered, so its effect and sound go unused.
    if (strength > 0 && _universe && _universe->joints) _universe->joints->add(raw, strength, effect, sound);
    return raw;
}

void LevelBase::makeAction(const PendingAction& action, VorJoint* joint, BasicObject* body) {
    if (actionTriggerMaker) {
        actionTriggerMaker(action, joint, body);
        return;
    }
    if (_notBuilt.insert("ActionTrigger").second)
        VorG::log("LevelBase::makeAction() - ActionTrigger is not built yet.", rt::LogKind::ERROR);
}

bool LevelBase::callOnLoadScript() {
    if (_onLoadScript == "none") return false;
    const std::string alias = _onLoadScript;
    // Cleared before the call, so the script is started at most once, even if the action leads
    // back here.
    _onLoadScript = "none";
    // True only when something bore the alias: a level left letterboxed for a scene that
    // never comes could not be played.
    return _universe && _universe->objects &&
           _universe->objects->callAction(alias, {}, "LevelBase::callOnLoadScript()");
}
