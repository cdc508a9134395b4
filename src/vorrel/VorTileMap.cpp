/*
 * Turns the marker children of level-art clips into grid tiles, a few per timer tick or all in one
 * call. Queued jobs wait in _tasks; startProcessing takes one when no clip is current,
 * makeFromClip loads its markers, and step cuts them and calls startProcessing again until no job
 * is left. Both ways end in cut, which reads the art of _container on first need and reuses killed
 * members before making new tiles. The marker queue holds raw pointers, so their clip must stay
 * owned until the queue is cleared.
 */
#include "vorrel/VorTileMap.h"

#include "runtime/Bitmap.h"
#include "runtime/ClipData.h"
#include "runtime/ClipRenderer.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorTile.h"

#include <algorithm>
#include <cmath>

VorTileMap::StartInterval VorTileMap::defaultStartInterval;
VorTileMap::StopInterval VorTileMap::defaultStopInterval;

namespace {
constexpr const char* MARKER = "e_tile";

std::string clipName(const rt::ClipData& clip) {
    return clip.file.empty() ? clip.className : clip.file;
}
} // namespace

VorTileMap::VorTileMap() : startInterval(defaultStartInterval), stopInterval(defaultStopInterval) {
    updateSizes();
}

VorTileMap::~VorTileMap() {
    // The tick callback captures this, so a timer left running would call into a destroyed map.
    stopTimer();
}

void VorTileMap::setTileWidth(int32_t v) {
    _tileWidth = v;
    updateSizes();
}
void VorTileMap::setTileHeight(int32_t v) {
    _tileHeight = v;
    updateSizes();
}
void VorTileMap::setNumCols(int32_t v) {
    _numCols = v;
    updateSizes();
}
void VorTileMap::setNumRows(int32_t v) {
    _numRows = v;
    updateSizes();
}

void VorTileMap::setTileSize(int32_t w, int32_t h) {
    _tileWidth = w;
    _tileHeight = h;
    updateSizes();
}

void VorTileMap::setGrid(int32_t cols, int32_t rows) {
    // Tags already given are not recomputed: a tile tagged 19 under 8 columns is cell (3, 2), but
    // under 10 columns getTile finds it at (9, 1). Set the grid before cutting.
    _numCols = cols;
    _numRows = rows;
    updateSizes();
}

void VorTileMap::updateSizes() {
    // The product is formed in double, so large grids do not overflow int32_t.
    width = double(_tileWidth) * _numCols;
    height = double(_tileHeight) * _numRows;
}

// The returned pointers lead into the clip's own children, so the caller must keep the clip alive
// while using them.
std::vector<const rt::ClipChild*> VorTileMap::markersOf(const rt::ClipData& clip) {
    std::vector<const rt::ClipChild*> out;
    for (const rt::ClipChild& c : clip.childrenOfFrame(1))
        if (c.name == MARKER) out.push_back(&c);
    return out;
}

void VorTileMap::queueMarkers(const char* operation) {
    for (const rt::ClipChild* m : markersOf(*_container))
        _queue.push_back(m);
    if (_queue.empty())
        VorG::log(std::string("VorTileMap::") + operation + "() - " + clipName(*_container) +
                      " has no \"e_tile\" markers: no tiles.",
                  rt::LogKind::ERROR);
}

void VorTileMap::setScrollFactor(const VorPoint& point) {
    for (VorObject* m : members)
        if (m) m->scrollFactor.copyPoint(point);
}

void VorTileMap::addToQueue(Clip clip, std::optional<VorPoint> offset, int32_t tilesPerStep) {
    if (!clip) {
        VorG::log("VorTileMap::addToQueue() - container is null.", rt::LogKind::ERROR);
        return;
    }
    // Counted before the move below empties clip. makeFromClip later replaces this total with the
    // count of the clip it loads.
    _totalItems += int32_t(markersOf(*clip).size());
    _tasks.push_back({std::move(clip), offset, tilesPerStep});
}

void VorTileMap::makeFromClip(Clip clip, std::optional<VorPoint> offset, int32_t tilesPerStep, bool start) {
    if (!clip) {
        VorG::log("VorTileMap::makeFromClip() - container is null.", rt::LogKind::ERROR);
        return;
    }
    if (offset) _offset.copyPoint(*offset);
    dropArt();
    _container = std::move(clip);
    // A job must move forward: fewer than one marker a tick would never finish.
    _tilesPerStep = std::max<int32_t>(1, tilesPerStep);
    _processingCompleted = false;
    // This second owner keeps the marker pointers valid even if _container is replaced before the
    // queue is cleared.
    _queueClips.push_back(_container);
    queueMarkers("makeFromClip");
    _currentItemId = 0;
    _totalItems = int32_t(_queue.size());
    if (start) startProcessing();
}

void VorTileMap::startProcessing(bool force) {
    // After a finished run, jobs added with addToQueue need force, since only makeFromClip and
    // kill clear the completed flag.
    if (_processingCompleted && !force) return;
    if (!_isProcessing && onStart) onStart();
    if (!_container && _taskIndex >= int32_t(_tasks.size())) {
        VorG::log("VorTileMap::startProcessing() - Not specified targets for caching.", rt::LogKind::ERROR);
        return;
    }
    if (!_container) {
        Job job = _tasks[size_t(_taskIndex)];
        ++_taskIndex;
        // start is false because the timer is armed below; true would call back into
        // startProcessing.
        makeFromClip(job.clip, job.offset, job.tilesPerStep, false);
    }
    // One step timer at a time: a start during a run goes on with the current clip.
    stopTimer();
    _isProcessing = true;
    // Without a timer, step may load the next job and run the loop again inside itself; the inner
    // run clears _isProcessing, which also ends the outer loop.
    if (startInterval) {
        _stepInterval = startInterval(1, [this] { step(); });
    } else {
        // No runtime timer (tools): the same ticks, one after another, at once.
        while (_isProcessing && _container && !_stepInterval)
            step();
    }
}

void VorTileMap::stopTimer() {
    if (_stepInterval && stopInterval) stopInterval(_stepInterval);
    _stepInterval = 0;
}

void VorTileMap::dropArt() {
    _art.reset();
    _artReady = false;
}

rt::ClipRenderer::Cutter* VorTileMap::art() {
    if (!_artReady) {
        // Set before the attempt, so a clip without usable art yields null once and is not tried
        // again for each marker.
        _artReady = true;
        // The clip's art over the union of its markers; the named children (markers, bodies,
        // components) are not drawn.
        rt::ClipBox box;
        for (const rt::ClipChild* m : _queue) {
            rt::ClipBox b;
            b.addPoint(m->bounds.x, m->bounds.y);
            b.addPoint(m->bounds.x + m->width, m->bounds.y + m->height);
            box.addBox(b);
        }
        if (!box.empty && _container) {
            const int left = VorMath::floor(box.x), top = VorMath::floor(box.y);
            // Rounded outwards: markers spanning x 10.5 to 138.5 give left 10 and width 139 - 10 =
            // 129, so partly covered edge pixels are included.
            rt::IntRect r{left, top, VorMath::ceil(box.right()) - left, VorMath::ceil(box.bottom()) - top};
            if (!r.empty())
                _art = std::make_unique<rt::ClipRenderer::Cutter>(_container, 1, r, rt::ClipRenderer::Children::None);
        }
    }
    return _art.get();
}

void VorTileMap::cut(const rt::ClipChild& marker, bool stepwise) {
    const double mx = marker.bounds.x, my = marker.bounds.y;
    const double mw = marker.width, mh = marker.height;
    // Floor keeps negative positions out of column 0: with 64-pixel tiles and no offset, x 130
    // gives 2 and x -10 gives -1. The tile size must not be zero.
    const int32_t col = VorMath::floor((mx + _offset.x) / _tileWidth);
    const int32_t row = VorMath::floor((my + _offset.y) / _tileHeight);

    rt::ClipRenderer::Cutter* source = art();
    // The tile's pixels are cut straight from the art, each written once.
    const rt::IntRect area{VorMath::floor(mx), VorMath::floor(my), std::max(0, int(mw)), std::max(0, int(mh))};
    auto bitmap = std::make_unique<rt::Bitmap>(source ? source->cut(area) : rt::Bitmap(area.width, area.height));

    auto* tile = static_cast<VorTile*>(getAvail());
    std::unique_ptr<VorTile> made;
    if (!tile) {
        made = std::make_unique<VorTile>();
        tile = made.get();
    }
    tile->reset(double(col) * _tileWidth, double(row) * _tileHeight);
    tile->width = mw;
    tile->height = mh;
    tile->setPixels(std::move(bitmap));
    if (stepwise) tile->scrollFactor.copyPoint(scrollFactor);
    if (made) {
        add(std::move(made));
        setTile(col, row, tile, false);
    } else {
        setTile(col, row, tile, false);
    }
}

void VorTileMap::step() {
    for (int32_t i = 0; i < _tilesPerStep; ++i) {
        // The index can pass the queue's end: a clip without markers has a total of 0 and finishes
        // on its first tick with nothing cut.
        if (_currentItemId < int32_t(_queue.size())) cut(*_queue[size_t(_currentItemId)], true);
        ++_currentItemId;
        if (_currentItemId >= _totalItems) {
            stopTimer();
            // Marker pointers go before the clips that own them. With _container empty,
            // startProcessing below takes the next job instead of going on with this clip.
            _queue.clear();
            _queueClips.clear();
            _container.reset();
            dropArt();
            if (_taskIndex < int32_t(_tasks.size())) {
                startProcessing();
                return;
            }
            // Settled before onComplete, because the callback may load another clip, which clears
            // the completed flag again.
            _isProcessing = false;
            _processingCompleted = true;
            if (onComplete) onComplete();
            reset(0, 0);
            return;
        }
    }
    // Items remain here, so the total is not zero; 3 of 12 gives 25. The tick that ends a clip has
    // returned above, so 100 is not reported.
    if (onProcess) onProcess(double(_currentItemId) / _totalItems * 100);
}

void VorTileMap::quicklyMakeFromClip(Clip clip, std::optional<VorPoint> offset) {
    if (!clip) return;
    // Empties the old queue and job list, and offers the present tiles for reuse. It also zeroes
    // _offset, so the new offset must be set afterwards.
    kill();
    _offset = offset ? *offset : VorPoint();
    _container = std::move(clip);
    queueMarkers("quicklyMakeFromClip");
    for (const rt::ClipChild* m : _queue)
        cut(*m, false);
    _queue.clear();
    _queueClips.clear();
    _container.reset();
    dropArt();
    reset(0, 0);
}

VorTile* VorTileMap::getTile(int32_t col, int32_t row) {
    // A cell outside the grid holds none (its index would name a cell of another row).
    if (!inGrid(col, row)) return nullptr;
    const int32_t index = _numCols * row + col;
    for (VorObject* m : members)
        if (m && m->tag == index) return static_cast<VorTile*>(m);
    return nullptr;
}

void VorTileMap::setTile(int32_t col, int32_t row, VorTile* tile, bool isNew) {
    if (!tile) return;
    // A tile outside the grid (cut from a marker beyond it) stands in no cell.
    tile->tag = inGrid(col, row) ? _numCols * row + col : -1;
    if (isNew) add(tile);
}

VorObject* VorTileMap::getAvail(int32_t) {
    for (VorObject* m : members)
        if (m && !m->exists) return m;
    return nullptr;
}

void VorTileMap::kill() {
    stopTimer();
    _isProcessing = false;
    _processingCompleted = false;
    _container.reset();
    _queue.clear();
    _queueClips.clear();
    _tasks.clear();
    _taskIndex = 0;
    _totalItems = 0;
    _currentItemId = 0;
    _tilesPerStep = 0;
    _offset = VorPoint();
    dropArt();
    VorGroup::kill();
}

void VorTileMap::free() {
    VorGroup::free();
    _container.reset();
    _queue.clear();
    _queueClips.clear();
    _tasks.clear();
    _offset = VorPoint();
    dropArt();
}
