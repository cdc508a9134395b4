#pragma once
// The overlay's window "Perfomance": frame rate and memory sampled once a second
// (the last 60 samples kept, newest first) and the per-frame times of update,
// rendering and the physics step averaged over 30 frames. It samples from start()
// on, shown or not, and touches its texts only while shown.
#include "vorrel/debug/VorDebugWindow.h"
#include "vorrel/debug/VorRating.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <string>

class VorPerfomance : public VorDebugWindow {
public:
    explicit VorPerfomance(VorDebugger* parentWindow = nullptr);

    double minFps = std::numeric_limits<double>::max();
    double maxFps = std::numeric_limits<double>::denorm_min();
    double minMem = std::numeric_limits<double>::max();
    double maxMem = std::numeric_limits<double>::denorm_min();
    int32_t history = 60;
    std::deque<double> fpsList, memList; // newest first

    // Whole milliseconds per frame, filled by the engine.
    VorRating ratingTotal{30}, ratingUpdate{30}, ratingRender{30}, ratingPhysics{30};

    int64_t _initTime = 0, _itvTime = 0, _currentTime = 0;
    int32_t _frameCount = 0, _totalCount = 0;
    bool _isStarted = false;

    // The millisecond clock (the runtime's; tests drive their own).
    std::function<int64_t()> clock;
    // The process's memory in bytes, when the platform can tell (none otherwise).
    std::function<std::optional<double>()> memory;

    void start();
    void stop() { _isStarted = false; }
    void update();
    void show() override;

    double runningTime() const { return double(_currentTime - _initTime) / 1000; }
    double intervalTime() const { return double(_currentTime - _itvTime) / 1000; }
    double currentFps() const;
    double averageFps() const;
    // Units of 1,024,000 bytes ("mb"); 0 when the platform cannot tell.
    double currentMem() const;

    // The texts as last redrawn: the four range texts (fps high, fps low, mem high,
    // mem low), the information line and the timing line.
    std::string rangeText[4];
    std::string infoLine, timingLine;
    int32_t redraws = 0;

    // The resident memory of this process in bytes, where the platform tells it.
    static std::optional<double> totalMemory();

protected:
    void drawContent(rt::Bitmap& target) override;

private:
    void redraw();
    int64_t now() const;
};
