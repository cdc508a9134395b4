/*
 * Counts update() calls and turns them into a frame rate and memory sample each time at least a
 * second has passed. start() sets the time marks, and update() moves _currentTime, from which both
 * intervals and so both rates are derived. Samples go to the front of two lists and widen the
 * limits that scale the graphs. redraw() composes the texts, and drawContent() puts texts and
 * graphs on the target.
 */
#include "vorrel/debug/VorPerfomance.h"

#include "runtime/Bitmap.h"
#include "vorrel/VorG.h"
#include "vorrel/debug/VorDebugFont.h"
#include "vorrel/utils/VorMouse.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace {

std::string oneDecimal(double v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// A 1-pixel line between two points (no anti-aliasing: the graphs are small).
void plotLine(rt::Bitmap& target, double x0, double y0, double x1, double y1, uint32_t rgb) {
    const rt::Pixel p = 0xFF000000u | rgb;
    // The extra step keeps the divisor above 0 when both ends coincide; pixels hit twice do no
    // harm because the colour is opaque.
    const int steps = int(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) + 1;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        target.setPixel(int(std::lround(x0 + (x1 - x0) * t)), int(std::lround(y0 + (y1 - y0) * t)), p);
    }
}

} // namespace

VorPerfomance::VorPerfomance(VorDebugger* parentWindow)
    : VorDebugWindow(parentWindow, "Perfomance", 180, 224, 448, 170), memory(&VorPerfomance::totalMemory) {}

std::optional<double> VorPerfomance::totalMemory() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The second field of statm is the resident size in pages: 2500 pages of 4096 bytes make
    // 10,240,000 bytes, which currentMem() reports as 10. Where the file does not exist, the read
    // fails and there is no value.
    if (!(statm >> pages >> resident)) return std::nullopt;
    const long page = sysconf(_SC_PAGESIZE);
    if (page <= 0) return std::nullopt;
    return double(resident) * double(page);
}

int64_t VorPerfomance::now() const {
    if (clock) return clock();
    using namespace std::chrono;
    // Set on the first call, so times count from then; the steady clock ignores changes to the
    // system time.
    static const auto zero = steady_clock::now();
    return duration_cast<milliseconds>(steady_clock::now() - zero).count();
}

void VorPerfomance::start() {
    // A second start() while running changes nothing. After stop() it restarts times and counts
    // but keeps the samples and limits.
    if (_isStarted) return;
    _isStarted = true;
    _initTime = _itvTime = _currentTime = now();
    _frameCount = _totalCount = 0;
}

double VorPerfomance::currentFps() const {
    const double t = intervalTime();
    return t > 0 ? _frameCount / t : 0;
}

double VorPerfomance::averageFps() const {
    const double t = runningTime();
    return t > 0 ? _totalCount / t : 0;
}

double VorPerfomance::currentMem() const {
    auto bytes = memory ? memory() : std::nullopt;
    return bytes ? *bytes / 1024 / 1000 : 0;
}

void VorPerfomance::update() {
    if (VorG::mouse) followPointer(VorG::mouse->screenX, VorG::mouse->screenY);
    if (!_isStarted) return;
    _currentTime = now();
    ++_frameCount;
    ++_totalCount;
    // The count is divided by the time that really passed, so a late frame does not distort the
    // rate: 50 frames in 1.25 s give 40 fps.
    if (intervalTime() < 1) return;
    const double fps = currentFps(), mem = currentMem();
    // The limits only widen, so they still cover samples that have since dropped off the lists.
    minFps = std::min(minFps, fps);
    maxFps = std::max(maxFps, fps);
    minMem = std::min(minMem, mem);
    maxMem = std::max(maxMem, mem);
    fpsList.push_front(fps);
    memList.push_front(mem);
    while (int32_t(fpsList.size()) > history)
        fpsList.pop_back();
    while (int32_t(memList.size()) > history)
        memList.pop_back();
    // Must come before the two resets below: redraw() calls currentFps(), which would give 0 once
    // the interval is empty.
    if (_isVisible) redraw();
    _itvTime = _currentTime;
    _frameCount = 0;
}

void VorPerfomance::show() {
    if (_isVisible) return;
    // Texts are not refreshed while hidden, so they are brought up to date before the window
    // appears.
    redraw();
    VorDebugWindow::show();
}

void VorPerfomance::redraw() {
    ++redraws;
    // Before the first second is over there is no sample, and the limits still hold their starting
    // extremes.
    if (runningTime() >= 1) {
        rangeText[0] = oneDecimal(maxFps) + " fps";
        rangeText[1] = oneDecimal(minFps) + " fps";
        rangeText[2] = oneDecimal(maxMem) + " mb";
        rangeText[3] = oneDecimal(minMem) + " mb";
    }
    infoLine = "Current " + oneDecimal(currentFps()) + " fps : Average " + oneDecimal(averageFps()) +
               " fps : Memory Used " + oneDecimal(currentMem()) + " mb";
    const int u = int(ratingUpdate.average()), r = int(ratingRender.average());
    const int p = int(ratingPhysics.average()), t = int(ratingTotal.average());
    // The averages are cut to whole milliseconds first, so "Rt", the remainder, makes the shown
    // parts add up to the total: 16 - (4 + 6 + 3) = 3.
    timingLine = "Upd " + std::to_string(u) + " ms : Rnd " + std::to_string(r) + " ms : Phys " +
                 std::to_string(p) + " ms : Rt " + std::to_string(t - (u + r + p)) + " ms : Total " +
                 std::to_string(t) + " ms";
}

void VorPerfomance::drawContent(rt::Bitmap& target) {
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const int step = VorDebugFont::lineHeight();
    const int lines = iy + int(height) - 2 * step - 3;
    VorDebugFont::drawText(target, ix + 4, lines, infoLine, 0xFFFFFF);
    VorDebugFont::drawText(target, ix + 4, lines + step, timingLine, 0xFFFFFF);
    auto graph = [&](const std::deque<double>& list, double lo, double hi, uint32_t rgb, int ox, int oy,
                     const std::string& top, const std::string& bottom) {
        const uint32_t grey = LABEL_COLOR;
        plotLine(target, ix + ox, iy + oy, ix + ox, iy + oy - 45, grey);
        plotLine(target, ix + ox, iy + oy, ix + 441, iy + oy, grey);
        VorDebugFont::drawText(target, ix + 4, iy + oy - 45, top, grey);
        VorDebugFont::drawText(target, ix + 4, iy + oy - step, bottom, grey);
        // A flat run (maximum equal to minimum) lies on the base line.
        const double range = hi - lo;
        // Each segment joins two samples, so a single one draws nothing. Sixty samples have 59
        // gaps, which spread over 381 pixels and end with the base line at 441; the newest is at
        // the left.
        for (size_t i = 1; i < list.size(); ++i) {
            // Screen y grows downwards, hence the minus sign. With limits 20 and 60, a value of 30
            // lies 10 / 40 * 45 = 11.25 pixels above the base line.
            auto yOf = [&](double v) { return range > 0 ? -(v - lo) / range * 45 : 0.0; };
            plotLine(target, ix + ox + double(i - 1) * 381 / 59, iy + oy + yOf(list[i - 1]),
                     ix + ox + double(i) * 381 / 59, iy + oy + yOf(list[i]), rgb);
        }
    };
    graph(fpsList, minFps, maxFps, 0x96FF00, 60, 65, rangeText[0], rangeText[1]);
    graph(memList, minMem, maxMem, 0x009CFF, 60, 128, rangeText[2], rangeText[3]);
}
