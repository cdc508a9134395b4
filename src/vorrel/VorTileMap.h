#pragma once
// A group of tiles cut from level-art clips. Each child of a clip named "e_tile"
// marks a rectangle of the art (its top-left corner and displayed size) that
// becomes one tile, placed at the corner of the grid cell holding the marker's
// position (plus the offset) and tagged with the cell index numCols * row + col.
//
// The art of a clip is read once, without its named children, the first time one
// of its markers is cut, and drawn over the union of its markers (row by row: a
// tile holds the pixels of one rendering of the whole); the markers are cut out,
// tilesPerStep of them per tick of a 1-millisecond interval, so that the loading
// screen keeps running (makeFromClip, addToQueue, startProcessing), or all at once
// (quicklyMakeFromClip). Tiles are pooled: kill only marks them, the next build
// takes them again in slot order.
#include "runtime/ClipRenderer.h"
#include "vorrel/VorGroup.h"
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rt {
class Bitmap;
class ClipData;
struct ClipChild;
} // namespace rt

class VorTile;

class VorTileMap : public VorGroup {
public:
    using Clip = std::shared_ptr<const rt::ClipData>;
    // Starts a repeating timer of the given milliseconds and returns its id (never 0);
    // stopping takes that id. Set from the runtime; tests drive their own.
    using StartInterval = std::function<int(uint32_t ms, std::function<void()> tick)>;
    using StopInterval = std::function<void(int id)>;
    // What new maps take as their timer (the engine installs the runtime's).
    static StartInterval defaultStartInterval;
    static StopInterval defaultStopInterval;

    VorTileMap();
    ~VorTileMap() override;

    std::function<void()> onStart;
    std::function<void(double percent)> onProcess; // of the current clip's markers
    std::function<void()> onComplete;
    StartInterval startInterval;
    StopInterval stopInterval;

    int32_t tileWidth() const { return _tileWidth; }
    int32_t tileHeight() const { return _tileHeight; }
    int32_t numCols() const { return _numCols; }
    int32_t numRows() const { return _numRows; }
    void setTileWidth(int32_t v);
    void setTileHeight(int32_t v);
    void setNumCols(int32_t v);
    void setNumRows(int32_t v);
    int32_t numTiles() const { return _numRows * _numCols; }
    // Whether the cell lies in the grid (columns 0 .. numCols - 1, rows 0 .. numRows - 1).
    bool inGrid(int32_t col, int32_t row) const {
        return col >= 0 && row >= 0 && col < _numCols && row < _numRows;
    }
    int32_t currentProcessingTileId() const { return _currentItemId; }
    int32_t totalProcessingTiles() const { return _totalItems; }
    bool isProcessing() const { return _isProcessing; }
    bool processingCompleted() const { return _processingCompleted; }

    // Copies the point into the scroll factor of every tile present (not the map's own).
    virtual void setScrollFactor(const VorPoint& point);
    // Queues a clip (not none) and adds its marker count to totalProcessingTiles.
    virtual void addToQueue(Clip clip, std::optional<VorPoint> offset = std::nullopt,
                            int32_t tilesPerStep = 1);
    // Makes the clip the one being cut; starts the run at once when start is true. Without
    // an offset the offset of the clip cut before stays.
    virtual void makeFromClip(Clip clip, std::optional<VorPoint> offset = std::nullopt,
                              int32_t tilesPerStep = 1, bool start = true);
    virtual void startProcessing(bool force = false);
    // One tick of the step timer.
    virtual void step();
    // Rebuilds the map from one clip at once: no callbacks, no timer.
    virtual void quicklyMakeFromClip(Clip clip, std::optional<VorPoint> offset = std::nullopt);
    virtual void setTileSize(int32_t width, int32_t height);
    virtual void setGrid(int32_t numCols, int32_t numRows);
    // The first member in slot order tagged with the cell's index, killed ones included.
    virtual VorTile* getTile(int32_t col, int32_t row);
    virtual void setTile(int32_t col, int32_t row, VorTile* tile, bool isNew = false);
    virtual void updateSizes();

    // The first member that does not exist, whatever its tag.
    VorObject* getAvail(int32_t tag = 0) override;
    void kill() override;
    void free() override;

    // The markers of a clip in child order.
    static std::vector<const rt::ClipChild*> markersOf(const rt::ClipData& clip);

private:
    struct Job {
        Clip clip;
        std::optional<VorPoint> offset;
        int32_t tilesPerStep;
    };

    // Appends the current clip's markers to the queue; an art clip without any is logged.
    void queueMarkers(const char* operation);
    void cut(const rt::ClipChild& marker, bool stepwise);
    void stopTimer();
    void dropArt();
    rt::ClipRenderer::Cutter* art();

    int32_t _tileWidth = 64, _tileHeight = 64, _numCols = 8, _numRows = 8;
    Clip _container;
    VorPoint _offset;
    std::vector<const rt::ClipChild*> _queue;
    std::vector<Clip> _queueClips; // keeps the clips whose markers _queue points into
    int32_t _totalItems = 0;
    int32_t _currentItemId = 0;
    int32_t _tilesPerStep = 0;
    int _stepInterval = 0;
    bool _isProcessing = false;
    bool _processingCompleted = false;
    std::vector<Job> _tasks;
    int32_t _taskIndex = 0;

    // The current clip's art over the union of its markers, read once and cut tile by tile.
    std::unique_ptr<rt::ClipRenderer::Cutter> _art;
    bool _artReady = false;
};
