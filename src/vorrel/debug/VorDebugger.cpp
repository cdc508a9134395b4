/*
 * Owns the overlay's three windows, keeps their stacking order and passes frames, pointer events
 * and painting on to them. show() puts the overlay on the stage and reopens the windows that were
 * open at the last hide(). _order runs from bottom to top: painting walks it forwards and presses
 * walk it backwards, so the window seen on top is also the first to get a press.
 */
#include "vorrel/debug/VorDebugger.h"

#include "runtime/Bitmap.h"
#include "runtime/Stage.h"
#include "vorrel/VorG.h"
#include "vorrel/debug/VorConsole.h"
#include "vorrel/debug/VorDebugFont.h"
#include "vorrel/debug/VorMemoryTracker.h"
#include "vorrel/debug/VorMonitor.h"
#include "vorrel/debug/VorPerfomance.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double BUTTON_W = 11, BUTTON_H = 9;

// The three button icons: a console prompt, a graph, a list.
void drawIcon(rt::Bitmap& target, int i, int bx, int by) {
    const rt::Pixel on = rt::premultiply(0xFFC7A863);
    target.fillRect({bx, by, int(BUTTON_W), int(BUTTON_H)}, rt::premultiply(0xFF2A2A2A));
    switch (i) {
    case 0: // ">_"
        target.setPixel(bx + 2, by + 2, on), target.setPixel(bx + 3, by + 3, on);
        target.setPixel(bx + 4, by + 4, on), target.setPixel(bx + 3, by + 5, on);
        target.setPixel(bx + 2, by + 6, on);
        target.fillRect({bx + 6, by + 6, 3, 1}, on);
        break;
    case 1: // rising bars
        // The bars start at different heights but all end at by + 8, so they share a baseline.
        target.fillRect({bx + 2, by + 5, 2, 3}, on);
        target.fillRect({bx + 5, by + 3, 2, 5}, on);
        target.fillRect({bx + 8, by + 1, 2, 7}, on);
        break;
    default: // lines
        for (int r = 0; r < 3; ++r)
            target.fillRect({bx + 2, by + 2 + 2 * r, 7, 1}, on);
        break;
    }
}
} // namespace

VorDebugger::VorDebugger() {
    auto c = std::make_unique<VorConsole>(this);
    auto p = std::make_unique<VorPerfomance>(this);
    auto m = std::make_unique<VorMonitor>(this);
    console = c.get();
    perfomance = p.get();
    monitor = m.get();
    // _owned keeps the windows alive; console, perfomance, monitor and the entries of _order are
    // plain pointers into it.
    _owned.push_back(std::move(c));
    _owned.push_back(std::move(p));
    _owned.push_back(std::move(m));
    name = "VorDebugger";
    // Presses and releases on the bar or a window; they bubble on to the stage as usual.
    _downId = mouseDown.add([this](const rt::MouseEvent& e) { pointerDown(e.stageX, e.stageY); });
    _upId = mouseUp.add([this](const rt::MouseEvent& e) { pointerUp(e.stageX, e.stageY); });
}

// Defined here because the header only forward-declares VorDebugWindow, and destroying the
// unique_ptrs needs the complete type.
VorDebugger::~VorDebugger() = default;

std::string VorDebugger::title() {
    return std::string(VorG::LIB_NAME) + " " + std::to_string(VorG::LIB_MAJOR_VERSION) + "." +
           std::to_string(VorG::LIB_MINOR_VERSION) + " " + (VorG::debug ? "[debug]" : "[release]");
}

void VorDebugger::buttonRect(int i, double& bx, double& by, double& w, double& h) {
    // Buttons are 14 pixels apart and 11 wide, counted from the right edge. At a screen width of
    // 800 they start at 758, 772 and 786.
    bx = double(VorG::width) - 42 + 14 * i;
    by = 3;
    w = BUTTON_W;
    h = BUTTON_H;
}

void VorDebugger::show() {
    if (!enable || _isVisible) return;
    _isVisible = true;
    // Without a stage the overlay still counts as visible and can be painted through paint().
    if (rt::Stage* s = VorG::stage()) s->addChild(this);
    // Each show() raises its window, so after opening the console lies lowest and the monitor on
    // top, as far as they are open.
    if (_isConsoleVisible) console->show();
    if (_isPerfomanceVisible) perfomance->show();
    if (_isMonitorVisible) monitor->show();
}

void VorDebugger::hide() {
    if (!_isVisible) return;
    _isVisible = false;
    // Recorded before the windows are hidden, otherwise all three would read false and the next
    // show() would open none.
    _isConsoleVisible = console->isVisible();
    _isPerfomanceVisible = perfomance->isVisible();
    _isMonitorVisible = monitor->isVisible();
    console->hide();
    perfomance->hide();
    monitor->hide();
    if (rt::DisplayObject* p = parent()) p->removeChild(this);
}

void VorDebugger::update() {
    // Runs even while the window or the whole overlay is hidden, unlike the two calls below it.
    perfomance->update();
    if (console->isVisible()) console->update();
    if (monitor->isVisible()) monitor->update();
    VorMemoryTracker::onFrame();
}

void VorDebugger::watchValue(const std::string& name, const VorValue& value) {
    monitor->add(name, value);
}
void VorDebugger::removeValue(const std::string& name) {
    monitor->remove(name);
}
void VorDebugger::beginWatch() {
    monitor->beginUpdate();
}
void VorDebugger::endWatch() {
    monitor->endUpdate();
}

void VorDebugger::raise(VorDebugWindow* window) {
    // Removing the window first keeps it in _order at most once; a window not yet listed is simply
    // added.
    _order.erase(std::remove(_order.begin(), _order.end(), window), _order.end());
    _order.push_back(window);
}

void VorDebugger::toggle(VorDebugWindow* window) {
    if (window->isVisible())
        window->hide();
    else
        window->show();
}

void VorDebugger::pointerDown(double sx, double sy) {
    if (!_isVisible) return;
    // A press that a window takes may change _order through raise(), which invalidates the
    // iterator, so the loop must return at once. Windows come before the buttons, so one that
    // covers a button gets the press.
    for (auto it = _order.rbegin(); it != _order.rend(); ++it)
        if ((*it)->isVisible() && (*it)->mouseDown(sx, sy)) return;
    VorDebugWindow* windows[3] = {console, perfomance, monitor};
    for (int i = 0; i < 3; ++i) {
        double bx, by, w, h;
        buttonRect(i, bx, by, w, h);
        // The edges do not count: at a screen width of 800 the first button takes x between 758
        // and 769, both excluded.
        if (sx > bx && sx < bx + w && sy > by && sy < by + h) {
            toggle(windows[i]);
            return;
        }
    }
}

void VorDebugger::pointerUp(double sx, double sy) {
    for (VorDebugWindow* w : _order)
        if (w->isVisible()) w->mouseUp(sx, sy);
}

void VorDebugger::paint(rt::Bitmap& target) {
    if (!_isVisible) return;
    // Falls back to the target's width while VorG::width is 0.
    const int w = int(VorG::width ? VorG::width : uint32_t(target.width()));
    rt::Bitmap bar(w, BAR_HEIGHT, rt::Pixel(std::lround(0.9 * 255)) << 24);
    target.copyPixels(bar, bar.rect(), 0, 0, true);
    VorDebugFont::drawText(target, 4, (BAR_HEIGHT - VorDebugFont::lineHeight()) / 2, title(), TITLE_COLOR);
    for (int i = 0; i < 3; ++i) {
        double bx, by, bw, bh;
        buttonRect(i, bx, by, bw, bh);
        drawIcon(target, i, int(bx), int(by));
    }
    for (VorDebugWindow* window : _order)
        if (window->isVisible()) window->draw(target);
}

void VorDebugger::draw(rt::Bitmap& target, const rt::Matrix&, double, rt::BlendMode) {
    // The overlay lies at the stage's origin in screen pixels.
    paint(target);
}

bool VorDebugger::hitTestLocal(double lx, double ly) const {
    if (!_isVisible) return false;
    // Covers y from 0 up to but not including 14. Outside the bar and the visible windows the
    // result is false, so the overlay does not claim the pointer there.
    if (ly >= 0 && ly < BAR_HEIGHT && lx >= 0 && lx < double(VorG::width)) return true;
    for (const VorDebugWindow* w : _order)
        if (w->isVisible() && w->contains(lx, ly)) return true;
    return false;
}
